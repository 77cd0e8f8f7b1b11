// The attributes of VML shapes, and the little languages of their values.
#pragma once

#include <optional>
#include <string_view>

#include "hostdoc/string_pool.h"
#include "platform/display.h"
#include "reader/dispatch/dispatcher.h"
#include "reader/drawing/shape_props.h"

namespace vzdocx::reader {

// Anything but "f" and "false".
inline bool IsVmlTrue(std::u16string_view text) { return text != u"f" && text != u"false"; }

// Reads attributes into one shape. Those that it does not know are passed over.
class VmlAttributeReader {
 public:
  VmlAttributeReader(ShapeProps& shape, StringPool& names, platform::ScreenDpi dpi)
      : shape_(shape), names_(names), dpi_(dpi) {}

  void ReadShapeAttribute(const XmlAttribute& attribute);  // of a shape or a shape type
  void ReadGroupAttribute(const XmlAttribute& attribute);
  void ReadTextboxAttribute(const XmlAttribute& attribute);
  void ReadTextPathAttribute(const XmlAttribute& attribute);
  // A line or a polyline without a size of its own covers the points of its path.
  void ApplyPathExtent();

 private:
  void ReadVmlCommonAttribute(const XmlAttribute& attribute);
  void ParseVmlStyle(std::u16string_view style);
  void ApplyStyleProperty(std::u16string_view name, std::u16string_view text);
  void ParseVmlInset(std::u16string_view text);
  void AddPathPoints(std::u16string_view text);
  int32_t ParseLength(std::u16string_view text, int32_t dpi) const;

  ShapeProps& shape_;
  StringPool& names_;
  platform::ScreenDpi dpi_;
  std::optional<Rect> path_box_;  // of the points that the shape's path attributes give
};

}  // namespace vzdocx::reader

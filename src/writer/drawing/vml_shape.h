// What text frames and OLE objects have in common as VML shapes, and the shape of a text frame.
#pragma once

#include <cstdint>
#include <string>

#include "core/xml/xml_writer.h"
#include "writer/drawing/export_object.h"

namespace vzdocx::writer {

// The coordinate space of the predefined shape types.
inline constexpr std::u16string_view kShapeCoordSize = u"21600,21600";

enum class ShapeRole : uint8_t { kFrame, kPicture };

struct ShapeBox {
  int32_t width = 0;
  int32_t height = 0;
  int32_t left = 0;
  int32_t top = 0;
};

std::u16string BuildShapeStyle(const ExportObject& object, const ShapeBox& box, ShapeRole role,
                               ObjectStacking& stacking);

// Writes nothing for an opaque object.
void WriteShapeFill(XmlNode& shape, const ExportObject& object);
void WriteShapeWrap(XmlNode& shape, const ExportObject& object);

struct FrameLook {
  int32_t border_width = 0;
  uint32_t fill_color = kNoPageColor;
  Sides<int16_t> insets;
  bool grows_with_text = false;  // from the height that the object gives
};

// The room inside the frame's insets and its line on either side, where a tab at the right margin stands.
int32_t FrameTextWidth(const ExportObject& object, const FrameLook& look);

// Appends a run to `parent` and returns the empty w:txbxContent in it. The first text box of a part declares the shape
// type that all of them name.
XmlNode& WriteFrameShape(XmlNode& parent, const ExportObject& object, const FrameLook& look, ObjectStacking& stacking,
                         bool declare_type);

}  // namespace vzdocx::writer

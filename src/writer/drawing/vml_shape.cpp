// The style text of a VML shape, and v:shape as a text box.
#include "writer/drawing/vml_shape.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/vocabulary/vml.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

std::u16string Points(int32_t twips) {
  constexpr int kDigits = 6;
  constexpr double kLargest = 999999;  // anything longer would need an exponent, which CSS does not have
  return FormatGeneral(std::clamp(static_cast<double>(twips) / kTwipsPerPoint, -kLargest, kLargest), kDigits) + u"pt";
}

void AddEntry(std::u16string& style, std::u16string_view key, std::u16string_view value) {
  style.append(key).append(u":").append(value).append(u";");
}

// Written even when 0, for a frame in the line too: a reader that misses one takes its own default, which is not 0,
// and moves the frame by it.
void AddWrapDistances(std::u16string& style, Sides<int16_t> distances) {
  const auto add = [&](std::u16string_view key, int32_t twips) { AddEntry(style, key, Points(std::max(twips, 0))); };
  add(u"mso-wrap-distance-top", distances.top);
  add(u"mso-wrap-distance-right", distances.right);
  add(u"mso-wrap-distance-bottom", distances.bottom);
  add(u"mso-wrap-distance-left", distances.left);
}

void AddPositionBase(std::u16string& style, std::u16string_view horizontal, std::u16string_view vertical) {
  AddEntry(style, u"mso-position-horizontal-relative", horizontal);
  AddEntry(style, u"mso-position-vertical-relative", vertical);
}

std::u16string_view HorizontalAlignName(Flags<ObjectFlag> alignment) {
  if (alignment == ObjectFlag::kAlignCenter) return u"center";
  return alignment == ObjectFlag::kAlignRight ? u"right" : u"left";
}

int32_t TakeZIndex(const ExportObject& object, ShapeRole role, ObjectStacking& stacking) {
  if (stacking.is_explicit) return object.stacking_height - (object.placement.z_order < 0 ? kBehindTextOffset : 0);
  const int32_t number = role == ShapeRole::kFrame ? stacking.next_shape_number++ : stacking.next_drawing_id++;
  // Without z-orders the host tells by a flag what lies behind the text.
  return object.placement.flags.Has(ObjectFlag::kBehindText) ? number - kBehindTextOffset : number;
}

void AddFloatingEntries(std::u16string& style, const ExportObject& object, const ShapeBox& box, int32_t z_index) {
  AddEntry(style, u"position", u"absolute");
  AddEntry(style, u"margin-left", Points(box.left));
  AddEntry(style, u"margin-top", Points(box.top));
  AddEntry(style, u"z-index", FormatInt(z_index));

  const auto alignment =
      object.placement.flags & Flags{ObjectFlag::kAlignLeft, ObjectFlag::kAlignRight, ObjectFlag::kAlignCenter};
  if (!alignment.empty()) AddEntry(style, u"mso-position-horizontal", HorizontalAlignName(alignment));

  AddWrapDistances(style, object.placement.distances);
  if (object.page_relative) AddPositionBase(style, u"page", u"page");
}

// The host measures a frame with its border; VML draws the border centred on the shape's edge. The half is
// rounded down, as the import rounds it when it grows a shape by its outline, so a frame keeps its place.
ShapeBox BoxInsideBorder(const ExportObject& object, int32_t border_width) {
  const int32_t half = border_width / 2;
  return {object.ScaledWidth() - border_width, object.ScaledHeight() - border_width, SaturatingAdd(object.left(), half),
          SaturatingAdd(object.top(), half)};
}

constexpr std::u16string_view kTextBoxShapeTypeId = u"_x0000_t202";
constexpr std::u16string_view kTextBoxPath = u"m,l,21600r21600,l21600,xe";

// Readers take a text box's inset only from a shape that names this type and has no path of its own.
void WriteTextBoxShapeType(XmlNode& parent) {
  XmlNode& type = parent.AddElement(Namespace::kVml, Element::shapetype);
  type.SetAttr(Attribute::id, kTextBoxShapeTypeId)
      .SetAttr(Attribute::coordsize, kShapeCoordSize)
      .SetAttr(Namespace::kLegacyOffice, Attribute::spt, static_cast<int32_t>(ShapeType::kTextBox))
      .SetAttr(Attribute::path, kTextBoxPath);
  type.AddElement(Element::stroke).SetAttr(Attribute::joinstyle, u"miter");
  type.AddElement(Element::path)
      .SetAttr(Attribute::gradientshapeok, u"t")
      .SetAttr(Namespace::kLegacyOffice, Attribute::connecttype, u"rect");
}

std::u16string InsetText(Sides<int16_t> insets) {
  return Points(insets.left) + u"," + Points(insets.top) + u"," + Points(insets.right) + u"," + Points(insets.bottom);
}

}  // namespace

int32_t FrameTextWidth(const ExportObject& object, const FrameLook& look) {
  const int64_t room = int64_t{BoxInsideBorder(object, look.border_width).width} - look.insets.left -
                       look.insets.right - int64_t{2} * look.border_width;
  return std::max(Saturate<int32_t>(room), 0);
}

std::u16string BuildShapeStyle(const ExportObject& object, const ShapeBox& box, ShapeRole role,
                               ObjectStacking& stacking) {
  const int32_t z_index = TakeZIndex(object, role, stacking);
  std::u16string style;
  AddEntry(style, u"width", Points(std::max(box.width, 0)));
  AddEntry(style, u"height", Points(std::max(box.height, 0)));
  if (object.anchored) {
    AddFloatingEntries(style, object, box, z_index);
  } else if (role == ShapeRole::kFrame) {
    AddWrapDistances(style, object.placement.distances);
    AddPositionBase(style, u"char", u"line");
  }
  return style;
}

void WriteShapeFill(XmlNode& shape, const ExportObject& object) {
  if (object.placement.transparency != 0) shape.AddElement(Element::fill).SetOpacity(object.placement.transparency);
}

void WriteShapeWrap(XmlNode& shape, const ExportObject& object) {
  std::u16string_view type = u"none";
  if (object.anchored && object.placement.wrap == HostWrap::kTopAndBottom) type = u"topAndBottom";
  if (object.anchored && object.placement.wrap == HostWrap::kSquare) type = u"square";
  shape.AddElement(Namespace::kLegacyWord, Element::wrap).SetAttr(Attribute::type, type);
}

XmlNode& WriteFrameShape(XmlNode& parent, const ExportObject& object, const FrameLook& look, ObjectStacking& stacking,
                         bool declare_type) {
  XmlNode& pict = parent.AddElement(Element::r).AddElement(Element::pict);
  if (declare_type) WriteTextBoxShapeType(pict);
  XmlNode& shape = pict.AddElement(Namespace::kVml, Element::shape);
  shape.SetAttr(Attribute::id, object.name)
      .SetAttr(Attribute::type, u"#" + std::u16string(kTextBoxShapeTypeId))
      .SetAttr(Attribute::coordsize, kShapeCoordSize)
      .SetAttr(Namespace::kLegacyOffice, Attribute::spt, static_cast<int32_t>(ShapeType::kTextBox));
  if (IsRealColor(look.fill_color)) {
    shape.SetAttr(Attribute::fillcolor, ColorToHex(look.fill_color, /*with_hash=*/true));
  }
  if (look.border_width == 0) shape.SetAttr(Attribute::stroked, u"f");
  shape.SetAttr(Attribute::strokeweight, TwipsToEmu(look.border_width));
  std::u16string style =
      BuildShapeStyle(object, BoxInsideBorder(object, look.border_width), ShapeRole::kFrame, stacking);
  // Readers grow the box from its height; some look for the mark on the shape, others on its text box.
  constexpr std::u16string_view kGrowsWithText = u"mso-fit-shape-to-text:t";
  if (look.grows_with_text) style.append(kGrowsWithText).append(u";");
  shape.SetAttr(Attribute::style, style);

  if (object.page_relative) {
    shape.AddElement(Namespace::kLegacyOffice, Element::lock)
        .SetAttr(Namespace::kVml, Attribute::ext, u"edit")
        .SetAttr(Attribute::selection, u"t");
  }
  WriteShapeFill(shape, object);
  shape.AddElement(Element::stroke).SetAttr(Attribute::joinstyle, u"miter");
  shape.AddElement(Element::path)
      .SetAttr(Attribute::gradientshapeok, u"t")
      .SetAttr(Namespace::kLegacyOffice, Attribute::connecttype, u"rect");
  XmlNode& text_box = shape.AddElement(Element::textbox);
  if (look.grows_with_text) text_box.SetAttr(Attribute::style, kGrowsWithText);
  text_box.SetAttr(Attribute::inset, InsetText(look.insets));
  WriteShapeWrap(shape, object);
  if (!object.anchored) shape.AddElement(Namespace::kLegacyWord, Element::anchorlock);
  return text_box.AddElement(Namespace::kWord, Element::txbxContent);
}

}  // namespace vzdocx::writer

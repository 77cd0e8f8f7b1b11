// What an a:graphic holds: DrawingML shapes and groups, and the geometry, fill and outline that pictures have too.
#include <algorithm>

#include "core/numeric.h"
#include "core/units.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"
#include "reader/drawing/coordinates.h"

namespace vzdocx::reader {
namespace {

// Strict keeps shapes and groups in the namespace of the frame; Transitional has two of its own for each.
Element NameIn(const NameToken<Element>& element, Namespace old_ns, Namespace new_ns) {
  const bool matches =
      element.ns == old_ns || element.ns == new_ns || (element.ns == Namespace::kWordDrawing && element.strict);
  return matches ? element.name : Element::kUnknown;
}

Element ShapeElement(const Dispatcher& dispatch) {
  return NameIn(dispatch.element(), Namespace::kWordShape2008, Namespace::kWordShape2010);
}

Element GroupElement(const Dispatcher& dispatch) {
  return NameIn(dispatch.element(), Namespace::kWordGroup2008, Namespace::kWordGroup2010);
}

// The attribute of that name in the current element's namespace, or null.
const XmlAttribute* FindOwnAttribute(Dispatcher& dispatch, Attribute name) {
  const XmlAttribute* attribute = dispatch.FindAttribute(name);
  return attribute != nullptr && attribute->ns == dispatch.element().ns ? attribute : nullptr;
}

std::optional<Side> InsetSide(Attribute name) {
  switch (name) {
    case Attribute::lIns: return Side::kLeft;
    case Attribute::tIns: return Side::kTop;
    case Attribute::rIns: return Side::kRight;
    case Attribute::bIns: return Side::kBottom;
    default: return std::nullopt;
  }
}

void ReadInsets(Dispatcher& dispatch, ShapeProps& shape) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::optional<Side> side = InsetSide(attribute->NameIn(dispatch.element().ns));
    if (!side) continue;
    if (const auto inset = ParseCoordinate32(attribute->value)) shape.insets.Set(*side, std::max(*inset, 0));
  }
}

}  // namespace

void CFImport::OnGraphicDataElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) != Element::graphicData) return;
  const XmlAttribute* uri = FindOwnAttribute(dispatch_, Attribute::uri);
  if (uri == nullptr) return;
  switch (FindNamespace(uri->value)) {
    case Namespace::kPicture:
    case Namespace::kStrictPicture: return PushHandler(&CFImport::OnPictureDataElement);
    case Namespace::kWordGroup2008:
    case Namespace::kWordGroup2010: return PushHandler(&CFImport::OnGroupDataElement);
    case Namespace::kWordShape2008:
    case Namespace::kWordShape2010: return PushHandler(&CFImport::OnShapeDataElement);
    case Namespace::kWordCanvas2010: return PushHandler(&CFImport::OnCanvasDataElement);
    case Namespace::kLockedCanvas:
    case Namespace::kStrictLockedCanvas: return PushHandler(&CFImport::OnLockedCanvasDataElement);
    default: return;
  }
}

// An inline drawing has no shape until it turns out to need one. Null if the drawing is left out.
ShapeProps* CFImport::BeginInlineShape() {
  if (drawing_.excluded) return nullptr;
  ShapeProps& shape = BeginShape();
  shape.is_drawing_ml = true;
  shape.may_be_inline = true;
  shape.rect = drawing_.inline_rect;
  shape.doc_pr_id = drawing_.properties.id;
  shape.name_id = drawing_.properties.name_id;
  return &shape;
}

void CFImport::OnShapeDataElement() {
  if (ShapeElement(dispatch_) != Element::wsp) return;
  if (ShapeProps* shape = shapes_.current()) {
    if (shape->dropped) return;
    BeginWsp(*shape);
    PushHandler(&CFImport::OnWspElement);
  } else if (ShapeProps* inline_shape = BeginInlineShape()) {
    BeginWsp(*inline_shape);
    PushHandlers(&CFImport::OnWspElement, &CFImport::EndShape);
  }
}

// A shape has an outline only where its own a:ln or its style gives one.
void CFImport::BeginWsp(ShapeProps& shape) {
  shape.stroked = false;
  drawing_.line_given = false;
}

void CFImport::OnWspElement() {
  ShapeProps& shape = shapes_.Current();
  switch (ShapeElement(dispatch_)) {
    case Element::bodyPr:
      if (shape.type == ShapeType::kTextBox) ReadInsets(dispatch_, shape);
      return PushHandler(&CFImport::OnBodyPrElement);
    case Element::cNvPr: {
      const DocPr properties = ReadDocPr();
      shape.dropped |= properties.excluded;
      shape.doc_pr_id = properties.id;
      shape.name_id = properties.name_id;
      return;
    }
    case Element::cNvSpPr: {
      const XmlAttribute* is_box = FindOwnAttribute(dispatch_, Attribute::txBox);
      if (is_box != nullptr && ParseXsdBoolean(is_box->value).value_or(false)) shape.type = ShapeType::kTextBox;
      return;
    }
    case Element::spPr: return PushHandler(&CFImport::OnSpPrElement);
    case Element::style: return PushHandler(&CFImport::OnShapeStyleElement);
    case Element::textbox:
      if (dispatch_.element().ns != Namespace::kWordShape2008) return;
      [[fallthrough]];
    case Element::txbx: return PushHandler(&CFImport::CaptureTextBoxContent);
    default: return;
  }
}

void CFImport::OnBodyPrElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) == Element::spAutoFit) shapes_.Current().grows_with_text = true;
}

// The style's line is the theme's line of that number; 0 is none.
void CFImport::OnShapeStyleElement() {
  if (drawing_.line_given || dispatch_.ElementIn(Namespace::kDrawingMain) != Element::lnRef) return;
  const XmlAttribute* index = FindOwnAttribute(dispatch_, Attribute::idx);
  if (index == nullptr) return;
  if (const std::optional<uint32_t> number = ParseUInt32(index->value)) shapes_.Current().stroked = *number != 0;
}

void CFImport::OnSpPrElement() {
  ShapeProps* shape = shapes_.current();
  switch (dispatch_.ElementIn(Namespace::kDrawingMain)) {
    case Element::ln:
      if (shape == nullptr) return;
      if (const XmlAttribute* width = FindOwnAttribute(dispatch_, Attribute::w)) {
        shape->line_width = ParseLineWidth(width->value).value_or(shape->line_width);
      }
      return PushHandler(&CFImport::OnLineElement);
    case Element::xfrm: return PushHandlers(&CFImport::OnXfrmElement, &CFImport::EndXfrm);
    case Element::prstGeom:
      if (shape != nullptr && shape->type == ShapeType::kNone && shape->is_drawing_ml) {
        const XmlAttribute* geometry = FindOwnAttribute(dispatch_, Attribute::prst);
        if (geometry != nullptr && geometry->value == u"rect") shape->type = ShapeType::kRectangle;
      }
      return;
    default: return ReadFillElement();
  }
}

// A line is drawn in its own fill; without one it takes the fill of its style's line, if any.
void CFImport::OnLineElement() {
  switch (dispatch_.ElementIn(Namespace::kDrawingMain)) {
    case Element::noFill: shapes_.Current().stroked = false; break;
    case Element::solidFill:
    case Element::gradFill:
    case Element::pattFill: shapes_.Current().stroked = true; break;
    default: return;
  }
  drawing_.line_given = true;
}

// A drawing's own picture or shape is as large as wp:extent says, and where its anchor puts it: its a:xfrm counts only
// where the extent gives no area. A member of a group is laid out by its a:xfrm alone, and a group's a:xfrm spans the
// space of its members.
void CFImport::OnXfrmElement() {
  ShapeProps* shape = shapes_.current();
  Rect& rect = shape != nullptr ? shape->rect : drawing_.inline_rect;
  const bool laid_out_by_xfrm = shape != nullptr && (shape->is_member() || shape->is_group);
  if (!laid_out_by_xfrm && rect.HasArea()) return;
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  if (element == Element::ext) {
    const CoordinatePair size = ReadExtent(dispatch_);
    if (size.IsValid()) rect = {rect.left, rect.top, *size.x, *size.y};
  } else if (element == Element::off) {
    const CoordinatePair offset = ReadPoint(dispatch_);
    if (!offset.IsValid()) return;
    rect.left = SaturatingAdd(rect.left, *offset.x);
    rect.top = SaturatingAdd(rect.top, *offset.y);
  }
}

void CFImport::EndXfrm() {
  if (ShapeProps* shape = shapes_.current()) {
    if (!shape->rect.HasArea()) shape->dropped = true;
  } else if (drawing_.inline_rect.HasArea()) {
    drawing_.picture.width = drawing_.inline_rect.width;
    drawing_.picture.height = drawing_.inline_rect.height;
  } else {
    drawing_.excluded = true;
  }
}

void CFImport::ReadFillElement() {
  ShapeProps* shape = shapes_.current();
  if (shape == nullptr) return;
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  if (element == Element::noFill) shape->filled = false;
  if (element == Element::solidFill && !shape->is_group) {
    theme_.BeginWorkingColor();
    PushHandlers(&CFImport::OnColorElement, &CFImport::EndSolidFill);
  }
}

void CFImport::EndSolidFill() {
  const ThemeColorSlot& color = theme_.current_slot();
  if (color.rgb == AutoColor) return;
  ShapeProps& shape = shapes_.Current();
  shape.filled = true;
  shape.fill_color = color.rgb;
  const bool translucent = color.alpha >= 0 && color.alpha < kHundredPercent;
  shape.opacity = translucent ? MulDiv(kOpaque, color.alpha, kHundredPercent) : kOpaque;
}

void CFImport::OnGroupDataElement() {
  if (GroupElement(dispatch_) != Element::wgp) return;
  if (drawing_.group_begun) return PushHandler(&CFImport::OnGroupMemberElement);
  BeginTopGroup(&CFImport::OnGroupMemberElement);
}

// The group of a drawing: the drawing's own shape, or one in the line. Nothing where the drawing is dropped.
ShapeProps* CFImport::BeginTopGroup(Handler on_member) {
  drawing_.group_begun = true;

  ShapeProps* group = shapes_.current();
  if (group == nullptr) group = BeginInlineShape();
  if (group == nullptr || group->dropped) return nullptr;
  group->is_group = true;
  group->may_be_inline = true;
  PushHandlers(on_member, &CFImport::EndGroup);
  return group;
}

// A canvas is a group whose members measure from its top left corner, in the units of its frame, unless a locked
// canvas gives a frame of its own.
void CFImport::BeginCanvas(Handler on_member) {
  if (ShapeProps* canvas = BeginTopGroup(on_member)) {
    canvas->child_space = {0, 0, canvas->rect.width, canvas->rect.height};
  }
}

void CFImport::OnCanvasDataElement() {
  if (dispatch_.ElementIn(Namespace::kWordCanvas2010) != Element::wpc || drawing_.group_begun) return;
  BeginCanvas(&CFImport::OnCanvasMemberElement);
}

// The groups on a canvas are wpg:wgp, which stand there as a:grpSp does in a group.
void CFImport::OnCanvasMemberElement() {
  if (GroupElement(dispatch_) == Element::wgp) return BeginInnerGroup(&CFImport::OnGroupMemberElement);
  OnGroupMemberElement();
}

// A locked canvas is a group of DrawingML's own, whose members are all named in its main namespace.
void CFImport::OnLockedCanvasDataElement() {
  if (dispatch_.ElementIn(Namespace::kLockedCanvas) != Element::lockedCanvas || drawing_.group_begun) return;
  BeginCanvas(&CFImport::OnLockedCanvasMemberElement);
}

void CFImport::OnLockedCanvasMemberElement() {
  switch (dispatch_.ElementIn(Namespace::kDrawingMain)) {
    case Element::pic: return BeginGroupPicture();
    case Element::grpSpPr: return PushHandler(&CFImport::OnGrpSpPrElement);
    case Element::grpSp: return BeginInnerGroup(&CFImport::OnLockedCanvasMemberElement);
    default: return;
  }
}

void CFImport::OnGroupMemberElement() {
  if (dispatch_.ElementIn(Namespace::kPicture) == Element::pic) {
    BeginGroupPicture();
  } else if (ShapeElement(dispatch_) == Element::wsp) {
    ShapeProps& shape = BeginShape();
    shape.is_drawing_ml = true;
    BeginWsp(shape);
    PushHandlers(&CFImport::OnWspElement, &CFImport::EndShape);
  } else if (GroupElement(dispatch_) == Element::grpSpPr) {
    PushHandler(&CFImport::OnGrpSpPrElement);
  } else if (GroupElement(dispatch_) == Element::grpSp) {
    BeginInnerGroup(&CFImport::OnGroupMemberElement);
  }
}

void CFImport::BeginGroupPicture() {
  BeginShape().is_drawing_ml = true;
  drawing_.picture.Reset();
  PushHandlers(&CFImport::OnPicElement, &CFImport::EndGroupPicture);
}

// A group within the group: its frame measures in the outer group's coordinates, its members in its own.
void CFImport::BeginInnerGroup(Handler on_member) {
  ShapeProps& group = BeginShape();
  group.is_drawing_ml = true;
  group.is_group = true;
  group.child_space = {};  // until its frame gives one
  PushHandlers(on_member, &CFImport::EndGroup);
}

void CFImport::OnGrpSpPrElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) != Element::xfrm) return ReadFillElement();
  ShapeProps* group = shapes_.current();
  if (group == nullptr || !group->is_group) return;
  group->child_space = group->rect;  // for EndGroupXfrm: where its frame puts the group
  drawing_.child_offset_given = false;
  drawing_.child_extent_given = false;
  PushHandlers(&CFImport::OnGroupXfrmElement, &CFImport::EndGroupXfrm);
}

void CFImport::OnGroupXfrmElement() {
  Rect& space = drawing_.child_space;
  switch (dispatch_.ElementIn(Namespace::kDrawingMain)) {
    case Element::chOff:
      if (const CoordinatePair offset = ReadPoint(dispatch_); offset.IsValid()) {
        space.left = *offset.x;
        space.top = *offset.y;
        drawing_.child_offset_given = true;
      }
      return;
    case Element::chExt:
      if (const CoordinatePair size = ReadExtent(dispatch_); size.IsValid() && *size.x > 0 && *size.y > 0) {
        space.width = *size.x;
        space.height = *size.y;
        drawing_.child_extent_given = true;
      }
      return;
    default: return OnXfrmElement();
  }
}

// The members are measured in the group's own coordinates, which a:chOff and a:chExt lay onto the frame that a:off
// and a:ext give. Without them the members are measured from the frame.
void CFImport::EndGroupXfrm() {
  ShapeProps& group = shapes_.Current();
  const Rect frame = group.child_space;
  Rect& space = group.child_space;
  space = {SaturatingSub(group.rect.left, frame.left), SaturatingSub(group.rect.top, frame.top), group.rect.width,
           group.rect.height};
  if (drawing_.child_offset_given) {
    space.left = drawing_.child_space.left;
    space.top = drawing_.child_space.top;
  }
  if (drawing_.child_extent_given) {
    space.width = drawing_.child_space.width;
    space.height = drawing_.child_space.height;
  }
  if (!group.rect.HasArea()) group.dropped = true;
}

void CFImport::EndGroupPicture() {
  ShapeProps& shape = shapes_.Current();
  const PictureRecord& picture = drawing_.picture;
  if (!shape.dropped && (!picture.part_name.empty() || !picture.caption.empty())) {
    RepoolWithoutIdPrefix(shape.name_id);
    GivePictureTo(shape);
  }
  drawing_.picture.Reset();
  EndShape();
}

}  // namespace vzdocx::reader

// The frame of a w:drawing: wp:anchor and wp:inline with their position, size, wrapping and name.
#include <algorithm>
#include <span>
#include <utility>

#include "core/units.h"
#include "core/xml/number_parsers.h"
#include "hostdoc/name_prefixes.h"
#include "reader/cf_import.h"
#include "reader/drawing/coordinates.h"

namespace vzdocx::reader {
namespace {

struct NamedPosition {
  std::u16string_view name;
  AxisPosition position;
};

// "page" is not listed because ReadRelativeFrom falls back to it. The inside and outside margins
// are treated as the left and right ones, whatever the page.
constexpr NamedPosition kHorizontalBases[] = {
    {u"character", {RelativeTo::kCharacter}},
    {u"column", {RelativeTo::kText}},
    {u"insideMargin", {RelativeTo::kStartMargin}},
    {u"leftMargin", {RelativeTo::kStartMargin}},
    {u"margin", {RelativeTo::kMargin}},
    {u"outsideMargin", {RelativeTo::kEndMargin}},
    {u"rightMargin", {RelativeTo::kEndMargin}},
};
// The vertical counterparts share the horizontal enumerators: a line stands for kCharacter and a
// paragraph for kText.
constexpr NamedPosition kVerticalBases[] = {
    {u"bottomMargin", {RelativeTo::kEndMargin}},  {u"insideMargin", {RelativeTo::kStartMargin}},
    {u"line", {RelativeTo::kCharacter}},          {u"margin", {RelativeTo::kMargin}},
    {u"outsideMargin", {RelativeTo::kEndMargin}}, {u"paragraph", {RelativeTo::kText}},
    {u"topMargin", {RelativeTo::kStartMargin}},
};

struct NamedSizeBase {
  std::u16string_view name;
  SizeBase base;
};

// Unlike the tables for positions, these keep the inside and outside margins apart from the start
// and end ones.
constexpr NamedSizeBase kWidthBases[] = {
    {u"insideMargin", SizeBase::kInsideMargin},
    {u"leftMargin", SizeBase::kStartMargin},
    {u"margin", SizeBase::kMargin},
    {u"outsideMargin", SizeBase::kOutsideMargin},
    {u"page", SizeBase::kPage},
    {u"rightMargin", SizeBase::kEndMargin},
};
constexpr NamedSizeBase kHeightBases[] = {
    {u"bottomMargin", SizeBase::kEndMargin},
    {u"insideMargin", SizeBase::kInsideMargin},
    {u"margin", SizeBase::kMargin},
    {u"outsideMargin", SizeBase::kOutsideMargin},
    {u"page", SizeBase::kPage},
    {u"topMargin", SizeBase::kStartMargin},
};

// Whatever `bases` does not name is the page.
void ReadSizeBase(Dispatcher& dispatch, std::span<const NamedSizeBase> bases, RelativeSize& size) {
  const XmlAttribute* from = dispatch.FindAttribute(Attribute::relativeFrom);
  // Without the attribute in its own namespace the base stays as it was; the fallback to the page
  // is for values that are present but unlisted.
  if (from == nullptr || from->ns != Namespace::kWordDrawing2010) return;
  size.base = SizeBase::kPage;
  for (const NamedSizeBase& base : bases) {
    if (base.name == from->value) size.base = base.base;
  }
}

// Whatever `bases` does not name is the page.
void ReadRelativeFrom(Dispatcher& dispatch, std::span<const NamedPosition> bases, AxisPosition& position) {
  const XmlAttribute* from = dispatch.FindAttribute(Attribute::relativeFrom);
  if (from == nullptr || from->ns != Namespace::kWordDrawing) return;
  // Replaces the whole position, its alignment included. So this must run at the start tag, before
  // the child align element is read.
  position = {RelativeTo::kPage};
  for (const NamedPosition& base : bases) {
    if (base.name == from->value) position = base.position;
  }
}

// The caller passes the words for its axis, left and right or top and bottom; the other three
// serve both. Text that matches none leaves the alignment unchanged.
void ApplyAlignment(std::u16string_view text, std::u16string_view start, std::u16string_view end,
                    Alignment& alignment) {
  if (text == start) alignment = Alignment::kStart;
  if (text == end) alignment = Alignment::kEnd;
  if (text == u"center") alignment = Alignment::kCenter;
  if (text == u"inside") alignment = Alignment::kInside;
  if (text == u"outside") alignment = Alignment::kOutside;
}

// Text that is no number counts as 0. An offset of 914400 EMU, one inch, gives 1440 twips.
int32_t ParseOffset(std::u16string_view emu) { return static_cast<int32_t>(EmuToTwips(ParseInt32(emu).value_or(0))); }

// An attribute that is present but not a valid boolean counts as on.
bool IsOn(const XmlAttribute& attribute) { return ParseXsdBoolean(attribute.value).value_or(true); }

std::optional<Side> DistanceSide(Attribute name) {
  switch (name) {
    case Attribute::distL: return Side::kLeft;
    case Attribute::distT: return Side::kTop;
    case Attribute::distR: return Side::kRight;
    case Attribute::distB: return Side::kBottom;
    default: return std::nullopt;
  }
}

// The sum is meant to wrap: the very largest values are small negative ones, written without a sign.
int32_t ParseDistance(std::u16string_view emu) {
  constexpr uint32_t kUnit = kEmuPerTwip;
  // Adding half a unit first rounds to the nearest twip: with 635 EMU to the twip, 952 gives 1269
  // / 635 = 1 and 953 gives 1270 / 635 = 2. At the top of the range 4294967295, which is -1
  // without its sign, wraps to 316 and gives 0.
  return static_cast<int32_t>((ParseUInt32(emu).value_or(0) + kUnit / 2) / kUnit);
}

// Runs before any child of the anchor is read: ReadSimplePosition depends on simple_position, and
// ReadWrap may replace the distances set here. What the tag does not give keeps its default.
void ReadAnchorAttributes(Dispatcher& dispatch, ShapeProps& shape) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const Attribute name = attribute->NameIn(Namespace::kWordDrawing);
    switch (name) {
      case Attribute::behindDoc: shape.behind_text = IsOn(*attribute); break;
      case Attribute::simplePos: shape.simple_position = IsOn(*attribute); break;
      case Attribute::layoutInCell: shape.layout_in_cell = IsOn(*attribute); break;
      case Attribute::relativeHeight: shape.z_order = ParseUInt32(attribute->value).value_or(0); break;
      default:
        if (const auto side = DistanceSide(name)) shape.distances.Set(*side, ParseDistance(attribute->value));
    }
  }
}

// Which sides a wrapping keeps text away from: none for kNone, all four for kSquare, top and
// bottom for kTopAndBottom, left and right for kTight and kThrough. For kTight and the left side
// the last line compares false with false and yields true; for its top, false with true yields
// false.
bool HasDistance(Wrap wrap, Side side) {
  if (wrap == Wrap::kNone || wrap == Wrap::kSquare) return wrap == Wrap::kSquare;
  return (wrap == Wrap::kTopAndBottom) == (side == Side::kTop || side == Side::kBottom);
}

// A distance on the wrap element overrides the anchor's for the same side. A side that this
// wrapping does not use is skipped here and keeps the anchor's value. wrap_given is set for kNone
// too, which tells an explicit choice from a missing element.
void ReadWrap(Dispatcher& dispatch, Wrap wrap, ShapeProps& shape) {
  shape.wrap = wrap;
  shape.wrap_given = true;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::optional<Side> side = DistanceSide(attribute->NameIn(Namespace::kWordDrawing));
    if (side && HasDistance(wrap, *side)) shape.distances.Set(*side, ParseDistance(attribute->value));
  }
}

void ReadSimplePosition(Dispatcher& dispatch, ShapeProps& shape) {
  // The element has no effect unless the anchor's attribute of the same name was on.
  if (!shape.simple_position) return;
  const CoordinatePair point = ReadPoint(dispatch);
  shape.horizontal = shape.vertical = {RelativeTo::kPage};
  shape.rect.left = point.x.value_or(0);
  shape.rect.top = point.y.value_or(0);
}

// A size counts only as a whole: if cx or cy is missing, both become 0. If both are there and one
// is malformed, only that one becomes 0.
void ReadSize(Dispatcher& dispatch, Rect& rect) {
  const CoordinatePair size = ReadExtent(dispatch);
  rect.width = size.both_present ? size.x.value_or(0) : 0;
  rect.height = size.both_present ? size.y.value_or(0) : 0;
}

// Only ever sets locks, so one that the picture already has is not lifted by a frame without it.
// It must run before the picture is taken out of `drawing`.
void LockPicture(DrawingState& drawing) {
  if (drawing.no_move) drawing.picture.no_move = true;
  if (drawing.no_resize) drawing.picture.no_resize = true;
}

}  // namespace

// Starts from a clean state, so that no link, lock or exclusion of an earlier drawing carries
// over.
void CFImport::BeginDrawing() {
  drawing_ = {};
  PushHandler(&CFImport::OnDrawingElement);
}

void CFImport::OnDrawingElement() {
  const Element element = dispatch_.ElementIn(Namespace::kWordDrawing);
  if (element == Element::inline_) {
    // EndInline compares this count with the one at the end to learn whether the content became a
    // shape.
    drawing_.anchor_count = collector_.anchors().size();
    PushHandlers(&CFImport::OnInlineElement, &CFImport::EndInline);
  } else if (element == Element::anchor && shapes_.current() == nullptr) {
    ShapeProps& shape = BeginShape();
    shape.is_drawing_ml = true;
    ReadAnchorAttributes(dispatch_, shape);
    PushHandlers(&CFImport::OnAnchorElement, &CFImport::EndAnchor);
  }
}

void CFImport::OnAnchorElement() {
  ShapeProps* shape = shapes_.current();
  if (shape == nullptr) return;  // it was a group, which has ended
  if (dispatch_.ElementIn(Namespace::kDrawingMain) == Element::graphic) {
    return PushHandler(&CFImport::OnGraphicDataElement);
  }
  // The sizes relative to the page or margins come in the 2010 namespace and have a handler of
  // their own, which counts on the null check above.
  if (dispatch_.element().ns == Namespace::kWordDrawing2010) return OnRelativeSizeElement();
  switch (dispatch_.ElementIn(Namespace::kWordDrawing)) {
    case Element::cNvGraphicFramePr: return PushHandler(&CFImport::OnGraphicFramePrElement);
    case Element::docPr:
      // ReadDocPr also pushes the handler for the children, where the link is found, so nothing
      // may be pushed after it for this element.
      TakeDocPr(ReadDocPr());
      shape->doc_pr_id = drawing_.properties.id;
      shape->name_id = drawing_.properties.name_id;
      // The shape is only marked and its content is still read; EndAnchor closes it in any case.
      if (drawing_.excluded) shape->dropped = true;
      return;
    case Element::extent: return ReadSize(dispatch_, shape->rect);
    case Element::positionH:
      // The base goes first, since setting it resets the alignment that the child element will
      // give.
      ReadRelativeFrom(dispatch_, kHorizontalBases, shape->horizontal);
      return PushHandler(&CFImport::OnPositionHElement);
    case Element::positionV:
      ReadRelativeFrom(dispatch_, kVerticalBases, shape->vertical);
      return PushHandler(&CFImport::OnPositionVElement);
    case Element::simplePos: return ReadSimplePosition(dispatch_, *shape);
    case Element::wrapNone: return ReadWrap(dispatch_, Wrap::kNone, *shape);
    case Element::wrapSquare: return ReadWrap(dispatch_, Wrap::kSquare, *shape);
    case Element::wrapTight: return ReadWrap(dispatch_, Wrap::kTight, *shape);
    case Element::wrapThrough: return ReadWrap(dispatch_, Wrap::kThrough, *shape);
    case Element::wrapTopAndBottom: return ReadWrap(dispatch_, Wrap::kTopAndBottom, *shape);
    default: return;
  }
}

// An inline drawing opens no shape, so what an anchor would write to its shape is kept in drawing_
// until EndInline.
void CFImport::OnInlineElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) == Element::graphic) {
    return PushHandler(&CFImport::OnGraphicDataElement);
  }
  switch (dispatch_.ElementIn(Namespace::kWordDrawing)) {
    case Element::cNvGraphicFramePr: return PushHandler(&CFImport::OnGraphicFramePrElement);
    case Element::docPr: return TakeDocPr(ReadDocPr());
    case Element::extent:
      ReadSize(dispatch_, drawing_.inline_rect);
      // The picture gets its size from the frame here, before its own content is read.
      drawing_.picture.width = drawing_.inline_rect.width;
      drawing_.picture.height = drawing_.inline_rect.height;
      return;
    default: return;
  }
}

// The locks wait in drawing_ until the end of the frame, when LockPicture passes them on to the
// picture.
void CFImport::OnGraphicFramePrElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) != Element::graphicFrameLocks) return;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute name = attribute->NameIn(Namespace::kDrawingMain);
    if (name == Attribute::noMove) drawing_.no_move = IsOn(*attribute);
    if (name == Attribute::noResize) drawing_.no_resize = IsOn(*attribute);
  }
}

void CFImport::OnPositionHElement() {
  const Element element = dispatch_.ElementIn(Namespace::kWordDrawing);
  // The text may arrive in several pieces, so it is collected, and the method named here reads it
  // at the end tag.
  if (element == Element::align) CollectElementText(&CFImport::EndAlignH);
  if (element == Element::posOffset) CollectElementText(&CFImport::EndPosOffsetH);
}

void CFImport::OnPositionVElement() {
  const Element element = dispatch_.ElementIn(Namespace::kWordDrawing);
  if (element == Element::align) CollectElementText(&CFImport::EndAlignV);
  if (element == Element::posOffset) CollectElementText(&CFImport::EndPosOffsetV);
}

void CFImport::OnRelativeSizeElement() {
  // OnAnchorElement has just checked that there is a current shape.
  ShapeProps& shape = shapes_.Current();
  switch (dispatch_.ElementIn(Namespace::kWordDrawing2010)) {
    case Element::sizeRelH:
      ReadSizeBase(dispatch_, kWidthBases, shape.relative_width);
      return PushHandler(&CFImport::OnShareElement);
    case Element::sizeRelV:
      ReadSizeBase(dispatch_, kHeightBases, shape.relative_height);
      return PushHandler(&CFImport::OnShareElement);
    default: return;
  }
}

// Serves both axes: the child's name, not the parent's, decides which share is set.
void CFImport::OnShareElement() {
  const Element element = dispatch_.ElementIn(Namespace::kWordDrawing2010);
  if (element == Element::pctWidth) CollectElementText(&CFImport::EndPctWidth);
  if (element == Element::pctHeight) CollectElementText(&CFImport::EndPctHeight);
}

void CFImport::EndPctWidth() {
  EndText();
  // A negative share, or text that is no number, becomes 0.
  shapes_.Current().relative_width.share = std::max(ParseInt32(collected_text_).value_or(0), 0);
}

void CFImport::EndPctHeight() {
  EndText();
  shapes_.Current().relative_height.share = std::max(ParseInt32(collected_text_).value_or(0), 0);
}

void CFImport::EndAlignH() {
  EndText();
  ApplyAlignment(collected_text_, u"left", u"right", shapes_.Current().horizontal.alignment);
}

void CFImport::EndAlignV() {
  EndText();
  ApplyAlignment(collected_text_, u"top", u"bottom", shapes_.Current().vertical.alignment);
}

void CFImport::EndPosOffsetH() {
  EndText();
  // The offset goes into the rectangle, while the base it counts from stays in `horizontal`; the
  // alignment is left as it is.
  shapes_.Current().rect.left = ParseOffset(collected_text_);
}

void CFImport::EndPosOffsetV() {
  EndText();
  shapes_.Current().rect.top = ParseOffset(collected_text_);
}

// Reads the attributes at once and leaves the children to OnDocPrElement. It changes no drawing
// state itself, so the caller decides what the properties apply to.
DocPr CFImport::ReadDocPr() {
  DocPr properties;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Namespace ns = attribute->ns;
    // The same properties occur on frames, pictures and shapes, each under its own namespace;
    // attributes of other namespaces are passed over.
    if (ns != Namespace::kWordDrawing && ns != Namespace::kPicture && ns != Namespace::kWordShape2010) continue;
    switch (attribute->name) {
      case Attribute::hidden: properties.excluded |= IsOn(*attribute); break;
      case Attribute::id: properties.id = ParseUInt32(attribute->value).value_or(0); break;
      case Attribute::name:
        // Either reason excludes the drawing, in whichever order the attributes come, so neither
        // may overwrite the other's result.
        properties.excluded |= HasIgnorePrefix(attribute->value);
        properties.name_id = names_.Add(attribute->value);
        break;
      default: break;
    }
  }
  PushHandler(&CFImport::OnDocPrElement);
  return properties;
}

void CFImport::TakeDocPr(const DocPr& properties) {
  drawing_.properties = properties;
  // The properties are those of the latest call, but an exclusion sticks: a later element that is
  // visible cannot bring the drawing back.
  if (properties.excluded) drawing_.excluded = true;
}

// The frame's link comes first, and holds over that of its picture.
void CFImport::OnDocPrElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) != Element::hlinkClick || !drawing_.hyperlink_target.empty()) return;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->NameIn(Namespace::kRelationships) != Attribute::id || attribute->value.empty()) continue;
    const RelationshipEntry* link = package_.FindRelationshipById(attribute->value);
    // A link needs an external relationship with a target. One that points inside the package, or
    // an id that is not found, leaves the drawing without a link, so a later element may still
    // supply one.
    if (link == nullptr || !link->IsExternal() || link->target.empty()) continue;
    if (link->type == RelationshipType::kHyperlink || link->type == RelationshipType::kStrictHyperlink) {
      drawing_.hyperlink_target = uris_.ResolveUri(link->target, UriUse::kLink);
    }
  }
}

void CFImport::EndAnchor() {
  // There is no current shape if the anchor held a group that has already ended; then only the
  // state is reset.
  if (ShapeProps* shape = shapes_.current()) {
    FinishShapeProps();
    // Asked again because the exclusion may have been set after the frame's own docPr was read.
    if (drawing_.excluded) shape->dropped = true;
    RepoolWithoutIdPrefix(shape->name_id);
    // Only a picture shape that is kept and has no picture yet takes the one collected in
    // drawing_. The locks must be copied in before it is handed over.
    if (!shape->dropped && shape->is_picture && !shape->picture) {
      LockPicture(drawing_);
      GivePictureTo(*shape);
    }
    CloseShape();
  }
  drawing_ = {};
}

// Whatever has not become a shape is a picture, if only a placeholder for a chart or a diagram.
void CFImport::EndInline() {
  // Equal counts mean that the content added no anchor. If 3 were there at the start and there are
  // 4 now, the drawing has already become a shape, and a picture would show it twice.
  if (!drawing_.excluded && collector_.anchors().size() == drawing_.anchor_count) {
    LockPicture(drawing_);
    PictureRecord picture = TakePicture();
    // The frame's id and name are set after the picture is taken, and so hold over any that it
    // brought along.
    picture.shape_id = drawing_.properties.id;
    picture.name_id = drawing_.properties.name_id;
    RepoolWithoutIdPrefix(picture.name_id);

    // When IsMarkerFree() says no, the picture is still emitted, just without its link.
    const bool opens_link = !drawing_.hyperlink_target.empty() && IsMarkerFree();
    if (opens_link) {
      CommitRun();  // the text before the picture is no part of the link
      OpenTextProperty(PropertyKind::kUrlLink, drawing_.hyperlink_target);
    }
    EmitInlinePicture(std::move(picture));
    // Closed right after the picture, so that the text that follows stays out of the link.
    if (opens_link) CloseProperty();
  }
  drawing_ = {};
}

}  // namespace vzdocx::reader

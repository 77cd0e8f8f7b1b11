// The life of a shape, be it DrawingML or VML: from its start tag to its anchor in the text.
#include <utility>

#include "core/numeric.h"
#include "hostdoc/name_prefixes.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// Scales the edges rather than the size, so that shapes that touch go on touching.
void Scale(int32_t& start, int32_t& size, int32_t to, int32_t from) {
  const int32_t end = MulDiv(SaturatingAdd(start, size), to, from);
  start = MulDiv(start, to, from);
  size = SaturatingSub(end, start);
}

void Scale(Rect& rect, const Rect& to, const Rect& from) {
  Scale(rect.left, rect.width, to.width, from.width);
  Scale(rect.top, rect.height, to.height, from.height);
}

// Turns the coordinates of an outermost group into twips. Its members end the list.
void ScaleMembers(ShapeList& shapes) {
  ShapeProps& group = shapes.Current();
  const Rect space = group.child_space;
  if (space.width == group.rect.width && space.height == group.rect.height) return;
  Scale(group.child_space, group.rect, space);
  for (size_t index = shapes.size() - 1; shapes[index].is_member(); --index) {
    ShapeProps& member = shapes[index];
    Scale(member.rect, group.rect, space);
    if (member.is_group) Scale(member.child_space, group.rect, space);
  }
}

}  // namespace

ShapeProps& CFImport::BeginShape() {
  ShapeProps& shape = shapes_.Begin();
  shape.section = Narrow<uint32_t>(sections_.current_index());
  shape.text_position = collector_.length() + 1;
  return shape;
}

void CFImport::FlagReservedShape() {
  ShapeProps& shape = shapes_.Current();
  if (HasIgnorePrefix(names_.Get(shape.name_id))) shape.dropped = true;
}

void CFImport::FinishShapeProps() {
  FlagReservedShape();
  ShapeProps& shape = shapes_.Current();
  const bool at_character =
      shape.horizontal.relative_to == RelativeTo::kCharacter && shape.vertical.relative_to == RelativeTo::kCharacter;
  // An alignment places the shape, whatever its offsets say.
  const bool aligned = shape.horizontal.alignment != Alignment::kNone || shape.vertical.alignment != Alignment::kNone;
  if (!shape.is_member() && !aligned && shape.rect.left == 0 && shape.rect.top == 0) {
    shape.is_inline = at_character || (shape.may_be_inline && !shape.wrap_given);
  }
  if (story_.is_header_footer() && !settings_.written_by_this_filter) shape.wrap = Wrap::kNone;
  if (!shape.filled || shape.fill_color > kWhite) shape.fill_color = kNoFill;
}

// Such a shape is a watermark or a backdrop. In the host it would make the header as tall as itself.
// A member does not count: it is measured in the units of its group, which answers for it.
bool CFImport::IsTooTallForHeader(const ShapeProps& shape) const {
  return story_.is_header_footer() && !shape.is_member() && shape.rect.height >= sections_.current().page_height / 2;
}

void CFImport::EndShape() {
  FinishShapeProps();
  CloseShape();
}

void CFImport::EndGroup() {
  FinishShapeProps();
  ShapeProps& group = shapes_.Current();
  if (!group.dropped) {
    if (group.child_space.width < 1) group.child_space.width = group.rect.width;
    if (group.child_space.height < 1) group.child_space.height = group.rect.height;
    if (!group.is_member()) ScaleMembers(shapes_);
    if (IsTooTallForHeader(group)) {
      group.dropped = true;
      drawing_.excluded = true;  // or a placeholder would stand in for an inline group
    }
  }
  CloseShape();
}

void CFImport::CloseShape() {
  if (const std::optional<ShapeAnchor> anchor = shapes_.End()) collector_.anchors().push_back(*anchor);
}

void CFImport::CaptureTextBoxContent() {
  if (dispatch_.WordElement() == Element::txbxContent ||
      dispatch_.ElementIn(Namespace::kWord2006) == Element::txbxContent) {
    StartCapture();
  }
}

void CFImport::KeepTextBoxContent(std::u16string xml) {
  ShapeProps* shape = shapes_.current();
  if (shape != nullptr && !story_.is_text_box()) shape->text_box_content = std::move(xml);
}

}  // namespace vzdocx::reader

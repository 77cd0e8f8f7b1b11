// The life of a shape, be it DrawingML or VML: from its start tag to its anchor in the text.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/numeric.h"
#include "core/units.h"
#include "hostdoc/name_prefixes.h"
#include "hostdoc/object_records.h"
#include "reader/cf_import.h"
#include "reader/drawing/drawn_text.h"

namespace vzdocx::reader {
namespace {

// Lays an edge from a group's own coordinates onto the frame that the group has among its parent's. A space
// without size keeps the scale.
int32_t LayOnto(int32_t edge, int32_t from_start, int32_t from_size, int32_t to_start, int32_t to_size) {
  const int32_t along = SaturatingSub(edge, from_start);
  return SaturatingAdd(to_start, from_size > 0 && from_size != to_size ? MulDiv(along, to_size, from_size) : along);
}

// Scales the edges rather than the size, so that shapes that touch go on touching.
void LayOnto(int32_t& start, int32_t& size, int32_t from_start, int32_t from_size, int32_t to_start, int32_t to_size) {
  const int32_t end = LayOnto(SaturatingAdd(start, size), from_start, from_size, to_start, to_size);
  start = LayOnto(start, from_start, from_size, to_start, to_size);
  size = SaturatingSub(end, start);
}

void LayOnto(Rect& rect, const Rect& from, const Rect& to) {
  LayOnto(rect.left, rect.width, from.left, from.width, to.left, to.width);
  LayOnto(rect.top, rect.height, from.top, from.height, to.top, to.height);
}

// Turns the coordinates of an outermost group, and of the groups within it level by level, into twips. Its members
// end the list, each after its own group. Afterwards every group's space is where its members lie.
void ScaleMembers(ShapeList& shapes) {
  size_t group_index = shapes.size() - 1;
  while (shapes[group_index].is_member()) --group_index;
  std::vector<Rect> own_spaces(shapes.size() - group_index);  // of the groups, as the markup gives them
  ShapeProps& group = shapes[group_index];
  own_spaces[0] = group.child_space;
  group.child_space = {group.child_space.left, group.child_space.top, group.rect.width, group.rect.height};
  for (size_t index = group_index + 1; index < shapes.size(); ++index) {
    ShapeProps& member = shapes[index];
    LayOnto(member.rect, own_spaces[member.parent - group_index], shapes[member.parent].child_space);
    if (!member.is_group) continue;
    if (member.child_space.HasArea()) {
      own_spaces[index - group_index] = member.child_space;
      member.child_space = member.rect;
    } else {  // a group without a frame leaves its members in its parent's space
      own_spaces[index - group_index] = own_spaces[member.parent - group_index];
      member.rect = member.child_space = shapes[member.parent].child_space;
    }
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
  ApplyRelativeSize(shape);
  const bool at_character =
      shape.horizontal.relative_to == RelativeTo::kCharacter && shape.vertical.relative_to == RelativeTo::kCharacter;
  // An alignment places the shape, whatever its offsets say.
  const bool aligned = shape.horizontal.alignment != Alignment::kNone || shape.vertical.alignment != Alignment::kNone;
  if (!shape.is_member() && !aligned && shape.rect.left == 0 && shape.rect.top == 0) {
    shape.is_inline = at_character || (shape.may_be_inline && !shape.wrap_given);
  }
  // A watermark or a bar along the margin lies behind the body, which runs over it. A smaller shape of a header or
  // footer keeps its wrapping: the body keeps off a footer's text box as it does off a shape of its own.
  if (IsTallInHeader(shape)) {
    shape.behind_text = true;
    if (!settings_.written_by_this_filter) shape.wrap = Wrap::kNone;
  }
  // Readers draw a header or footer beneath the body, so a shape of one that the body runs over lies behind it.
  if (story_.is_header_footer() && !shape.is_member() && shape.wrap == Wrap::kNone) shape.behind_text = true;
  // A frame with an empty story, its fill and its outline shows a box that holds no text.
  if (shape.is_empty_box()) {
    shape.text_box_content = RuleStory(1);
    shape.insets = {};
  }
  if (!shape.filled || shape.fill_color > kWhite) shape.fill_color = kNoFill;
}

// A share of the page holds over the size that stands beside it for readers that know no shares, but not over the
// height of a box that grows with its text. A member's share would be one of its group, which gives its size anyway.
void CFImport::ApplyRelativeSize(ShapeProps& shape) const {
  if (shape.is_member()) return;
  const SectionProps& section = sections_.current();
  const auto share_of = [](int32_t whole, const RelativeSize& size) {
    return MulDiv(std::max(whole, 0), size.share, kDrawingHundredPercent);
  };
  const auto base_length = [](SizeBase base, int32_t page, int32_t start, int32_t end) {
    switch (base) {
      case SizeBase::kMargin: return page - start - end;
      case SizeBase::kPage: return page;
      case SizeBase::kStartMargin:
      case SizeBase::kInsideMargin: return start;
      case SizeBase::kEndMargin:
      case SizeBase::kOutsideMargin: return end;
    }
    return page;
  };
  const Sides<int32_t>& margins = section.margins;
  if (const RelativeSize& width = shape.relative_width; width.share > 0) {
    shape.rect.width =
        share_of(base_length(width.base, section.page_width, margins.left, margins.right), shape.relative_width);
  }
  if (const RelativeSize& height = shape.relative_height; height.share > 0 && !shape.grows_with_text) {
    shape.rect.height =
        share_of(base_length(height.base, section.page_height, margins.top, margins.bottom), shape.relative_height);
  }
}

// A shape of a header at least half a page tall is a watermark, a backdrop or a bar along the margin. The host keeps
// a header from growing around it only when it lies behind the text, which is where Word draws a header anyway:
// behind the body.
// A member does not count: it is measured in the units of its group, which answers for it.
bool CFImport::IsTallInHeader(const ShapeProps& shape) const {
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
  }
  CloseShape();
}

void CFImport::CloseShape() {
  if (const std::optional<ShapeAnchor> anchor = shapes_.End()) collector_.anchors().push_back(*anchor);
}

void CFImport::CaptureTextBoxContent() {
  if (IsTextBoxContent(dispatch_)) StartCapture();
}

void CFImport::KeepTextBoxContent(std::u16string xml) {
  ShapeProps* shape = shapes_.current();
  if (shape == nullptr || (story_.is_text_box() && story_.text_box_depth >= kMaxFrameNesting)) return;
  shape->text_box_content = std::move(xml);
}

}  // namespace vzdocx::reader

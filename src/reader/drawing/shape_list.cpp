// Opening and closing shapes and shape types.
#include "reader/drawing/shape_list.h"

#include <utility>

#include "core/error.h"

namespace vzdocx::reader {

// Members follow their group directly in the flat list with a higher level, so the first shape of
// the same or a lower level ends the run. For levels 1, 2, 3, 2, 1 and index 0 the result is 4; a
// shape without members gives index + 1.
size_t ShapeList::MembersEnd(size_t index) const {
  const uint32_t level = shapes_.at(index).level;
  size_t end = index + 1;
  while (end < shapes_.size() && shapes_[end].level > level) ++end;
  return end;
}

std::vector<size_t> ShapeList::TextBoxesOf(const ShapeAnchor& anchor) const {
  std::vector<size_t> boxes;
  const size_t end = MembersEnd(anchor.shape);
  for (size_t index = anchor.shape; index < end; ++index) {
    if (!shapes_[index].is_group && !shapes_[index].text_box_content.empty()) boxes.push_back(index);
  }
  return boxes;
}

std::vector<FrameInLine> ShapeList::InlineFramesAt(std::span<const ShapeAnchor> anchors) const {
  std::vector<FrameInLine> frames;
  for (const ShapeAnchor& anchor : anchors) {
    const ShapeProps& shape = shapes_.at(anchor.shape);
    // A frame whose text is still captured has no story yet, so it is passed over.
    if (shape.is_inline_frame()) frames.push_back({anchor.position, {shape.rect.width, shape.rect.height}});
  }
  return frames;
}

ShapeProps* ShapeList::current() {
  if (open_type_) return &*open_type_;
  return current_ ? &shapes_.at(*current_) : nullptr;
}

ShapeProps& ShapeList::Current() {
  ShapeProps* shape = current();
  Require(shape != nullptr, FilterErrorCode::kInternalError);
  return *shape;
}

ShapeProps& ShapeList::Begin() {
  ShapeProps& shape = shapes_.emplace_back();
  // The parent is looked up by index after the append, which may have moved it in memory.
  if (current_) {
    shape.parent = *current_;
    shape.level = shapes_.at(*current_).level + 1;
  }
  current_ = shapes_.size() - 1;
  return shape;
}

std::optional<ShapeAnchor> ShapeList::End() {
  Require(current_.has_value(), FilterErrorCode::kInternalError);
  const size_t index = *current_;
  const ShapeProps& shape = shapes_.at(index);
  // This must come before CutBack, which destroys `shape` and leaves current_ as it is.
  current_ = shape.is_member() ? std::optional(shape.parent) : std::nullopt;

  // A group that is still the last entry had no members or lost them all as dropped. Cutting back
  // to a dropped group takes its members along.
  if (shape.dropped || (shape.is_group && index + 1 == shapes_.size())) {
    CutBack(index);
    return std::nullopt;
  }
  if (shape.is_member()) return std::nullopt;
  return ShapeAnchor{.position = shape.text_position,
                     .section = shape.section,
                     .shape = index,
                     .may_take_a_character = shape.is_inline && !shape.is_group && !shape.text_box_content.empty()};
}

void ShapeList::CutBack(size_t count) {
  if (count < shapes_.size()) shapes_.resize(count);
}

void ShapeList::EndShapeType() {
  const uint32_t name_id = open_type_.value().name_id;
  types_.try_emplace(name_id, std::move(*open_type_));
  open_type_.reset();
}

const ShapeProps* ShapeList::FindShapeType(uint32_t name_id) const {
  const auto found = types_.find(name_id);
  // Types without a name are stored under 0 and are not to be found by it.
  return name_id == 0 || found == types_.end() ? nullptr : &found->second;
}

}  // namespace vzdocx::reader

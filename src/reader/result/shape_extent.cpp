// Measures anchored shapes and flattens groups, which the host does not know.
#include "reader/result/shape_extent.h"

#include <algorithm>

#include "core/numeric.h"

namespace vzdocx::reader {
namespace {

// The outline is centred on the shape's edge, but the host draws a frame's border inside it.
void GrowByOutline(ShapeProps& shape) {
  // Shapes without a story keep their rectangle.
  if (!shape.has_story()) return;
  const int32_t outline = shape.outline_width();
  Rect& rect = shape.rect;
  // The centre stays where it is: with an outline of 20, a left of 100 and a width of 200 become
  // 90 and 220.
  rect = {SaturatingSub(rect.left, outline / 2), SaturatingSub(rect.top, outline / 2),
          SaturatingAdd(rect.width, outline), SaturatingAdd(rect.height, outline)};
}

// One member keeps the text away from the whole group.
void HandWrappingOn(const ShapeProps& group, ShapeProps& member, const ContentOffset& offset) {
  // The gap between the member's edge and the group's adds to the group's distance: 100 and a gap
  // of 50 give 150. A member that sticks out farther than the distance gets 0.
  const auto distance = [](int32_t of_group, int64_t to_edge) {
    return std::max(Saturate<int32_t>(of_group + to_edge), 0);
  };
  member.wrap = group.wrap;
  member.distances = {distance(group.distances.left, offset.x), distance(group.distances.top, offset.y),
                      distance(group.distances.right, group.rect.width - offset.x - member.rect.width),
                      distance(group.distances.bottom, group.rect.height - offset.y - member.rect.height)};
}

ShapeExtent ComputeGroupExtent(ShapeList& shapes, size_t group_index) {
  const ShapeProps& group = shapes[group_index];
  const bool wraps = group.wrap != Wrap::kNone;
  ShapeExtent extent;
  int64_t right = group.rect.width;
  int64_t bottom = group.rect.height;
  // The group's own entry stays at zero, the origin for its direct members.
  std::vector<ContentOffset> offsets(shapes.MembersEnd(group_index) - group_index);  // of the group and its members
  for (size_t index = group_index + 1; index < group_index + offsets.size(); ++index) {
    ShapeProps& member = shapes[index];
    // The group's distances replace those of its members, and only the first content gets them
    // below.
    if (wraps) member.distances = {};
    // Grown first, so that the offset and the edges below include the outline.
    GrowByOutline(member);
    const Rect& space = shapes[member.parent].child_space;
    // A parent must come before its members in the list, or its offset would still be zero here.
    const ContentOffset& parent = offsets[member.parent - group_index];
    // With the parent at 300, a member at 1200 in a space that begins at 1000 lies at 500.
    const ContentOffset offset = {index, parent.x + member.rect.left - space.left,
                                  parent.y + member.rect.top - space.top};
    offsets[index - group_index] = offset;
    if (member.has_content()) extent.contents.push_back(offset);
    extent.dx = std::max(extent.dx, -offset.x);
    extent.dy = std::max(extent.dy, -offset.y);
    right = std::max(right, offset.x + member.rect.width);
    bottom = std::max(bottom, offset.y + member.rect.height);
  }
  // A group 1000 wide with a member from -50 to 1100 has a dx of 50 and a width of 1150.
  extent.width = extent.dx + right;
  extent.height = extent.dy + bottom;
  if (wraps && !extent.contents.empty()) {
    HandWrappingOn(group, shapes[extent.contents.front().shape], extent.contents.front());
  }
  return extent;
}

}  // namespace

ShapeExtent ComputeExtent(ShapeList& shapes, size_t index) {
  ShapeProps& shape = shapes[index];
  if (shape.is_group) return ComputeGroupExtent(shapes, index);
  GrowByOutline(shape);
  ShapeExtent extent;
  extent.width = shape.rect.width;
  extent.height = shape.rect.height;
  // The content's offset stays zero, as the shape is its own corner.
  if (shape.has_content()) extent.contents.push_back({.shape = index});
  return extent;
}

}  // namespace vzdocx::reader

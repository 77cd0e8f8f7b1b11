// Sorts the shapes of a story by their height in the document, and numbers them.
#include "reader/result/z_order.h"

#include <algorithm>
#include <vector>

namespace vzdocx::reader {
namespace {

struct Layer {
  ShapeProps* shape = nullptr;
  uint32_t z_order = 0;
  bool wraps = false;
};

void AddMembers(ShapeList& shapes, size_t group_index, std::vector<Layer>& layers) {
  ShapeProps& group = shapes[group_index];
  const bool imposes_wrap = group.wrap == Wrap::kNone;
  // The host has no groups in the line; one that floats there must still keep the text above and below it, as
  // the line that held it did.
  if (imposes_wrap && group.is_inline) group.wrap = Wrap::kTopAndBottom;
  const size_t end = shapes.MembersEnd(group_index);
  for (size_t index = group_index + 1; index < end; ++index) {
    ShapeProps& member = shapes[index];
    if (member.is_group) continue;
    if (imposes_wrap) member.wrap = group.wrap;
    layers.push_back({&member, group.z_order, group.wrap != Wrap::kNone});
  }
}

}  // namespace

void AssignZOrder(ShapeList& shapes, std::span<const TextBlockRecord> records) {
  std::vector<Layer> behind;
  std::vector<Layer> in_front;
  for (const TextBlockRecord& record : records) {
    for (const ShapeAnchor& anchor : record.anchors) {
      ShapeProps& shape = shapes[anchor.shape];
      if (shape.is_inline_frame()) continue;
      std::vector<Layer>& layers = shape.behind_text ? behind : in_front;
      if (shape.is_group) {
        AddMembers(shapes, anchor.shape, layers);
      } else {
        layers.push_back({&shape, shape.z_order, shape.wrap != Wrap::kNone});
      }
    }
  }
  std::ranges::stable_sort(behind, {}, &Layer::z_order);
  std::ranges::stable_sort(in_front, {}, &Layer::z_order);

  auto under_text = static_cast<int32_t>(-std::ranges::count(behind, false, &Layer::wraps));
  int32_t over_text = 1;
  for (const Layer& layer : behind) layer.shape->stacking_number = layer.wraps ? over_text++ : under_text++;
  for (const Layer& layer : in_front) layer.shape->stacking_number = over_text++;
}

}  // namespace vzdocx::reader

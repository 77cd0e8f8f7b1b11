// Stacking heights are numbers of the size and spacing that Word itself gives its drawings.
#include "writer/drawing/object_order.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/numeric.h"

namespace vzdocx::writer {
namespace {

// Numbers the stacking heights and sorts anchored objects into the order in which the cursor needs
// them. Header and footer stories share one run of heights, and the body has its own. A z-order of
// 0 means none, and such an object is given no height unless it is the page frame.
constexpr int32_t kLowestHeaderFooterHeight = 0x0F000400;
// One below the other start and with the same step, so the two runs share no height short of
// saturation.
constexpr int32_t kLowestBodyHeight = 0x0F0003FF;
constexpr int32_t kHeightStep = 1024;
constexpr int32_t kFrontmost = std::numeric_limits<int32_t>::max();

using Stack = std::vector<ExportObject*>;

Stack WithZOrder(StoryObjects& story) {
  Stack stack;
  for (ExportObject& object : story.anchored) {
    if (object.placement.z_order != 0) stack.push_back(&object);
  }
  return stack;
}

// The objects in front of the text come first. Returns the next free height.
int32_t AssignHeights(Stack stack, int32_t height) {
  // False sorts before true, so the z-orders 3, -2, 1, -5 come out as 1, 3, -5, -2.
  std::ranges::stable_sort(stack, {}, [](const ExportObject* object) {
    const int32_t z_order = object->placement.z_order;
    return std::pair(z_order < 0, z_order);
  });
  for (ExportObject* object : stack) {
    object->stacking_height = std::exchange(height, SaturatingAdd(height, kHeightStep));
  }
  return height;
}

}  // namespace

void SortByAnchor(StoryObjects& story) {
  std::ranges::stable_sort(
      story.anchored, {}, [](const ExportObject& object) { return std::pair(object.block, +object.placement.anchor); });
}

void OrderObjectsByZ(DocumentObjects& objects) {
  int32_t height = kLowestHeaderFooterHeight;
  for (PerHeaderFooter<StoryObjects>& section : objects.sections) {
    for (StoryObjects& story : section.values) height = AssignHeights(WithZOrder(story), height);
  }

  Stack body = WithZOrder(objects.body);
  // Read before the page frame joins the stack, which would make `body` non-empty even without any
  // z-order.
  objects.stacking.is_explicit = height != kLowestHeaderFooterHeight || !body.empty();
  if (objects.page_frame) {
    ObjectPlacement& placement = objects.page_frame->placement;
    if (placement.z_order != 0) objects.stacking.is_explicit = true;
    if (placement.z_order == 0) placement.z_order = kFrontmost;
    body.push_back(&*objects.page_frame);
  }
  AssignHeights(std::move(body), kLowestBodyHeight);
}

void OrderObjectsByAnchor(DocumentObjects& objects) {
  SortByAnchor(objects.body);
  for (PerHeaderFooter<StoryObjects>& section : objects.sections) {
    for (StoryObjects& story : section.values) SortByAnchor(story);
  }
}

}  // namespace vzdocx::writer

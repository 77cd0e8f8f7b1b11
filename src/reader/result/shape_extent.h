// The room that an anchored shape takes, and where the pictures and text boxes of a group lie in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "reader/drawing/shape_list.h"

namespace vzdocx::reader {

// A picture or text box, from the corner of the anchored shape.
struct ContentOffset {
  size_t shape = 0;
  int64_t x = 0;
  int64_t y = 0;
};

struct ShapeExtent {
  int64_t width = 0;
  int64_t height = 0;
  // The corner of the shape in its extent, which is larger where members stick out of their group.
  int64_t dx = 0;
  int64_t dy = 0;
  std::vector<ContentOffset> contents;
};

// Call it once for a shape: text boxes grow by their outline, and the first content of a group takes over its wrapping.
ShapeExtent ComputeExtent(ShapeList& shapes, size_t index);

}  // namespace vzdocx::reader

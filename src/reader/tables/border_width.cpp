// Border widths: the host draws one solid line, so a compound line counts with all its strokes.
#include "reader/tables/border_width.h"

#include <algorithm>

#include "core/numeric.h"
#include "reader/formats/border_set.h"

namespace vzdocx::reader {
namespace {

constexpr int32_t kTwipsInPoint = 20;
constexpr int32_t kEighths = 8;
constexpr int32_t kHairline = 15;  // one pixel on a screen

int32_t WidthOfStrokes(int32_t size, int32_t strokes, int32_t without_size) {
  if (size == 0) return without_size;
  return Saturate<int32_t>((int64_t{kTwipsInPoint} * strokes * std::max(size, 0) + kEighths / 2) / kEighths);
}

}  // namespace

int32_t GetBorderWidth(const BorderLine& line, bool art_in_points) {
  if (line.style == kBorderNotGiven) return 0;
  switch (line.style) {
    case Border::kUnknown:
    case Border::nil:
    case Border::none: return 0;
    case Border::double_: return WidthOfStrokes(line.size, 2, 2 * kHairline);
    case Border::thick: return WidthOfStrokes(line.size, 2, kHairline);
    case Border::triple: return WidthOfStrokes(line.size, 3, 3 * kHairline);
    default:
      // The host has no art. Its pictures are as tall as the size says, but their lines are thin.
      if (art_in_points && !IsLineBorderStyle(line.style)) return kHairline;
      return WidthOfStrokes(line.size, 1, kHairline);
  }
}

}  // namespace vzdocx::reader

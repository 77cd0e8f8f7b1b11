// The size and place of an object as it is shown.
#include "writer/drawing/export_object.h"

#include <algorithm>

#include "core/numeric.h"

namespace vzdocx::writer {
namespace {

// Works out the shown size and the inner corner of an object, clamping each result to 32 bits.
int32_t Scaled(int32_t length, uint16_t percent) {
  // A percentage of 0 counts as unscaled, and a negative length as 0.
  if (length <= 0 || percent == 0) return std::max(length, 0);
  // Adding half the divisor rounds to the nearest unit.
  return Saturate<int32_t>((int64_t{length} * percent + kUnscaled / 2) / kUnscaled);
}

}  // namespace

int32_t ExportObject::ScaledWidth() const { return Scaled(placement.width, placement.scale_x); }
int32_t ExportObject::ScaledHeight() const { return Scaled(placement.height, placement.scale_y); }
int32_t ExportObject::left() const { return SaturatingAdd(placement.x, placement.distances.left); }
int32_t ExportObject::top() const { return SaturatingAdd(placement.y, placement.distances.top); }

}  // namespace vzdocx::writer

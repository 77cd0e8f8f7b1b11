// How wide the host draws a border line.
#pragma once

#include <cstdint>

#include "core/xml/attribute_sets.h"

namespace vzdocx::reader {

// In twips. With `art_in_points` the size of an art border counts points, as it does on a page, and the art is drawn
// as a hairline, which is no heavier than its own lines.
int32_t GetBorderWidth(const BorderLine& line, bool art_in_points);

}  // namespace vzdocx::reader

// A length as the host's records hold it: twips in 16 bits, and not negative.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/numeric.h"

namespace vzdocx::reader {

inline int16_t HostLength(int64_t twips) { return Saturate<int16_t>(std::max<int64_t>(twips, 0)); }

}  // namespace vzdocx::reader

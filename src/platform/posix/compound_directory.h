// A look at the directory of a compound file before libgsf is let loose on it.
#pragma once

#include <cstdint>
#include <span>

namespace vzdocx::platform {

// libgsf recurses once per entry, sorts them in quadratic time, and never frees the siblings of the root, which a
// sound file does not have. False for a directory that would run into any of this, and for bytes without a header.
bool HasSafeDirectory(std::span<const uint8_t> file);

}  // namespace vzdocx::platform

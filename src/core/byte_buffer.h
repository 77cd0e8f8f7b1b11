// Owned bytes, and the way to hand bytes on piece by piece.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vzdocx {

// Move it rather than copy it.
using ByteBuffer = std::vector<uint8_t>;

using ByteSink = std::function<void(std::span<const uint8_t>)>;

}  // namespace vzdocx

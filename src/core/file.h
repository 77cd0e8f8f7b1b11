// Writing to the host's file, with a failure turned into one of the filter's errors.
#pragma once

#include <cstdint>
#include <span>

#include "core/error.h"
#include "platform/file.h"

namespace vzdocx {

// Writes at the file's position; a failed or short write throws the code.
inline void WriteFileOrThrow(platform::FileHandle file, std::span<const uint8_t> bytes, FilterErrorCode code) {
  Require(platform::WriteToFile(file, bytes), code);
}

}  // namespace vzdocx

// PNG files, decoded with libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hostdoc/bitmap.h"

namespace vzdocx {

// Whether the file begins with the signature.
bool IsPng(std::span<const uint8_t> file);

// The image without its transparency. Nothing when it is damaged or too large for a metafile, or in a build
// without libpng.
std::optional<Bitmap> DecodePng(std::span<const uint8_t> file);

}  // namespace vzdocx

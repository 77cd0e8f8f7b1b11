// PNG files, decoded with libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/allowance.h"
#include "hostdoc/bitmap.h"

namespace vzdocx {

// Whether the file begins with the signature.
bool IsPng(std::span<const uint8_t> file);

// The image composed over white, as a page shows it. Nothing when it is damaged or too large for a metafile, or in a
// build without libpng. The pixels are paid for before they are decoded.
std::optional<Bitmap> DecodePng(std::span<const uint8_t> file, Allowance& allowance);

}  // namespace vzdocx

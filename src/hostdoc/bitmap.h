// Device-independent bitmaps, and the metafiles that draw them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/byte_buffer.h"

namespace vzdocx {

struct BitmapHeader {
  uint32_t header_size = sizeof(BitmapHeader);
  int32_t width = 0;
  int32_t height = 0;  // negative when the rows run from the top down
  uint16_t planes = 1;
  uint16_t bit_count = 0;
  uint32_t compression = 0;
  uint32_t image_size = 0;
  int32_t pixels_per_metre_x = 0;
  int32_t pixels_per_metre_y = 0;
  uint32_t colors_used = 0;
  uint32_t colors_important = 0;

  // Rows are padded to 32 bits.
  uint64_t stride() const { return (uint64_t{static_cast<uint32_t>(width)} * bit_count + 31) / 32 * sizeof(uint32_t); }
};
static_assert(sizeof(BitmapHeader) == 40);

#pragma pack(push, 2)
struct BitmapFileHeader {
  std::array<char, 2> type = {'B', 'M'};
  uint32_t file_size = 0;
  uint32_t reserved = 0;
  uint32_t pixel_offset = 0;  // from the start of the file
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileHeader) == 14);

struct BitmapColor {
  uint8_t blue = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t reserved = 0;
};

struct Bitmap {
  BitmapHeader header;
  std::vector<BitmapColor> colors;  // those in use; none above 8 bits per pixel
  ByteBuffer pixels;
};

// A WMF that draws the bitmap at its size in pixels, which must fit 16 bits, with a palette that suits it.
ByteBuffer BitmapToMetafile(const Bitmap& bitmap);

// The same, without palette, for header, colours and pixels in one block from outside. Empty when they do not add up.
ByteBuffer PackedBitmapToMetafile(std::span<const uint8_t> packed);

// The same for a bitmap file: its own header, then the bitmap's, whose pixels may stand further on.
ByteBuffer BitmapFileToMetafile(std::span<const uint8_t> file);

}  // namespace vzdocx

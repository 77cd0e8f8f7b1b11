// Records a bitmap into a Windows metafile.
#include "hostdoc/bitmap.h"

#include <cstdlib>
#include <optional>

#include "hostdoc/bytes.h"
#include "platform/wmf_recorder.h"

namespace vzdocx {
namespace {

using platform::WmfFunction;
using platform::WmfRecorder;

constexpr int32_t kColorOnColor = 3;

// Written out as raw bytes, so the order of the fields matters: red comes first, while BitmapColor
// starts with blue.
struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
};
using Palette = std::vector<PaletteEntry>;

// Twenty greys, a colour cube of six levels, and black for the rest.
Palette CreateHalftonePalette() {
  constexpr size_t kSize = 256;
  constexpr int kGreys = 20;
  constexpr uint8_t kLevels[] = {0, 51, 102, 153, 204, 255};
  Palette palette;
  for (int step = 0; step < kGreys; ++step) {
    const auto grey = static_cast<uint8_t>(step * UINT8_MAX / (kGreys - 1));
    palette.push_back({grey, grey, grey});
  }
  for (const uint8_t red : kLevels) {
    for (const uint8_t green : kLevels) {
      for (const uint8_t blue : kLevels) palette.push_back({red, green, blue});
    }
  }
  // 20 greys and 6 * 6 * 6 = 216 cube colours make 236 entries; the resize adds 20 zeroed ones,
  // which are the black rest.
  palette.resize(kSize);
  return palette;
}

Palette CreatePaletteFromColors(std::span<const BitmapColor> colors) {
  Palette palette;
  for (const BitmapColor& color : colors) palette.push_back({color.red, color.green, color.blue});
  return palette;
}

void UsePalette(WmfRecorder& wmf, const Palette& palette) {
  constexpr int32_t kVersion = 0x300;
  constexpr int32_t kFirstObject = 0;
  ByteBuffer entries;
  ByteWriter(entries).Records(palette);
  wmf.Add(WmfFunction::kCreatePalette, {kVersion, static_cast<int32_t>(palette.size())}, {entries});
  // Metafile objects are addressed by index, so 0 is this palette only while no other object was
  // created before it.
  wmf.Add(WmfFunction::kSelectPalette, {kFirstObject});
  wmf.Add(WmfFunction::kRealizePalette, {});
}

void Draw(WmfRecorder& wmf, const BitmapHeader& header, std::initializer_list<std::span<const uint8_t>> packed) {
  constexpr int32_t kSourceCopy = 0x00CC0020;
  constexpr int32_t kRgbColors = 0;
  const int32_t width = header.width;
  const int32_t height = std::abs(header.height);
  // The parameters stand in the reverse order of the Windows call, and the 32-bit raster operation
  // takes two words, the low one first. Source and target get the same extent.
  wmf.Add(WmfFunction::kStretchDib,
          {kSourceCopy, WmfRecorder::HighWord(kSourceCopy), kRgbColors, height, width, 0, 0, height, width, 0, 0},
          packed);
}

void SetWindow(WmfRecorder& wmf, const BitmapHeader& header) {
  wmf.SetWindow(Narrow<int16_t>(header.width), Narrow<int16_t>(std::abs(header.height)));
}

uint32_t FullColorCount(const BitmapHeader& header) {
  constexpr uint16_t kMaxIndexedBits = 8;
  return header.bit_count >= 1 && header.bit_count <= kMaxIndexedBits ? 1U << header.bit_count : 0;
}

struct PackedParts {
  uint64_t head = 0;  // the header and its colours
  uint64_t pixels = 0;
};

// The bytes that the header claims for itself, its colours and its pixels.
std::optional<PackedParts> PackedSizes(const BitmapHeader& header) {
  constexpr uint32_t kUncompressed = 0;
  constexpr uint32_t kBitFields = 3;
  constexpr uint32_t kMaskCount = 3;
  // Width and height must fit 16 bits for SetWindow; a height of -32768 is excluded because its
  // absolute value would not. A header longer than BitmapHeader is accepted.
  if (header.header_size < sizeof(BitmapHeader) || header.width <= 0 || header.width > INT16_MAX) return std::nullopt;
  if (header.height == 0 || header.height < -INT16_MAX || header.height > INT16_MAX) return std::nullopt;

  // Zero colours used means a full table. An 8-bit uncompressed bitmap of 100 by 50 then has a
  // head of 40 + 256 * 4 = 1064 bytes and 100 * 50 = 5000 bytes of pixels.
  uint64_t entries = header.colors_used != 0 ? header.colors_used : FullColorCount(header);
  // Three masks of four bytes, the size of a colour, follow a 40-byte header; a longer one holds
  // them itself.
  if (header.compression == kBitFields && header.header_size == sizeof(BitmapHeader)) entries += kMaskCount;
  const bool in_rows = header.compression == kUncompressed || header.compression == kBitFields;
  // The size follows from the rows only when the pixels are not compressed; otherwise the header's
  // own image size has to serve, and zero is refused.
  const uint64_t pixels = in_rows ? header.stride() * std::abs(header.height) : header.image_size;
  if (pixels == 0) return std::nullopt;
  return PackedParts{header.header_size + entries * sizeof(BitmapColor), pixels};
}

}  // namespace

ByteBuffer BitmapToMetafile(const Bitmap& bitmap) {
  ByteBuffer color_table;
  ByteWriter(color_table).Records(bitmap.colors);
  // Zero-fills the table to the full count for the bit depth: three colours at 8 bits grow from 12
  // to 1024 bytes. Above 8 bits it is empty.
  color_table.resize(FullColorCount(bitmap.header) * sizeof(BitmapColor));

  WmfRecorder wmf;
  wmf.Add(WmfFunction::kSetStretchBltMode, {kColorOnColor});
  UsePalette(wmf, bitmap.colors.size() > 1 ? CreatePaletteFromColors(bitmap.colors) : CreateHalftonePalette());
  SetWindow(wmf, bitmap.header);
  Draw(wmf, bitmap.header, {BytesOf(bitmap.header), color_table, bitmap.pixels});
  return wmf.Finish();
}

ByteBuffer PackedBitmapToMetafile(std::span<const uint8_t> packed) {
  // Checked first, because ByteReader would throw on a short block, where the caller is to get an
  // empty result.
  if (packed.size() < sizeof(BitmapHeader)) return {};
  const auto header = ByteReader(packed).Record<BitmapHeader>();
  const std::optional<PackedParts> sizes = PackedSizes(header);
  if (!sizes || sizes->head + sizes->pixels > packed.size()) return {};

  WmfRecorder wmf;
  SetWindow(wmf, header);
  wmf.Add(WmfFunction::kSetStretchBltMode, {kColorOnColor});
  Draw(wmf, header, {packed.first(static_cast<size_t>(sizes->head + sizes->pixels))});
  return wmf.Finish();
}

ByteBuffer BitmapFileToMetafile(std::span<const uint8_t> file) {
  if (file.size() < sizeof(BitmapFileHeader) + sizeof(BitmapHeader)) return {};
  const auto file_header = ByteReader(file).Record<BitmapFileHeader>();
  const std::span<const uint8_t> packed = file.subspan(sizeof(BitmapFileHeader));
  const auto header = ByteReader(packed).Record<BitmapHeader>();
  const std::optional<PackedParts> sizes = PackedSizes(header);
  if (file_header.type != BitmapFileHeader().type || !sizes) return {};
  // The pixels may stand apart from the colours, but not among them.
  const uint64_t pixel_offset = file_header.pixel_offset;
  // The offset counts from the start of the file, so a head of 1064 bytes puts the pixels at 1078
  // or later. Passing both tests also proves that the head lies within the file.
  if (pixel_offset < sizeof(BitmapFileHeader) + sizes->head || pixel_offset + sizes->pixels > file.size()) return {};

  WmfRecorder wmf;
  SetWindow(wmf, header);
  wmf.Add(WmfFunction::kSetStretchBltMode, {kColorOnColor});
  // Two pieces, so that a gap between colours and pixels does not reach the metafile.
  Draw(wmf, header,
       {packed.first(static_cast<size_t>(sizes->head)),
        file.subspan(static_cast<size_t>(pixel_offset), static_cast<size_t>(sizes->pixels))});
  return wmf.Finish();
}

}  // namespace vzdocx

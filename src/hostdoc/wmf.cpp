// Placeholder metafiles and the placeable header.
#include "hostdoc/wmf.h"

#include "core/numeric.h"
#include "core/units.h"
#include "hostdoc/bytes.h"
#include "platform/wmf_recorder.h"

namespace vzdocx {

using platform::WmfFunction;
using platform::WmfRecorder;

bool HasPlaceableHeader(std::span<const uint8_t> file) {
  return file.size() > sizeof(PlaceableHeader) && ByteReader(file).Record<uint32_t>() == PlaceableHeader::kKey;
}

bool IsEnhancedMetafile(std::span<const uint8_t> file) {
  constexpr uint32_t kHeaderRecord = 1;
  constexpr size_t kSignatureOffset = 40;
  constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
  if (file.size() < kSignatureOffset + sizeof(kSignature)) return false;
  ByteReader in(file);
  if (in.Record<uint32_t>() != kHeaderRecord) return false;
  in.Skip(kSignatureOffset - sizeof(kHeaderRecord));
  return in.Record<uint32_t>() == kSignature;
}

PlaceableHeader MakePlaceableHeader(int32_t width, int32_t height) {
  constexpr int16_t kPixelsPerInch = 96;
  PlaceableHeader header = {
      .right = 2 * kPixelsPerInch, .bottom = 2 * kPixelsPerInch, .units_per_inch = kPixelsPerInch};
  if (width > 0 && height > 0 && std::in_range<int16_t>(width) && std::in_range<int16_t>(height)) {
    header.right = static_cast<int16_t>(width);
    header.bottom = static_cast<int16_t>(height);
    header.units_per_inch = kTwipsPerInch;
  }
  uint16_t checksum = 0;
  for (ByteReader words(BytesOf(header)); words.remaining() != 0;) checksum ^= words.Record<uint16_t>();
  header.checksum = checksum;
  return header;
}

ByteBuffer BuildPlaceholderWmf(int32_t width, int32_t height) {
  const auto right = Saturate<int16_t>(width);
  const auto bottom = Saturate<int16_t>(height);
  WmfRecorder wmf;
  wmf.SetWindow(right, bottom);
  wmf.Add(WmfFunction::kRectangle, {bottom, right, 0, 0});
  return wmf.Finish();
}

// Opaque text without characters fills a rectangle and needs no brush.
ByteBuffer BuildFilledPlaceholderWmf(int32_t width, int32_t height, uint32_t color) {
  constexpr int32_t kNoCharacters = 0;
  constexpr int32_t kOpaque = 2;
  const auto right = Saturate<int16_t>(width);
  const auto bottom = Saturate<int16_t>(height);
  WmfRecorder wmf;
  wmf.SetWindow(right, bottom);
  wmf.Add(WmfFunction::kSetBkColor, {}, {BytesOf(color)});
  wmf.Add(WmfFunction::kExtTextOut, {0, 0, kNoCharacters, kOpaque, 0, 0, right, bottom});
  return wmf.Finish();
}

int32_t TwipsToHimetric(int32_t twips) {
  constexpr int64_t kHimetricPerInch = 2540;
  return Saturate<int32_t>((twips * kHimetricPerInch + kTwipsPerInch / 2) / kTwipsPerInch);
}

}  // namespace vzdocx

// The small Windows metafiles that stand in for missing pictures, and the header that gives a metafile a size.
#pragma once

#include <cstdint>
#include <span>

#include "core/byte_buffer.h"

namespace vzdocx {

#pragma pack(push, 2)
struct PlaceableHeader {
  static constexpr uint32_t kKey = 0x9AC6CDD7;

  uint32_t key = kKey;
  uint16_t handle = 0;
  int16_t left = 0;
  int16_t top = 0;
  int16_t right = 0;
  int16_t bottom = 0;
  uint16_t units_per_inch = 0;
  uint32_t reserved = 0;
  uint16_t checksum = 0;
};
#pragma pack(pop)
static_assert(sizeof(PlaceableHeader) == 22);

bool HasPlaceableHeader(std::span<const uint8_t> file);
// Whether the bytes begin with the header record of an EMF.
bool IsEnhancedMetafile(std::span<const uint8_t> file);

// For a picture of that size in twips, or of two inches when the header cannot express the size.
PlaceableHeader MakePlaceableHeader(int32_t width, int32_t height);

// A frame, and a filled rectangle, in any unit.
ByteBuffer BuildPlaceholderWmf(int32_t width, int32_t height);
ByteBuffer BuildFilledPlaceholderWmf(int32_t width, int32_t height, uint32_t color);

// Twips as the hundredths of a millimetre in which metafiles are measured.
int32_t TwipsToHimetric(int32_t twips);

}  // namespace vzdocx

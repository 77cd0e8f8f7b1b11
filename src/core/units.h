// The units of lengths, percentages and angles. The filter's own length is the twip.
#pragma once

#include <cstdint>

namespace vzdocx {

inline constexpr int32_t kTwipsPerInch = 1440;
inline constexpr int32_t kTwipsPerPica = 240;
inline constexpr int32_t kTwipsPerPoint = 20;
inline constexpr int32_t kTwipsPerHalfPoint = 10;
inline constexpr int32_t kEmuPerTwip = 635;

// 22 inches: no page, and so no length on one, is larger.
inline constexpr int32_t kMaxPageTwips = 31680;

// Percentages are held in fiftieths of a percent; DrawingML writes thousandths.
inline constexpr int32_t kOnePercent = 50;
inline constexpr int32_t kHundredPercent = 100 * kOnePercent;
inline constexpr int32_t kDrawingHundredPercent = 100000;

// Angles are in 60000ths of a degree.
inline constexpr int32_t kFullCircle = 360 * 60000;

// VML fractions are in 16.16 fixed point.
inline constexpr uint32_t kVmlFractionOne = 0x10000;

// To the nearest twip, halves away from zero, so that a length and its negative round alike and a whole number of
// twips comes back as it went out.
constexpr int64_t EmuToTwips(int64_t emu) {
  return (emu < 0 ? emu - kEmuPerTwip / 2 : emu + kEmuPerTwip / 2) / kEmuPerTwip;
}
constexpr int64_t TwipsToEmu(int32_t twips) { return int64_t{twips} * kEmuPerTwip; }

}  // namespace vzdocx

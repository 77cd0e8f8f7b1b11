// Conversion between RGB and hue, saturation and lightness.
#include "core/color.h"

#include <algorithm>
#include <cstdint>

#include "core/numeric.h"
#include "core/units.h"

namespace vzdocx {
namespace {

// Fades colours toward white by an opacity and converts between packed colours and hue, saturation
// and lightness. RgbToHsl scales channels to 0 to 1 first; HslToRgb derives a low and a high level
// and reads each channel from them at its own hue offset. Converting there and back can lose a
// step, because ToChannel truncates.
constexpr double kFullChannel = 255;
constexpr double kThird = 1.0 / 3;

double HueToRgb(double low, double high, double hue) {
  // HslToRgb passes hues a third of a turn off either way, so one step back onto the circle is
  // enough for a hue from 0 to 1.
  if (hue < 0) hue += 1;
  if (hue > 1) hue -= 1;
  if (6 * hue < 1) return low + (high - low) * hue * 6;
  if (2 * hue < 1) return high;
  if (3 * hue < 2) return low + (high - low) * (2 * kThird - hue) * 6;
  return low;
}

// A share outside 0 to 1 keeps its low bits; the bound only keeps the conversion defined.
uint8_t ToChannel(double share) {
  constexpr double kBound = 1e9;
  const double channel = share * kFullChannel;
  // Both comparisons fail for NaN, which therefore gives 0.
  return channel > -kBound && channel < kBound ? static_cast<uint8_t>(static_cast<int32_t>(channel)) : 0;
}

}  // namespace

int32_t ShownOnWhite(int32_t amount, uint32_t opacity) {
  constexpr auto kWhole = static_cast<int32_t>(kVmlFractionOne);
  // Capping the opacity first keeps the result from exceeding the amount.
  return MulDiv(amount, static_cast<int32_t>(std::min(opacity, kVmlFractionOne)), kWhole);
}

ColorRef WashOut(ColorRef color, uint32_t opacity) {
  constexpr int32_t kFull = UINT8_MAX;
  const auto channel = [&](uint8_t value) {
    // Black at half opacity: 127.5 of the distance 255 rounds to 128, leaving 127. Opacity 0 gives
    // white.
    return static_cast<uint8_t>(kFull - ShownOnWhite(kFull - value, opacity));
  };
  return Rgb(channel(RedOf(color)), channel(GreenOf(color)), channel(BlueOf(color)));
}

Hsl RgbToHsl(ColorRef color) {
  const double red = RedOf(color) / kFullChannel;
  const double green = GreenOf(color) / kFullChannel;
  const double blue = BlueOf(color) / kFullChannel;
  const double high = std::max({red, green, blue});
  const double low = std::min({red, green, blue});

  Hsl hsl{.lightness = (low + high) * 0.5};
  // Greys leave here with hue and saturation 0; the divisions below would otherwise be by zero.
  if (high == low) return hsl;

  const double range = high - low;
  hsl.saturation = hsl.lightness < 0.5 ? range / (low + high) : range / (2 - (low + high));
  if (red == high) {
    hsl.hue = (green - blue) / range / 6;
  } else if (green == high) {
    hsl.hue = ((blue - red) / range + 2) / 6;
  } else {
    hsl.hue = ((red - green) / range + 4) / 6;
  }
  // Only the red branch can go negative: magenta gives -1/6, which becomes 5/6.
  if (hsl.hue < 0) hsl.hue += 1;
  return hsl;
}

ColorRef HslToRgb(const Hsl& color) {
  const auto [hue, saturation, lightness] = color;
  if (saturation == 0) return Rgb(ToChannel(lightness), ToChannel(lightness), ToChannel(lightness));

  const double high = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const double low = 2 * lightness - high;
  return Rgb(ToChannel(HueToRgb(low, high, hue + kThird)), ToChannel(HueToRgb(low, high, hue)),
             ToChannel(HueToRgb(low, high, hue - kThird)));
}

}  // namespace vzdocx

// Colours as the host holds them, and their hue, saturation and lightness.
#pragma once

#include <cstdint>

namespace vzdocx {

// 0x00BBGGRR.
using ColorRef = uint32_t;

inline constexpr ColorRef AutoColor = 0xFF000000;

constexpr ColorRef Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return ColorRef{red} | ColorRef{green} << 8 | ColorRef{blue} << 16;
}
constexpr uint8_t RedOf(ColorRef color) { return static_cast<uint8_t>(color); }
constexpr uint8_t GreenOf(ColorRef color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(ColorRef color) { return static_cast<uint8_t>(color >> 16); }

// Documents write a colour as 0xRRGGBB.
constexpr ColorRef FromRrggbb(uint32_t rrggbb) { return Rgb(BlueOf(rrggbb), GreenOf(rrggbb), RedOf(rrggbb)); }
constexpr uint32_t ToRrggbb(ColorRef color) { return FromRrggbb(color); }

inline constexpr ColorRef kBlack = Rgb(0, 0, 0);
inline constexpr ColorRef kWhite = Rgb(255, 255, 255);

// Whether automatic text must be white to be read on it. False for the values that stand for no colour.
constexpr bool IsDarkColor(ColorRef color) {
  constexpr uint32_t kDarkestLight = 61U << 24;  // the weights add up to 0x01010101, so the top byte is the luma
  return color <= kWhite &&
         RedOf(color) * 5036060U + GreenOf(color) * 9886846U + BlueOf(color) * 1920103U < kDarkestLight;
}

// Of `amount`, what shows of a thing of that `opacity` (16.16, at most 1) on a white page. Pictures and colours are
// washed out toward white by it alike.
int32_t ShownOnWhite(int32_t amount, uint32_t opacity);
// Each channel keeps that share of its distance from white.
ColorRef WashOut(ColorRef color, uint32_t opacity);

// Each from 0 to 1.
struct Hsl {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
};

Hsl RgbToHsl(ColorRef color);
// Truncates each channel rather than rounding it.
ColorRef HslToRgb(const Hsl& color);

}  // namespace vzdocx

// Shades and tints of the theme's colours, and the blending of shading patterns.
#include "reader/formats/theme.h"

#include <algorithm>
#include <optional>

#include "core/xml/color_parsers.h"

namespace vzdocx::reader {
namespace {

// Turns a theme colour reference or a shading into one plain colour. A reference is looked up in
// its slot and, if it carries a tint or shade, its lightness is changed in HSL form. A shading
// first resolves its fill and pattern colours in that way and then mixes them by the share of the
// area that the pattern covers. AutoColor stands for an absent colour, and a fallback replaces it
// step by step.
constexpr uint32_t kFullCover = 1000;

// The thousandths of the area that the pattern covers. Stripes and crosses count for nothing.
uint32_t CoverOf(Shd pattern) {
  struct Cover {
    Shd pattern;
    uint32_t thousandths;
  };
  using enum Shd;
  static constexpr Cover kCovers[] = {
      {pct5, 50},   {pct10, 100}, {pct12, 125}, {pct15, 150}, {pct20, 200}, {pct25, 250}, {pct30, 300}, {pct35, 350},
      {pct37, 375}, {pct40, 400}, {pct45, 450}, {pct50, 500}, {pct55, 550}, {pct60, 600}, {pct62, 625}, {pct65, 650},
      {pct70, 700}, {pct75, 750}, {pct80, 800}, {pct85, 850}, {pct87, 875}, {pct90, 900}, {pct95, 950}};
  const Cover* cover = std::ranges::find(kCovers, pattern, &Cover::pattern);
  // Zero means that the pattern has no row, which BlendShading takes as nothing to blend. No row
  // may therefore hold 0 itself.
  return cover == std::end(kCovers) ? 0 : cover->thousandths;
}

std::optional<ColorRef> BlendShading(ColorRef foreground, ColorRef background, Shd pattern) {
  const uint32_t cover = CoverOf(pattern);
  if (cover == 0) return std::nullopt;
  const auto blend = [&](auto channel) {
    // With pct25, black on white gives (0 * 250 + 255 * 750) / 1000 = 191 in each channel; the
    // division rounds down.
    return static_cast<uint8_t>((channel(foreground) * cover + channel(background) * (kFullCover - cover)) /
                                kFullCover);
  };
  return Rgb(blend(RedOf), blend(GreenOf), blend(BlueOf));
}

ColorRef ColorOr(ColorRef color, ColorRef fallback) { return color == AutoColor ? fallback : color; }

}  // namespace

void ThemeColorSlot::SetRgb(ColorRef color) {
  rgb = color;
  // An absent colour resets the HSL form too, so that nothing of the slot's earlier colour remains
  // in it.
  hsl = color == AutoColor ? Hsl() : RgbToHsl(color);
}

void ThemeColorSlot::UpdateRgbFromHsl() {
  if (rgb != AutoColor) rgb = HslToRgb(hsl);
}

Theme::Theme() : window_text_color_(ParseSystemColor(u"windowText").value_or(kBlack)) {}

ColorRef Theme::ResolveThemeColor(const ThemeColorRef& reference) const {
  constexpr double kUnchanged = 255;
  if (reference.color == ThemeColor::none || reference.color == ThemeColor::kUnknown) return AutoColor;
  const ThemeColorSlot& base = slot(reference.color);
  const bool tinted = reference.tint != ThemeColorRef::kNotGiven;
  if (base.rgb == AutoColor || (!tinted && reference.shade == ThemeColorRef::kNotGiven)) return base.rgb;

  Hsl hsl = base.hsl;
  // Both are fractions of 255, and a tint wins over a shade if both are given. A tint moves the
  // lightness towards 1: 0.4 with a tint of 51 gives 0.08 + 0.8 = 0.88. A shade moves it towards
  // 0: 0.4 with a shade of 51 gives 0.08.
  const double lightness = tinted ? hsl.lightness * reference.tint / kUnchanged + (1 - reference.tint / kUnchanged)
                                  : hsl.lightness * reference.shade / kUnchanged;
  hsl.lightness = std::clamp(lightness, 0.0, 1.0);
  return HslToRgb(hsl);
}

ColorRef Theme::ResolveShadingColor(const Shading& shading, ColorRef fallback) const {
  if (shading.pattern == Shd::kUnknown) return fallback;
  // The theme's colour outranks the literal one, which still serves if the reference comes to
  // nothing.
  const ColorRef fill = ColorOr(ResolveThemeColor(shading.theme_fill), shading.fill);
  if (shading.pattern == Shd::clear || shading.pattern == Shd::nil) return ColorOr(fill, fallback);

  const ColorRef color = ColorOr(ResolveThemeColor(shading.theme_color), ColorOr(shading.color, window_text_color_));
  if (shading.pattern == Shd::solid) return color;
  // A blend needs a colour beneath the pattern, so an absent fill counts as white there. A pattern
  // without a cover shows its fill alone, and then the caller's fallback stands in for an absent
  // one.
  return BlendShading(color, ColorOr(fill, kWhite), shading.pattern).value_or(ColorOr(fill, fallback));
}

}  // namespace vzdocx::reader

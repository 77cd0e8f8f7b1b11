// The theme's colours, and the colour that a reference to one of them or a shading comes to.
#pragma once

#include <array>
#include <cstdint>

#include "core/color.h"
#include "core/units.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"

namespace vzdocx::reader {

// A colour in both of the forms that DrawingML's transforms work on.
struct ThemeColorSlot {
  Hsl hsl;
  ColorRef rgb = AutoColor;         // no colour
  int32_t alpha = kHundredPercent;  // opacity

  void SetRgb(ColorRef color);
  // A transform changes a colour, black included; it does not make one where there is none.
  void UpdateRgbFromHsl();
};

class Theme {
 public:
  Theme();

  // AutoColor for "none" and for a colour that the theme lacks.
  ColorRef ResolveThemeColor(const ThemeColorRef& reference) const;
  // What the shading paints behind the text, or `fallback` if nothing.
  ColorRef ResolveShadingColor(const Shading& shading, ColorRef fallback) const;

  const ThemeColorSlot& slot(ThemeColor color) const { return slots_[static_cast<size_t>(color)]; }
  void CopySlot(ThemeColor target, ThemeColor source) { slots_[static_cast<size_t>(target)] = slot(source); }

  // The slot that CFImport::OnColorElement reads into: one of the theme's, or a fresh one for a shape's colour.
  ThemeColorSlot& current_slot() { return slots_[current_]; }
  void BeginSchemeColor(ThemeColor color) { current_ = static_cast<size_t>(color); }
  void BeginWorkingColor() {
    current_ = kWorkingSlot;
    current_slot() = {};
  }

 private:
  static constexpr size_t kWorkingSlot = ThemeColorValues.size();

  std::array<ThemeColorSlot, kWorkingSlot + 1> slots_;
  size_t current_ = kWorkingSlot;
  ColorRef window_text_color_;
};

}  // namespace vzdocx::reader

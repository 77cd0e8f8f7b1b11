// The attribute sets that recur throughout WordprocessingML: shading, one border line, and a width with its type.
#pragma once

#include <cstdint>

#include "core/color.h"
#include "core/vocabulary/attributes.h"
#include "core/vocabulary/keywords.h"

namespace vzdocx {

struct ThemeColorRef {
  static constexpr int32_t kNotGiven = -1;

  ThemeColor color = ThemeColor::none;
  int32_t shade = kNotGiven;  // 0 to 255
  int32_t tint = kNotGiven;

  bool operator==(const ThemeColorRef&) const = default;
};

// Each set's Apply stores one attribute whose value is already parsed: a keyword as its row, a switch as 0 or 1.
// It returns false for an attribute that is not of the set.

struct Shading {
  Shd pattern = Shd::nil;
  ColorRef color = AutoColor;
  ColorRef fill = AutoColor;
  ThemeColorRef theme_color;
  ThemeColorRef theme_fill;

  bool Apply(Attribute attribute, int32_t value);
  bool operator==(const Shading&) const = default;
};

struct BorderLine {
  Border style = Border::none;
  int32_t size = 0;   // eighths of a point for line styles, points for art borders
  int32_t space = 0;  // twips
  ColorRef color = AutoColor;
  bool shadow = false;
  bool frame = false;
  ThemeColorRef theme_color;

  bool Apply(Attribute attribute, int32_t value);
  bool operator==(const BorderLine&) const = default;
};

struct TableWidth {
  TblWidth type = TblWidth::dxa;
  int32_t width = 0;  // twips, or fiftieths of a percent

  bool Apply(Attribute attribute, int32_t value);
  bool operator==(const TableWidth&) const = default;
};

// False for art borders, "none" and "nil".
bool IsLineBorderStyle(Border style);

}  // namespace vzdocx

// Attribute values that are colours. A refused text gives nothing.
#pragma once

#include <optional>
#include <string_view>

#include "core/color.h"

namespace vzdocx {

// RRGGBB or RGB, after an optional '#'.
std::optional<ColorRef> ParseRgbHex(std::u16string_view text);
// The same, or "auto".
std::optional<ColorRef> ParseHexColor(std::u16string_view text);

// A preset colour of DrawingML.
std::optional<ColorRef> ParseNamedColor(std::u16string_view text);
std::optional<ColorRef> ParseSystemColor(std::u16string_view text);
// "none" gives AutoColor.
std::optional<ColorRef> ParseHighlightColor(std::u16string_view text);

// "#RRGGBB", one of the sixteen basic names or a system colour; a palette index in brackets may follow.
std::optional<ColorRef> ParseVmlColor(std::u16string_view text);

}  // namespace vzdocx

// What the names of fonts and character sets tell about a font.
#pragma once

#include <optional>
#include <string_view>

#include "hostdoc/font_entry.h"

namespace vzdocx::reader {

// Makes the entry one that the host accepts.
void NormalizeFontEntry(FontEntry& font);

// For a w:characterSet. The Western sets give nothing.
std::optional<Charset> CharsetFromName(std::u16string_view name);

}  // namespace vzdocx::reader

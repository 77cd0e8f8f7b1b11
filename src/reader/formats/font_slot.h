// A run names four fonts, but the host wants one font and one character set for each run: this is the choice.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostdoc/font_entry.h"
#include "reader/formats/char_format.h"

namespace vzdocx::reader {

class FontTable;

// The choice made for the last character. A default one is the state before a story.
struct FontSlotState {
  uint32_t font = 0;                 // 0-based into the font table
  Charset charset = Charset::kNone;  // in which an ANSI font shows the character; else the font's own

  bool operator==(const FontSlotState&) const = default;
};

// The font that the format gives the character.
uint32_t ChooseFont(char16_t c, const CharFormat& format, const FontTable& fonts);

// The state that follows `state` when the character comes next.
FontSlotState ChooseFontSlot(char16_t c, FontSlotState state, const CharFormat& format, const FontTable& fonts);

// How many characters at the start of the text leave the state as it is.
size_t CountKeepingFontSlot(std::u16string_view text, FontSlotState state, const CharFormat& format,
                            const FontTable& fonts);

}  // namespace vzdocx::reader

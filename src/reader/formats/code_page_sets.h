// Which Windows code pages hold a character.
#pragma once

#include <cstdint>

#include "hostdoc/font_entry.h"

namespace vzdocx::reader {

// One bit for each code page, as in the first code-page word of a font signature.
using CodePageSet = uint32_t;

// Only those that the system has, and only for alphabets and punctuation: none for ASCII or for ideographs.
CodePageSet CodePagesHolding(char16_t c);

// Empty for a character set without a Windows code page.
CodePageSet CodePageSetOf(Charset charset);

// That of the Western code page if it is in the set, else the system's, else the first. ANSI for an empty set.
Charset PreferredCharset(CodePageSet pages);

}  // namespace vzdocx::reader

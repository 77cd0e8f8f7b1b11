// Classes and cases of single UTF-16 code units. None of this depends on the locale.
#pragma once

#include <cstdint>
#include <optional>

namespace vzdocx {

constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool IsAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsAsciiLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsAsciiLetter(char16_t c) { return IsAsciiUpper(c) || IsAsciiLower(c); }

constexpr char16_t AsciiUpper(char16_t c) { return IsAsciiLower(c) ? static_cast<char16_t>(c - u'a' + u'A') : c; }
constexpr char16_t AsciiLower(char16_t c) { return IsAsciiUpper(c) ? static_cast<char16_t>(c - u'A' + u'a') : c; }

constexpr std::optional<uint8_t> HexDigitValue(char16_t c) {
  if (IsAsciiDigit(c)) return static_cast<uint8_t>(c - u'0');
  const char16_t letter = AsciiLower(c);
  if (letter >= u'a' && letter <= u'f') return static_cast<uint8_t>(letter - u'a' + 10);
  return std::nullopt;
}

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char16_t c) { return IsHighSurrogate(c) || IsLowSurrogate(c); }

// The upper-case form in any script.
char16_t ToUpperChar(char16_t c);

// The character's code in the Symbol font; 0 when the font has no glyph for it.
uint8_t UnicodeToSymbolChar(char16_t c);

}  // namespace vzdocx

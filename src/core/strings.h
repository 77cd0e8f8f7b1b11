// UTF-16 text: comparing, editing, UTF-8, and numbers to and from text. None of it depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/characters.h"

namespace vzdocx {

// Only ASCII letters are folded.
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
// The same on the first `count` code units of each.
bool EqualsNoCaseN(std::u16string_view a, std::u16string_view b, size_t count);

void ReplaceChar(std::u16string& text, char16_t from, char16_t to);
void ToUpperAscii(std::u16string& text);
void ToLowerAscii(std::u16string& text);
std::u16string LowerAscii(std::u16string_view text);  // a copy

// Without the U+0020 at either end.
[[nodiscard]] std::u16string_view TrimSpaces(std::u16string_view text);
// The text before the first NUL; all of it when it has none.
[[nodiscard]] inline std::u16string_view UpToNul(std::u16string_view text) { return text.substr(0, text.find(u'\0')); }

// A lone surrogate or a malformed sequence becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view bytes);

// The number that the text begins with, after spaces and tabs; 0 when there is none. It saturates.
int32_t ParseInt(std::u16string_view text);
// The same, but a magnitude that fits 32 bits is returned as its bit pattern, and a larger one gives -1.
int32_t ParseIntUnclamped(std::u16string_view text);

std::u16string FormatInt(int64_t value);
// Both are padded with zeros to at least `digits`; the second is in upper case.
std::u16string FormatPadded(uint32_t value, size_t digits);
std::u16string FormatHex(uint32_t value, size_t digits);
// As printf's "%.*g" writes it.
std::u16string FormatGeneral(double value, int significant_digits);

}  // namespace vzdocx

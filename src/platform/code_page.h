// The system's knowledge of text: Windows code pages and upper case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vzdocx::platform {

using CodePage = uint32_t;

// Stands for AnsiCodePage() in the two conversions.
inline constexpr CodePage kDefaultCodePage = 0;

CodePage AnsiCodePage();
bool IsCodePageValid(CodePage code_page);

// The ANSI code page of a font's character set (204 gives 1251); nothing when it has none.
std::optional<CodePage> CodePageOfCharset(uint8_t charset);

// Bytes without a meaning become a replacement character. Empty when the code page is not valid.
std::u16string DecodeText(CodePage code_page, std::string_view bytes);

// Characters that the code page lacks become '?'. Empty when the code page is not valid.
std::string EncodeText(CodePage code_page, std::u16string_view text);

// One code unit to one code unit, whatever the process's locale.
char16_t UpperCaseOf(char16_t c);

}  // namespace vzdocx::platform

// The system's code pages and upper case.
#include "platform/code_page.h"

#include <utility>

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

// Code page queries, conversions both ways and upper case, each left to Windows. The two
// conversions call the system twice, first to measure and then to fill, and give an empty string
// on failure.
CodePage AnsiCodePage() { return GetACP(); }

bool IsCodePageValid(CodePage code_page) { return IsValidCodePage(code_page); }

// Charset 204, the Russian one, gives code page 1251.
std::optional<CodePage> CodePageOfCharset(uint8_t charset) {
  CHARSETINFO info{};
  // The character set takes the place of the pointer.
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(uintptr_t{charset}), &info, TCI_SRCCHARSET)) return std::nullopt;
  return info.ciACP;
}

std::u16string DecodeText(CodePage code_page, std::string_view bytes) {
  // The system call treats a length of zero as an error and takes its lengths as int.
  if (bytes.empty() || !std::in_range<int>(bytes.size())) return {};
  const auto convert = [&](char16_t* out, size_t room) {
    return MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), AsWide(out),
                               static_cast<int>(room));
  };
  std::u16string text(convert(nullptr, 0), u'\0');
  // Cuts the text to what was really written, which is nothing if the second call fails.
  text.resize(convert(text.data(), text.size()));
  return text;
}

std::string EncodeText(CodePage code_page, std::u16string_view text) {
  if (text.empty() || !std::in_range<int>(text.size())) return {};
  const auto convert = [&](char* out, size_t room) {
    // With both last arguments null, a character that the code page lacks becomes the system's
    // default character.
    return WideCharToMultiByte(code_page, 0, AsWide(text.data()), static_cast<int>(text.size()), out,
                               static_cast<int>(room), nullptr, nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  bytes.resize(convert(bytes.data(), bytes.size()));
  return bytes;
}

// The call converts in place and is given a length, so a single character needs no terminator.
char16_t UpperCaseOf(char16_t c) {
  wchar_t wide = c;
  CharUpperBuffW(&wide, 1);
  return wide;
}

}  // namespace vzdocx::platform

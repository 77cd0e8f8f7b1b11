// Windows code pages through iconv, and upper case from the C library's Unicode locale.
#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <cwctype>
#include <memory>
#include <new>

namespace vzdocx::platform {
namespace {

constexpr CodePage kWestern = 1252;
constexpr const char* kUtf16 = "UTF-16LE";

// The code pages that iconv does not know as "CP" and their number.
constexpr std::pair<CodePage, const char*> kSpecialNames[] = {
    {1361, "JOHAB"},        {10000, "MACINTOSH"},   {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"},
    {20127, "US-ASCII"},    {20866, "KOI8-R"},      {21866, "KOI8-U"},       {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},   {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},   {28599, "ISO-8859-9"},
    {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"}, {51932, "EUC-JP"},       {51949, "EUC-KR"},
    {54936, "GB18030"},     {65001, "UTF-8"},
};

constexpr std::pair<uint8_t, CodePage> kCharsetCodePages[] = {
    {0, 1252},   {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950}, {161, 1253}, {162, 1254},
    {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250},
};

std::string IconvName(CodePage code_page) {
  if (code_page == kDefaultCodePage) code_page = AnsiCodePage();
  for (const auto& [number, name] : kSpecialNames) {
    if (number == code_page) return name;
  }
  return "CP" + std::to_string(code_page);
}

class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str())) {
    if (!valid() && errno == ENOMEM) throw std::bad_alloc();
  }
  ~Converter() {
    if (valid()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return reinterpret_cast<intptr_t>(handle_) != -1; }

  // Converts up to the first character that has no counterpart, and takes what it converted off `in`.
  template <typename From, typename To>
  void Convert(std::basic_string_view<From>& in, std::basic_string<To>& out) {
    char* next = const_cast<char*>(reinterpret_cast<const char*>(in.data()));
    size_t left = in.size() * sizeof(From);
    while (Step(&next, &left, out)) {
    }
    Step(nullptr, nullptr, out);  // gives up a letter that was held back for its accent
    in.remove_prefix(in.size() - left / sizeof(From));
  }

 private:
  // True when only the lack of room ended the step.
  template <typename To>
  bool Step(char** in, size_t* in_left, std::basic_string<To>& out) {
    std::array<To, 256> buffer{};
    char* next = reinterpret_cast<char*>(buffer.data());
    size_t room = sizeof(buffer);
    const bool full = iconv(handle_, in, in_left, &next, &room) == static_cast<size_t>(-1) && errno == E2BIG;
    out.append(buffer.data(), buffer.size() - room / sizeof(To));
    return full;
  }

  iconv_t handle_;
};

// For Hebrew and Vietnamese iconv joins a letter and its accent, where Windows gives one character for each byte.
bool JoinsAccents(CodePage code_page) {
  constexpr CodePage kHebrew = 1255;
  constexpr CodePage kVietnamese = 1258;
  return code_page == kHebrew || code_page == kVietnamese;
}

// Windows gives an unassigned byte among the C1 controls the control of the same value.
char16_t Replacement(CodePage code_page, char byte) {
  constexpr CodePage kThai = 874;
  constexpr CodePage kFirstAnsi = 1250;
  constexpr CodePage kLastAnsi = 1258;
  const bool single_byte_ansi =
      code_page == kDefaultCodePage || code_page == kThai || (code_page >= kFirstAnsi && code_page <= kLastAnsi);
  const char16_t value = static_cast<uint8_t>(byte);
  return single_byte_ansi && value < u'\u00A0' ? value : u'\uFFFD';
}

}  // namespace

CodePage AnsiCodePage() { return kWestern; }

bool IsCodePageValid(CodePage code_page) {
  return code_page != kDefaultCodePage && Converter(kUtf16, IconvName(code_page)).valid();
}

std::optional<CodePage> CodePageOfCharset(uint8_t charset) {
  for (const auto& [number, code_page] : kCharsetCodePages) {
    if (number == charset) return code_page;
  }
  return std::nullopt;
}

std::u16string DecodeText(CodePage code_page, std::string_view bytes) {
  Converter converter(kUtf16, IconvName(code_page));
  std::u16string text;
  while (converter.valid() && !bytes.empty()) {
    const size_t offered = JoinsAccents(code_page) ? 1 : bytes.size();
    std::string_view rest = bytes.substr(0, offered);
    converter.Convert(rest, text);
    bytes.remove_prefix(offered - rest.size());
    if (!rest.empty()) {
      text += Replacement(code_page, bytes.front());
      bytes.remove_prefix(1);
    }
  }
  return text;
}

std::string EncodeText(CodePage code_page, std::u16string_view text) {
  Converter converter(IconvName(code_page), kUtf16);
  std::string bytes;
  while (converter.valid() && !text.empty()) {
    converter.Convert(text, bytes);
    if (!text.empty()) {
      bytes += '?';
      text.remove_prefix(1);
    }
  }
  return bytes;
}

char16_t UpperCaseOf(char16_t c) {
  constexpr char16_t kFirstNonAscii = 0x80;
  if (c < kFirstNonAscii) return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;

  static const std::unique_ptr<std::remove_pointer_t<locale_t>, void (*)(locale_t)> unicode(
      newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr), freelocale);
  if (unicode == nullptr) return c;
  // As on Windows, only a pair that maps both ways counts: the micro sign and the dotless i stay as they are.
  const wint_t upper = towupper_l(c, unicode.get());
  return towlower_l(upper, unicode.get()) == c ? static_cast<char16_t>(upper) : c;
}

}  // namespace vzdocx::platform

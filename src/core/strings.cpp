// UTF-16 text: comparing, editing, UTF-8, and numbers to and from text.
#include "core/strings.h"

#include <algorithm>
#include <charconv>

#include "core/numeric.h"
#include "core/text_scanner.h"

namespace vzdocx {
namespace {

// Its magnitude saturates far beyond 32 bits.
int64_t ReadLeadingInteger(std::u16string_view text) {
  TextScanner scanner(text);
  scanner.TakeWhile([](char16_t c) { return c == u' ' || c == u'\t'; });
  // Nothing may stand between sign and digits: "- 5" reads as 0.
  const bool negative = scanner.TakeSign();
  // Capping at the int64_t maximum makes the negation below safe.
  const auto magnitude = Saturate<int64_t>(ValueOfDigits(scanner.TakeDigits()));
  return negative ? -magnitude : magnitude;
}

// Arguments after the value, such as a base or a precision, go straight to std::to_chars. Output
// that does not fit into kRoom characters yields an empty string, not a cut one.
template <size_t kRoom, typename... Arguments>
std::u16string FormatNumber(Arguments... arguments) {
  char digits[kRoom];
  const std::to_chars_result result = std::to_chars(digits, digits + kRoom, arguments...);
  return result.ec == std::errc() ? std::u16string(digits, result.ptr) : std::u16string();
}

// Enough for the longest int64_t, -9223372036854775808, which takes 20 characters with its sign.
constexpr size_t kIntegerRoom = 20;
constexpr size_t kDoubleRoom = 400;

std::u16string PadWithZeros(std::u16string text, size_t digits) {
  // Longer text is never cut: 7 padded to three digits is "007", while 1234 stays as it is.
  if (text.size() < digits) text.insert(0, digits - text.size(), u'0');
  return text;
}

}  // namespace

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  // Texts of different lengths are never equal.
  return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

bool EqualsNoCaseN(std::u16string_view a, std::u16string_view b, size_t count) {
  // substr stops at the end of a shorter text, so "ab" and "abc" match for a count of 2 but not of
  // 3.
  return EqualsNoCase(a.substr(0, count), b.substr(0, count));
}

void ReplaceChar(std::u16string& text, char16_t from, char16_t to) { std::ranges::replace(text, from, to); }

void ToUpperAscii(std::u16string& text) { std::ranges::transform(text, text.begin(), AsciiUpper); }

void ToLowerAscii(std::u16string& text) { std::ranges::transform(text, text.begin(), AsciiLower); }

std::u16string LowerAscii(std::u16string_view text) {
  std::u16string lowered(text);
  ToLowerAscii(lowered);
  return lowered;
}

std::u16string_view TrimSpaces(std::u16string_view text) {
  while (text.starts_with(u' ')) text.remove_prefix(1);
  while (text.ends_with(u' ')) text.remove_suffix(1);
  return text;
}

int32_t ParseInt(std::u16string_view text) { return Saturate<int32_t>(ReadLeadingInteger(text)); }

int32_t ParseIntUnclamped(std::u16string_view text) {
  const int64_t value = ReadLeadingInteger(text);
  // "4294967295" gives -1 as its bit pattern, the same result as for a number too large, so
  // callers cannot tell them apart. "2147483648" becomes the lowest int32_t, and "-4294967295"
  // becomes 1.
  return std::in_range<uint32_t>(value < 0 ? -value : value) ? static_cast<int32_t>(value) : -1;
}

std::u16string FormatInt(int64_t value) { return FormatNumber<kIntegerRoom>(value); }

std::u16string FormatPadded(uint32_t value, size_t digits) { return PadWithZeros(FormatInt(value), digits); }

std::u16string FormatHex(uint32_t value, size_t digits) {
  std::u16string text = FormatNumber<kIntegerRoom>(value, 16);
  // std::to_chars writes hexadecimal letters in lower case.
  ToUpperAscii(text);
  return PadWithZeros(std::move(text), digits);
}

std::u16string FormatGeneral(double value, int significant_digits) {
  return FormatNumber<kDoubleRoom>(value, std::chars_format::general, significant_digits);
}

}  // namespace vzdocx

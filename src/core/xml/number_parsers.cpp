// Integers, switches, percentages, angles and fractions.
#include "core/xml/number_parsers.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/text_scanner.h"
#include "core/units.h"
#include "core/vocabulary/keywords.h"

namespace vzdocx {
namespace {

// Reads through 64 bits and narrows only after the range check, so a number too large for the type
// is refused, not wrapped: "128" gives nothing as int8_t, nor does "-1" as uint32_t.
template <typename Integer>
std::optional<Integer> ParseInteger(std::u16string_view text) {
  const std::optional<int64_t> value = ParseInt64(text);
  return value && std::in_range<Integer>(*value) ? std::optional(static_cast<Integer>(*value)) : std::nullopt;
}

// "-12.5%"; whatever follows the '%' is ignored.
std::optional<int32_t> ParsePercentForm(std::u16string_view text) {
  // Only a minus is taken as a sign here, so "+5%" is refused.
  TextScanner scanner(text);
  const bool negative = scanner.Accept(u'-');
  const std::u16string_view whole = scanner.TakeDigits();
  if (whole.empty()) return std::nullopt;

  // Counts in fiftieths: for "-12.5%" the 12 gives 600, the .5 adds 25, and the sign makes it
  // -625. The sum saturates and is never negative before the sign is applied, so negating it
  // cannot overflow.
  int32_t value = SaturatingMul(Saturate<int32_t>(ValueOfDigits(whole)), kOnePercent);
  if (scanner.Accept(u'.')) {
    const std::u16string_view digits = scanner.TakeDigits();
    // A point needs digits after it: "12.%" is refused.
    if (digits.empty()) return std::nullopt;
    const DecimalFraction fraction(digits);
    value = SaturatingAdd(value, MulDiv(fraction.numerator, kOnePercent, fraction.denominator));
  }
  if (!scanner.Accept(u'%')) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::optional<int64_t> ParseInt64(std::u16string_view text) {
  TextScanner scanner(text);
  const bool negative = scanner.TakeSign();
  const std::u16string_view digits = scanner.TakeDigits();
  const uint64_t magnitude = ValueOfDigits(digits);
  // A lone sign has no digits and is refused. The magnitude must fit int64_t before the sign is
  // applied, which keeps the negation from overflowing; the lowest result is therefore
  // -9223372036854775807.
  if (digits.empty() || !scanner.at_end() || !std::in_range<int64_t>(magnitude)) return std::nullopt;
  return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

std::optional<int32_t> ParseInt32(std::u16string_view text) { return ParseInteger<int32_t>(text); }

std::optional<int8_t> ParseInt8(std::u16string_view text) { return ParseInteger<int8_t>(text); }

std::optional<uint32_t> ParseUInt32(std::u16string_view text) { return ParseInteger<uint32_t>(text); }

std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count) {
  if (count == 0 || text.size() < count) return std::nullopt;
  uint32_t value = 0;
  for (const char16_t c : text.substr(0, count)) {
    const std::optional<uint8_t> digit = HexDigitValue(c);
    if (!digit) return std::nullopt;
    // The first digit ends up highest: "1F" goes from 1 to 1 * 16 + 15 = 31. The 32 bits hold
    // eight digits.
    value = value << 4 | *digit;
  }
  return value;
}

std::optional<bool> ParseOnOff(std::u16string_view text) {
  const std::optional<OnOff> keyword = FindKeyword<OnOff>(text);
  if (!keyword) return std::nullopt;
  // Every other keyword of OnOff counts as false; a word that is no keyword has already been
  // refused.
  return keyword == OnOff::k1 || keyword == OnOff::on || keyword == OnOff::true_;
}

std::optional<bool> ParseXsdBoolean(std::u16string_view text) {
  // "on" and "off" are the words that normalizing changes, so they differ from their result and
  // are refused.
  return NormalizeOnOff(text) == text ? ParseOnOff(text) : std::nullopt;
}

std::optional<std::u16string_view> NormalizeOnOff(std::u16string_view text) {
  const std::optional<OnOff> keyword = FindKeyword<OnOff>(text);
  if (!keyword) return std::nullopt;
  if (keyword == OnOff::on) return KeywordText(OnOff::true_);
  if (keyword == OnOff::off) return KeywordText(OnOff::false_);
  return KeywordText(*keyword);
}

std::optional<int32_t> ParsePercentage(std::u16string_view text, bool percent_required) {
  // The plain number is tried first, and text with a '%' fails there and goes on to the percent
  // form. Both "50000" and "50%" give 2500. When the sign is required, a plain number goes
  // straight to the percent form, which refuses it.
  const std::optional<int32_t> thousandths = percent_required ? std::nullopt : ParseInt32(text);
  return thousandths ? MulDiv(*thousandths, kHundredPercent, kDrawingHundredPercent) : ParsePercentForm(text);
}

std::optional<int32_t> ParsePositivePercentage(std::u16string_view text, bool percent_required) {
  return Within(ParsePercentage(text, percent_required), 0, std::numeric_limits<int32_t>::max());
}

std::optional<int32_t> ParsePositiveFixedPercentage(std::u16string_view text, bool percent_required) {
  // A value beyond the bounds is refused, not clamped: "100%" passes and "101%" gives nothing.
  return Within(ParsePercentage(text, percent_required), 0, kHundredPercent);
}

std::optional<int32_t> ParseFixedPercentage(std::u16string_view text, bool percent_required) {
  return Within(ParsePercentage(text, percent_required), -kHundredPercent, kHundredPercent);
}

std::optional<int32_t> ParsePositiveFixedAngle(std::u16string_view text) {
  // Both ends are included, so a full circle is accepted and stays distinct from 0.
  return Within(ParseInt32(text), 0, kFullCircle);
}

std::optional<uint32_t> ParseVmlFraction(std::u16string_view text) {
  TextScanner scanner(text);
  scanner.SkipSpaces();
  const std::u16string_view whole = scanner.TakeDigits();
  const auto number = Saturate<uint32_t>(ValueOfDigits(whole));
  // With an 'f' the number already counts 65536ths: "32768f" is one half. This must come before
  // the next test, which would turn any such number but 0 into 1.
  if (!whole.empty() && scanner.Accept(u'f')) return std::min(number, kVmlFractionOne);
  // One or more is capped at 1 without reading on, so "1.7" gives 65536.
  if (number != 0) return kVmlFractionOne;
  // A lone "0" gives 0, while text with neither digits nor a point is refused.
  if (!scanner.Accept(u'.')) return whole.empty() ? std::nullopt : std::optional(number);

  const std::u16string_view digits = scanner.TakeDigits();
  if (digits.empty()) return std::nullopt;
  const DecimalFraction fraction(digits);
  // The whole part is 0 or absent here, so "0.25" and ".25" both give 16384.
  return static_cast<uint32_t>(MulDiv(kVmlFractionOne, fraction.numerator, fraction.denominator));
}

}  // namespace vzdocx

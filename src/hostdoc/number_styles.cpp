// One row for each numbering style of the host.
#include "hostdoc/number_styles.h"

#include <algorithm>

namespace vzdocx {
namespace {

struct NumberStyleNames {
  HostNumberStyle style;
  NumberFormat format;
  FieldNumberFormat field_format;
  std::u16string_view field_switch;
};

constexpr NumberStyleNames kDecimal = {HostNumberStyle::kDecimal, NumberFormat::decimal, FieldNumberFormat::kArabic,
                                       u"Arabic"};

constexpr NumberStyleNames kNumberStyles[] = {
    {HostNumberStyle::kBullet, NumberFormat::bullet, FieldNumberFormat::kBullet, {}},
    kDecimal,
    {HostNumberStyle::kLowerLetter, NumberFormat::lowerLetter, FieldNumberFormat::kLowerLetter, u"alphabetic"},
    {HostNumberStyle::kUpperLetter, NumberFormat::upperLetter, FieldNumberFormat::kUpperLetter, u"ALPHABETIC"},
    {HostNumberStyle::kUpperRoman, NumberFormat::upperRoman, FieldNumberFormat::kUpperRoman, u"ROMAN"},
    {HostNumberStyle::kLowerRoman, NumberFormat::lowerRoman, FieldNumberFormat::kLowerRoman, u"roman"},
};

template <typename Value>
const NumberStyleNames* FindRow(Value NumberStyleNames::*column, Value value) {
  const auto found = std::ranges::find(kNumberStyles, value, column);
  return found != std::end(kNumberStyles) ? found : nullptr;
}

}  // namespace

HostNumberStyle NumberStyleOf(NumberFormat format) {
  const NumberStyleNames* row = FindRow(&NumberStyleNames::format, format);
  return (row != nullptr ? *row : kDecimal).style;
}

HostNumberStyle PageNumberStyleFromFormat(FieldNumberFormat format) {
  const NumberStyleNames* row = FindRow(&NumberStyleNames::field_format, format);
  return (row != nullptr ? *row : kDecimal).style;
}

NumberFormat NumFmtName(HostNumberStyle style) {
  const NumberStyleNames* row = FindRow(&NumberStyleNames::style, style);
  return row != nullptr ? row->format : NumberFormat::none;
}

std::u16string_view PageNumberFormatSwitch(HostNumberStyle style) {
  const NumberStyleNames* row = FindRow(&NumberStyleNames::style, style);
  return (row != nullptr ? *row : kDecimal).field_switch;
}

}  // namespace vzdocx

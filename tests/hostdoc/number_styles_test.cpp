// The host's numbering styles under each of their names.
#include "hostdoc/number_styles.h"

#include <gtest/gtest.h>

#include "core/strings.h"

namespace vzdocx {
namespace {

TEST(NumberStyles, EachHasOneNameInEveryVocabulary) {
  using enum HostNumberStyle;
  // Each row is followed in both directions: from the style to its keyword and back, and from the
  // style to its switch and through the parsed switch back to the style.
  const struct {
    HostNumberStyle style;
    const char* keyword;
    FieldNumberFormat field_format;
    const char* field_switch;
  } styles[] = {
      {kBullet, "bullet", FieldNumberFormat::kBullet, ""},  // no switch selects bullets
      {kDecimal, "decimal", FieldNumberFormat::kArabic, "Arabic"},
      {kLowerLetter, "lowerLetter", FieldNumberFormat::kLowerLetter, "alphabetic"},
      {kUpperLetter, "upperLetter", FieldNumberFormat::kUpperLetter, "ALPHABETIC"},
      {kUpperRoman, "upperRoman", FieldNumberFormat::kUpperRoman, "ROMAN"},
      {kLowerRoman, "lowerRoman", FieldNumberFormat::kLowerRoman, "roman"},
  };
  for (const auto& [style, keyword, field_format, field_switch] : styles) {
    SCOPED_TRACE(keyword);
    const NumberFormat format = FindKeyword<NumberFormat>(FromUtf8(keyword)).value();
    EXPECT_EQ(NumFmtName(style), format);
    EXPECT_EQ(NumberStyleOf(format), style);
    EXPECT_EQ(PageNumberStyleFromFormat(field_format), style);
    EXPECT_EQ(ToUtf8(PageNumberFormatSwitch(style)), field_switch);
    // The switch that a page field is written with selects the style again.
    if (style != kBullet) {
      // A name that is not recognised gives the fallback kNone, which maps to decimal. So it is
      // the letter and Roman rows that prove the name was understood.
      const FieldNumberFormat selected =
          GetFieldNumberFormat(u"\\* " + FromUtf8(field_switch), FieldNumberFormat::kNone);
      EXPECT_EQ(PageNumberStyleFromFormat(selected), style);
    }
  }
}

TEST(NumberStyles, WhatTheHostCannotShowIsDecimalOrNone) {
  // NumberFormat::none is among them, so the mapping does not reverse: kNone is written as none,
  // but none is read as kDecimal.
  for (const NumberFormat format :
       {NumberFormat::none, NumberFormat::ordinal, NumberFormat::hex, NumberFormat::kUnknown})
    EXPECT_EQ(NumberStyleOf(format), HostNumberStyle::kDecimal) << static_cast<int>(format);
  for (const FieldNumberFormat format :
       {FieldNumberFormat::kNone, FieldNumberFormat::kHex, FieldNumberFormat::kOrdinal})
    EXPECT_EQ(PageNumberStyleFromFormat(format), HostNumberStyle::kDecimal) << static_cast<int>(format);
  // The two outputs differ on purpose of use: a numbering format can say none, while a page field
  // still gets a switch, Arabic.
  for (const HostNumberStyle style : {HostNumberStyle::kUnset, HostNumberStyle::kNone}) {
    EXPECT_EQ(NumFmtName(style), NumberFormat::none);
    EXPECT_EQ(ToUtf8(PageNumberFormatSwitch(style)), "Arabic");
  }
}

}  // namespace
}  // namespace vzdocx

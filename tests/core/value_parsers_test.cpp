// The parsers of attribute values.
#include <gtest/gtest.h>

#include "core/strings.h"
#include "core/xml/attribute_sets.h"
#include "core/xml/color_parsers.h"
#include "core/xml/language_parsers.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"

namespace vzdocx {
namespace {

constexpr std::nullopt_t kRefused = std::nullopt;

using Cases = std::initializer_list<std::pair<const char*, std::optional<int64_t>>>;

// Every result is widened to an optional int64_t, so one kind of table serves switches, numbers
// and colours, and a refusal stays distinct from zero.
void Check(auto parse, Cases cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(std::optional<int64_t>(parse(FromUtf8(text))), expected) << text;
}

TEST(ValueParsers, IntegersFillTheWholeText) {
  // 20500000000000000000 is more than 2^64 and would wrap to a positive number, so an overflow
  // test that looks just at the sign would miss it.
  Check(ParseInt64, {{"-0", 0},
                     {"+9223372036854775807", INT64_MAX},
                     {"9223372036854775808", kRefused},
                     {"20500000000000000000", kRefused},
                     {"", kRefused},
                     {"+-1", kRefused},
                     {" 1", kRefused},
                     {"1a", kRefused}});
  Check(ParseInt8, {{"-128", -128}, {"128", kRefused}});
  Check(ParseUInt32, {{"4294967295", UINT32_MAX}, {"-1", kRefused}});
}

TEST(ValueParsers, Switches) {
  // Case counts in both parsers; `on` and `off` are words of the first alone.
  Check(ParseOnOff, {{"on", true}, {"1", true}, {"off", false}, {"false", false}, {"True", kRefused}});
  Check(ParseXsdBoolean, {{"true", true}, {"0", false}, {"on", kRefused}, {"off", kRefused}, {"", kRefused}});
}

TEST(ValueParsers, MeasuresNeedAKnownUnit) {
  // Results are in twips, 1440 to the inch, rounded here: 1cm is 566.9 and gives 567. The unit is
  // the two letters after the number and what follows is ignored, so `12ptab` is 12pt. A lone
  // point counts as zero, but a unit without any number is refused.
  Check(ParseUniversalMeasure, {{"2.54cm", 1440},
                                {"1.0cm", 567},
                                {"1mm", 57},
                                {".5pt", 10},
                                {".cm", 0},
                                {"2pi", 480},
                                {"12ptab", 240},
                                {"-1cm", kRefused},
                                {"12", kRefused},
                                {"12c", kRefused},
                                {"12px", kRefused},
                                {"cm", kRefused}});
  // A bare number is already in twips and has to be whole; fractions need a unit.
  Check(ParseTwipsMeasure, {{"+720", 720}, {"1in", 1440}, {"-1", kRefused}, {"720.5", kRefused}});
  // Bare numbers wrap at 32 bits: 4294966576 is 2^32 - 720 and so gives -720.
  Check(ParseSignedTwipsMeasure, {{"-1in", -1440}, {"4294966576", -720}});
  // Half points are cut towards zero, not rounded: 12.4pt is 24.8 of them and gives 24, and
  // -15.4pt below gives -30.
  Check(ParseHalfPointMeasure, {{"24", 24}, {"12.4pt", 24}, {"-2", kRefused}});
  Check(ParseSignedHalfPointMeasure, {{"-15.4pt", -30}, {"4294967297", 1}});
}

TEST(ValueParsers, CoordinatesRoundToTheNearestTwip) {
  // A twip is 635 EMU, so the turning point lies at 317.5: 317 gives 0 and 318 gives 1, with the
  // negative side as its mirror image. 27273042316900 would be 42949672940 twips, which is past
  // int32_t.
  Check(ParseCoordinate, {{"318", 1},
                          {"317", 0},
                          {"-317", 0},
                          {"-318", -1},
                          {"-951", -1},
                          {"-381000", -600},
                          {"-1in", -1440},
                          {"27273042316900", kRefused},
                          {"9223372036854775807", kRefused}});
  Check(ParsePositiveCoordinate, {{"914400", 1440}, {"-1", kRefused}, {"1in", kRefused}});
  // The 32-bit limit applies to the EMU value, before the division by 635.
  Check(ParseCoordinate32, {{"2147483647", 3381864}, {"2147483648", kRefused}});
  // The range is checked after rounding: -1 EMU rounds to 0 and passes, -1000 rounds to -2 and is
  // refused. At the top, 20116800 is 31680 twips, and 636 EMU more make 31681.
  Check(ParseLineWidth, {{"20116800", 31680}, {"20117436", kRefused}, {"-1", 0}, {"-1000", kRefused}});
}

TEST(ValueParsers, PercentagesAreInFiftieths) {
  // 100% is 5000. A bare number counts thousandths of a percent, so it is divided by 20: 100000
  // gives 5000, and -10 gives -0.5, which rounds away from zero to -1.
  Check([](auto text) { return ParsePercentage(text, false); },
        {{"100000", 5000}, {"-10", -1}, {"12.5%", 625}, {"-3%x", -150}, {"+5%", kRefused}, {"5.%", kRefused}});
  // The fixed form needs its percent sign and stops at 100% either way.
  Check([](auto text) { return ParseFixedPercentage(text, true); },
        {{"-100%", -5000}, {"101%", kRefused}, {"50", kRefused}});
  // The kind tells a bare 50 from 50%, whose value is in fiftieths, and from a length in twips.
  EXPECT_EQ(ParseMeasureOrPercent(u"50"), (Measure{50, Measure::Kind::kNumber}));
  EXPECT_EQ(ParseMeasureOrPercent(u"50%"), (Measure{2500, Measure::Kind::kPercent}));
  EXPECT_EQ(ParseMeasureOrPercent(u"-5pt"), (Measure{-100, Measure::Kind::kTwips}));
}

TEST(ValueParsers, VmlFractions) {
  // One is 0x10000. A number ending in f already counts 65536ths, so 32768f is a half; results
  // above one are cut to one.
  Check(ParseVmlFraction, {{"  .25", 0x4000},
                           {"0.5x", 0x8000},
                           {"32768f", 0x8000},
                           {"70000f", 0x10000},
                           {"0", 0},
                           {"1.5", 0x10000},
                           {".", kRefused},
                           {"f", kRefused}});
}

TEST(ValueParsers, CssLengths) {
  const auto with = [](CssDefaultUnit unit) {
    // Pixels count 96 to the inch, so 10px is 150 twips, and percentages are taken of 2000, so 50%
    // is 1000.
    return [unit](auto text) { return ParseCssLength(text, 96, 2000, unit); };
  };
  // With a required unit, a text that does not parse as a whole gives 0 and not a refusal: `12`
  // lacks the unit and `12pt;` has a character too many.
  Check(with(CssDefaultUnit::kRequired), {{"1.5in", 2160},
                                          {"0.99pt", 19},
                                          {"-1cm", -567},
                                          {"1e1pt", 200},
                                          {"25E-1pt", 50},
                                          {"10px", 150},
                                          {"50%", 1000},
                                          {"2em", 40},
                                          {"12", 0},
                                          {"12pt;", 0},
                                          {"", 0}});
  // The raw number is rounded and its unit ignored: 12.6pt gives 13.
  Check(with(CssDefaultUnit::kRaw), {{"12.6pt", 13}, {"7x", 7}});
  // A bare number counts EMU here: 12700 / 635 is 20 twips, the same as 1pt.
  Check(with(CssDefaultUnit::kEmu), {{"12700", 20}, {"1pt", 20}, {"1x", 0}});
  // A resolution of zero yields zero.
  EXPECT_EQ(ParseCssLength(u"10px", 0, 0, CssDefaultUnit::kRequired), 0);
}

TEST(ValueParsers, LongNumbersSaturate) {
  // Saturation covers both the digits and the result after the unit: 9999999999in overflows when
  // multiplied by 1440, while 30000cm still fits.
  Check(ParseTwipsMeasure, {{"99999999999999999999999", INT32_MAX},
                            {"30000cm", 17007874},
                            {"9999999999in", INT32_MAX},
                            {"1.50000000000000000000001pt", 30}});
  // The lower limit is -INT32_MAX and not INT32_MIN, so a saturated value can be negated.
  Check([](auto text) { return ParsePercentage(text, true); },
        {{"-99999999999.9%", -INT32_MAX}, {"0.5000000000000%", 25}});
  Check(ParseVmlFraction, {{"0.50000000000000000000001", 0x8000}, {"4294967296", 0x10000}});
  // Huge exponents are settled without overflow: zero stays zero under e999, and e-999 falls to
  // zero.
  Check([](auto text) { return ParseCssLength(text, 96, 0, CssDefaultUnit::kRequired); },
        {{"-1e99999999999pt", -INT32_MAX}, {"0.0e999pt", 0}, {"1e-999pt", 0}});
}

TEST(ValueParsers, Colours) {
  // Red is the lowest byte, so FF0000 gives 0x0000FF. Three digits are doubled, and so are the
  // first three of four: `abcd` is AA, BB, CC. The last digit of four and the last pair of eight
  // are ignored.
  Check(ParseHexColor, {{"auto", AutoColor},
                        {"FF0000", 0x0000FF},
                        {"#f00", 0x0000FF},
                        {"abcd", 0xCCBBAA},
                        {"12345678", 0x563412},
                        {"AUTO", kRefused},
                        {"#12", kRefused},
                        {"FF00GG", kRefused},
                        {"", kRefused}});
  // Names are matched by case: `Red` is refused.
  Check(ParseNamedColor, {{"aliceBlue", 0xFFF8F0}, {"green", 0x008000}, {"dkSeaGreen", 0x8BBC8F}, {"Red", kRefused}});
  Check(ParseHighlightColor, {{"darkYellow", 0x008080}, {"none", AutoColor}});
  // A bracketed index after the name is dropped, but cannot stand alone. Hex digits need their #.
  Check(ParseVmlColor, {{" red [10]", 0x0000FF},
                        {"#00f", 0xFF0000},
                        {"window", 0xFFFFFF},
                        {" red", kRefused},
                        {"[1]", kRefused},
                        {"00f", kRefused},
                        {"aliceBlue", kRefused}});
}

TEST(ValueParsers, HslTruncatesItsChannels) {
  const Hsl blue = RgbToHsl(Rgb(0, 0, 255));
  EXPECT_DOUBLE_EQ(blue.hue, 2.0 / 3);
  EXPECT_EQ(HslToRgb(blue), Rgb(0, 0, 255));
  // 0.5 * 255 is 127.5 and is cut to 127; rounding would give 128.
  EXPECT_EQ(HslToRgb({0, 0, 0.5}), Rgb(127, 127, 127));

  const Hsl rose = RgbToHsl(Rgb(255, 153, 204));
  // Red is the largest channel and green less than blue, so the hue comes out as -1/12 and has to
  // wrap to 11/12.
  EXPECT_DOUBLE_EQ(rose.hue, 11.0 / 12);
  EXPECT_DOUBLE_EQ(rose.lightness, 0.8);
  EXPECT_EQ(HslToRgb({0.25, 0.5, 0.25}), Rgb(63, 95, 31));
}

TEST(ValueParsers, Languages) {
  // Tags are matched without regard to case. Four digits are read as hexadecimal, so `1033` is
  // 0x1033, while `409` is read as decimal.
  Check(ParseLanguage, {{"EN-us", 0x0409},
                        {"zh-hk", 0x0C04},
                        {"zh-Hant", 0x7C04},
                        {"xx", kUnknownLanguage},
                        {"1033", 0x1033},
                        {"409", 409},
                        {"0", kUnknownLanguage}});
}

TEST(AttributeSets, KeywordsOutsideTheirTablesFallBack) {
  BorderLine line;
  // The result tells whether the attribute belongs to the set, not whether its value is known:
  // rows without a keyword are accepted and leave the default.
  EXPECT_TRUE(line.Apply(Attribute::val, 199) && line.Apply(Attribute::themeColor, -1));
  EXPECT_FALSE(line.Apply(Attribute::fill, 1));
  EXPECT_EQ(line, BorderLine{});

  TableWidth width{TblWidth::pct, 2500};
  // An unknown type resets the whole width: the 2500 goes with it.
  EXPECT_TRUE(width.Apply(Attribute::type, 7));
  EXPECT_EQ(width, TableWidth{});
}

}  // namespace
}  // namespace vzdocx

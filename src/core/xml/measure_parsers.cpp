// Lengths: the measures of WordprocessingML, the coordinates of DrawingML and the CSS lengths of VML.
#include "core/xml/measure_parsers.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "core/text_scanner.h"
#include "core/units.h"
#include "core/xml/number_parsers.h"

namespace vzdocx {
namespace {

// Reads lengths in several notations and brings nearly all of them to whole twips, 1440 to the
// inch. A text is split by a TextScanner into an unsigned Decimal and a unit, the unit selects a
// Scale, and ToTwips multiplies, rounds and limits the result to int32_t; the sign is put back
// last. The parsers for WordprocessingML and DrawingML try a bare number first, in the unit the
// attribute implies, and then a number with a unit, and they give nothing for a refused text.
// ParseCssLength has no such result and gives 0 for a unit it does not know.
VZDOCX_KEYWORDS(MeasureUnit, 6, cm, in, mm, pc, pi, pt);
// Each name in the list has two letters, so this many characters after the number are compared.
constexpr size_t kMeasureUnitLength = 2;

// Both limits are in EMU. The upper one is 42949672940 twips, about ten times what 32 bits hold,
// so a coordinate within the limits still needs a range test after its conversion.
constexpr int64_t kLeastCoordinate = -27273042329600;
constexpr int64_t kGreatestCoordinate = 27273042316900;
constexpr int32_t kMaxLength = std::numeric_limits<int32_t>::max();

// The size of a unit in twips. Neither term is negative, and the denominator is not 0.
struct Scale {
  // The defaults make a scale of 1, so kUnscaled can be empty and whole-twip units such as kInch
  // give the numerator alone.
  int32_t numerator = 1;
  int32_t denominator = 1;
};

// An inch is 2.54 cm; both terms are multiplied by 100 to stay whole. One centimetre is (144000 +
// 127) / 254, which gives 567 twips.
constexpr Scale kCentimetre = {100 * kTwipsPerInch, 254};
constexpr Scale kMillimetre = {10 * kTwipsPerInch, 254};
constexpr Scale kInch = {kTwipsPerInch};
constexpr Scale kPica = {kTwipsPerPica};
constexpr Scale kPoint = {kTwipsPerPoint};
constexpr Scale kEmu = {1, kEmuPerTwip};
constexpr Scale kUnscaled = {};

// A number without its sign.
struct Decimal {
  // The sign is kept apart, so a negative length is rounded by its magnitude and mirrors the
  // positive one.
  uint64_t whole = 0;
  DecimalFraction fraction;
  int32_t exponent = 0;
};

// Applies to numbers with a fraction or an exponent: 0.99pt is 19.8 twips, which kNearest makes 20
// and kDown 19.
enum class Rounding : uint8_t { kNearest, kDown };

double ToDouble(const Decimal& number) {
  const double mantissa = static_cast<double>(number.whole) + number.fraction.value();
  if (number.exponent == 0) return mantissa;
  // The power is capped at the largest one a double can hold. Without the cap "0e400" would
  // multiply 0 by infinity, and the resulting NaN would come out of ToTwips as the greatest
  // length.
  const double factor =
      std::pow(10.0, std::min(std::abs(number.exponent), std::numeric_limits<double>::max_exponent10));
  // Dividing by a positive power keeps small cases exact, since 10 is representable in a double
  // and 0.1 is not: 5e-1 is 5 / 10.
  return number.exponent < 0 ? mantissa / factor : mantissa * factor;
}

// Whole numbers are scaled exactly, and always to the nearest twip.
int32_t ToTwips(const Decimal& number, Scale scale, Rounding rounding = Rounding::kNearest) {
  // With a whole part of at most 32 bits and a numerator of at most 31, the product cannot
  // overflow 64 bits. Larger numbers take the floating-point path.
  if (number.fraction.numerator == 0 && number.exponent == 0 && std::in_range<uint32_t>(number.whole)) {
    // Adding half the denominator before the division rounds to nearest. The Rounding argument has
    // no effect here, as whole inches, picas and points are whole twips anyway.
    return Saturate<int32_t>((number.whole * scale.numerator + scale.denominator / 2) / scale.denominator);
  }
  const double twips =
      ToDouble(number) * scale.numerator / scale.denominator + (rounding == Rounding::kNearest ? 0.5 : 0);
  // The comparison must precede the cast, because converting a double outside the range of int32_t
  // is undefined.
  return twips < kMaxLength ? static_cast<int32_t>(twips) : kMaxLength;
}

// The two spellings of the pica share one scale, and an unknown unit gives nothing, which makes
// the caller refuse the text.
std::optional<Scale> ScaleOf(MeasureUnit unit) {
  switch (unit) {
    case MeasureUnit::cm: return kCentimetre;
    case MeasureUnit::in: return kInch;
    case MeasureUnit::mm: return kMillimetre;
    case MeasureUnit::pc:
    case MeasureUnit::pi: return kPica;
    case MeasureUnit::pt: return kPoint;
    default: return std::nullopt;
  }
}

// ParseUniversalMeasure takes no minus, so it is cut off here and applied to the result: "-1cm" is
// -567. The result lies between 0 and the greatest int32_t, so negating it cannot overflow.
std::optional<int32_t> ParseSignedUniversalMeasure(std::u16string_view text) {
  if (!text.starts_with(u'-')) return ParseUniversalMeasure(text);
  const std::optional<int32_t> twips = ParseUniversalMeasure(text.substr(1));
  return twips ? std::optional(-*twips) : std::nullopt;
}

std::optional<int32_t> ParsePlainNumber(std::u16string_view text) {
  TextScanner scanner(text);
  scanner.Accept(u'+');
  const std::u16string_view digits = scanner.TakeDigits();
  // The digits must reach the end of the text. "12pt" is refused here and so passes on to the
  // parser that knows units.
  if (digits.empty() || !scanner.at_end()) return std::nullopt;
  return Saturate<int32_t>(ValueOfDigits(digits));
}

// Some writers store a negative length as its unsigned bit pattern.
std::optional<int32_t> ParseLow32Bits(std::u16string_view text) {
  const std::optional<int64_t> number = ParseInt64(text);
  // The cast keeps the low 32 bits: "4294966296" becomes -1000, while a number that fits int32_t
  // is unchanged.
  return number ? std::optional(static_cast<int32_t>(*number)) : std::nullopt;
}

// Ten twips make a half-point, and the division drops the remainder towards zero: "12pt" is 240
// twips and gives 24, and "1mm" is 57 twips and gives 5.
std::optional<int32_t> ToHalfPoints(std::optional<int32_t> twips) {
  return twips ? std::optional(*twips / kTwipsPerHalfPoint) : std::nullopt;
}

// An 'e' without digits is left alone: it begins "em" or "ex".
int32_t TakeExponent(TextScanner& scanner) {
  // Reads ahead on a copy and moves the caller's scanner only once digits have been found. "2e3pt"
  // thus yields 3 and leaves "pt", while "2em" yields 0 and leaves "em" for the unit.
  TextScanner ahead = scanner;
  if (!ahead.Accept(u'e') && !ahead.Accept(u'E')) return 0;
  const bool negative = ahead.TakeSign();
  const std::u16string_view digits = ahead.TakeDigits();
  if (digits.empty()) return 0;
  scanner = ahead;
  // Limiting the value to int32_t keeps the negation below, and the later std::abs, from
  // overflowing.
  const auto exponent = Saturate<int32_t>(ValueOfDigits(digits));
  return negative ? -exponent : exponent;
}

// Fractions of inches, picas and points are cut off, while the other units round to nearest.
int32_t CssToTwips(const Decimal& number, CssUnit unit, int32_t dpi, int32_t reference) {
  switch (unit) {
    case CssUnit::cm: return ToTwips(number, kCentimetre);
    case CssUnit::mm: return ToTwips(number, kMillimetre);
    case CssUnit::in: return ToTwips(number, kInch, Rounding::kDown);
    case CssUnit::pc: return ToTwips(number, kPica, Rounding::kDown);
    case CssUnit::pt: return ToTwips(number, kPoint, Rounding::kDown);
    // At 96 dpi a pixel is 1440 / 96, or 15 twips. The test keeps a dpi of 0 out of the
    // denominator and a negative one out of the unsigned arithmetic of ToTwips.
    case CssUnit::px: return dpi > 0 ? ToTwips(number, {kTwipsPerInch, dpi}) : 0;
    case CssUnit::kPercent:
    case CssUnit::em:
    case CssUnit::ex: return reference > 0 ? ToTwips(number, {reference, 100}) : 0;
    default: return 0;
  }
}

int32_t CssToTwips(const Decimal& number, std::u16string_view unit, int32_t dpi, int32_t reference,
                   CssDefaultUnit default_unit) {
  // The raw setting is tested first, because it ignores even a unit that is written out. Otherwise
  // a written unit wins, and the default serves for a bare number.
  if (default_unit == CssDefaultUnit::kRaw) return ToTwips(number, kUnscaled);
  if (!unit.empty()) return CssToTwips(number, KeywordOrUnknown<CssUnit>(unit), dpi, reference);
  switch (default_unit) {
    case CssDefaultUnit::kEmu: return ToTwips(number, kEmu);
    case CssDefaultUnit::kPixels: return CssToTwips(number, CssUnit::px, dpi, reference);
    case CssDefaultUnit::kPoints: return CssToTwips(number, CssUnit::pt, dpi, reference);
    default: return 0;
  }
}

}  // namespace

// Accepts digits, a fraction or both: "1.5in" is 2160 twips and ".5in" 720. A text with neither
// digits nor a point is refused, as is one without a known unit, so a bare number never passes.
std::optional<int32_t> ParseUniversalMeasure(std::u16string_view text) {
  TextScanner scanner(text);
  scanner.Accept(u'+');
  const std::u16string_view whole = scanner.TakeDigits();
  Decimal number;
  number.whole = ValueOfDigits(whole);
  if (scanner.Accept(u'.')) {
    number.fraction = DecimalFraction(scanner.TakeDigits());
  } else if (whole.empty()) {
    return std::nullopt;
  }
  // The rest may be shorter than two characters; substr then returns what there is, which matches
  // no unit.
  const auto scale = ScaleOf(KeywordOrUnknown<MeasureUnit>(scanner.rest().substr(0, kMeasureUnitLength)));
  return scale ? std::optional(ToTwips(number, *scale)) : std::nullopt;
}

// A bare number is already in twips, so "720" and "0.5in" give the same result.
std::optional<int32_t> ParseTwipsMeasure(std::u16string_view text) {
  const std::optional<int32_t> number = ParsePlainNumber(text);
  return number ? number : ParseUniversalMeasure(text);
}

// The bare number goes through ParseLow32Bits, which takes a minus as well as the unsigned form of
// a negative length.
std::optional<int32_t> ParseSignedTwipsMeasure(std::u16string_view text) {
  const std::optional<int32_t> number = ParseLow32Bits(text);
  return number ? number : ParseSignedUniversalMeasure(text);
}

// A bare number already counts half-points and must not be divided; a measure with a unit arrives
// in twips and is converted. "24" and "12pt" both give 24.
std::optional<int32_t> ParseHalfPointMeasure(std::u16string_view text) {
  const std::optional<int32_t> number = ParsePlainNumber(text);
  return number ? number : ToHalfPoints(ParseUniversalMeasure(text));
}

std::optional<int32_t> ParseSignedHalfPointMeasure(std::u16string_view text) {
  const std::optional<int32_t> number = ParseLow32Bits(text);
  return number ? number : ToHalfPoints(ParseSignedUniversalMeasure(text));
}

// Takes bare EMU without a unit: "914400" is one inch, 1440 twips.
std::optional<int32_t> ParsePositiveCoordinate(std::u16string_view text) {
  const std::optional<int64_t> emu = ParseInt64(text);
  if (!emu || *emu < 0 || *emu > kGreatestCoordinate) return std::nullopt;
  const int64_t twips = EmuToTwips(*emu);
  // Results that fit 32 unsigned bits but not int32_t become the greatest int32_t; larger ones are
  // refused.
  return std::in_range<uint32_t>(twips) ? std::optional(Saturate<int32_t>(twips)) : std::nullopt;
}

// Text that is not a number and numbers outside the limits both go to the parser with units, which
// refuses the latter because they have none.
std::optional<int32_t> ParseCoordinate(std::u16string_view text) {
  const std::optional<int64_t> emu = ParseInt64(text);
  if (!emu || *emu < kLeastCoordinate || *emu > kGreatestCoordinate) return ParseSignedUniversalMeasure(text);
  const int64_t twips = EmuToTwips(*emu);
  // Unlike ParsePositiveCoordinate, this refuses every result beyond int32_t instead of limiting
  // it.
  return std::in_range<int32_t>(twips) ? std::optional(static_cast<int32_t>(twips)) : std::nullopt;
}

std::optional<int32_t> ParseCoordinate32(std::u16string_view text) {
  const std::optional<int32_t> emu = ParseInt32(text);
  // Needs no range test, since dividing a 32-bit number of EMU by 635 makes it smaller.
  return emu ? static_cast<int32_t>(EmuToTwips(*emu)) : ParseSignedUniversalMeasure(text);
}

std::optional<int32_t> ParseLineWidth(std::u16string_view text) {
  // The limits are in twips, so they are applied after the conversion.
  return Within(ParseCoordinate32(text), 0, kMaxPageTwips);
}

// The kind goes along with the value because the number alone does not tell its unit: "50" is a
// kNumber and "50%" a kPercent.
std::optional<Measure> ParseNumberOrPercent(std::u16string_view text) {
  if (const auto number = ParseLow32Bits(text)) return Measure{*number, Measure::Kind::kNumber};
  if (const auto percent = ParsePercentage(text, true)) return Measure{*percent, Measure::Kind::kPercent};
  return std::nullopt;
}

// A measure with a unit comes last and is marked kTwips, since it is already converted, unlike a
// bare number, whose unit the caller must know.
std::optional<Measure> ParseMeasureOrPercent(std::u16string_view text) {
  if (const auto measure = ParseNumberOrPercent(text)) return measure;
  if (const auto twips = ParseSignedUniversalMeasure(text)) return Measure{*twips, Measure::Kind::kTwips};
  return std::nullopt;
}

// The parts are taken in the order in which they are written, and what remains after the exponent
// is the unit. In "-1.5e1pt" the number is 15, which makes 300 twips, and the sign turns it into
// -300.
int32_t ParseCssLength(std::u16string_view text, int32_t dpi, int32_t reference, CssDefaultUnit default_unit) {
  TextScanner scanner(text);
  const bool negative = scanner.TakeSign();
  Decimal number;
  number.whole = ValueOfDigits(scanner.TakeDigits());
  if (scanner.Accept(u'.')) number.fraction = DecimalFraction(scanner.TakeDigits());
  // This has to run before rest() is read, or the exponent would be taken for part of the unit.
  number.exponent = TakeExponent(scanner);
  const int32_t twips = CssToTwips(number, scanner.rest(), dpi, reference, default_unit);
  return negative ? -twips : twips;
}

}  // namespace vzdocx

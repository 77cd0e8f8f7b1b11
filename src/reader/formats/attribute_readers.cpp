// Parses the attributes of the formatting elements.
#include "reader/formats/attribute_readers.h"

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/xml/color_parsers.h"
#include "core/xml/language_parsers.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/formats/font_table.h"

namespace vzdocx::reader {
namespace {

// Twips, fiftieths of a percent, or a length with its unit as Strict documents write it.
int32_t ParseWidthValue(std::u16string_view text) { return ParseMeasureOrPercent(text).value_or(Measure()).value; }

// Text that does not parse gives nothing, so a caller that applies only present values leaves the
// colour as it was.
std::optional<int32_t> ParseColorValue(std::u16string_view text) {
  const std::optional<ColorRef> color = ParseHexColor(text);
  return color ? std::optional(static_cast<int32_t>(*color)) : std::nullopt;
}

// Reads hex, so "BF" gives 191. Unreadable text gives kNotGiven instead of nothing, which means
// the value is still applied and replaces a shade or tint set earlier.
int32_t ParseShadeOrTint(std::u16string_view text) {
  constexpr size_t kDigits = 2;
  const std::optional<uint32_t> value = ParseHexDigits(text, kDigits);
  return value ? static_cast<int32_t>(*value) : ThemeColorRef::kNotGiven;
}

// A value that ParseOnOff cannot read counts as on.
int32_t ParseSwitch(std::u16string_view text) { return ParseOnOff(text).value_or(true) ? 1 : 0; }

// Tests for presence, not for zero: a length that parses to 0 is kept, and the fallback stands in
// only for one that did not parse.
std::optional<int32_t> OrElse(std::optional<int32_t> value, std::optional<int32_t> fallback) {
  return value ? value : fallback;
}

// The shading, border and run colour parsers end here for names they do not handle themselves, so
// its nullopt is what makes them pass over an attribute.
std::optional<int32_t> ParseThemeColorAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::themeColor: return KeywordRow<ThemeColor>(attribute.value);
    case Attribute::themeShade:
    case Attribute::themeTint: return ParseShadeOrTint(attribute.value);
    default: return std::nullopt;
  }
}

std::optional<int32_t> ParseColorAttribute(const XmlAttribute& attribute) {
  if (attribute.WordName() == Attribute::val) return ParseColorValue(attribute.value);
  return ParseThemeColorAttribute(attribute);
}

// The result does not say which of the three languages it is; the caller has to keep the
// attribute's name beside it.
std::optional<int32_t> ParseLanguageAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::val:
    case Attribute::bidi:
    case Attribute::eastAsia: return static_cast<int32_t>(ParseLanguage(attribute.value));
    default: return std::nullopt;
  }
}

// The plain names go through the font table, which may gain an entry, so parsing here has a side
// effect. The theme names give a keyword row instead. Both come back as bare integers, and only
// the attribute's name tells them apart.
std::optional<int32_t> ParseFontAttribute(const XmlAttribute& attribute, FontTable& fonts) {
  switch (attribute.WordName()) {
    case Attribute::ascii:
    case Attribute::eastAsia:
    case Attribute::hAnsi:
    case Attribute::cs: return static_cast<int32_t>(fonts.FindOrAddFont(attribute.value));
    case Attribute::asciiTheme:
    case Attribute::eastAsiaTheme:
    case Attribute::hAnsiTheme:
    case Attribute::cstheme: return KeywordRow<ThemeFont>(attribute.value);
    case Attribute::hint: return KeywordRow<Hint>(attribute.value);
    default: return std::nullopt;
  }
}

// Starts from the default Set and applies attributes in the order they are written. `parse` turns
// the text into a number, and Apply gets the name with it to pick the field.
template <typename Set>
Set ReadAttributeSet(Dispatcher& dispatch, std::optional<int32_t> (*parse)(const XmlAttribute&)) {
  Set set;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    // The test is on the optional, so a value of 0 is applied too.
    if (const std::optional<int32_t> value = parse(*attribute)) set.Apply(attribute->name, *value);
  }
  return set;
}

}  // namespace

Shading ReadShading(Dispatcher& dispatch) { return ReadAttributeSet<Shading>(dispatch, ParseShadingAttribute); }

BorderLine ReadBorderLine(Dispatcher& dispatch) { return ReadAttributeSet<BorderLine>(dispatch, ParseBorderAttribute); }

// Unlike ParseWidthAttribute, this sees type and width together and can settle one by the other.
TableWidth ReadTableWidth(Dispatcher& dispatch) {
  TableWidth width;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::type) {
      // An unknown type is read as twips, so its number still counts.
      width.type = FindKeyword<TblWidth>(attribute->value).value_or(TblWidth::dxa);
    } else if (attribute->WordName() == Attribute::w) {
      width.width = ParseWidthValue(attribute->value);
    }
  }
  // Waits until the loop has ended because w may come before type. With w="500" and then
  // type="auto", width is first 500 and becomes 0 here.
  if (width.type != TblWidth::dxa && width.type != TblWidth::pct) width.width = 0;
  return width;
}

// A percentage gives 0 as well, since its number counts fiftieths of a percent and would be wrong
// as twips.
int32_t ReadMarginWidth(Dispatcher& dispatch) {
  const TableWidth width = ReadTableWidth(dispatch);
  return width.type == TblWidth::dxa ? width.width : 0;
}

TabStop ReadTabStop(Dispatcher& dispatch) {
  TabStop stop;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    // A position that cannot be read becomes 0, and the stop is still returned.
    if (attribute->WordName() == Attribute::pos) stop.position = ParseSignedTwipsMeasure(attribute->value).value_or(0);
    if (attribute->WordName() == Attribute::val) stop.kind = KeywordOrUnknown<TabJc>(attribute->value);
  }
  return stop;
}

ColorRef ReadHighlight(Dispatcher& dispatch) {
  return ParseHighlightColor(dispatch.ReadVal().value_or(u"")).value_or(AutoColor);
}

// An unreadable position gives 0, so the caller cannot tell it from a position of zero;
// ReadFontSize keeps that difference.
int32_t ReadPosition(Dispatcher& dispatch) {
  return ParseSignedHalfPointMeasure(dispatch.ReadVal().value_or(u"")).value_or(0);
}

std::optional<int32_t> ReadFontSize(Dispatcher& dispatch) {
  return ParseHalfPointMeasure(dispatch.ReadVal().value_or(u""));
}

// A whole percentage, with or without its sign.
std::optional<int32_t> ReadWidthScale(Dispatcher& dispatch) {
  std::u16string_view text = dispatch.ReadVal().value_or(u"");
  // The sign goes before the number is parsed, so "150%" and "150" both give 150.
  if (text.ends_with(u'%')) text.remove_suffix(1);
  return Within(ParseInt32(text), 1, kMaxWidthScale);
}

// Start and end are fixed to left and right here, whatever the direction of the text.
std::optional<Side> MarginSideOf(Element element) {
  switch (element) {
    case Element::left:
    case Element::start: return Side::kLeft;
    case Element::top: return Side::kTop;
    case Element::right:
    case Element::end: return Side::kRight;
    case Element::bottom: return Side::kBottom;
    default: return std::nullopt;
  }
}

// In a Strict document "left" gives nothing while "start" gives kLeft. MarginSideOf takes both, so
// code that calls it directly does not get this check.
std::optional<Side> CurrentMarginSide(const Dispatcher& dispatch) {
  const Element element = dispatch.WordElement();
  if (dispatch.IsStrict() && (element == Element::left || element == Element::right)) return std::nullopt;
  return MarginSideOf(element);
}

// Sees one attribute at a time, so an unknown type stays unknown and a width is kept whatever the
// type; ReadTableWidth settles both.
std::optional<int32_t> ParseWidthAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::type: return KeywordRow<TblWidth>(attribute.value);
    case Attribute::w: return ParseWidthValue(attribute.value);
    default: return std::nullopt;
  }
}

std::optional<int32_t> ParseShadingAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::val: return KeywordRow<Shd>(attribute.value);
    case Attribute::color:
    case Attribute::fill: return ParseColorValue(attribute.value);
    case Attribute::themeFill: return KeywordRow<ThemeColor>(attribute.value);
    case Attribute::themeFillShade:
    case Attribute::themeFillTint: return ParseShadeOrTint(attribute.value);
    default: return ParseThemeColorAttribute(attribute);
  }
}

std::optional<int32_t> ParseBorderAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::val: return KeywordRow<Border>(attribute.value);
    case Attribute::sz: return ParseIntUnclamped(attribute.value);
    // Points become twips, so 4 gives 80. The parsed number is not clamped, hence a product that
    // saturates rather than overflows.
    case Attribute::space: return SaturatingMul(ParseIntUnclamped(attribute.value), kTwipsPerPoint);
    case Attribute::color: return ParseColorValue(attribute.value);
    case Attribute::shadow:
    case Attribute::frame: return ParseSwitch(attribute.value);
    default: return ParseThemeColorAttribute(attribute);
  }
}

std::optional<int32_t> ParseRunAttribute(Element element, const XmlAttribute& attribute, FontTable& fonts) {
  switch (element) {
    case Element::color: return ParseColorAttribute(attribute);
    case Element::lang: return ParseLanguageAttribute(attribute);
    case Element::rFonts: return ParseFontAttribute(attribute, fonts);
    case Element::u:
      // Other attributes of w:u, its colour among them, are passed over.
      if (attribute.WordName() != Attribute::val) return std::nullopt;
      return KeywordRow<Underline>(attribute.value);
    default: return std::nullopt;
  }
}

// `unreadable` replaces only a length that fails to parse. Given 0, a bad w:start yields 0, while
// an attribute that is not an indent still yields nothing.
std::optional<int32_t> ParseIndentAttribute(const XmlAttribute& attribute, std::optional<int32_t> unreadable) {
  switch (attribute.WordName()) {
    case Attribute::left:
    case Attribute::right:
      // Strict documents use start and end, so there left and right are passed over even when they
      // hold a good length.
      if (attribute.strict) return std::nullopt;
      [[fallthrough]];
    case Attribute::start:
    case Attribute::end: return OrElse(ParseSignedTwipsMeasure(attribute.value), unreadable);
    case Attribute::firstLine:
    case Attribute::hanging: return OrElse(ParseTwipsMeasure(attribute.value), unreadable);
    default: return std::nullopt;
  }
}

// Only before, after and line fall back to `unreadable`; the line counts, switches and rule do not
// use it. Line is also the one length here that is read as signed.
std::optional<int32_t> ParseSpacingAttribute(const XmlAttribute& attribute, std::optional<int32_t> unreadable) {
  switch (attribute.WordName()) {
    case Attribute::before:
    case Attribute::after: return OrElse(ParseTwipsMeasure(attribute.value), unreadable);
    case Attribute::beforeLines:
    case Attribute::afterLines: return ParseInt(attribute.value);
    case Attribute::beforeAutospacing:
    case Attribute::afterAutospacing: return ParseSwitch(attribute.value);
    case Attribute::line: return OrElse(ParseSignedTwipsMeasure(attribute.value), unreadable);
    case Attribute::lineRule: return KeywordRow<LineSpacingRule>(attribute.value);
    default: return std::nullopt;
  }
}

}  // namespace vzdocx::reader

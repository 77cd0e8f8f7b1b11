// The filters for the properties of content controls, as data.
#include "writer/sdt/sdt_rules.h"

#include <algorithm>
#include <array>

#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"
#include "core/xml/color_parsers.h"
#include "core/xml/number_parsers.h"

namespace vzdocx::writer {

// Visible outside this file because CollectSdtAttributes compares a rule's test with its address
// to find the values to normalize.
bool IsOnOff(std::u16string_view value) { return ParseOnOff(value).has_value(); }

namespace {

using Rule = SdtElementRule;
using AttributeRules = std::span<const SdtAttributeRule>;

// These sets are used as arguments of IsKeyword, so a name that is not listed is rejected together
// with its attribute.
VZDOCX_KEYWORDS(CalendarType, 14, gregorian, gregorianArabic, gregorianMeFrench, gregorianUs, gregorianXlitEnglish,
                gregorianXlitFrench, hebrew, hijri, japan, korea, none, saka, taiwan, thai);
VZDOCX_KEYWORDS(CombineBrackets, 5, angle, curly, none, round, square);
VZDOCX_KEYWORDS(Emphasis, 5, circle, comma, dot, none, underDot);
VZDOCX_KEYWORDS(SdtAppearance, 3, boundingBox, hidden, tags);
VZDOCX_KEYWORDS(SdtDateMapping, 3, date, dateTime, text);
VZDOCX_KEYWORDS(TextEffect, 7, antsBlack, antsRed, blinkBackground, lights, none, shimmer, sparkle);

// Lets even an empty value through. With kRequired it therefore demands only that the attribute is
// there.
bool IsAnything(std::u16string_view /*value*/) { return true; }
// Does not look at the content: numbers and colors checked by this are copied as text without
// being parsed.
bool IsFilled(std::u16string_view value) { return !value.empty(); }
bool IsHighlight(std::u16string_view value) { return ParseHighlightColor(value).has_value(); }
// Stricter than IsKeyword<Border>: a known border name must also be a line style.
bool IsLineBorder(std::u16string_view value) { return IsLineBorderStyle(KeywordOrUnknown<Border>(value)); }
// Gives each keyword set a function of its own, whose address fits the plain function pointer in
// SdtAttributeRule.
template <typename Keyword>
bool IsKeyword(std::u16string_view value) {
  return FindKeyword<Keyword>(value).has_value();
}

constexpr bool kRequired = true;

// Each test gets one static array, which the spans in the rules can refer to for good and which
// rules with the same test share.
template <auto kAccepts>
constexpr SdtAttributeRule kOptionalVal[1] = {{Attribute::val, kAccepts}};
template <auto kAccepts>
constexpr SdtAttributeRule kRequiredVal[1] = {{Attribute::val, kAccepts, kRequired}};

// As val is optional, a bare element stays, which in WordprocessingML means "on". If the value is
// rejected, the element is likewise kept without it.
constexpr AttributeRules kSwitch = kOptionalVal<IsOnOff>;
// Unlike those of kSwitch, these values are not normalized, as their test is not IsOnOff.
constexpr AttributeRules kBoolean = kOptionalVal<IsXsdBoolean>;
// An alias with an empty val is kept, while one without val is left out.
constexpr AttributeRules kString = kRequiredVal<IsAnything>;
// Here an empty val counts as missing, so the element is left out.
constexpr AttributeRules kValue = kRequiredVal<IsFilled>;

// Keeps only a pointer to the children and their number, so they must be in a constant that lives
// as long as the rule.
constexpr Rule Parent(Element name, std::span<const Rule> children, AttributeRules attributes = {}) {
  return {name, attributes, children.data(), children.size()};
}
// This and the next helpers take a rule by value and return the changed copy, so they can be
// nested around each other.
constexpr Rule Type(Rule rule) {
  rule.is_type = true;
  return rule;
}
constexpr Rule NeverEmpty(Rule rule) {
  rule.needs_child = true;
  return rule;
}
// Affects this one rule and not its children, which need their own call, as in kCheckBoxChildren.
constexpr Rule Word2010(Rule rule) {
  rule.space = rule.attribute_space = Namespace::kWord2010;
  return rule;
}
// The element is in the Word 2012 namespace in any case; the second argument moves only its
// attributes.
constexpr Rule Word2012(Rule rule, Namespace attribute_space = Namespace::kWord2012) {
  rule.space = Namespace::kWord2012;
  rule.attribute_space = attribute_space;
  return rule;
}

// clang-format off
constexpr SdtAttributeRule kFonts[] = {
    {Attribute::ascii, IsFilled},    {Attribute::asciiTheme, IsKeyword<ThemeFont>},
    {Attribute::cs, IsFilled},       {Attribute::cstheme, IsKeyword<ThemeFont>},
    {Attribute::eastAsia, IsFilled}, {Attribute::eastAsiaTheme, IsKeyword<ThemeFont>},
    {Attribute::hAnsi, IsFilled},    {Attribute::hAnsiTheme, IsKeyword<ThemeFont>}};
constexpr SdtAttributeRule kColor[] = {
    {Attribute::val, IsFilled, kRequired},
    {Attribute::themeColor, IsFilled}, {Attribute::themeShade, IsFilled}, {Attribute::themeTint, IsFilled}};
// No attribute is required here, so an underline with an unknown val stays with its color alone,
// whereas a border or shading without a valid val is left out.
constexpr SdtAttributeRule kUnderline[] = {
    {Attribute::val, IsKeyword<Underline>}, {Attribute::color, IsAnything},
    {Attribute::themeColor, IsFilled}, {Attribute::themeShade, IsFilled}, {Attribute::themeTint, IsFilled}};
constexpr SdtAttributeRule kBorder[] = {
    {Attribute::val, IsLineBorder, kRequired}, {Attribute::frame, IsOnOff}, {Attribute::shadow, IsOnOff},
    {Attribute::color, IsFilled}, {Attribute::space, IsFilled}, {Attribute::sz, IsFilled},
    {Attribute::themeColor, IsFilled}, {Attribute::themeShade, IsFilled}, {Attribute::themeTint, IsFilled}};
constexpr SdtAttributeRule kShading[] = {
    {Attribute::val, IsKeyword<Shd>, kRequired}, {Attribute::color, IsFilled}, {Attribute::fill, IsFilled},
    {Attribute::themeColor, IsFilled}, {Attribute::themeShade, IsFilled}, {Attribute::themeTint, IsFilled},
    {Attribute::themeFill, IsFilled}, {Attribute::themeFillShade, IsFilled}, {Attribute::themeFillTint, IsFilled}};
constexpr SdtAttributeRule kFitText[] = {{Attribute::val, IsFilled, kRequired}, {Attribute::id, IsFilled}};
constexpr SdtAttributeRule kLanguages[] = {
    {Attribute::val, IsFilled}, {Attribute::bidi, IsFilled}, {Attribute::eastAsia, IsFilled}};
constexpr SdtAttributeRule kEastAsianLayout[] = {
    {Attribute::id, IsFilled}, {Attribute::combine, IsOnOff}, {Attribute::combineBrackets, IsKeyword<CombineBrackets>},
    {Attribute::vert, IsOnOff}, {Attribute::vertCompress, IsOnOff}};
// A change without id or author is dropped with the former properties inside it; a missing date
// does no harm.
constexpr SdtAttributeRule kRevision[] = {
    {Attribute::id, IsFilled, kRequired}, {Attribute::author, IsFilled, kRequired}, {Attribute::date, IsFilled}};

// The position in this array is also the order of output, since the parser sorts children by the
// address of their rule. A new entry must go where the schema has it.
constexpr Rule kFormerRunProperties[] = {
    {Element::rStyle, kValue},       {Element::rFonts, kFonts},      {Element::b, kSwitch},
    {Element::bCs, kSwitch},         {Element::i, kSwitch},          {Element::iCs, kSwitch},
    {Element::caps, kSwitch},        {Element::smallCaps, kSwitch},  {Element::strike, kSwitch},
    {Element::dstrike, kSwitch},     {Element::outline, kSwitch},    {Element::shadow, kSwitch},
    {Element::emboss, kSwitch},      {Element::imprint, kSwitch},    {Element::noProof, kSwitch},
    {Element::snapToGrid, kSwitch},  {Element::vanish, kSwitch},     {Element::webHidden, kSwitch},
    {Element::color, kColor},        {Element::spacing, kValue},     {Element::w, kOptionalVal<IsFilled>},
    {Element::kern, kValue},         {Element::position, kValue},    {Element::sz, kValue},
    {Element::szCs, kValue},         {Element::highlight, kRequiredVal<IsHighlight>},
    {Element::u, kUnderline},        {Element::effect, kRequiredVal<IsKeyword<TextEffect>>},
    {Element::bdr, kBorder},         {Element::shd, kShading},       {Element::fitText, kFitText},
    {Element::vertAlign, kRequiredVal<IsKeyword<VerticalAlignRun>>}, {Element::rtl, kSwitch},
    {Element::cs, kSwitch},          {Element::em, kRequiredVal<IsKeyword<Emphasis>>},
    {Element::lang, kLanguages},     {Element::eastAsianLayout, kEastAsianLayout},
    {Element::specVanish, kSwitch},  {Element::oMath, kSwitch}};
// clang-format on

constexpr Rule kRevisionChildren[] = {Parent(Element::rPr, kFormerRunProperties)};
// The 39 former properties and the change record as the 40th, in one array because children are
// looked up and sorted within a single one. The rPr inside the change uses the shorter list, so
// nesting ends there: rPr, rPrChange, rPr, property.
constexpr auto kRunProperties = [] {
  std::array<Rule, std::size(kFormerRunProperties) + 1> rules;
  std::ranges::copy(kFormerRunProperties, rules.begin());
  // Needs an rPr inside, though that one may be empty, as when the run had no properties before
  // the change.
  rules.back() = NeverEmpty(Parent(Element::rPrChange, kRevisionChildren, kRevision));
  return rules;
}();

// Used for the element of both namespaces. storeItemID and xpath must be present but may be empty.
constexpr SdtAttributeRule kDataBinding[] = {{Attribute::prefixMappings, IsAnything},
                                             {Attribute::storeItemID, IsAnything, kRequired},
                                             {Attribute::xpath, IsAnything, kRequired}};
constexpr SdtAttributeRule kControlColor[] = {{Attribute::val, IsAnything, kRequired},
                                              {Attribute::themeColor, IsAnything},
                                              {Attribute::themeShade, IsAnything},
                                              {Attribute::themeTint, IsAnything}};
constexpr SdtAttributeRule kList[] = {{Attribute::lastValue, IsAnything}};
// Neither attribute is required, so an item without both still keeps its place in the list.
constexpr SdtAttributeRule kListItem[] = {{Attribute::displayText, IsAnything}, {Attribute::value, IsAnything}};
// An empty fullDate is dropped, but the date control stays with its format and calendar.
constexpr SdtAttributeRule kDate[] = {{Attribute::fullDate, IsFilled}};
constexpr SdtAttributeRule kSymbol[] = {{Attribute::font, IsAnything}, {Attribute::val, IsAnything}};

constexpr Rule kPlaceholderChildren[] = {{Element::docPart, kString}};
// One rule serves any number of items, because nothing but the type elements is limited to one.
constexpr Rule kListChildren[] = {{Element::listItem, kListItem}};
constexpr Rule kDateChildren[] = {{Element::dateFormat, kString},
                                  {Element::lid, kString},
                                  {Element::storeMappedDataAs, kOptionalVal<IsKeyword<SdtDateMapping>>},
                                  {Element::calendar, kOptionalVal<IsKeyword<CalendarType>>}};
// Shared by docPartList and docPartObj, which differ only in name.
constexpr Rule kDocPartChildren[] = {
    {Element::docPartGallery, kString}, {Element::docPartCategory, kString}, {Element::docPartUnique, kSwitch}};
// Each child is wrapped by itself, and its attributes are read and written in the Word 2010
// namespace too.
constexpr Rule kCheckBoxChildren[] = {Word2010({Element::checked, kBoolean}),
                                      Word2010({Element::checkedState, kSymbol}),
                                      Word2010({Element::uncheckedState, kSymbol})};
constexpr SdtAttributeRule kText[] = {{Attribute::multiLine, IsOnOff}};
// These Word 2012 elements take the attribute of the main namespace, as their types come from there.
constexpr Rule kRepeatingSectionChildren[] = {
    Word2012({Element::sectionTitle, kString}, Namespace::kWord),
    Word2012({Element::doNotAllowInsertDeleteSection, kSwitch}, Namespace::kWord)};

// The order is that of output, as in the run properties. Of the entries marked Type the first in
// the stored XML wins, not the first listed here: text followed by comboBox gives a text control.
// Properties without an entry are skipped with all that they hold.
constexpr Rule kProperties[] = {
    Parent(Element::rPr, kRunProperties),
    {Element::alias, kString},
    {Element::tag, kString},
    {Element::id, kValue},
    {Element::lock, kOptionalVal<IsKeyword<Lock>>},
    NeverEmpty(Parent(Element::placeholder, kPlaceholderChildren)),
    {Element::temporary, kSwitch},
    {Element::showingPlcHdr, kSwitch},
    {Element::dataBinding, kDataBinding},
    {Element::label, kValue},
    {Element::tabIndex, kValue},
    Word2012({Element::dataBinding, kDataBinding}, Namespace::kWord),
    Word2012({Element::color, kControlColor}, Namespace::kWord),
    Word2012({Element::appearance, kOptionalVal<IsKeyword<SdtAppearance>>}),
    Word2012({Element::webExtensionLinked, kSwitch}, Namespace::kWord),
    Word2012({Element::webExtensionCreated, kSwitch}, Namespace::kWord),
    Type({Element::bibliography}),
    Type({Element::citation}),
    Type(Parent(Element::comboBox, kListChildren, kList)),
    Type(Parent(Element::date, kDateChildren, kDate)),
    Type(Parent(Element::docPartList, kDocPartChildren)),
    Type(Parent(Element::docPartObj, kDocPartChildren)),
    Type(Parent(Element::dropDownList, kListChildren, kList)),
    Type({Element::equation}),
    Type({Element::group}),
    Type({Element::picture}),
    Type({Element::richText}),
    Type({Element::text, kText}),
    Type(Word2010(Parent(Element::checkbox, kCheckBoxChildren))),
    Type(Word2010({Element::entityPicker})),
    Type(Word2012(Parent(Element::repeatingSection, kRepeatingSectionChildren))),
    Type(Word2012({Element::repeatingSectionItem})),
};
// The end properties hold only run properties; anything else stored there is skipped.
constexpr Rule kEndProperties[] = {Parent(Element::rPr, kRunProperties)};

// There is no rule for sdtContent, so content in the stored XML is skipped. An sdtPr or sdtEndPr
// may be empty and is still kept.
constexpr Rule kControlChildren[] = {Parent(Element::sdtPr, kProperties), Parent(Element::sdtEndPr, kEndProperties)};
// With neither of the two children the control is dropped, and LoadSdtProperties returns nothing.
constexpr Rule kControl = NeverEmpty(Parent(Element::sdt, kControlChildren));

}  // namespace

// The rule is a constant of static lifetime, so the parser and the elements it returns can hold
// pointers into the tables.
const SdtElementRule& SdtRootRule() { return kControl; }

}  // namespace vzdocx::writer

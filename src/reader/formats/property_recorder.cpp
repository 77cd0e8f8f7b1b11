// Records the properties of styles, table conditions and list levels, to be replayed wherever those are used.
#include "core/strings.h"
#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"
#include "reader/formats/attribute_readers.h"
#include "reader/tables/table_look.h"

namespace vzdocx::reader {
namespace {

using OptionalValue = std::optional<int32_t>;

// Each of these records the current element.

void RecordValue(Dispatcher& dispatch, PropTokenList& list, OptionalValue value) {
  // A missing value leaves no token, so the replay keeps what was inherited.
  if (value) list.RecordProp(dispatch.WordElement(), *value);
}

void RecordSwitch(Dispatcher& dispatch, PropTokenList& list) {
  // Off is recorded as 0 and not left out, as it has to undo a switch that a base turned on.
  RecordValue(dispatch, list, dispatch.ReadValBool() ? 1 : 0);
}

template <typename Keyword>
void RecordKeyword(Dispatcher& dispatch, PropTokenList& list, std::optional<std::u16string_view> text) {
  // Only a missing text is skipped. An unknown keyword is recorded as the unknown row, and the
  // replay chooses what to make of it.
  if (text) RecordValue(dispatch, list, KeywordRow<Keyword>(*text));
}

void RecordAttributes(Dispatcher& dispatch, PropTokenList& list, const auto& parse) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    // Attribute tokens belong to the property opened last, so the caller must have recorded one
    // just before.
    if (const OptionalValue value = parse(*attribute)) list.RecordAttribute(attribute->name, *value);
  }
}

// A property without attributes leaves no trace: an empty w:shd must not undo an inherited shading.
void RecordWithAttributes(Dispatcher& dispatch, PropTokenList& list, const auto& parse) {
  // The property has to be opened before it is known whether any attribute parses. If none does,
  // its opening token is still the last in the list, and that is what gets dropped.
  list.RecordProp(dispatch.WordElement());
  RecordAttributes(dispatch, list, parse);
  list.DropPropWithoutAttributes();
}

// Here the lack of attributes stands for their defaults.
void RecordMeasure(Dispatcher& dispatch, PropTokenList& list, OptionalValue (*parse)(const XmlAttribute&)) {
  list.RecordProp(dispatch.WordElement());
  RecordAttributes(dispatch, list, parse);
}

OptionalValue ParseRecordedIndent(XmlAttribute attribute) {
  // The replay negates a hanging indent, so the sign is removed first: "-360" is recorded as 360
  // and ends up as a first-line indent of -360. The attribute is taken by value so that its text
  // can be trimmed here.
  if (attribute.name == Attribute::hanging && attribute.value.starts_with(u'-')) attribute.value.remove_prefix(1);
  // With 0 as the fallback, a length that does not parse is recorded and overrides the inherited
  // one, whereas direct formatting passes no fallback and keeps it.
  return ParseIndentAttribute(attribute, 0);
}

OptionalValue ParseRecordedSpacing(const XmlAttribute& attribute) { return ParseSpacingAttribute(attribute, 0); }

OptionalValue ParseHeightAttribute(const XmlAttribute& attribute) {
  switch (attribute.WordName()) {
    case Attribute::hRule: return KeywordRow<HeightRule>(attribute.value);
    // A height that does not parse counts as 0 and is still recorded.
    case Attribute::val: return ParseTwipsMeasure(attribute.value).value_or(0);
    default: return std::nullopt;
  }
}

// Turns 0 and negative numbers into no value, which RecordValue then skips.
OptionalValue IfPositive(OptionalValue value) { return value && *value > 0 ? value : std::nullopt; }

void RecordRunProp(Dispatcher& dispatch, PropTokenList& list, FontTable& fonts) {
  const Element element = dispatch.WordElement();
  const auto parse = [&](const XmlAttribute& attribute) -> OptionalValue {
    // An unknown hint is left out, so an earlier one stays in force. If it was the only attribute,
    // the whole w:rFonts is dropped.
    if (attribute.name == Attribute::hint && !FindKeyword<Hint>(attribute.value)) return std::nullopt;
    return ParseRunAttribute(element, attribute, fonts);
  };
  switch (element) {
    case Element::color:
    case Element::lang:
    case Element::rFonts:
    case Element::u: return RecordWithAttributes(dispatch, list, parse);
    // ReadHighlight yields a colour in any case, so a w:highlight always leaves a token and
    // overrides an earlier one.
    case Element::highlight: return RecordValue(dispatch, list, static_cast<int32_t>(ReadHighlight(dispatch)));
    case Element::position: return RecordValue(dispatch, list, ReadPosition(dispatch));
    case Element::shd: return RecordWithAttributes(dispatch, list, ParseShadingAttribute);
    case Element::sz:
    case Element::szCs: return RecordValue(dispatch, list, IfPositive(ReadFontSize(dispatch)));
    case Element::vertAlign: return RecordKeyword<VerticalAlignRun>(dispatch, list, dispatch.ReadVal());
    case Element::w: return RecordValue(dispatch, list, ReadWidthScale(dispatch));
    default:
      // An element that is neither listed above nor a switch is not recorded.
      if (RunSwitchOf(element) != nullptr) RecordSwitch(dispatch, list);
  }
}

// What a token of a run list sets, in the terms of the host's character styles.
Flags<CharProperty> CharPropertyOf(const PropToken& token) {
  // The font is known by its attributes, and these tokens carry no element, so they are tested
  // before the switch. A w:rFonts that gives neither of the two does not count as setting the
  // font.
  if (token.attribute == Attribute::ascii || token.attribute == Attribute::asciiTheme) return CharProperty::kFont;
  switch (token.element) {
    case Element::sz: return CharProperty::kSize;
    case Element::b: return CharProperty::kBold;
    case Element::i: return CharProperty::kItalic;
    case Element::u: return CharProperty::kUnderline;
    case Element::strike:
    case Element::dstrike: return CharProperty::kStrikeOut;
    case Element::position: return CharProperty::kBaselineOffset;
    case Element::vertAlign: return {CharProperty::kBaselineOffset, CharProperty::kSize};  // smaller in the host
    case Element::color: return CharProperty::kTextColor;
    case Element::highlight:
    case Element::shd: return CharProperty::kBackground;
    default: return {};
  }
}

}  // namespace

void CFImport::BeginPropRecording(Handler end) {
  // All recordings share this one list, so the end handler must copy it out before the next group
  // begins.
  recorder_.Clear();
  switch (dispatch_.WordElement()) {
    case Element::pPr: return PushHandlers(&CFImport::RecordPPrElement, end);
    case Element::rPr: return PushHandlers(&CFImport::RecordRPrElement, end);
    case Element::tblPr: return PushHandlers(&CFImport::RecordTblPrElement, end);
    case Element::trPr: return PushHandlers(&CFImport::RecordTrPrElement, end);
    case Element::tcPr: return PushHandlers(&CFImport::RecordTcPrElement, end);
    // Pushes nothing, so `end` is not registered for any other element.
    default: return;
  }
}

void CFImport::RecordPPrElement() {
  switch (dispatch_.WordElement()) {
    case Element::bidi:
    case Element::contextualSpacing:
    case Element::keepLines:
    case Element::keepNext:
    case Element::pageBreakBefore:
    case Element::widowControl: return RecordSwitch(dispatch_, recorder_);
    case Element::jc: return RecordKeyword<Jc>(dispatch_, recorder_, dispatch_.ReadVal());
    // Groups leave no token of their own; their children are recorded one by one by the handler
    // pushed here.
    case Element::numPr: return PushHandler(&CFImport::RecordNumPrChild);
    // Goes through the recording variant of the parser, which handles the sign of a hanging
    // indent.
    case Element::ind: return RecordWithAttributes(dispatch_, recorder_, ParseRecordedIndent);
    case Element::spacing: return RecordWithAttributes(dispatch_, recorder_, ParseRecordedSpacing);
    case Element::pBdr: return PushHandler(&CFImport::RecordBorderSide);
    case Element::shd: return RecordWithAttributes(dispatch_, recorder_, ParseShadingAttribute);
    case Element::tabs: return PushHandler(&CFImport::RecordTab);
    default: return;
  }
}

void CFImport::RecordRPrElement() {
  // The recorder may already hold tokens of earlier elements, and only those added from here on
  // are looked at below.
  const size_t known = recorder_.tokens().size();
  RecordRunProp(dispatch_, recorder_, fonts_);
  // List levels are recorded through this handler too, but only while the styles are read is there
  // a current style to note the properties in.
  if (phase_ != Phase::kStyles) return;
  // The span is taken anew after recording, as adding tokens may have moved the list. It is empty
  // if the element left nothing.
  for (const PropToken& token : recorder_.tokens().subspan(known)) {
    styles_.current().char_properties.Set(CharPropertyOf(token));
  }
}

void CFImport::RecordTblPrElement() {
  switch (dispatch_.WordElement()) {
    case Element::bidiVisual: return RecordSwitch(dispatch_, recorder_);
    case Element::jc: return RecordKeyword<Jc>(dispatch_, recorder_, dispatch_.ReadWordVal());
    case Element::shd: return RecordWithAttributes(dispatch_, recorder_, ParseShadingAttribute);
    case Element::tblBorders: return PushHandler(&CFImport::RecordBorderSide);
    case Element::tblCellMar: return PushHandler(&CFImport::RecordCellMarginSide);
    case Element::tblInd:
    // A width is recorded even without attributes, so it replaces an inherited one with the
    // defaults.
    case Element::tblW: return RecordMeasure(dispatch_, recorder_, ParseWidthAttribute);
    case Element::tblLayout:
      return RecordKeyword<TblLayoutType>(dispatch_, recorder_, dispatch_.ReadWordAttribute(Attribute::type));
    case Element::tblLook:
      // The flags of the look are packed into the single value of the property.
      return RecordValue(dispatch_, recorder_, static_cast<int32_t>(ReadTblLook(dispatch_).bits()));
    case Element::tblStyleColBandSize:
    // A band size of 0 or less is left out, so the inherited size stays.
    case Element::tblStyleRowBandSize: return RecordValue(dispatch_, recorder_, IfPositive(dispatch_.ReadValNumber()));
    default: return;
  }
}

void CFImport::RecordTrPrElement() {
  switch (dispatch_.WordElement()) {
    case Element::cantSplit:
    case Element::tblHeader: return RecordSwitch(dispatch_, recorder_);
    case Element::gridAfter:
    case Element::gridBefore: return RecordValue(dispatch_, recorder_, dispatch_.ReadValNumber());
    case Element::jc: return RecordKeyword<Jc>(dispatch_, recorder_, dispatch_.ReadVal());
    case Element::trHeight: return RecordMeasure(dispatch_, recorder_, ParseHeightAttribute);
    case Element::wAfter:
    case Element::wBefore: return RecordMeasure(dispatch_, recorder_, ParseWidthAttribute);
    default: return;
  }
}

void CFImport::RecordTcPrElement() {
  switch (dispatch_.WordElement()) {
    case Element::gridSpan: return RecordValue(dispatch_, recorder_, dispatch_.ReadValNumber());
    case Element::hMerge:
    case Element::vMerge: return RecordKeyword<Merge>(dispatch_, recorder_, dispatch_.ReadVal());
    case Element::shd: return RecordWithAttributes(dispatch_, recorder_, ParseShadingAttribute);
    case Element::tcBorders: return PushHandler(&CFImport::RecordBorderSide);
    case Element::tcMar: return PushHandler(&CFImport::RecordCellMarginSide);
    case Element::tcW: return RecordMeasure(dispatch_, recorder_, ParseWidthAttribute);
    case Element::vAlign: return RecordKeyword<VerticalJc>(dispatch_, recorder_, dispatch_.ReadVal());
    default: return;
  }
}

void CFImport::RecordNumPrChild() {
  const Element element = dispatch_.WordElement();
  if (element == Element::ilvl || element == Element::numId) {
    // Recorded under their own elements and not as children of w:numPr, which is how
    // ReplayParaProps looks for them. A style can therefore change the level and keep the list of
    // its base.
    RecordValue(dispatch_, recorder_, dispatch_.ReadValNumber());
  }
}

void CFImport::RecordBorderSide() {
  if (!BorderSideOf(dispatch_.WordElement())) return;
  // The enclosing element tells borders of paragraphs, tables and cells apart, which lets one
  // handler serve all three. The property stays even without attributes, and the replay then gives
  // that side the default border line.
  recorder_.RecordChild(dispatch_.EnclosingElement(), dispatch_.WordElement());
  RecordAttributes(dispatch_, recorder_, ParseBorderAttribute);
}

void CFImport::RecordCellMarginSide() {
  // Other children are skipped before anything is recorded, so no attributes can attach to the
  // wrong property.
  if (!CurrentMarginSide(dispatch_)) return;
  recorder_.RecordChild(dispatch_.EnclosingElement(), dispatch_.WordElement());
  RecordAttributes(dispatch_, recorder_, ParseWidthAttribute);
}

void CFImport::RecordTab() {
  // A "clear" is recorded like any other stop, since the replay needs it to remove an inherited
  // one. Stops that cannot be used are sorted out later, by AddTabStop or Compact.
  if (dispatch_.WordElement() == Element::tab) RecordTabStop(recorder_, ReadTabStop(dispatch_));
}

}  // namespace vzdocx::reader

// The content of a story in the main pass, from blocks down to runs.
#include <optional>
#include <string>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"
#include "reader/story/content_grammar.h"

namespace vzdocx::reader {
namespace {

// A left or unknown alignment gets no tab stop in OnPtabElement, only the tab character.
VZDOCX_KEYWORDS(PTabAlignment, 3, center, left, right);
VZDOCX_KEYWORDS(PTabBase, 2, indent, margin);

}  // namespace

// A wrapper pushes this same handler again, so wrappers may nest to any depth and what they hold
// is treated as if it stood directly here: a w:p inside a w:customXml starts a paragraph just as a
// bare one does. The table, row and paragraph handlers work the same way, each with its own level.
void CFImport::OnBlockContentElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kBlock, element)) return PushHandler(&CFImport::OnBlockContentElement);
  switch (element) {
    case Element::p:
      // When this returns true the paragraph has been taken as a framed one, and neither
      // StartParagraph nor EndParagraph may run for it from here.
      if (BeginFramedParagraph()) return;
      StartParagraph();
      return PushHandlers(&CFImport::OnParagraphChild, &CFImport::EndParagraph);
    case Element::tbl:
      // A table that follows the last paragraph has no text, and there is no place left for it.
      if (!story_.closed && !BeginFramedTable()) {
        HoldFramesOverTable();
        BeginTbl();
      }
      return;
    // BeginSdt pushes the child handler even when the control cannot become a field, so the
    // content is read either way.
    case Element::sdt: return BeginSdt(FieldKind::kSdtBlock, &CFImport::OnSdtBlockElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnTableContentElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kTable, element)) return PushHandler(&CFImport::OnTableContentElement);
  switch (element) {
    case Element::tr: return BeginTr();
    case Element::sdt: return BeginSdt(FieldKind::kSdtRow, &CFImport::OnSdtRowElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnRowContentElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kRow, element)) return PushHandler(&CFImport::OnRowContentElement);
  switch (element) {
    case Element::tc: return BeginTc();
    case Element::sdt: return BeginSdt(FieldKind::kSdtCell, &CFImport::OnSdtCellElement);
    default: return OnMarkerElement();
  }
}

// Links and simple fields have the role kLink, not kWrapper, so they pass the test below and reach
// their own cases, which open a field first.
void CFImport::OnParagraphContentElement() {
  const Element element = dispatch_.WordElement();
  if (IsContentWrapper(ContentLevel::kParagraph, element)) return PushHandler(&CFImport::OnParagraphContentElement);
  switch (element) {
    case Element::r:
      // Each run starts again from the saved format, so that nothing the run before it set in its
      // w:rPr carries over.
      formats_.run = formats_.saved_run;
      paragraph_.has_run = true;
      return PushHandler(&CFImport::OnRunElement);
    case Element::fldSimple: return OnFldSimple();
    case Element::hyperlink: return OnHyperlink();
    case Element::sdt: return BeginSdt(FieldKind::kSdtRun, &CFImport::OnSdtRunElement);
    default: return OnMarkerElement();
  }
}

// An element that is no marker gets no handler here, which skips it with all it holds.
void CFImport::OnMarkerElement() {
  if (dispatch_.WordElement() == Element::bookmarkStart) BeginBookmark();
  if (dispatch_.WordElement() == Element::bookmarkEnd) EndBookmark();
}

void CFImport::OnRunElement() {
  switch (dispatch_.WordElement()) {
    case Element::rPr: return PushHandlers(&CFImport::OnRunPropsElement, &CFImport::EndRunProps);
    case Element::t:
      // The result of a field in another's instruction is gathered, not shown. With an IF field at
      // index 0 and a PAGE field in its instruction at index 1, the text "3" of the PAGE result
      // goes to the instruction of field 0.
      if (fields_.IsResultInInstruction()) return BeginTextCollection();
      if (!StartOutput()) return;
      SetEndHandler(&CFImport::EndText);
      return dispatch_.SetTextHandler(&CFImport::OnRunText);
    case Element::tab: return EmitChar(kTab);
    case Element::cr: return EmitChar(kLineBreak);
    case Element::softHyphen: return EmitChar(kSoftHyphen);
    case Element::noBreakHyphen: return EmitChar(kNonBreakingHyphen);
    case Element::br: return OnBreakElement();
    case Element::ptab: return OnPtabElement();
    case Element::sym: return OnSymElement();
    case Element::ruby: return BeginRuby();
    // Not guarded by StartOutput: begin, separate and end must be followed in hidden content too,
    // or the field stack would lose its balance.
    case Element::fldChar: return OnFldChar();
    case Element::instrText: return BeginTextCollection();
    case Element::drawing:
      if (StartOutput()) BeginDrawing();
      return;
    case Element::object:
      if (StartOutput()) BeginObject();
      return;
    case Element::pict:
      if (!dispatch_.IsStrict() && StartOutput()) BeginPict();
      return;
    default: return;
  }
}

// A run without text may still be committed, as the marker of a field or as the mark of a picture.
void CFImport::EndRunProps() { SelectFontSlot(kParagraphMark); }

// The host can set no text above other text, so of a ruby only its base is kept, not its reading. The base holds runs
// of its own, after which the run around it goes on.
void CFImport::BeginRuby() {
  // The runs of the base each overwrite formats_.run, so it is kept here and EndRuby puts it back.
  // Without that, text after the ruby in a bold run would lose its bold.
  formats_.outer_run = formats_.run;
  PushHandlers(&CFImport::OnRubyElement, &CFImport::EndRuby);
}

void CFImport::OnRubyElement() {
  // Only w:rubyBase is a wrapper at this level, so the reading is dropped here.
  if (IsContentWrapper(ContentLevel::kRuby, dispatch_.WordElement())) PushHandler(&CFImport::OnParagraphContentElement);
}

void CFImport::EndRuby() { formats_.run = formats_.outer_run; }

void CFImport::OnBreakElement() {
  const std::optional<std::u16string_view> type = dispatch_.ReadWordAttribute(Attribute::type);
  // A break without a type is a line break, while one of an unknown type gives nothing.
  switch (type ? KeywordOrUnknown<BrType>(*type) : BrType::textWrapping) {
    case BrType::column: return EmitChar(kColumnBreak);
    case BrType::page: return EmitChar(kPageBreak);
    case BrType::textWrapping: return EmitChar(kLineBreak);
    default: return;
  }
}

void CFImport::OnPtabElement() {
  auto alignment = PTabAlignment::kUnknown;
  auto base = PTabBase::kUnknown;
  // Attributes come in any order, so both are gathered before anything is emitted.
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::alignment) alignment = KeywordOrUnknown<PTabAlignment>(attribute->value);
    if (attribute->WordName() == Attribute::relativeTo) base = KeywordOrUnknown<PTabBase>(attribute->value);
  }
  // Checked before both steps, so that no tab stop is added for a tab that is not output.
  if (!StartOutput()) return;
  EmitChar(kTab);
  if (alignment == PTabAlignment::center) AddPositionalTabStop(TabJc::center, base == PTabBase::indent);
  if (alignment == PTabAlignment::right) AddPositionalTabStop(TabJc::right, base == PTabBase::indent);
}

void CFImport::OnSymElement() {
  constexpr size_t kCodeDigits = 4;
  uint32_t code = 0;
  std::u16string font;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    // Four hex digits give at most 0xFFFF, so the cast to char16_t below loses nothing. A code
    // that does not parse becomes 0, and the symbol is then left out.
    if (attribute->WordName() == Attribute::char_) code = ParseHexDigits(attribute->value, kCodeDigits).value_or(0);
    if (attribute->WordName() == Attribute::font) font = attribute->value;
  }
  // The element names no size of its own, unlike a SYMBOL field, which passes the one from its
  // instruction.
  if (code != 0 && !font.empty()) EmitSymbol(static_cast<char16_t>(code), fonts_.FindOrAddSymbolFont(font), 0);
}

}  // namespace vzdocx::reader

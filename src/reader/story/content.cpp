// The content of a story in the main pass, from blocks down to runs.
//
// Whatever is not named here is skipped with all it holds: deleted and moved-away text, notes, comments, math and
// w:altChunk.
#include <optional>
#include <string>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

VZDOCX_KEYWORDS(PTabAlignment, 3, center, left, right);
VZDOCX_KEYWORDS(PTabBase, 2, indent, margin);

}  // namespace

void CFImport::OnBlockContentElement() {
  switch (dispatch_.WordElement()) {
    case Element::p:
      if (BeginFramedParagraph()) return;
      StartParagraph();
      return PushHandlers(&CFImport::OnParagraphChild, &CFImport::EndParagraph);
    case Element::tbl:
      // One that follows the last paragraph has no text, and there is no place left for it.
      if (!story_.closed && !BeginFramedTable()) {
        HoldFramesOverTable();
        BeginTbl();
      }
      return;
    case Element::sdt: return BeginSdt(FieldKind::kSdtBlock, &CFImport::OnSdtBlockElement);
    case Element::customXml: return PushHandler(&CFImport::OnBlockContentElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnTableContentElement() {
  switch (dispatch_.WordElement()) {
    case Element::tr: return BeginTr();
    case Element::sdt: return BeginSdt(FieldKind::kSdtRow, &CFImport::OnSdtRowElement);
    case Element::customXml: return PushHandler(&CFImport::OnTableContentElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnRowContentElement() {
  switch (dispatch_.WordElement()) {
    case Element::tc: return BeginTc();
    case Element::sdt: return BeginSdt(FieldKind::kSdtCell, &CFImport::OnSdtCellElement);
    case Element::customXml: return PushHandler(&CFImport::OnRowContentElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnParagraphContentElement() {
  switch (dispatch_.WordElement()) {
    case Element::r:
      formats_.run = formats_.saved_run;
      paragraph_.has_run = true;
      return PushHandler(&CFImport::OnRunElement);
    case Element::fldSimple: return OnFldSimple();
    case Element::hyperlink: return OnHyperlink();
    case Element::sdt: return BeginSdt(FieldKind::kSdtRun, &CFImport::OnSdtRunElement);
    // What a tracked change inserts, or moves here, is the document's text as it now reads.
    case Element::ins:
    case Element::moveTo:
    case Element::customXml:
    case Element::smartTag:
    // A bidi embedding or override orders the text it holds; only a run's own w:rtl or w:cs makes the run use its
    // complex-script properties.
    case Element::dir:
    case Element::bdo: return PushHandler(&CFImport::OnParagraphContentElement);
    default: return OnMarkerElement();
  }
}

void CFImport::OnMarkerElement() {
  if (dispatch_.WordElement() == Element::bookmarkStart) BeginBookmark();
  if (dispatch_.WordElement() == Element::bookmarkEnd) EndBookmark();
}

void CFImport::OnRunElement() {
  switch (dispatch_.WordElement()) {
    case Element::rPr: return PushHandlers(&CFImport::OnRunPropsElement, &CFImport::EndRunProps);
    case Element::t:
      if (fields_.IsResultInInstruction()) return BeginTextCollection();
      if (!IsOutputEnabled()) return;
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
    case Element::fldChar: return OnFldChar();
    case Element::instrText: return BeginTextCollection();
    case Element::drawing:
      if (IsOutputEnabled()) BeginDrawing();
      return;
    case Element::object:
      if (IsOutputEnabled()) BeginObject();
      return;
    case Element::pict:
      if (!dispatch_.IsStrict() && IsOutputEnabled()) BeginPict();
      return;
    default: return;
  }
}

// A run without text may still be committed, as the marker of a field or as the mark of a picture.
void CFImport::EndRunProps() { GetFontSlot(kParagraphMark); }

// The host can set no text above other text, so of a ruby only its base is kept, not its reading. The base holds runs
// of its own, after which the run around it goes on.
void CFImport::BeginRuby() {
  formats_.outer_run = formats_.run;
  PushHandlers(&CFImport::OnRubyElement, &CFImport::EndRuby);
}

void CFImport::OnRubyElement() {
  if (dispatch_.WordElement() == Element::rubyBase) PushHandler(&CFImport::OnParagraphContentElement);
}

void CFImport::EndRuby() { formats_.run = formats_.outer_run; }

void CFImport::OnBreakElement() {
  const std::optional<std::u16string_view> type = dispatch_.ReadWordAttribute(Attribute::type);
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
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::alignment) alignment = KeywordOrUnknown<PTabAlignment>(attribute->value);
    if (attribute->WordName() == Attribute::relativeTo) base = KeywordOrUnknown<PTabBase>(attribute->value);
  }
  if (!IsOutputEnabled()) return;
  EmitChar(kTab);
  if (alignment == PTabAlignment::center) AddPositionalTabStop(TabJc::center, base == PTabBase::indent);
  if (alignment == PTabAlignment::right) AddPositionalTabStop(TabJc::right, base == PTabBase::indent);
}

void CFImport::OnSymElement() {
  constexpr size_t kCodeDigits = 4;
  uint32_t code = 0;
  std::u16string font;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::char_) code = ParseHexDigits(attribute->value, kCodeDigits).value_or(0);
    if (attribute->WordName() == Attribute::font) font = attribute->value;
  }
  if (code != 0 && !font.empty()) EmitSymbol(static_cast<char16_t>(code), fonts_.FindOrAddSymbolFont(font), 0);
}

}  // namespace vzdocx::reader

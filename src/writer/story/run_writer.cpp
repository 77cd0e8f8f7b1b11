// Turns the characters of a paragraph into runs, breaks and objects. Every character of a document passes through here.
#include <algorithm>

#include "core/characters.h"
#include "core/strings.h"
#include "hostdoc/windows_1252.h"
#include "writer/cf_export.h"
#include "writer/formats/style_list.h"

namespace vzdocx::writer {
namespace {

bool IsPlainText(char16_t c) { return c >= u' ' ? !IsSurrogate(c) && c != kNonBreakingHyphen : c == kTab; }

// The host holds a glyph of a symbol font as the Western character of its byte; Word names it by the private
// character of that byte, which shows the glyph even where the font is missing.
std::optional<char16_t> SymbolCode(char16_t c) {
  constexpr char16_t kPrivateSymbols = 0xF000;
  const std::optional<uint8_t> byte = UnicodeToWindows1252(c);
  if (!byte || *byte < u' ') return std::nullopt;
  return static_cast<char16_t>(kPrivateSymbols + *byte);
}

}  // namespace

// Writes what stands before the paragraph's last character.
void CFExport::WriteParagraphText() {
  const std::u16string_view text = at_.block->text;
  while (at_.position < at_.paragraph_last) {
    ChangeRuns();
    const uint32_t end = std::min(runs_.boundary(), at_.paragraph_last);
    const std::u16string_view rest = text.substr(at_.position - 1, end - at_.position);
    if (field_.hides_text) {
      for (auto count = std::ranges::count(rest, kObjectMark); count > 0; --count) NextObjectIndex();
      at_.position = end;
      continue;
    }
    const auto plain = static_cast<uint32_t>(std::ranges::find_if_not(rest, IsPlainText) - rest.begin());
    AppendText(rest.substr(0, plain));
    at_.position += plain;
    if (plain < rest.size()) {
      ++at_.position;
      WriteSpecialCharacter(rest[plain]);
    }
  }
  if (!at_.cut_at_table) ChangeRuns();  // the paragraph mark may have a run of its own
}

// Enters every run that begins at the position. An empty run still begins its field or bookmark.
void CFExport::ChangeRuns() {
  while (at_.position == runs_.boundary()) {
    FlushRun();
    if (runs_.ReadCharacterRun()) {
      ChangeField(runs_.run().property_id);
    } else if (!paragraph_.ends_block || !at_.MatchesFirstRunId(field_.id)) {
      ChangeField(0);
    }
    OpenRunSdt();
  }
}

void CFExport::ChangeField(uint16_t id) {
  if (id == field_.id) return;
  WriteFieldEnd(*paragraph_.run_parent);
  // A control of runs that holds another goes on after it.
  while (sdt_.IsOpen(FieldKind::kSdtRun) && sdt_.end() < at_.position) paragraph_.run_parent = &sdt_.ResetSdt();
  if (id != 0) WriteFieldStart(*paragraph_.run_parent, runs_.run());
}

void CFExport::OpenRunSdt() {
  if (!sdt_.StartsAt(FieldKind::kSdtRun, at_.position)) return;
  XmlNode& parent = sdt_.IsOpen(FieldKind::kSdtRun) ? sdt_.content() : *paragraph_.element;
  paragraph_.run_parent = &sdt_.OpenSdtContent(parent);
  paragraph_.is_empty = false;
}

void CFExport::CloseRunSdts() {
  while (sdt_.IsOpen(FieldKind::kSdtRun)) paragraph_.run_parent = &sdt_.ResetSdt();
}

void CFExport::AppendText(std::u16string_view text) {
  if (text.empty()) return;
  paragraph_.is_empty = false;
  const FontEntry& font = runs_.font();
  if (font.charset != Charset::kSymbol) {
    run_text_ += text;
    return;
  }
  const std::u16string face = font.face().empty() ? FaceOf(font) : std::u16string(font.face());
  for (const char16_t c : text) {
    const std::optional<char16_t> code = SymbolCode(c);
    if (!code) {
      run_text_ += c;
      continue;
    }
    RunForMark().AddElement(Element::sym).SetAttr(Attribute::font, face).SetAttr(Attribute::char_, FormatHex(*code, 4));
  }
}

// The position is behind the character. What XML cannot hold and Word has no element for is dropped.
void CFExport::WriteSpecialCharacter(char16_t c) {
  switch (c) {
    case kObjectMark: return WriteInlineObject();
    case kLineBreak:
      if (at_.position != at_.swallowed_break) WriteBreak(BrType::textWrapping);
      return;
    case kPageBreak: return WriteBreak(BrType::page);
    case kColumnBreak: return WriteBreak(BrType::column);
    case kSoftHyphen:
    case kShownSoftHyphen: RunForMark().AddElement(Element::softHyphen); return;
    case kNonBreakingHyphen: RunForMark().AddElement(Element::noBreakHyphen); return;
    default:
      if (IsHighSurrogate(c)) WriteSurrogatePair(c);
  }
}

void CFExport::WriteSurrogatePair(char16_t high) {
  const char16_t pair[] = {high, at_.block->text[at_.position - 1]};
  if (at_.position == at_.paragraph_last || !IsLowSurrogate(pair[1])) return;
  AppendText({pair, std::size(pair)});
  // A pair that is split between two runs stays whole with the first, and the second begins after it.
  if (at_.position == runs_.boundary()) ChangeRuns();
  ++at_.position;
}

void CFExport::WriteInlineObject() {
  FlushRun();
  const XmlNode* last = paragraph_.element->last_child();
  WriteNextObject(*paragraph_.run_parent);
  if (paragraph_.element->last_child() != last) paragraph_.is_empty = false;
}

void CFExport::WriteBreak(BrType type) {
  RunForMark().AddElement(Element::br).SetAttr(Attribute::type, KeywordText(type));
}

// A break or a soft hyphen joins the run of the text before it.
XmlNode& CFExport::RunForMark() {
  paragraph_.is_empty = false;
  XmlNode* run = FlushRun();
  return run != nullptr ? *run : OpenRun(*paragraph_.run_parent);
}

XmlNode* CFExport::FlushRun() {
  if (run_text_.empty()) return nullptr;
  XmlNode& run = OpenRun(*paragraph_.run_parent);
  run.AddElement(Element::t).SetAttr(Namespace::kXml, Attribute::space, u"preserve").SetText(run_text_);
  run_text_.clear();
  return &run;
}

XmlNode& CFExport::OpenRun(XmlNode& parent) {
  XmlNode& run = parent.AddElement(Element::r);
  AddRunProps(run);
  return run;
}

void CFExport::AddRunProps(XmlNode& parent) {
  XmlNode& properties = parent.AddElement(Element::rPr);
  WriteRunProps(properties, runs_.font(), runs_.run(), *paragraph_.style);
  properties.DiscardIfEmpty();
}

}  // namespace vzdocx::writer

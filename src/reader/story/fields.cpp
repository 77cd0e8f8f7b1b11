// Simple and complex fields. Each becomes a field of the host, a link, a page marker, a symbol, or just its result.
#include <string>
#include <utility>

#include "core/strings.h"
#include "hostdoc/field_data.h"
#include "reader/cf_import.h"
#include "reader/story/symbol_field.h"

namespace vzdocx::reader {
namespace {

struct Instruction {
  FieldKind kind = FieldKind::kUnknown;
  std::u16string_view arguments;
};

Instruction SplitInstruction(std::u16string_view text) {
  text = TrimSpaces(text);
  if (text.starts_with(u'\\')) text.remove_prefix(1);
  if (text.starts_with(u'=')) return {FieldKind::kFormula, TrimSpaces(text.substr(1))};

  std::u16string keyword(text.substr(0, text.find_first_of(u" \\\"")));
  if (keyword.empty()) return {};
  ToUpperAscii(keyword);
  const FieldKind kind = FieldKindFromName(keyword);
  // An instruction that begins with no keyword (a bookmark's name, or a word of another language) keeps all of its
  // words, so that it can go back as it was written.
  if (kind == FieldKind::kUnknown) return {kind, text};
  return {kind, TrimSpaces(text.substr(keyword.size()))};
}

}  // namespace

void CFImport::OpenProperty(PropertyKind kind, std::u16string data, uint32_t value) {
  InterruptControl();
  collector_.AddExtProperty({marker_.Open(kind), kind, value, std::move(data)});
}

void CFImport::OpenTextProperty(PropertyKind kind, std::u16string_view text) {
  InterruptControl();
  collector_.AddExtProperty(ExtProperty::WithText(marker_.Open(kind), kind, text));
}

bool CFImport::IsFieldKindImported(FieldKind kind) const {
  return host_.fields.IsFieldKindImported(kind, story_.takes_page_markers());
}

FieldRecord& CFImport::BeginField(FieldState state) {
  return fields_.BeginField(state, collector_.length(), host_.options.Has(HostOption::kFields) && IsMarkerFree());
}

void CFImport::OnFldSimple() {
  FieldRecord& field = BeginField(FieldState::kResult);
  if (!field.result_hidden) {
    field.is_simple = true;
    field.instruction = dispatch_.ReadWordAttribute(Attribute::instr).value_or(u"");
    ProcessFieldInstruction(field);
  }
  // A page marker takes the format of the result that it stands for, so that result is read, and not shown; nor is
  // the result of a field in an instruction, which takes it.
  const bool reads_result = !field.result_hidden || field.page_marker_unformatted || field.result_in_instruction;
  PushHandlers(reads_result ? &CFImport::OnParagraphContentElement : nullptr, &CFImport::EndField);
}

void CFImport::OnFldChar() {
  const auto type = KeywordOrUnknown<FldCharType>(dispatch_.ReadWordAttribute(Attribute::fldCharType).value_or(u""));
  if (type == FldCharType::begin) {
    FieldRecord& field = BeginField(FieldState::kInstruction);
    field.instruction_pending = !field.result_hidden;
    return PushHandler(&CFImport::OnFldCharElement);
  }

  FieldRecord* field = fields_.current();
  if (field == nullptr) return;
  if (type == FldCharType::separate && field->state == FieldState::kInstruction) {
    field->state = FieldState::kResult;
    field->result_start = collector_.length();
    if (field->instruction_pending) ProcessFieldInstruction(*field);
  } else if (type == FldCharType::end && !field->is_simple) {
    field->state = FieldState::kEnded;
    if (field->instruction_pending) ProcessFieldInstruction(*field);
    EndField();
  }
}

// Outside an instruction, Word shows w:instrText like any other text. Word writes the result of a field in an
// instruction as w:instrText too, and that result is evaluated as part of the instruction.
void CFImport::BeginTextCollection() {
  const FieldRecord* field = fields_.current();
  SetEndHandler(&CFImport::EndText);
  if (fields_.GatheringInstruction() != nullptr) {
    dispatch_.SetTextHandler(&CFImport::AppendInstrText);
  } else if (field == nullptr || !field->result_hidden) {
    dispatch_.SetTextHandler(&CFImport::OnRunText);
  }
}

void CFImport::ProcessFieldInstruction(FieldRecord& field) {
  const Instruction instruction = SplitInstruction(field.instruction);
  field.instruction_pending = false;
  field.kind = instruction.kind;
  field.result_hidden = field.kind == FieldKind::kSet || field.kind == FieldKind::kAsk;
  // Word reads an instruction without keyword as a reference, so it goes to a host that takes references.
  const bool unnamed = field.kind == FieldKind::kUnknown && !instruction.arguments.empty();
  const FieldKind imported_as = unnamed ? FieldKind::kRef : field.kind;
  field.for_host = field.for_host && IsMarkerFree() && IsFieldKindImported(imported_as);
  if (field.for_host) {
    OpenHostField(field, instruction.arguments);
  } else {
    ReplaceField(field, instruction.arguments);
  }
}

void CFImport::OpenHostField(FieldRecord& field, std::u16string_view arguments) {
  field.owns_marker = true;
  // The host has no kind for an instruction without keyword, but keeps its text as it stands.
  if (field.kind == FieldKind::kUnknown) return OpenTextProperty(PropertyKind::kInstruction, arguments);
  if (!IsFormField(field.kind)) return OpenProperty(PropertyKind::kField, BuildFieldData(field.kind, arguments));

  // Word wraps a form field in a bookmark of its name, which the host would hold twice.
  const FormFieldRecord& form = field.FormData();
  collector_.TakeBookmarkByName(form.name);
  OpenProperty(PropertyKind::kField, BuildFormFieldData(field.kind, form));
}

// What stands for a field that the host does not get as one. The result of any other kind is plain text.
void CFImport::ReplaceField(FieldRecord& field, std::u16string_view arguments) {
  switch (field.kind) {
    case FieldKind::kPage:
    case FieldKind::kNumPages:
      field.result_hidden = AddPageMarker(field.kind, arguments);
      field.page_marker_unformatted = field.result_hidden;
      return;
    case FieldKind::kHyperlink:
      field.owns_marker = field.state == FieldState::kResult && StartHyperlinkField(arguments);
      return;
    case FieldKind::kSymbol:
      // The result is the character again, as the field last showed it.
      if (collector_.length() == field.result_start) field.result_hidden = InsertSymbolField(arguments);
      return;
    default: return;
  }
}

bool CFImport::InsertSymbolField(std::u16string_view arguments) {
  const std::optional<SymbolInstruction> symbol = ParseSymbolInstruction(arguments);
  if (!symbol) return false;
  const auto font = symbol->font.empty() ? std::nullopt : std::optional(fonts_.FindOrAddSymbolFont(symbol->font));
  EmitSymbol(symbol->code, font, symbol->size);
  return true;
}

void CFImport::EndField() {
  FieldRecord* field = fields_.current();
  if (field == nullptr) return;
  if (field->owns_marker) CloseFieldProperty(*field);
  fields_.EndField();
}

// Ends the text that carries the field's property; what follows of its result is plain text.
void CFImport::CloseFieldProperty(FieldRecord& field) {
  field.owns_marker = false;
  if (field.kind == FieldKind::kHyperlink || IsFormField(field.kind)) {
    CommitRun();
    if (collector_.length() == field.result_start) MarkEmptyResult();
  } else {
    // An empty result still needs a run to carry the field; a run added behind a result would take the position
    // from a bookmark that follows.
    CommitRun(collector_.length() == field.result_start);
  }
  CloseProperty();
  PlaceDeferredBookmarks();
}

// Sees to it that a run carries the open property. An empty run that marks nothing takes it; where the last one marks
// something else, the property gets an empty run of its own beside it, or with `yields` none at all.
void CFImport::MarkEmptyResult(bool yields) {
  const CharRun* last = collector_.last_run();
  if (last != nullptr && last->attributes.property.id == marker_.mark().id) return;
  if (last != nullptr && last->length == 0) {
    if (last->attributes.property.id == 0) return collector_.MarkLastRun(marker_.mark());
    if (yields) return;
  }
  CommitRun(true);
}

}  // namespace vzdocx::reader

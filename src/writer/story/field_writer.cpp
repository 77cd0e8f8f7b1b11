// The start and the end of fields, links and bookmarks.
#include "core/vocabulary/keywords.h"
#include "hostdoc/field_data.h"
#include "writer/cf_export.h"
#include "writer/story/field_instructions.h"
#include "writer/story/form_field_data.h"

namespace vzdocx::writer {
namespace {

XmlNode& AddFieldChar(XmlNode& run, FldCharType type) {
  return run.AddElement(Element::fldChar).SetAttr(Attribute::fldCharType, KeywordText(type));
}

bool IsDrawnByWord(FieldKind kind) { return kind == FieldKind::kFormCheckBox || kind == FieldKind::kFormDropDown; }

bool HasResult(FieldKind kind) {
  return kind != FieldKind::kXe && kind != FieldKind::kTc && kind != FieldKind::kPrivate && !IsDrawnByWord(kind);
}

}  // namespace

// Without a usable record the field's characters come out as plain text.
void CFExport::WriteFieldStart(XmlNode& parent, const HostCharRun& run) {
  field_.id = run.property_id;
  const TextProperty* record = field_records_.Find(run.property_id, run.property_kind);
  if (record == nullptr) return;
  if (record->kind == PropertyKind::kBookmark) return WriteBookmarkStart(parent, *record);
  const std::u16string instruction = FieldInstruction(*record, document_.links);
  if (instruction.empty()) return;

  const FieldKind kind = record->kind == PropertyKind::kField ? FieldKindOfData(record->data) : FieldKind::kUnknown;
  XmlNode& begin = AddFieldChar(OpenRun(parent), FldCharType::begin);
  if (IsFormField(kind)) WriteFormFieldData(begin, kind, record->data);
  // A field that shows nothing, such as a table of contents that was never built, is left for the reader to update.
  // A form field would lose what was typed into it, and a link or page number has nothing to build.
  const bool is_unbuilt = record->kind == PropertyKind::kField && !IsFormField(kind) && runs_.EndsEmptyRange();
  if (is_unbuilt && HasResult(kind)) begin.SetAttr(Attribute::dirty, u"true");
  WriteInstrText(parent, instruction);
  if (HasResult(kind)) AddFieldChar(OpenRun(parent), FldCharType::separate);
  field_.needs_end = true;
  field_.hides_text = IsDrawnByWord(kind);
}

void CFExport::WriteFieldEnd(XmlNode& parent) {
  if (field_.bookmark_id) parent.AddElement(Element::bookmarkEnd).SetAttr(Attribute::id, *field_.bookmark_id);
  if (field_.needs_end) AddFieldChar(OpenRun(parent), FldCharType::end);
  field_ = {};
}

// The id is taken at the start, because a text frame inside the bookmark may have bookmarks of its own.
void CFExport::WriteBookmarkStart(XmlNode& parent, const TextProperty& record) {
  const std::u16string_view name = record.text();
  if (name.size() + 1 != record.data.size()) return;
  field_.bookmark_id = document_.next_bookmark_id++;
  parent.AddElement(Element::bookmarkStart).SetAttr(Attribute::id, *field_.bookmark_id).SetAttr(Attribute::name, name);
}

void CFExport::WriteInstrText(XmlNode& parent, const std::u16string& instruction) {
  OpenRun(parent)
      .AddElement(Element::instrText)
      .SetAttr(Namespace::kXml, Attribute::space, u"preserve")
      .SetText(instruction);
}

}  // namespace vzdocx::writer

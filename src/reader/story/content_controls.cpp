// Content controls. The outermost one becomes a field of the host that holds its properties as XML.
#include "hostdoc/field_data.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// The bits of a run's lock mode.
constexpr uint8_t kControlLocked = 0x1;
constexpr uint8_t kContentLocked = 0x2;

}  // namespace

void CFImport::BeginSdt(FieldKind kind, Handler child) {
  PushHandlers(child, &CFImport::EndSdt);
  if (controls_.depth > 0) {
    ++controls_.depth;
  } else if (!marker_.active() && IsFieldKindImported(kind)) {
    StartCapture();
    controls_.depth = 1;
    controls_.kind = kind;
    controls_.lock_mode = 0;
  }
}

void CFImport::OnSdtElement(Handler content) {
  const Element element = dispatch_.WordElement();
  if (element == Element::sdtContent) PushHandler(content);
  if (element == Element::sdtPr && controls_.depth == 1) PushHandler(&CFImport::OnSdtPrElement);
}

void CFImport::OnSdtPrElement() {
  if (dispatch_.WordElement() != Element::lock) return;
  switch (KeywordOrUnknown<Lock>(dispatch_.ReadWordVal().value_or(u""))) {
    case Lock::sdtLocked: controls_.lock_mode = kControlLocked; return;
    case Lock::contentLocked: controls_.lock_mode = kContentLocked; return;
    case Lock::sdtContentLocked: controls_.lock_mode = kControlLocked | kContentLocked; return;
    default: return;
  }
}

// The capture has ended: `xml` is the w:sdt without its content.
void CFImport::BuildSdtField(std::u16string_view xml) {
  const std::u16string data = BuildContentControlData(controls_.kind, xml);
  const std::u16string& start = *controls_.data_starts.insert(data.substr(0, data.find(u'>'))).first;
  collector_.AddExtProperty({.id = marker_.Open(PropertyKind::kField, controls_.lock_mode),
                             .kind = PropertyKind::kField,
                             .data = data.substr(start.size()),
                             .shared_start = start});
}

void CFImport::EndSdt() {
  if (controls_.depth == 0 || --controls_.depth != 0) return;
  if (marker_.active()) MarkEmptyControl();
  marker_.Close();
}

// A control without content keeps its place as an empty run, unless the position has one that marks something else.
void CFImport::MarkEmptyControl() {
  CommitRun();
  const CharRun* last = collector_.last_run();
  if (last != nullptr && last->attributes.property.id == marker_.mark().id) return;
  if (last != nullptr && last->length == 0) {
    if (last->attributes.property.id == 0) collector_.MarkLastRun(marker_.mark());
    return;
  }
  CommitRun(true);
}

}  // namespace vzdocx::reader

// Content controls. Each becomes a field of the host that holds its properties as XML.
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
  ContentControlState::Taken& current = controls_.current;
  const bool in_content = current.depth == 1 && current.mark.id != 0 && marker_.mark() == current.mark;
  if ((current.depth > 0 && !in_content) || (current.depth == 0 && marker_.active()) || !IsFieldKindImported(kind)) {
    if (current.depth > 0) ++current.depth;
    return;
  }
  if (in_content) {
    if (!current.has_runs) MarkEmptyControl();  // the control around it begins no later than it does
    current.has_runs = true;
    controls_.outer.push_back(current);
  }
  StartCapture();
  current = {.depth = 1, .kind = kind, .lock_mode = 0, .mark = {}, .has_runs = false};
}

void CFImport::OnSdtElement(Handler content) {
  const Element element = dispatch_.WordElement();
  if (element == Element::sdtContent) PushHandler(content);
  if (element == Element::sdtPr && controls_.current.depth == 1) PushHandler(&CFImport::OnSdtPrElement);
}

void CFImport::OnSdtPrElement() {
  if (dispatch_.WordElement() != Element::lock) return;
  switch (KeywordOrUnknown<Lock>(dispatch_.ReadWordVal().value_or(u""))) {
    case Lock::sdtLocked: controls_.current.lock_mode = kControlLocked; return;
    case Lock::contentLocked: controls_.current.lock_mode = kContentLocked; return;
    case Lock::sdtContentLocked: controls_.current.lock_mode = kControlLocked | kContentLocked; return;
    default: return;
  }
}

// The capture has ended: `xml` is the w:sdt without its content.
void CFImport::BuildSdtField(std::u16string_view xml) {
  ContentControlState::Taken& current = controls_.current;
  const std::u16string data = BuildContentControlData(current.kind, xml);
  // The controls of a document mostly share their start, which declares its namespaces: the last one is tried first.
  const std::u16string* last = controls_.last_start;
  const bool as_last =
      last != nullptr && data.starts_with(*last) && data.size() > last->size() && data[last->size()] == u'>';
  const std::u16string& start = as_last ? *last : *controls_.data_starts.insert(data.substr(0, data.find(u'>'))).first;
  controls_.last_start = &start;
  collector_.AddExtProperty({.id = marker_.Open(PropertyKind::kField, current.lock_mode),
                             .kind = PropertyKind::kField,
                             .data = data.substr(start.size()),
                             .shared_start = start});
  current.mark = marker_.mark();
}

// The control around it, if any, takes the runs that follow.
void CFImport::EndSdt() {
  ContentControlState::Taken& current = controls_.current;
  if (current.depth == 0 || --current.depth != 0) return;
  bool holds_marker = marker_.mark() == current.mark;
  if (current.mark.id != 0 && !holds_marker) holds_marker = EndFieldWithControl();
  if (current.mark.id != 0 && holds_marker) MarkEmptyControl();
  if (controls_.outer.empty()) {
    current = {};
  } else {
    current = controls_.outer.back();
    controls_.outer.pop_back();
  }
  if (holds_marker) CloseProperty();
}

// A field that begins in the control and ends after it, as some producers end a table of contents, has its property
// end with the control, which then goes on after it: the host's runs carry one property each, and a control that went
// on no further would end before the field.
bool CFImport::EndFieldWithControl() {
  FieldRecord* field = fields_.MarkerOwner();
  if (field == nullptr) return false;
  CloseFieldProperty(*field);
  marker_.Reopen(controls_.current.mark);
  MarkEmptyResult();
  return true;
}

// A field, link or bookmark inside a control interrupts it, and the control goes on after it. The control begins with
// an empty run if it has none yet, as what interrupts it would otherwise stand before it.
void CFImport::InterruptControl() {
  if (!marker_.active() || !InsideControlOnly()) return;
  CommitRun();
  ContentControlState::Taken& current = controls_.current;
  if (!current.has_runs) MarkEmptyResult();
  current.has_runs = true;
  marker_.Close();
}

void CFImport::CloseProperty() {
  marker_.Close();
  const ContentControlState::Taken& current = controls_.current;
  if (current.depth > 0 && current.mark.id != 0) marker_.Reopen(current.mark);
}

// A control without content keeps its place as an empty run, unless the position has one that marks something else.
void CFImport::MarkEmptyControl() {
  CommitRun();
  MarkEmptyResult(/*yields=*/true);
}

}  // namespace vzdocx::reader

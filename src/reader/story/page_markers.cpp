// The empty runs in a header or footer at which the host shows the number of the page or the count of pages.
#include <optional>

#include "core/numeric.h"
#include "hostdoc/format_switch.h"
#include "hostdoc/number_styles.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

HostNumberStyle StyleOfField(std::u16string_view arguments, HostNumberStyle without_switch) {
  const FieldNumberFormat format = GetFieldNumberFormat(arguments, FieldNumberFormat::kNone);
  return format == FieldNumberFormat::kNone ? without_switch : PageNumberStyleFromFormat(format);
}

bool IsPageMarker(PropertyKind kind) { return kind == PropertyKind::kPageNumber || kind == PropertyKind::kPageCount; }

uint32_t MarkerValue(HostNumberStyle style, int32_t first_page_number) {
  return TextProperty::PageValue(style, Saturate<uint16_t>(first_page_number));
}

// Word places a page number with a frame. The host has none, so the paragraph takes the frame's alignment.
void AlignPageNumberByItsFrame(const ParaFormat& paragraph, HostParaFormat& format) {
  if (!paragraph.frame) return;
  if (const std::optional<HostAlignment> alignment = ParagraphAlignmentFor(AlignmentOf(paragraph.frame->alignment))) {
    format.set_alignment(*alignment);
  }
}

}  // namespace

// A page number is what the common page-number blocks put in a content control. It interrupts the control, which goes
// on after it. An empty run that marks nothing becomes the marker; beside one that marks something it has its own.
bool CFImport::AddPageMarker(FieldKind kind, std::u16string_view arguments) {
  if (!story_.takes_page_markers() || !IsMarkerFree()) return false;
  CommitRun();
  const CharRun* last = collector_.last_run();
  const bool takes_last_run = last != nullptr && last->length == 0 && last->attributes.property.id == 0;

  const std::optional<PropertyMark> control = SuspendControl();
  if (kind == FieldKind::kPage) {
    if (!collector_.HasOpenParagraphText()) AlignPageNumberByItsFrame(formats_.para, paragraph_.entry.format);
    const SectionProps& section = sections_.current();
    const HostNumberStyle style = StyleOfField(arguments, section.PageNumberStyle());
    OpenProperty(PropertyKind::kPageNumber, {}, MarkerValue(style, section.first_page_number));
  } else {
    OpenProperty(PropertyKind::kPageCount, {}, MarkerValue(StyleOfField(arguments, HostNumberStyle::kDecimal), 0));
  }
  if (takes_last_run) {
    collector_.MarkLastRun(marker_.mark());
  } else {
    CommitRun(true);
  }
  marker_.Close();
  if (control) marker_.Reopen(*control);
  return true;
}

// The marker was made in the format of a field character. Now that the result begins, it takes the format of that.
void CFImport::RefreshFieldMarker(FieldRecord& field) {
  field.page_marker_unformatted = false;
  const CharRun* last = collector_.last_run();
  if (!IsMarkerFree() || last == nullptr || !IsPageMarker(last->attributes.property.kind) ||
      collector_.HasUncommittedText()) {
    return;
  }
  const std::optional<PropertyMark> control = SuspendControl();
  marker_.Reopen(last->attributes.property);
  CommitRun(true);
  marker_.Close();
  collector_.JoinLastRuns();
  if (control) marker_.Reopen(*control);
}

bool CFImport::InsideControlOnly() const {
  return controls_.current.depth > 0 && marker_.mark() == controls_.current.mark;
}

std::optional<PropertyMark> CFImport::SuspendControl() {
  if (!marker_.active()) return std::nullopt;
  const PropertyMark control = marker_.mark();
  marker_.Close();
  return control;
}

}  // namespace vzdocx::reader

// Steps through the content controls of a story.
#include "writer/sdt/sdt_state.h"

#include <algorithm>

namespace vzdocx::writer {
namespace {

constexpr uint32_t kEndsInLaterBlock = UINT32_MAX;

// Only the outermost of the controls that reach the end of the block can go on, the others end inside it: one of
// paragraphs, or one of the last rows of a table whose element the next block's rows go on in.
bool CanGoOn(const SdtSpan& span, const fltexp::FE_TABLE& tables) {
  if (span.is_outermost_block()) return true;
  if (span.kind != FieldKind::kSdtRow || span.table_depth != 1 || tables.children.empty()) return false;
  const fltexp::FE_TABLE& table = *tables.children.back();
  return table.goes_on_below && span.end == table.last;
}

}  // namespace

bool SdtState::BeginBlock(const StoryPosition& at, const fltexp::FE_TABLE& tables) {
  const bool is_carried = open_.size() == 1 && current().end == kEndsInLaterBlock;
  spans_ = is_carried ? FindSdtSpans(*at.block, tables, current().field_id, current().kind)
                      : FindSdtSpans(*at.block, tables, 0, FieldKind::kUnknown);
  next_ = 0;
  const auto last = std::ranges::find_if(spans_, &SdtSpan::reaches_block_end);
  if (last != spans_.end() && CanGoOn(*last, tables) && at.MatchesFirstRunId(last->field_id)) {
    last->end = kEndsInLaterBlock;
  }

  if (!is_open()) return true;
  if (!is_carried || spans_.empty() || spans_.front().field_id != current().field_id) return false;
  const SdtSpan& rest = spans_[next_++];
  if (rest.kind != current().kind || rest.table_depth != current().table_depth) return false;
  open_.back().span = rest;
  return true;
}

// Markup lets a control hold another that lies within it, but no paragraphs inside runs.
bool SdtState::CanOpenInside(const SdtSpan& span) const {
  if (!is_open()) return true;
  const SdtSpan& outer = current();
  if (outer.kind == FieldKind::kSdtRun && span.kind != FieldKind::kSdtRun) return false;
  return span.start >= outer.start && (span.is_empty() || span.end <= outer.end);
}

bool SdtState::EncodeNextSdt(FieldKind kind, uint32_t position, size_t table_depth) {
  for (; next_ < spans_.size() && spans_[next_].start <= position; ++next_) {
    const SdtSpan& span = spans_[next_];
    if (span.start < position) continue;
    if (span.kind != kind || (kind != FieldKind::kSdtRun && span.table_depth != table_depth)) return false;
    if (!CanOpenInside(span)) return false;
    properties_ = loader_.LoadSdtProperties(span.field->data);
    if (properties_) return true;
  }
  return false;
}

XmlNode& SdtState::OpenSdtContent(XmlNode& parent) {
  OpenControl& control = open_.emplace_back(OpenControl{.span = spans_[next_++]});
  control.element = &properties_.value().Replay(parent);
  properties_.reset();
  control.content = &control.element->AddElement(Element::sdtContent);
  return *control.content;
}

XmlNode& SdtState::ResetSdt() {
  XmlNode& holder = *open_.back().element->parent();
  open_.pop_back();
  return holder;
}

void SdtState::MoveOpen(XmlNode& element) {
  open_.back().element = &element;
  open_.back().content = element.last_child();
}

bool SdtState::Reaches(uint32_t position) const {
  return std::ranges::any_of(spans_, [&](const SdtSpan& span) { return std::max(span.start, span.end) >= position; });
}

}  // namespace vzdocx::writer

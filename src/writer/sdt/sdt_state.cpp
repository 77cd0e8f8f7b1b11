// Steps through the content controls of a story.
#include "writer/sdt/sdt_state.h"

#include <utility>

namespace vzdocx::writer {
namespace {

constexpr uint32_t kEndsInLaterBlock = UINT32_MAX;

}  // namespace

bool SdtState::BeginBlock(const StoryPosition& at, const fltexp::FE_TABLE& tables) {
  const bool is_carried = is_open() && current_.end == kEndsInLaterBlock;
  spans_ = FindSdtSpans(*at.block, tables, is_carried ? current_.field_id : uint16_t{0});
  next_ = 0;
  if (!spans_.empty()) {
    SdtSpan& last = spans_.back();
    if (last.reaches_block_end && last.is_outermost_block() && at.MatchesFirstRunId(last.field_id)) {
      last.end = kEndsInLaterBlock;
    }
  }

  if (!is_open()) return true;
  if (!is_carried || spans_.empty() || spans_.front().field_id != current_.field_id) return false;
  const SdtSpan& rest = spans_[next_++];
  if (!rest.is_outermost_block()) return false;
  current_ = rest;
  return true;
}

bool SdtState::EncodeNextSdt(FieldKind kind, uint32_t position, size_t table_depth) {
  for (; next_ < spans_.size() && spans_[next_].start <= position; ++next_) {
    const SdtSpan& span = spans_[next_];
    if (span.start < position) continue;
    if (span.kind != kind || (kind != FieldKind::kSdtRun && span.table_depth != table_depth)) return false;
    properties_ = loader_.LoadSdtProperties(span.field->data);
    if (properties_) return true;
  }
  return false;
}

XmlNode& SdtState::OpenSdtContent(XmlNode& parent) {
  current_ = spans_[next_++];
  element_ = &properties_.value().Replay(parent);
  properties_.reset();
  content_ = &element_->AddElement(Element::sdtContent);
  return *content_;
}

XmlNode& SdtState::ResetSdt() {
  current_ = {};
  content_ = nullptr;
  return *std::exchange(element_, nullptr)->parent();
}

}  // namespace vzdocx::writer

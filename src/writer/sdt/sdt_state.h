// The content controls of the story that is being written. One is open at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "writer/sdt/sdt_properties.h"
#include "writer/sdt/sdt_span.h"
#include "writer/story/story_position.h"

namespace vzdocx::writer {

class SdtState {
 public:
  // Finds the controls of a new text block. False when the open control does not go on in it and must be closed.
  [[nodiscard]] bool BeginBlock(const StoryPosition& at, const fltexp::FE_TABLE& tables);

  // Whether a control of that kind begins here, with properties that load. Controls that begin earlier are given up.
  // The depth of tables does not matter to a kSdtRun.
  bool StartsAt(FieldKind kind, uint32_t position, size_t table_depth = 0) {
    return !is_open() && next_ < spans_.size() && spans_[next_].start <= position &&
           EncodeNextSdt(kind, position, table_depth);
  }
  // Appends the control that StartsAt has just found, and returns its w:sdtContent.
  XmlNode& OpenSdtContent(XmlNode& parent);
  // Closes the open control, and returns the element that holds it.
  XmlNode& ResetSdt();

  bool is_open() const { return element_ != nullptr; }
  // Whether the runs of that id belong to the open control.
  bool Holds(uint16_t id) const { return is_open() && current_.Holds(id); }
  bool IsOpen(FieldKind kind) const { return is_open() && current_.kind == kind; }
  // Whether a control of the current block holds that position or begins behind it.
  bool Reaches(uint32_t position) const {
    return std::ranges::any_of(spans_, [&](const SdtSpan& span) { return std::max(span.start, span.end) >= position; });
  }

  // Of the open control. One that goes on in the next text block ends beyond every position.
  uint16_t field_id() const { return current_.field_id; }
  uint32_t end() const { return current_.end; }
  size_t table_depth() const { return current_.table_depth; }

 private:
  bool EncodeNextSdt(FieldKind kind, uint32_t position, size_t table_depth);

  std::vector<SdtSpan> spans_;
  size_t next_ = 0;
  SdtLoader loader_;
  std::optional<SdtElement> properties_;  // of the next control, once it is due

  SdtSpan current_;
  XmlNode* element_ = nullptr;  // its w:sdt
};

}  // namespace vzdocx::writer

// The content controls of the story that is being written. Those that are open nest.
#pragma once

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
    return next_ < spans_.size() && spans_[next_].start <= position && EncodeNextSdt(kind, position, table_depth);
  }
  // Appends the control that StartsAt has just found, and returns its w:sdtContent.
  XmlNode& OpenSdtContent(XmlNode& parent);
  // Closes the innermost open control, and returns the element that holds it.
  XmlNode& ResetSdt();
  // The innermost open control's w:sdt has moved there, with its w:sdtContent as its only child.
  void MoveOpen(XmlNode& element);

  bool is_open() const { return !open_.empty(); }
  // The w:sdtContent of the innermost open control.
  XmlNode& content() const { return *open_.back().content; }
  bool IsOpen(FieldKind kind) const { return is_open() && current().kind == kind; }
  // Whether a control of the current block holds that position or begins behind it.
  bool Reaches(uint32_t position) const;

  // Of the innermost open control. One that goes on in the next text block ends beyond every position.
  uint32_t end() const { return current().end; }
  size_t table_depth() const { return current().table_depth; }

 private:
  struct OpenControl {
    SdtSpan span;
    XmlNode* element = nullptr;  // its w:sdt
    XmlNode* content = nullptr;
  };

  const SdtSpan& current() const { return open_.back().span; }
  bool CanOpenInside(const SdtSpan& span) const;
  bool EncodeNextSdt(FieldKind kind, uint32_t position, size_t table_depth);

  std::vector<SdtSpan> spans_;
  size_t next_ = 0;
  SdtLoader loader_;
  std::optional<SdtElement> properties_;  // of the next control, once it is due

  std::vector<OpenControl> open_;  // the innermost last
};

}  // namespace vzdocx::writer

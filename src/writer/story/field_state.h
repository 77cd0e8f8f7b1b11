// The field, link or bookmark that is open in the story, and the records that describe those of a text block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hostdoc/text_block.h"

namespace vzdocx::writer {

struct OpenField {
  uint16_t id = 0;  // 0: none is open
  std::optional<uint32_t> bookmark_id;
  bool needs_end = false;   // its first w:fldChar has been written
  bool hides_text = false;  // Word draws a check box or a drop-down list itself
};

class FieldRecords {
 public:
  // The records must last until the next call.
  void CollectFieldRecords(std::span<const TextProperty> records);

  // The first that matches, or null.
  const TextProperty* Find(uint16_t id, PropertyKind kind) const;

 private:
  std::vector<const TextProperty*> sorted_;
};

}  // namespace vzdocx::writer

// The fields that are open at the point being read. A w:hyperlink counts as one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostdoc/field_kinds.h"
#include "hostdoc/form_field.h"

namespace vzdocx::reader {

enum class FieldState : uint8_t { kInstruction, kResult, kEnded };

struct FieldRecord {
  FieldState state = FieldState::kInstruction;
  FieldKind kind = FieldKind::kUnknown;  // until its instruction is processed
  uint32_t result_start = 0;             // the length of the text before its result
  std::u16string instruction;
  std::unique_ptr<FormFieldRecord> form_data;  // made when first needed

  bool is_simple = false;
  bool instruction_pending = false;
  bool result_hidden = false;
  bool owns_marker = false;
  bool for_host = false;  // it is a field of the host, or may still become one
  bool inside_host_field = false;
  bool page_marker_unformatted = false;  // the marker that stands for its result is yet to get that result's format
  // It lies in another field's instruction, where its result stands for it: that result is part of the instruction.
  bool result_in_instruction = false;
  size_t instruction_holder = 0;  // the index of the field whose instruction takes its result

  bool HidesContent() const { return result_hidden || state == FieldState::kInstruction; }
  FormFieldRecord& FormData() {
    if (!form_data) form_data = std::make_unique<FormFieldRecord>();
    return *form_data;
  }
};

class FieldStack {
 public:
  // The innermost open field, or null. Valid until a field begins or ends.
  FieldRecord* current() { return open_.empty() ? nullptr : &open_.back(); }
  const FieldRecord* current() const { return open_.empty() ? nullptr : &open_.back(); }

  // A field that lies in the instruction or hidden result of another has a hidden result itself.
  FieldRecord& BeginField(FieldState state, uint32_t text_length, bool may_be_host_field);
  void EndField() { open_.pop_back(); }
  void Abandon() { open_.clear(); }

  // The field whose instruction takes the text read at this point, or null: the innermost one while in its instruction,
  // or the one whose instruction holds the field whose result is being read.
  FieldRecord* GatheringInstruction();
  // The open field whose text carries the run marker, or null.
  FieldRecord* MarkerOwner();
  bool IsResultInInstruction() const {
    return !open_.empty() && open_.back().state == FieldState::kResult && open_.back().result_in_instruction;
  }

 private:
  std::vector<FieldRecord> open_;
};

}  // namespace vzdocx::reader

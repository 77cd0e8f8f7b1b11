// What a field inherits from the one it lies in.
#include "reader/story/field_stack.h"

#include <algorithm>
#include <utility>

namespace vzdocx::reader {

FieldRecord& FieldStack::BeginField(FieldState state, uint32_t text_length, bool may_be_host_field) {
  FieldRecord field;
  field.state = state;
  field.result_start = text_length;
  if (const FieldRecord* outer = current()) {
    field.result_hidden = outer->HidesContent();
    field.inside_host_field = outer->for_host || outer->inside_host_field;
    // Inside an instruction a field's result counts as instruction text, as does that of a field in such a result.
    if (outer->state == FieldState::kInstruction) {
      field.result_in_instruction = true;
      field.instruction_holder = open_.size() - 1;
    } else if (outer->result_in_instruction) {
      field.result_in_instruction = true;
      field.instruction_holder = outer->instruction_holder;
    }
  }
  field.for_host = may_be_host_field && !field.result_hidden && !field.inside_host_field;
  return open_.emplace_back(std::move(field));
}

FieldRecord* FieldStack::GatheringInstruction() {
  FieldRecord* field = current();
  if (field == nullptr || field->state == FieldState::kInstruction) return field;
  return field->result_in_instruction ? &open_[field->instruction_holder] : nullptr;
}

FieldRecord* FieldStack::MarkerOwner() {
  const auto owner = std::ranges::find_if(open_.rbegin(), open_.rend(), &FieldRecord::owns_marker);
  return owner == open_.rend() ? nullptr : &*owner;
}

}  // namespace vzdocx::reader

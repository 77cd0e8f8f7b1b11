// What a field inherits from the one it lies in.
#include "reader/story/field_stack.h"

#include <utility>

namespace vzdocx::reader {

FieldRecord& FieldStack::BeginField(FieldState state, uint32_t text_length, bool may_be_host_field) {
  FieldRecord field;
  field.state = state;
  field.result_start = text_length;
  if (const FieldRecord* outer = current()) {
    field.result_hidden = outer->HidesContent();
    field.inside_host_field = outer->for_host || outer->inside_host_field;
  }
  field.for_host = may_be_host_field && !field.result_hidden && !field.inside_host_field;
  return open_.emplace_back(std::move(field));
}

}  // namespace vzdocx::reader

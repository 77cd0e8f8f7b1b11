// The content control that is being imported as a field. Those nested in it give only their content.
#pragma once

#include <cstdint>

#include "hostdoc/field_kinds.h"

namespace vzdocx::reader {

struct ContentControlState {
  uint32_t depth = 0;  // 1 directly inside it, 0 outside
  FieldKind kind = FieldKind::kUnknown;
  uint8_t lock_mode = 0;
};

}  // namespace vzdocx::reader

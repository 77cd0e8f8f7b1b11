// The content control that is being imported as a field. Those nested in it give only their content.
#pragma once

#include <cstdint>

#include "core/string_map.h"
#include "hostdoc/field_kinds.h"
#include "reader/collector/story_content.h"

namespace vzdocx::reader {

struct ContentControlState {
  uint32_t depth = 0;  // 1 directly inside it, 0 outside
  FieldKind kind = FieldKind::kUnknown;
  uint8_t lock_mode = 0;
  PropertyMark mark;  // that its runs carry

  // Most of a control's data is its start tag, which declares every namespace. Each different one is kept once.
  StringSet data_starts;
};

}  // namespace vzdocx::reader

// The content controls that are being imported as fields. Those that cannot be fields give only their content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/string_map.h"
#include "hostdoc/field_kinds.h"
#include "reader/collector/story_content.h"

namespace vzdocx::reader {

struct ContentControlState {
  struct Taken {
    uint32_t depth = 0;  // of w:sdt elements inside it that are not fields: 1 directly inside it
    FieldKind kind = FieldKind::kUnknown;
    uint8_t lock_mode = 0;
    PropertyMark mark;      // once its content has begun
    bool has_runs = false;  // known to have one, which no control nested in it needs to give it again
  };

  // The innermost control that is a field; the others hold it.
  Taken current;
  std::vector<Taken> outer;

  // Most of a control's data is its start tag, which declares every namespace. Each different one is kept once.
  StringSet data_starts;
  const std::u16string* last_start = nullptr;  // of data_starts
};

}  // namespace vzdocx::reader

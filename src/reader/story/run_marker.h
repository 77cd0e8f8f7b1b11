// The link, field, bookmark or content control that the runs being read belong to. There is one at a time.
#pragma once

#include <cstdint>

#include "reader/collector/story_content.h"

namespace vzdocx::reader {

class RunMarker {
 public:
  const PropertyMark& mark() const { return mark_; }
  bool active() const { return mark_.id != 0; }

  // Returns the id of the new property.
  uint32_t Open(PropertyKind kind, uint8_t lock_mode = 0) {
    mark_ = {++last_id_, lock_mode, kind};
    return last_id_;
  }
  void Reopen(PropertyMark mark) { mark_ = mark; }
  void Close() { mark_ = {}; }

 private:
  PropertyMark mark_;
  uint32_t last_id_ = 0;
};

}  // namespace vzdocx::reader

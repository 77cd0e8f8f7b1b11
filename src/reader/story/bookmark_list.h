// The bookmarks that the document has started so far.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "core/string_map.h"

namespace vzdocx::reader {

class BookmarkList {
 public:
  // Refuses one whose id or name is taken.
  bool Add(int32_t id, std::u16string_view name) {
    if (ids_.contains(id) || !names_.emplace(name).second) return false;
    ids_.insert(id);
    return true;
  }

 private:
  std::unordered_set<int32_t> ids_;
  StringSet names_;
};

}  // namespace vzdocx::reader

// The bookmarks that the document has started so far, and the hidden ones that something refers to.
#pragma once

#include <cstdint>
#include <string>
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

  // A hidden bookmark is kept only for a link or field that leads to it, which may come before it.
  void Refer(std::u16string_view name);
  // Takes the names of hidden bookmarks among the words of a field instruction.
  void ReferFrom(std::u16string_view instruction);
  bool IsReferred(std::u16string_view name) const { return referred_.contains(name); }

  // A field instruction can be cut into several runs.
  void AppendInstruction(std::u16string_view text) { instruction_ += text; }
  void EndInstruction() {
    ReferFrom(instruction_);
    instruction_.clear();
  }

 private:
  std::unordered_set<int32_t> ids_;
  StringSet names_;
  StringSet referred_;
  std::u16string instruction_;
};

}  // namespace vzdocx::reader

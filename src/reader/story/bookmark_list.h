// The bookmarks that the document has started so far, and the names that its links and fields refer to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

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

  // A hidden bookmark is kept only for a link or field that leads to it, which may come before it. Names compare
  // without the case of A to Z.
  void Refer(std::u16string_view name);
  // Takes every word of a field instruction as a name it may refer to.
  void ReferFrom(std::u16string_view instruction);
  bool IsReferred(std::u16string_view name) const;

  // A bookmark that marks its start with a run of its own may cover the text up to its end.
  struct Start {
    uint32_t property = 0;
    size_t run = 0;          // the index of its run
    uint64_t run_marks = 0;  // ParagraphCollector::run_marks() after it
  };
  void BeginExtent(int32_t id, Start start);
  std::optional<Start> EndExtent(int32_t id);
  // The bookmark whose extent began last, and its start, while it is open.
  std::optional<std::pair<int32_t, Start>> LatestExtent() const;
  // At the end of a story.
  void ForgetOpenBookmarks() {
    starts_.clear();
    deferred_.clear();
  }

  // The names of bookmarks that wait for a position.
  void Defer(std::u16string_view name) { deferred_.emplace_back(name); }
  std::vector<std::u16string> TakeDeferred() { return std::exchange(deferred_, {}); }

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
  bool has_contents_ = false;  // a table of contents leads to the headings' own bookmarks
  std::unordered_map<int32_t, Start> starts_;
  int32_t latest_ = 0;
  std::vector<std::u16string> deferred_;
  std::u16string instruction_;
};

}  // namespace vzdocx::reader

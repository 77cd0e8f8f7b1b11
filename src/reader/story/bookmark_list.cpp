// Which bookmarks the links and fields of the document lead to.
#include "reader/story/bookmark_list.h"

#include "core/strings.h"

namespace vzdocx::reader {
namespace {

bool EndsWord(char16_t c) { return c <= u' ' || c == u'"' || c == u'\\'; }

}  // namespace

void BookmarkList::Refer(std::u16string_view name) {
  if (!name.empty()) referred_.insert(LowerAscii(name));
}

bool BookmarkList::IsReferred(std::u16string_view name) const { return referred_.contains(LowerAscii(name)); }

void BookmarkList::BeginExtent(int32_t id, Start start) {
  starts_[id] = start;
  latest_ = id;
}

std::optional<std::pair<int32_t, BookmarkList::Start>> BookmarkList::LatestExtent() const {
  const auto start = starts_.find(latest_);
  if (start == starts_.end()) return std::nullopt;
  return *start;
}

std::optional<BookmarkList::Start> BookmarkList::EndExtent(int32_t id) {
  const auto start = starts_.extract(id);
  if (start.empty()) return std::nullopt;
  return start.mapped();
}

// REF, PAGEREF, NOTEREF, HYPERLINK \l and a bare bookmark name all name it as a word of its own.
void BookmarkList::ReferFrom(std::u16string_view instruction) {
  size_t position = 0;
  while (position < instruction.size()) {
    while (position < instruction.size() && EndsWord(instruction[position])) ++position;
    const size_t start = position;
    while (position < instruction.size() && !EndsWord(instruction[position])) ++position;
    Refer(instruction.substr(start, position - start));
  }
}

}  // namespace vzdocx::reader

// Which bookmarks the links and fields of the document lead to.
#include "reader/story/bookmark_list.h"

#include "core/strings.h"

namespace vzdocx::reader {
namespace {

bool EndsWord(char16_t c) { return c <= u' ' || c == u'"' || c == u'\\'; }

constexpr std::u16string_view kContentsBookmarkPrefix = u"_Toc";

}  // namespace

void BookmarkList::Refer(std::u16string_view name) {
  if (!name.empty()) referred_.insert(LowerAscii(name));
}

// A table of contents is built from the bookmarks of its headings, though its entries lose their links to them.
bool BookmarkList::IsReferred(std::u16string_view name) const {
  return (has_contents_ && name.starts_with(kContentsBookmarkPrefix)) || referred_.contains(LowerAscii(name));
}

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
  bool is_first = true;
  while (position < instruction.size()) {
    while (position < instruction.size() && EndsWord(instruction[position])) ++position;
    const size_t start = position;
    while (position < instruction.size() && !EndsWord(instruction[position])) ++position;
    const std::u16string_view word = instruction.substr(start, position - start);
    if (is_first && LowerAscii(word) == u"toc") has_contents_ = true;
    is_first = false;
    Refer(word);
  }
}

}  // namespace vzdocx::reader

// Distinct strings under the small ids by which host records refer to them.
#include "hostdoc/string_pool.h"

#include "core/strings.h"
#include "hostdoc/bytes.h"

namespace vzdocx {

uint32_t StringPool::Add(std::u16string_view text) {
  text = UpToNul(text);
  if (text.empty()) return 0;
  if (const auto found = ids_.find(text); found != ids_.end()) return found->second;

  // The text may be a view of a stored string, so it is copied before the list grows.
  strings_.push_back(std::u16string(text));
  byte_total_ += TerminatedSize(strings_.back());
  return ids_[strings_.back()] = Narrow<uint32_t>(strings_.size());
}

std::u16string_view StringPool::Get(uint32_t id) const {
  if (id == 0 || id > strings_.size()) return {};
  return strings_[id - 1];
}

void StringPool::WriteStrings(ByteWriter& out) const {
  for (const std::u16string& text : strings_) out.TerminatedText(text);
}

}  // namespace vzdocx

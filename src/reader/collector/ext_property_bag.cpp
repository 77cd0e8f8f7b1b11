// Keeps extended properties by id, and bookmarks by name as well.
#include "reader/collector/ext_property_bag.h"

#include "core/strings.h"

namespace vzdocx::reader {
namespace {

// Stored data ends in a NUL, a name looked up may not; cutting both at the NUL gives them one key.
std::u16string Folded(std::u16string_view name) { return LowerAscii(UpToNul(name)); }

}  // namespace

ExtProperty ExtProperty::WithText(uint32_t id, PropertyKind kind, std::u16string_view text) {
  return {.id = id, .kind = kind, .data = std::u16string(text) + u'\0'};
}

void ExtPropertyBag::Add(ExtProperty property) {
  const uint32_t id = property.id;
  const auto [entry, added] = by_id_.emplace(id, std::move(property));
  // A duplicate id is not indexed, so an indexed name belongs to the property that by_id_ kept.
  if (added && entry->second.kind == PropertyKind::kBookmark) bookmarks_.emplace(Folded(entry->second.data), id);
}

void ExtPropertyBag::Remove(uint32_t id) {
  const ExtProperty* property = Find(id);
  if (!property) return;
  // The index goes first, because `property` points into by_id_ and dies with the erase below.
  if (property->kind == PropertyKind::kBookmark) bookmarks_.erase({Folded(property->data), id});
  by_id_.erase(id);
}

const ExtProperty* ExtPropertyBag::Find(uint32_t id) const {
  const auto found = by_id_.find(id);
  return found == by_id_.end() ? nullptr : &found->second;
}

uint32_t ExtPropertyBag::FindBookmark(std::u16string_view name) const {
  if (name.empty()) return 0;
  const std::u16string folded = Folded(name);
  // Pairs sort by name, then id, and no id is 0, so this lands on the lowest id: of 7 and 4 it
  // finds 4.
  const auto found = bookmarks_.lower_bound({folded, 0});
  return found != bookmarks_.end() && found->first == folded ? found->second : 0;
}

}  // namespace vzdocx::reader

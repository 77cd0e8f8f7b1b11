// The extended properties of a story: links, bookmarks, fields, content controls and page markers.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "hostdoc/text_records.h"

namespace vzdocx::reader {

// It applies to the runs that carry its id.
struct ExtProperty {
  uint32_t id = 0;  // not 0, and never used twice
  PropertyKind kind = PropertyKind::kNone;
  uint32_t value = 0;
  std::u16string data;                    // as the host gets it, with every NUL
  std::u16string_view shared_start = {};  // stands in front of `data`, and outlives the story

  // A link or a bookmark: its data is the text and a NUL.
  static ExtProperty WithText(uint32_t id, PropertyKind kind, std::u16string_view text);
};

class ExtPropertyBag {
 public:
  // Of two properties with one id, the first stays.
  void Add(ExtProperty property);
  void Remove(uint32_t id);
  const ExtProperty* Find(uint32_t id) const;
  // The id of the first bookmark of that name, or 0. The case of the letters A to Z does not count.
  uint32_t FindBookmark(std::u16string_view name) const;

 private:
  std::unordered_map<uint32_t, ExtProperty> by_id_;
  std::set<std::pair<std::u16string, uint32_t>> bookmarks_;  // folded name and id
};

}  // namespace vzdocx::reader

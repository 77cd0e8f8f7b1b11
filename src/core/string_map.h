// Hash containers keyed by text, which can be searched with a view.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vzdocx {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>{}(text); }
};

template <typename Value>
using StringMap = std::unordered_map<std::u16string, Value, StringHash, std::equal_to<>>;
using StringSet = std::unordered_set<std::u16string, StringHash, std::equal_to<>>;

}  // namespace vzdocx

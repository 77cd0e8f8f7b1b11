// Remembers what a SAX reader has learnt about a name or URI, so that each is converted and looked up only once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace vzdocx::platform {

// An ordered map, which no choice of keys can slow down, behind a small cache for the few keys that keep coming back.
// Keys and values stay in place.
template <typename Char, typename Value>
class Interner {
 public:
  using Key = std::basic_string_view<Char>;
  using Entry = std::pair<const std::basic_string<Char>, Value>;

  // `make` is called when the key is new, and returns its value.
  template <typename Make>
  Entry& Get(Key key, Make&& make) {
    Entry*& cached = cache_[SlotOf(key)];
    if (cached == nullptr || cached->first != key) [[unlikely]] {
      auto found = entries_.find(key);
      if (found == entries_.end()) found = entries_.emplace(key, make()).first;
      cached = &*found;
    }
    return *cached;
  }

 private:
  static constexpr int kSlotBits = 10;

  static size_t SlotOf(Key key) {
    constexpr uint32_t kStep = 33;
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    uint32_t hash = 0;
    for (const Char c : key) hash = hash * kStep + static_cast<uint32_t>(c);
    return (hash * kGoldenRatio) >> (32 - kSlotBits);
  }

  std::map<std::basic_string<Char>, Value, std::less<>> entries_;
  std::array<Entry*, size_t{1} << kSlotBits> cache_{};
};

}  // namespace vzdocx::platform

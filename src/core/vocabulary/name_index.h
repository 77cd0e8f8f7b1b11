// A hash index over a constant table of names, built at compile time.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace vzdocx {

// `Name` is the enum whose values are the table's rows.
template <typename Name, size_t kRows>
class NameIndex {
 public:
  constexpr explicit NameIndex(const std::array<std::u16string_view, kRows>& names) : names_(names) {
    slots_.fill(Name::kUnknown);
    for (size_t row = 0; row < kRows; ++row) slots_[SlotOf(names[row])] = static_cast<Name>(row);
  }

  constexpr Name Find(std::u16string_view text) const { return slots_[SlotOf(text)]; }

 private:
  // Mostly empty, so that a search ends after a probe or two.
  static constexpr size_t kSlots = std::bit_ceil(4 * kRows);
  static constexpr size_t kHashFactor = 33;

  // The slot that holds the text, or the free one where it would go.
  constexpr size_t SlotOf(std::u16string_view text) const {
    size_t hash = 0;
    for (const char16_t c : text) hash = hash * kHashFactor + c;
    size_t slot = hash % kSlots;
    while (slots_[slot] != Name::kUnknown && names_[static_cast<size_t>(slots_[slot])] != text) {
      slot = (slot + 1) % kSlots;
    }
    return slot;
  }

  const std::array<std::u16string_view, kRows>& names_;
  std::array<Name, kSlots> slots_{};
};

}  // namespace vzdocx

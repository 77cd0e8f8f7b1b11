// Binary search of a name in a constant table that is sorted by name.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "core/characters.h"

namespace vzdocx {

// A table row that gives a name its value. Any other record with a `name` member can be searched as well.
template <typename Value>
struct NamedValue {
  std::u16string_view name;
  Value value;
};

// Code unit by code unit.
struct OrdinalOrder {
  constexpr bool operator()(std::u16string_view a, std::u16string_view b) const { return a < b; }
};

// The same with A-Z taken as a-z.
struct NoCaseOrder {
  constexpr bool operator()(std::u16string_view a, std::u16string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return AsciiLower(x) < AsciiLower(y); });
  }
};

constexpr std::u16string_view NameOfRow(std::u16string_view row) { return row; }
constexpr std::u16string_view NameOfRow(const auto& row) requires requires { row.name; }
{ return row.name; }

// For the static_assert beside each table: every name is greater than the one before it.
template <typename Order = OrdinalOrder>
constexpr bool IsSortedTable(const auto& table) {
  for (size_t row = 1; row < std::size(table); ++row) {
    if (!Order{}(NameOfRow(table[row - 1]), NameOfRow(table[row]))) return false;
  }
  return true;
}

// The row that has the name.
template <typename Order = OrdinalOrder>
constexpr std::optional<size_t> FindToken(std::u16string_view name, const auto& table) {
  const auto row = std::partition_point(std::begin(table), std::end(table),
                                        [name](const auto& other) { return Order{}(NameOfRow(other), name); });
  if (row == std::end(table) || Order{}(name, NameOfRow(*row))) return std::nullopt;
  return static_cast<size_t>(row - std::begin(table));
}

constexpr std::optional<size_t> FindTokenNoCase(std::u16string_view name, const auto& table) {
  return FindToken<NoCaseOrder>(name, table);
}

// The record that has the name, or null.
template <typename Order = OrdinalOrder>
constexpr auto FindTokenInRecords(std::u16string_view name, const auto& records) -> decltype(&records[0]) {
  const std::optional<size_t> row = FindToken<Order>(name, records);
  return row ? &records[*row] : nullptr;
}

constexpr auto FindTokenInRecordsNoCase(std::u16string_view name, const auto& records) {
  return FindTokenInRecords<NoCaseOrder>(name, records);
}

// For a table whose rows have an order of their own: its row numbers, sorted by name.
template <typename Row, size_t kRows>
constexpr std::array<size_t, kRows> SortedIndexOf(std::span<const Row, kRows> table) {
  std::array<size_t, kRows> index{};
  for (size_t row = 0; row < kRows; ++row) index[row] = row;
  std::sort(index.begin(), index.end(),
            [table](size_t a, size_t b) { return NameOfRow(table[a]) < NameOfRow(table[b]); });
  return index;
}

// The row of `table` that has the name, found through its SortedIndexOf.
constexpr std::optional<size_t> FindTokenByIndex(std::u16string_view name, const auto& table,
                                                 std::span<const size_t> index) {
  const auto row =
      std::partition_point(index.begin(), index.end(), [&](size_t other) { return NameOfRow(table[other]) < name; });
  if (row == index.end() || NameOfRow(table[*row]) != name) return std::nullopt;
  return *row;
}

}  // namespace vzdocx

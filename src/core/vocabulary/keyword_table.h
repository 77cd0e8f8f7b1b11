// Keyword tables. One list gives the enum, the texts, the check of size and order, and the lookups:
//
//   VZDOCX_KEYWORDS(HdrFtr, 3, default_, even, first);  // enum class HdrFtr and the table HdrFtrValues
//
// An enumerator is spelled as its keyword is. A trailing '_' is no part of the keyword, and any other '_' stands for
// '-'. Every enum also has kUnknown, for those who must remember that a keyword was not understood.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/token_search.h"

#define VZDOCX_KEYWORDS(Type, count, ...)                                                    \
  enum class Type : int16_t { kUnknown = -1, __VA_ARGS__ };                                  \
  inline constexpr auto Type##Spelling = ::vzdocx::SpellKeywords(VZDOCX_QUOTE(__VA_ARGS__)); \
  inline constexpr auto Type##Values = ::vzdocx::SplitKeywords<count>(Type##Spelling);       \
  VZDOCX_BIND_KEYWORDS(Type, Type##Values, count)

// For keywords that cannot be spelled as identifiers. LIST(X) calls X(enumerator, text) for each row.
#define VZDOCX_SPELLED_KEYWORDS(Type, Table, count, LIST)               \
  enum class Type : int16_t { kUnknown = -1, LIST(VZDOCX_ENUMERATOR) }; \
  inline constexpr std::u16string_view Table[] = {LIST(VZDOCX_TEXT)};   \
  VZDOCX_BIND_KEYWORDS(Type, Table, count)

#define VZDOCX_BIND_KEYWORDS(Type, Table, count)                                       \
  [[maybe_unused]] constexpr ::vzdocx::KeywordTable KeywordsOf(Type) { return Table; } \
  static_assert(std::size(Table) == (count) && ::vzdocx::IsSortedTable(Table))

#define VZDOCX_QUOTE(...) VZDOCX_QUOTE_EXPANDED(__VA_ARGS__)
#define VZDOCX_QUOTE_EXPANDED(...) u"" #__VA_ARGS__
#define VZDOCX_ENUMERATOR(enumerator, ...) enumerator,
#define VZDOCX_TEXT(enumerator, text) text,

namespace vzdocx {

using KeywordTable = std::span<const std::u16string_view>;

// Turns the source text of a list of enumerators into their keywords, each followed by a NUL.
template <size_t kLength>
constexpr std::array<char16_t, kLength> SpellKeywords(const char16_t (&list)[kLength]) {
  std::array<char16_t, kLength> spelling{};
  char16_t* out = spelling.data();
  for (const char16_t* c = list; *c != 0; ++c) {
    if (*c == u' ' || (*c == u'_' && (c[1] == u',' || c[1] == 0))) continue;
    *out++ = *c == u',' ? u'\0' : *c == u'_' ? u'-' : *c;
  }
  return spelling;
}

// Does not compile unless there are exactly kCount keywords.
template <size_t kCount, size_t kLength>
constexpr std::array<std::u16string_view, kCount> SplitKeywords(const std::array<char16_t, kLength>& spelling) {
  std::array<std::u16string_view, kCount> keywords{};
  size_t row = 0;
  for (size_t start = 0; start < kLength && spelling[start] != 0; start += keywords[row++].size() + 1) {
    keywords.at(row) = &spelling[start];
  }
  return row == kCount ? keywords : throw "the list is shorter than its count";
}

template <typename Keyword>
constexpr std::optional<Keyword> FindKeyword(std::u16string_view text) {
  const std::optional<size_t> row = FindToken(text, KeywordsOf(Keyword{}));
  return row ? std::optional(static_cast<Keyword>(*row)) : std::nullopt;
}

template <typename Keyword>
constexpr Keyword KeywordOrUnknown(std::u16string_view text) {
  return FindKeyword<Keyword>(text).value_or(Keyword::kUnknown);
}

// Empty for kUnknown and for any other number that is no row.
template <typename Enum>
constexpr std::u16string_view TextOfRow(KeywordTable table, Enum value) {
  const auto row = static_cast<size_t>(value);
  return row < table.size() ? table[row] : std::u16string_view();
}

template <typename Keyword>
constexpr std::u16string_view KeywordText(Keyword keyword) {
  return TextOfRow(KeywordsOf(keyword), keyword);
}

// The keyword whose row was stored as a plain number.
template <typename Keyword>
constexpr std::optional<Keyword> KeywordOfRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= KeywordsOf(Keyword{}).size()) return std::nullopt;
  return static_cast<Keyword>(row);
}

}  // namespace vzdocx

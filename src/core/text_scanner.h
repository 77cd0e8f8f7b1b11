// Reads a text from left to right, for the parsers of numbers and field instructions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "core/characters.h"

namespace vzdocx {

class TextScanner {
 public:
  explicit constexpr TextScanner(std::u16string_view text) : rest_(text) {}

  constexpr std::u16string_view rest() const { return rest_; }
  constexpr bool at_end() const { return rest_.empty(); }

  // NUL beyond the end.
  constexpr char16_t Peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : u'\0'; }

  // Steps over the character if it comes next.
  constexpr bool Accept(char16_t c) {
    if (!rest_.starts_with(c)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // At most `count` characters.
  constexpr std::u16string_view Take(size_t count) {
    const std::u16string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  template <typename Predicate>
  constexpr std::u16string_view TakeWhile(Predicate holds) {
    size_t count = 0;
    while (count < rest_.size() && holds(rest_[count])) ++count;
    return Take(count);
  }

  // The text up to the character, which is passed over, or to the end.
  constexpr std::u16string_view TakeUntil(char16_t end) {
    const std::u16string_view taken = Take(rest_.find(end));
    Take(1);
    return taken;
  }

  // Steps over one sign, if there is one, and tells whether it was a minus.
  constexpr bool TakeSign() { return !Accept(u'+') && Accept(u'-'); }
  // The decimal digits that come next; there may be none.
  constexpr std::u16string_view TakeDigits() {
    return TakeWhile([](char16_t c) { return IsAsciiDigit(c); });
  }

  constexpr void SkipSpaces() {
    TakeWhile([](char16_t c) { return c == u' '; });
  }
  // Blanks are the space and the control characters; a word ends at one.
  constexpr void SkipBlanks() {
    TakeWhile([](char16_t c) { return c <= u' '; });
  }
  constexpr std::u16string_view TakeWord() {
    return TakeWhile([](char16_t c) { return c > u' '; });
  }

 private:
  std::u16string_view rest_;
};

// Saturates.
constexpr uint64_t ValueOfDigits(std::u16string_view digits) {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  uint64_t value = 0;
  for (const char16_t c : digits) {
    const uint64_t digit = c - u'0';
    if (value > (kMax - digit) / 10) return kMax;
    value = value * 10 + digit;
  }
  return value;
}

// The digits behind a decimal point. Only the first nine count, which keeps both terms within 32 bits.
struct DecimalFraction {
  static constexpr size_t kMaxDigits = 9;

  constexpr DecimalFraction() = default;
  explicit constexpr DecimalFraction(std::u16string_view digits) {
    for (const char16_t c : digits.substr(0, kMaxDigits)) {
      numerator = numerator * 10 + (c - u'0');
      denominator *= 10;
    }
  }

  constexpr double value() const { return static_cast<double>(numerator) / denominator; }

  int32_t numerator = 0;
  int32_t denominator = 1;
};

}  // namespace vzdocx

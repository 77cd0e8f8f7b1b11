// Takes a field instruction or a form field's entry apart from the front.
#pragma once

#include <algorithm>
#include <string_view>

namespace vzdocx {

class TextScanner {
 public:
  explicit TextScanner(std::u16string_view text) : rest_(text) {}

  bool at_end() const { return rest_.empty(); }
  std::u16string_view rest() const { return rest_; }

  // NUL beyond the end.
  char16_t Peek(size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : u'\0'; }

  std::u16string_view Take(size_t count) {
    const std::u16string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  template <typename Predicate>
  std::u16string_view TakeWhile(Predicate holds) {
    return Take(static_cast<size_t>(std::find_if_not(rest_.begin(), rest_.end(), holds) - rest_.begin()));
  }

  // The text up to the character, which is passed over, or to the end.
  std::u16string_view TakeUntil(char16_t end) {
    const std::u16string_view taken = Take(rest_.find(end));
    Take(1);
    return taken;
  }

  bool Accept(char16_t c) { return Peek() == c && !Take(1).empty(); }

  // Blanks are the space and the control characters.
  static constexpr bool IsBlank(char16_t c) { return c <= u' '; }
  void SkipBlanks() { TakeWhile(IsBlank); }
  void SkipSpaces() {
    TakeWhile([](char16_t c) { return c == u' '; });
  }
  std::u16string_view TakeWord() {
    return TakeWhile([](char16_t c) { return !IsBlank(c); });
  }

 private:
  std::u16string_view rest_;
};

}  // namespace vzdocx

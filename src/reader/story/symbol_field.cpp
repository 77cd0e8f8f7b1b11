// Parses the character code, the font switch and the size switch of a SYMBOL field.
#include "reader/story/symbol_field.h"

#include <utility>

#include "core/characters.h"
#include "core/numeric.h"

namespace vzdocx::reader {
namespace {

// The arguments are read from left to right through one view that the Take functions shorten, so
// each continues where the last one stopped. ParseSymbolInstruction drives them: first the code,
// without which there is no symbol, then the switches in whatever order they come. Numbers
// saturate instead of wrapping, which lets range checks after them hold.
constexpr int32_t kDecimal = 10;
constexpr int32_t kHexadecimal = 16;

// Each Take function removes what it has read from the front of the text.
std::u16string_view TakePrefix(std::u16string_view& text, size_t length) {
  // substr cuts the length to what is there, so a failed find, which gives npos, takes the whole
  // rest.
  const std::u16string_view prefix = text.substr(0, length);
  text.remove_prefix(prefix.size());
  return prefix;
}

void TakeSpaces(std::u16string_view& text) { TakePrefix(text, text.find_first_not_of(u' ')); }

bool TakeOneOf(std::u16string_view& text, std::u16string_view characters) {
  if (text.empty() || characters.find(text.front()) == std::u16string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

int32_t TakeNumber(std::u16string_view& text, int32_t base) {
  int32_t number = 0;
  for (; !text.empty(); text.remove_prefix(1)) {
    const std::optional<uint8_t> digit = HexDigitValue(text.front());
    if (!digit || *digit >= base) break;
    number = SaturatingAdd(SaturatingMul(number, base), *digit);
  }
  return number;
}

// "0xF0" gives 240 and "61" gives 61. A leading 0 without an x gives 0, which the caller rejects.
int32_t TakeCode(std::u16string_view& text) {
  if (!TakeOneOf(text, u"0")) return TakeNumber(text, kDecimal);
  return TakeOneOf(text, u"xX") ? TakeNumber(text, kHexadecimal) : 0;
}

std::u16string_view TakeFontName(std::u16string_view& text) {
  const bool quoted = text.starts_with(u'"') || text.starts_with(u'\'');
  // A quoted name runs to the same quote mark, any other to the next space. Without that end it
  // takes the rest.
  const std::u16string_view end = quoted ? TakePrefix(text, 1) : u" ";
  const std::u16string_view name = TakePrefix(text, text.find(end));
  TakeOneOf(text, end);
  return name;
}

// Points with an optional fraction, as half-points. Hundredths decide the rounding, so later digits are passed over.
int32_t TakeSize(std::u16string_view& text) {
  constexpr int32_t kHundredths = 100;
  int32_t size = SaturatingMul(TakeNumber(text, kDecimal), kHundredths);
  if (TakeOneOf(text, u".,")) {
    // The weights run 10, 1, 0: "10.5" gives 1000 + 5 * 10 = 1050 hundredths, hence 21
    // half-points.
    for (int32_t weight = kHundredths / kDecimal; !text.empty() && IsAsciiDigit(text.front()); weight /= kDecimal) {
      size = SaturatingAdd(size, (TakePrefix(text, 1).front() - u'0') * weight);
    }
  }
  return MulDiv(size, 2, kHundredths);
}

}  // namespace

std::optional<SymbolInstruction> ParseSymbolInstruction(std::u16string_view arguments) {
  TakeSpaces(arguments);
  const int32_t code = TakeCode(arguments);
  if (code == 0 || !std::in_range<uint16_t>(code)) return std::nullopt;

  SymbolInstruction symbol;
  symbol.code = static_cast<char16_t>(code);
  // The test for more text keeps a lone backslash at the end from reaching front() on an empty
  // view.
  for (TakeSpaces(arguments); TakeOneOf(arguments, u"\\") && !arguments.empty(); TakeSpaces(arguments)) {
    const char16_t letter = AsciiLower(TakePrefix(arguments, 1).front());
    TakeSpaces(arguments);
    if (letter == u's') symbol.size = TakeSize(arguments);
    if (letter == u'f') {
      if (const std::u16string_view name = TakeFontName(arguments); !name.empty()) symbol.font = name;
    }
  }
  return symbol;
}

}  // namespace vzdocx::reader

// Advances by the kind of character, fitted to the metric-compatible serif, sans and Calibri faces that readers set the
// common fonts in. Each kind takes a little more than the widest of them, so that room made by the estimate holds the
// text in any of them: in words, a lower-case letter takes 0.40 to 0.43 of the size, a capital 0.52 to 0.64, W and M
// 0.84 to 0.88, a digit 0.50 to 0.56 (0.6 here, so that numbers keep their room), a space 0.23 to 0.28; bold widens the
// whole by 3 to 11 %. A single-spaced line is 1.15 times the size in the first two faces and 1.22 in the third.
#include "reader/formats/text_estimate.h"

#include <algorithm>

#include "core/characters.h"

namespace vzdocx::reader {
namespace {

constexpr int64_t kPerSize = 20;  // advances are in twentieths of the size
constexpr int64_t kSpaceAdvance = 6;
constexpr int64_t kLetterAdvance = 9;
constexpr int64_t kDigitAdvance = 12;
constexpr int64_t kCapitalAdvance = 13;
constexpr int64_t kWideAdvance = 18;
constexpr int64_t kFullAdvance = 20;
constexpr int64_t kBoldPercent = 106;
constexpr int64_t kPercent = 100;
constexpr int64_t kLinePerSize = 23;

bool IsFullWidth(char16_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || IsHighSurrogate(c);  // a pair beyond the first plane is mostly ideographs
}

// In twentieths of the size.
int64_t AdvanceOf(char16_t c) {
  if (IsLowSurrogate(c)) return 0;  // its high half has counted for the character
  if (c == u' ' || c == u'\u00A0') return kSpaceAdvance;
  if (c == u'W' || c == u'M' || c == u'w' || c == u'm') return kWideAdvance;
  if (c >= u'A' && c <= u'Z') return kCapitalAdvance;
  if (c >= u'0' && c <= u'9') return kDigitAdvance;
  return IsFullWidth(c) ? kFullAdvance : kLetterAdvance;
}

int64_t BoldPercent(bool bold) { return bold ? kBoldPercent : kPercent; }

// Twentieths of the size, by a hundredth: the unit of `TextWidth`.
constexpr int64_t kFinePerTwip = kPerSize * kPercent;

}  // namespace

LetterSize LetterSizeOf(const FontEntry& font) {
  return {.size = std::max<int64_t>(-int64_t{font.height}, 0), .bold = font.weight >= kBoldWeight};
}

void TextWidth::Add(char16_t character, LetterSize letters) {
  fine_ += AdvanceOf(character) * std::max<int64_t>(letters.size, 0) * BoldPercent(letters.bold);
}

void TextWidth::Add(std::u16string_view text, LetterSize letters) {
  for (const char16_t character : text) Add(character, letters);
}

void TextWidth::AddTwips(int64_t width) { fine_ += std::max<int64_t>(width, 0) * kFinePerTwip; }

int64_t TextWidth::twips() const { return (fine_ + kFinePerTwip - 1) / kFinePerTwip; }

int64_t SingleLineHeight(int64_t size) { return std::max<int64_t>(size, 0) * kLinePerSize / kPerSize; }

int64_t LargestSizeFor(std::u16string_view line, bool bold, int64_t width) {
  int64_t advances = 0;
  for (const char16_t character : line) advances += AdvanceOf(character);
  if (advances == 0) return INT64_MAX;
  return std::max<int64_t>(width, 0) * kFinePerTwip / (advances * BoldPercent(bold));
}

int64_t LargestSizeForLines(int64_t lines, int64_t height) {
  return std::max<int64_t>(height, 0) * kPerSize / (std::max<int64_t>(lines, 1) * kLinePerSize);
}

}  // namespace vzdocx::reader

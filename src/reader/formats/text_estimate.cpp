// Advances by the kind of character, in hundredths of the size, fitted to the metric-compatible serif and sans faces
// and to Calibri, the faces that readers set the common fonts in. Each kind takes about the advance of the widest of
// them: a space 0.30, the narrow letters and marks (f, i, j, l, r, t, I and the like) 0.35, other lower-case letters
// and digits 0.56, w and m 0.85, capitals 0.72, W and M 0.95, and a full-width character the whole size. Bold widens
// them by a tenth, and a run's width scale stretches them by its percentage, so that the room made for a line holds
// it in any of these faces. A single-spaced line is taken as 1.15 times the size, the line of the serif and sans
// faces, of which 0.22 lies below the baseline. The estimate goes by the letters' size and weight, never by their
// face, so Calibri's taller line, 1.22 times its size with 0.25 below the baseline, is not modelled: lines of Calibri
// stand about 6 % taller than the room they are given.
#include "reader/formats/text_estimate.h"

#include <algorithm>

#include "core/characters.h"
#include "core/units.h"
#include "reader/formats/char_format.h"

namespace vzdocx::reader {
namespace {

constexpr int64_t kPerSize = 100;  // advances are in hundredths of the size
constexpr int64_t kSpaceAdvance = 30;
constexpr int64_t kNarrowAdvance = 35;
constexpr int64_t kLetterAdvance = 56;
constexpr int64_t kCapitalAdvance = 72;
constexpr int64_t kWideLetterAdvance = 85;
constexpr int64_t kWideCapitalAdvance = 95;
constexpr int64_t kFullAdvance = 100;
constexpr int64_t kBoldPercent = 110;
constexpr int64_t kPercent = 100;
constexpr int64_t kLinePercent = 115;
constexpr int64_t kDescentPercent = 22;
constexpr int64_t kDefaultSize = int64_t{CharFormat::kDefaultSize} * kTwipsPerHalfPoint;

constexpr std::u16string_view kNarrow = u"fijlrtI.,:;'!|-()";
constexpr std::u16string_view kPageMarkerRoom = u"00000";  // a page number, or the count of pages, past 999

bool IsFullWidth(char16_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || IsHighSurrogate(c);  // a pair beyond the first plane is mostly ideographs
}

// In hundredths of the size.
int64_t AdvanceOf(char16_t c) {
  if (IsLowSurrogate(c)) return 0;  // its high half has counted for the character
  if (c == u' ' || c == u'\u00A0') return kSpaceAdvance;
  if (kNarrow.find(c) != std::u16string_view::npos) return kNarrowAdvance;
  if (c == u'W' || c == u'M') return kWideCapitalAdvance;
  if (c == u'w' || c == u'm') return kWideLetterAdvance;
  if (c >= u'A' && c <= u'Z') return kCapitalAdvance;
  return IsFullWidth(c) ? kFullAdvance : kLetterAdvance;
}

int64_t BoldPercent(bool bold) { return bold ? kBoldPercent : kPercent; }

// Hundredths of the size, by a hundredth for bold, by a hundredth for the width scale: the unit of `TextWidth`.
constexpr int64_t kFinePerTwip = kPerSize * kPercent * kNaturalWidthScale;

}  // namespace

LetterSize LetterSizeOf(const FontEntry* font) {
  if (font == nullptr) return {.size = kDefaultSize};
  return {.size = std::max<int64_t>(-int64_t{font->height}, 0),
          .bold = font->weight >= kBoldWeight,
          .width_scale = WidthScaleOf(*font)};
}

LetterSize LetterSizeOf(std::span<const FontEntry> fonts, uint32_t font) {
  return LetterSizeOf(font >= 1 && font <= fonts.size() ? &fonts[font - 1] : nullptr);
}

void TextWidth::Add(char16_t character, LetterSize letters) {
  fine_ += AdvanceOf(character) * std::max<int64_t>(letters.size, 0) * BoldPercent(letters.bold) *
           std::max<int64_t>(letters.width_scale, 0);
}

void TextWidth::Add(std::u16string_view text, LetterSize letters) {
  for (const char16_t character : text) Add(character, letters);
}

void TextWidth::AddTwips(int64_t width) { fine_ += std::max<int64_t>(width, 0) * kFinePerTwip; }

int64_t TextWidth::twips() const { return (fine_ + kFinePerTwip - 1) / kFinePerTwip; }

TextStep StepOf(char16_t character, LetterSize letters) {
  TextStep step;
  step.letters = letters;
  if (character == kParagraphMark || character == kLineBreak || character == kStoryEnd) {
    step.kind = TextStep::Kind::kLineEnd;
    return step;
  }
  step.kind = character <= u' ' ? TextStep::Kind::kGap : TextStep::Kind::kLetters;
  step.width.Add(character, letters);
  return step;
}

TextStep StepOfEmptyRun(PropertyKind kind, LetterSize letters) {
  TextStep step;
  step.letters = letters;
  if (kind == PropertyKind::kPageNumber || kind == PropertyKind::kPageCount) step.width.Add(kPageMarkerRoom, letters);
  return step;
}

TextStep StepOf(ObjectExtent object, LetterSize letters) {
  TextStep step;
  step.kind = TextStep::Kind::kObject;
  step.letters = letters;
  step.height = std::max<int64_t>(object.height, 0);
  step.width.AddTwips(object.width);
  return step;
}

int64_t SingleLineHeight(int64_t size) { return std::max<int64_t>(size, 0) * kLinePercent / kPercent; }

int64_t DescentOf(int64_t size) { return std::max<int64_t>(size, 0) * kDescentPercent / kPercent; }

int64_t LargestSizeFor(std::u16string_view line, bool bold, int64_t width) {
  int64_t advances = 0;
  for (const char16_t character : line) advances += AdvanceOf(character);
  if (advances == 0) return INT64_MAX;
  return std::max<int64_t>(width, 0) * kFinePerTwip / (advances * BoldPercent(bold) * kNaturalWidthScale);
}

int64_t LargestSizeForLines(int64_t lines, int64_t height) {
  return std::max<int64_t>(height, 0) * kPercent / (std::max<int64_t>(lines, 1) * kLinePercent);
}

}  // namespace vzdocx::reader

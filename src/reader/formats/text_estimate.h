// How much room text takes. The host lays text out itself and the filter has no font metrics, so wherever a size
// must be written for text (a frame as wide as its lines, a cell's longest word, how far down the page a paragraph
// begins, WordArt as large as its shape) it comes from this estimate, from the letters' size alone.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "hostdoc/font_entry.h"

namespace vzdocx::reader {

// Twips; the size is the font's height. The width scale stretches every advance, in percent of the font's own.
struct LetterSize {
  int64_t size = 0;
  bool bold = false;
  int32_t width_scale = kNaturalWidthScale;
};

// Text whose font is not known (none, or one past the block's fonts) is taken at the default size of letters.
LetterSize LetterSizeOf(const FontEntry* font);
LetterSize LetterSizeOf(std::span<const FontEntry> fonts, uint32_t font);  // 1-based; 0 for none

// The width of characters set one after the other, summed finer than a twip so that a long line rounds once.
class TextWidth {
 public:
  void Add(char16_t character, LetterSize letters);
  void Add(std::u16string_view text, LetterSize letters);
  void AddTwips(int64_t width);  // a picture, a gap
  void Clear() { fine_ = 0; }
  // Rounded up: room for the text is never short by the rounding.
  int64_t twips() const;
  bool operator<(const TextWidth& other) const { return fine_ < other.fine_; }

 private:
  int64_t fine_ = 0;
};

// The height of a single-spaced line of letters of that size.
int64_t SingleLineHeight(int64_t size);

// The largest size of letters at which `line` fits `width`, and at which `lines` lines fit `height`.
int64_t LargestSizeFor(std::u16string_view line, bool bold, int64_t width);
int64_t LargestSizeForLines(int64_t lines, int64_t height);

}  // namespace vzdocx::reader

// How much room text takes. The host lays text out itself and the filter has no font metrics, so wherever a size
// must be written for text (a frame as wide as its lines, a cell's longest word, how far down the page a paragraph
// begins, WordArt as large as its shape) it comes from this estimate, from the letters' size alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "hostdoc/font_entry.h"
#include "hostdoc/host_values.h"
#include "hostdoc/text_records.h"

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
  TextWidth& operator+=(const TextWidth& other) {
    fine_ += other.fine_;
    return *this;
  }
  void Clear() { fine_ = 0; }
  // Rounded up: room for the text is never short by the rounding.
  int64_t twips() const;
  bool operator<(const TextWidth& other) const { return fine_ < other.fine_; }

 private:
  int64_t fine_ = 0;
};

// What a run says of its text.
struct RunLook {
  uint32_t font = 0;  // 1-based; 0 for none
  PropertyKind kind = PropertyKind::kNone;
};

// A picture, an object or a frame in a line.
struct ObjectExtent {
  int64_t width = 0;
  int64_t height = 0;
};

// A frame that stands in the line in front of the character at `position`, which its block gets as a character only
// when it is completed.
struct FrameInLine {
  uint32_t position = 0;
  ObjectExtent extent;
};

// One thing that takes room in a line, as a walk over the text meets it.
struct TextStep {
  enum class Kind : uint8_t {
    kLetters,  // a character of a word; or an empty run, which takes no room unless it shows a page number or count
    kGap,      // a space, a tab, a page or column break, a soft hyphen: it ends a word
    kObject,   // a picture, an object or a frame, as wide and tall as it is
    kLineEnd,  // a paragraph mark, a line break or the end of the block, which take no room
  };
  Kind kind = Kind::kLetters;
  uint32_t position = 0;  // of the character, or of the one that the run or frame stands in front of
  LetterSize letters;     // of its run, or of the run before it where none holds it
  TextWidth width;
  int64_t height = 0;  // of an object
};

// The step of a character that is not an object mark.
TextStep StepOf(char16_t character, LetterSize letters);
// The step of an empty run: the host shows a page number or the count of pages there, which takes the room of the
// largest number a document commonly reaches.
TextStep StepOfEmptyRun(PropertyKind kind, LetterSize letters);
// The step of a picture, an object or a frame.
TextStep StepOf(ObjectExtent object, LetterSize letters);

// A text with what says how much room it takes: its runs, their fonts, the objects at its object marks and the frames
// that stand in its lines. The frames are in the order of their positions.
template <class Run>
struct RunText {
  std::u16string_view text;  // position p is text[p - 1]
  std::span<const Run> runs;
  RunLook (*look)(const Run&) = nullptr;
  std::span<const FontEntry> fonts;
  std::function<ObjectExtent(uint32_t position)> object_at;
  std::span<const FrameInLine> frames;
};

// Tells `visit` the step of each position from `first` to `last`, both included, in the order of the text; the empty
// runs and the frames in front of a character come before its own step. This is the one walk that adds up text for
// the estimate, so a frame, a cell and the text flow give the same text the same room.
template <class Run, class Visit>
void WalkText(const RunText<Run>& source, uint32_t first, uint32_t last, Visit&& visit) {
  first = std::max<uint32_t>(first, 1);
  const uint32_t end = static_cast<uint32_t>(std::min<size_t>(last, source.text.size()));
  const auto run_end = [](const Run& run) { return uint32_t{run.first} + run.length; };
  auto run =
      std::ranges::partition_point(source.runs, [&](const Run& r) { return r.first < first && run_end(r) <= first; });
  auto frame = std::ranges::lower_bound(source.frames, first, {}, &FrameInLine::position);
  const auto letters_of = [&](const Run* holder) {
    return LetterSizeOf(source.fonts, holder != nullptr ? source.look(*holder).font : 0);
  };
  for (uint32_t position = first; position <= end && position != 0; ++position) {
    const auto take = [&](TextStep step) {
      step.position = position;
      visit(step);
    };
    for (; run != source.runs.end() && run_end(*run) <= position; ++run) {
      if (run->length == 0 && run->first == position) take(StepOfEmptyRun(source.look(*run).kind, letters_of(&*run)));
    }
    const bool in_run = run != source.runs.end() && run->first <= position;
    const Run* holder = in_run ? &*run : run != source.runs.begin() ? &*std::prev(run) : nullptr;
    const LetterSize letters = letters_of(holder);
    for (; frame != source.frames.end() && frame->position <= position; ++frame) take(StepOf(frame->extent, letters));
    const char16_t character = source.text[position - 1];
    if (character == kObjectMark) {
      take(StepOf(source.object_at ? source.object_at(position) : ObjectExtent(), letters));
    } else {
      take(StepOf(character, letters));
    }
  }
}

// The height of a single-spaced line of letters of that size.
int64_t SingleLineHeight(int64_t size);
// How much of such a line lies below the baseline: the letters' descent.
int64_t DescentOf(int64_t size);

// The largest size of letters at which `line` fits `width`, and at which `lines` lines fit `height`.
int64_t LargestSizeFor(std::u16string_view line, bool bold, int64_t width);
int64_t LargestSizeForLines(int64_t lines, int64_t height);

}  // namespace vzdocx::reader

// How far down its page each paragraph of a story begins. The host lays its text out itself and tells nothing of
// that, so this is an estimate from the lines and spacing of each paragraph: its text takes the room that the text
// estimate gives its letters, a line is as tall as its largest letters or a picture on its baseline, and a table row
// is as tall as its tallest cell.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "hostdoc/text_block.h"
#include "reader/formats/text_estimate.h"

namespace vzdocx::reader {

// What the flow needs to know of a section's pages.
struct FlowPage {
  int64_t top = 0;           // where the text begins on each page
  int64_t bottom = 0;        // where it ends, past which it goes on at the next page's top; 0 for a single page
  int64_t line_width = 0;    // of a column
  bool starts_page = false;  // its text begins on a page of its own
};

class TextFlow {
 public:
  using PageOf = std::function<FlowPage(uint32_t section)>;  // 0-based

  // `top` is where the story begins, on a page of `section`.
  TextFlow(int64_t top, uint32_t section, PageOf page_of);

  // The top of each of the block's paragraphs on its page, in their order. The flow goes on from the block before.
  // `frames` stand in the block's lines without a character yet.
  std::vector<int64_t> Follow(const HostTextBlock& block, std::span<const FrameInLine> frames = {});
  // Where the next paragraph would begin.
  int64_t next_top() const { return next_top_; }

 private:
  bool paginates() const { return page_.bottom > page_.top; }
  void EnterSection(uint32_t section);
  int64_t Begin(int64_t first_line);
  void Advance(int64_t height);

  PageOf page_of_;
  uint32_t section_ = 0;
  FlowPage page_;
  int64_t next_top_ = 0;
};

// How tall the block's text stands, with lines of `line_width`.
int64_t EstimateTextHeight(const HostTextBlock& block, int64_t line_width, std::span<const FrameInLine> frames = {});
// The paragraph's format, or the host's default one where it names none that the block has.
HostParaFormat FormatOf(const HostTextBlock& block, const TextParagraph& paragraph);
// How tall a line of the paragraph at `position` stands, with its letters and its line spacing.
int64_t EstimateLineHeight(const HostTextBlock& block, uint32_t position);
// A block's text for the estimate's walk, with the objects at its object marks. It refers to the block and the frames.
class BlockText {
 public:
  BlockText(const HostTextBlock& block, std::span<const FrameInLine> frames);
  BlockText(const BlockText&) = delete;
  BlockText& operator=(const BlockText&) = delete;

  const RunText<TextRun>& text() const { return text_; }

 private:
  ObjectExtent ObjectAt(const HostTextBlock& block, uint32_t position) const;

  std::vector<uint32_t> object_marks_;  // the positions of the inline objects, in the order of their records
  RunText<TextRun> text_;
};

// How tall a line of letters of the size `letters` stands under the paragraph's line spacing, with a picture as tall
// as `tallest_picture` on its baseline, which an exact line height clips.
int64_t LineHeightOf(const HostParaFormat& format, int64_t letters, int64_t tallest_picture = 0);

}  // namespace vzdocx::reader

// Chooses where a closed story is cut, since a host text block has 16-bit positions and should be of moderate size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "reader/collector/story_content.h"

namespace vzdocx::reader {

enum class CutKind : uint8_t {
  kAfterParagraph,
  kAtLineBreak,  // which becomes a paragraph mark
  kInText,       // the piece gets a paragraph mark of its own
  kEndOfStory,
};

struct Cut {
  uint32_t last = 0;  // the last character of the piece
  CutKind kind = CutKind::kAfterParagraph;
  bool ends_story = false;  // the block's terminator ends the last paragraph kept, and nothing follows
};

// Never cuts a row group, and prefers the ends of paragraphs outside fields and links. Lengths count the characters
// that the inline frames will add; a block that has no room left for some of them places them beside the text.
class StoryCutter {
 public:
  explicit StoryCutter(const StoryContent& story);

  // The end of the piece that begins after `done` characters. The tables hand over no row group too long for a block.
  Cut NextCut(uint32_t done);

 private:
  // The start of a table, the end of a row group, or the end of the story.
  struct Candidate {
    uint32_t position = 0;
    bool ends_row_group = false;
  };

  Cut ChooseCut(uint32_t done);
  uint32_t CutAmongTables(uint32_t done) const;
  Cut CutLongParagraph(uint32_t done) const;
  uint32_t CutAmongParagraphs(uint32_t done, uint32_t limit) const;
  // The characters after `done` up to `last`, with those that the inline frames among them will add.
  uint32_t SizeOf(uint32_t done, uint32_t last) const;
  // The most characters after `done` that come to no more than `size` with their inline frames; at least one.
  uint32_t LengthWithin(uint32_t done, uint32_t size) const;
  bool IsMarked(uint32_t position) const;

  const StoryContent& story_;
  std::vector<uint32_t> frames_;  // where the inline frames hang, in order
  std::vector<Candidate> candidates_;
  size_t next_ = 0;
};

// The end of the row groups that fit into one block, and of the text that fits after them; 0 if there is none.
Cut Truncate(const StoryContent& story);

// The host cannot divide a row group between sections, so a break inside one moves to its end.
std::vector<SectionRange> BreakBetweenRowGroups(const StoryContent& story, std::span<const SectionRange> sections);

}  // namespace vzdocx::reader

// Turns one stretch of a closed story after another into a host text block. The story itself is never shifted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "reader/collector/paragraph_collector.h"
#include "reader/collector/story_cuts.h"

namespace vzdocx::reader {

class PieceWriter {
 public:
  PieceWriter(StoryContent& story, const FlushContext& context, Flags<OptionalTable> tables)
      : story_(story), context_(context), tables_(tables) {}

  // The text from the previous cut to this one. Fonts, formats and borders are listed in the order of their first use.
  TextBlockRecord WriteTextBlock(Cut cut);

 private:
  uint16_t Local(uint32_t position) const;
  bool Holds(uint32_t position) const { return position <= cut_.last || cut_.kind == CutKind::kEndOfStory; }

  void WriteText(HostTextBlock& block) const;
  void WriteParagraphs(HostTextBlock& block);
  void RepoolListTexts(HostTextBlock& block) const;
  void WriteRuns(HostTextBlock& block);
  uint16_t WriteProperty(uint32_t id, HostTextBlock& block);
  void WriteObjects(TextBlockRecord& record);
  void WriteRowGroups(HostTextBlock& block);
  void WriteSections(HostTextBlock& block);

  StoryContent& story_;
  const FlushContext& context_;
  Flags<OptionalTable> tables_;

  uint32_t done_ = 0;  // the characters in earlier pieces
  Cut cut_;

  // The first entry of each list that is not written in full.
  size_t run_ = 0;
  size_t picture_ = 0;
  size_t anchor_ = 0;
  size_t row_group_ = 0;
  size_t section_ = 0;

  uint32_t last_property_ = 0;  // of the latest run
  uint16_t current_host_id_ = 0;
  uint16_t last_host_id_ = 0;                         // the highest given out
  std::unordered_map<uint32_t, uint16_t> block_ids_;  // the host ids of the properties in the block
};

}  // namespace vzdocx::reader

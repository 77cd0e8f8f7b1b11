// Which story is being written, and how far the writing has come.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/xml/xml_writer.h"
#include "hostdoc/text_block_cursor.h"

namespace vzdocx::writer {

class OutputPart;
struct ExportSection;
struct StoryObjects;

// All the cursor's remaining blocks, read and checked.
std::vector<DecodedTextBlock> ReadStory(TextBlockCursor cursor);

struct Story {
  enum class Kind : uint8_t { kBody, kHeaderFooter, kTextFrame };

  Kind kind = Kind::kBody;
  std::span<const DecodedTextBlock> blocks;
  const StoryObjects* objects = nullptr;
  const ExportSection* section = nullptr;  // the one that it begins in; null for a text frame
  XmlNode* element = nullptr;              // w:body, w:hdr, w:ftr or w:txbxContent
  OutputPart* part = nullptr;              // the one that holds the element
  int32_t frame_text_width = 0;            // a text frame's room for its text
};

// Positions count from 1 in the current text block.
struct StoryPosition {
  const DecodedTextBlock* block = nullptr;
  const DecodedTextBlock* next_block = nullptr;  // null in the story's last block
  size_t block_index = 0;

  uint32_t position = 1;  // of the next character; behind the paragraph mark while a paragraph is being ended
  uint32_t paragraph_first = 0;
  uint32_t paragraph_last = 0;

  // A table begins inside the paragraph, at `paragraph_last`. The rest follows as the table's first paragraph.
  bool cut_at_table = false;
  uint32_t swallowed_break = 0;  // the position behind a line break that the table's start replaces

  // Where the next w:p goes: the story's element, a w:tc or a w:sdtContent.
  XmlNode* paragraph_parent = nullptr;

  // Whether the next block begins inside that field.
  bool MatchesFirstRunId(uint16_t id) const {
    return id != 0 && next_block != nullptr && next_block->runs.front().property_id == id;
  }
};

}  // namespace vzdocx::writer

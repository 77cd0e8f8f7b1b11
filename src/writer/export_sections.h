// The sections of the document as they are written: page geometry, headers and footers, and where each one ends.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/host_params.h"
#include "hostdoc/text_block_cursor.h"

namespace vzdocx::writer {

struct HeaderFooterSlot {
  // Without a block Word takes the story from the section before; EmptyTextBlock() stops that.
  std::span<const uint8_t> text_block;
  uint32_t relationship_id = 0;  // of the part written for the block

  bool has_block() const { return !text_block.empty(); }
};

struct ExportSection {
  static constexpr int32_t kDefaultStoryDistance = 720;

  const HostSectionInfo* host = nullptr;  // never null
  PerHeaderFooter<HeaderFooterSlot> slots;

  uint32_t page_width = 0;
  uint32_t page_height = 0;
  Sides<int16_t> margins;
  int32_t text_width = 0;
  int32_t header_distance = kDefaultStoryDistance;
  int32_t footer_distance = kDefaultStoryDistance;

  bool title_page = false;
  bool restarts_page_numbers = false;
  uint32_t first_page_number = 1;
  HostNumberStyle page_number_style = HostNumberStyle::kDecimal;

  // Its last character: the index of a text block of the main story, and a position there.
  size_t last_block = 0;
  uint32_t last_position = 0;
};

struct SectionList {
  std::vector<ExportSection> entries;  // at least one
  bool has_even_pages = false;         // some section has a header or footer for even pages
};

// The result refers to `info`. Section entries that contradict each other or the records give kInvalidContent.
SectionList BuildSections(const DocumentInfo& info, std::span<const DecodedTextBlock> body);

}  // namespace vzdocx::writer

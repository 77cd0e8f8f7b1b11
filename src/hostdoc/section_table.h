// The section table that ends a host document block.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hostdoc/bytes.h"
#include "hostdoc/document_records.h"
#include "hostdoc/object_data.h"

namespace vzdocx {

struct HeaderFooterStory {
  std::span<const uint8_t> text_block;  // empty: the section has none of its own
  uint16_t source = 0;                  // the 1-based section whose story of this kind is used instead
  std::vector<FrameRecord> frames;      // read, never written
};

// One section record, unpacked. The default is a section that leaves everything to the document.
struct HostSectionInfo {
  HostSectionRecord head;
  PerHeaderFooter<HeaderFooterStory> stories;
  HostColumns columns;
  std::vector<int32_t> column_widths;    // empty, or one for each column
  std::vector<int32_t> column_spacings;  // empty, or one fewer than there are columns
  std::optional<HostPageBorders> page_borders;
};

// Reads the count and the records. A record that reaches beyond the bytes, or a malformed text block, gives
// kUnusableInput; parts that overrun their record give kInternalError.
std::vector<HostSectionInfo> ReadSectionTable(std::span<const uint8_t> bytes);

// Writes the count and the records. Each head's sizes, parts and story sources are made to agree with the content.
void WriteSectionTable(ByteWriter& out, std::span<const HostSectionInfo> sections);

}  // namespace vzdocx

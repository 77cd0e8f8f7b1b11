// What has been read of a story, in the lists that a host text block needs but without its 16-bit limits.
// Characters are numbered from 1.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/flags.h"
#include "hostdoc/font_entry.h"
#include "hostdoc/para_format.h"
#include "hostdoc/picture_record.h"
#include "hostdoc/record_set.h"
#include "hostdoc/table_records.h"
#include "hostdoc/text_records.h"
#include "reader/collector/ext_property_bag.h"

namespace vzdocx::reader {

// Both ends belong to it.
struct TextRange {
  uint32_t first = 0;
  uint32_t last = 0;

  bool empty() const { return last < first; }
  uint32_t length() const { return last + 1 - first; }
};

// Ties a run to an extended property; the id is 0 for none.
struct PropertyMark {
  uint32_t id = 0;
  uint8_t lock_mode = 0;  // of a content control
  PropertyKind kind = PropertyKind::kNone;

  bool operator==(const PropertyMark&) const = default;
};

struct RunAttributes {
  uint32_t font = 0;  // from ParagraphCollector::FindOrAddFont
  uint32_t text_color = kHostAutoColor;
  uint32_t background_color = kNoBackground;
  int16_t baseline_offset = 0;
  uint16_t style = 0;
  PropertyMark property;

  bool operator==(const RunAttributes&) const = default;
};

// Each run starts where the one before it ends. An empty one marks a position.
struct CharRun {
  uint32_t first = 0;
  uint32_t length = 0;
  RunAttributes attributes;

  uint32_t end() const { return first + length; }  // the position after it
};

struct ParagraphRecord {
  uint32_t first = 0;
  uint32_t last = 0;    // the paragraph mark
  uint32_t format = 0;  // 1-based
  uint16_t style = 0;
};

// Where a shape hangs in the text: before the character at the position.
struct ShapeAnchor {
  uint32_t position = 0;
  uint32_t section = 0;               // 0-based
  size_t shape = 0;                   // 0-based into the ShapeList
  bool may_take_a_character = false;  // an inline text frame, which the finished block gets as a character
};

// Rows that vertical merges join, or one row. The records of the tables nested in it follow it.
struct RowGroupRecord {
  uint32_t rows = 0;
  uint32_t cells_per_row = 0;
  size_t first_cell = 0;         // its own cells start here, row by row
  size_t end_cell = 0;           // after its own cells and those of the nested tables
  bool continues_table = false;  // the rows of the same table end just before it
};

struct CellRecord {
  uint32_t first = 0;
  uint32_t last = 0;  // first - 1 in a cell without text
  int32_t left = 0;
  int32_t width = 0;
  uint32_t borders = 0;  // from ParagraphCollector::InternCellBorders
  Flags<HostCellFlag> flags;
};

// The stretch of the main story that belongs to one section.
struct SectionRange {
  uint32_t section = 0;  // 1-based
  uint32_t first = 0;
  uint32_t last = 0;
};

// The lists are in text order. The three sets may hold entries that nothing uses any more; the flush leaves those out.
struct StoryContent {
  std::u16string text;
  std::vector<CharRun> runs;
  std::vector<ParagraphRecord> paragraphs;
  std::vector<PictureRecord> pictures;  // one for each object mark
  std::vector<ShapeAnchor> anchors;
  std::vector<RowGroupRecord> row_groups;
  std::vector<CellRecord> cells;
  RecordSet<FontEntry> fonts;
  RecordSet<ParaFormatEntry> formats;
  RecordSet<CellBorders> cell_borders;
  ExtPropertyBag properties;

  // The text of a row group's cells, nested tables included.
  TextRange RangeOf(const RowGroupRecord& group) const;
  std::span<const CellRecord> OwnCells(const RowGroupRecord& group) const;
  // The first paragraph that ends at or after the position.
  std::vector<ParagraphRecord>::const_iterator ParagraphReaching(uint32_t position) const;
  // The paragraph that ends a block after `previous`.
  ParagraphRecord ClosingParagraph(const ParagraphRecord& previous);
  // If the last run has the same attributes, it grows instead.
  void AppendRun(const CharRun& run);
};

// A closing paragraph looks like the one before it, but must not draw its borders or its number a second time.
ParaFormatEntry ClosingFormat(ParaFormatEntry previous);

}  // namespace vzdocx::reader

// What the first pass over a story learns about its tables, for the main pass to know in advance.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vzdocx::reader {

// Consecutive rows with the same number of cells. Rows are numbered from 1.
struct RowGroup {
  uint32_t first_row = 0;
  uint32_t last_row = 0;
  uint32_t cells_per_row = 0;
};

struct TableOutline {
  uint32_t number = 0;  // of its start tag
  uint32_t row_count = 0;
  uint32_t last_kept_row = 0;          // the last one that is not deleted
  std::vector<uint32_t> deleted_rows;  // ascending
  std::vector<RowGroup> row_groups;
  std::vector<uint32_t> cell_ends;  // for each cell, the start-tag number of the last w:p that began before its end

  bool IsDeleted(uint32_t row) const;
};

class TableOutlineList {
 public:
  // The first pass. Rows and cells belong to the innermost open table.
  void Clear() { *this = {}; }
  void PushTableOutline(uint32_t number);
  void EndCell(uint32_t last_paragraph);
  void DeleteRow() { open_.back().row_deleted = true; }
  void EndRow();
  void EndTable();
  // A paragraph at the level of the tables, in a cell or in the story itself.
  void AddParagraph(uint32_t number);
  // The start-tag number of the innermost open table.
  uint32_t innermost() const { return outlines_[open_.back().outline].number; }

  // The main pass: moves out the outline of the table with that start-tag number. A missing one is an internal error.
  TableOutline Take(uint32_t number);
  // Whether the paragraph is the last of those that stand between two tables alone. Without it the tables would be
  // one.
  bool SeparatesTables(uint32_t paragraph) const { return std::ranges::binary_search(separators_, paragraph); }

 private:
  struct OpenTable {
    size_t outline = 0;
    uint32_t cells_in_row = 0;
    bool row_deleted = false;
  };

  std::vector<TableOutline> outlines_;  // in the order of their numbers
  std::vector<OpenTable> open_;
  std::vector<uint32_t> separators_;  // ascending
  // Since the end of the last table at this level, only paragraphs came; the last of them, or 0.
  bool after_table_ = false;
  uint32_t paragraph_after_table_ = 0;
};

}  // namespace vzdocx::reader

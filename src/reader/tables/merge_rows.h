// The rows of a table as the vertical merge sees them, and the padding that makes two of them alike.
//
// The host joins cells only within a group of rows of equal cell count, and only at equal indices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "reader/tables/table.h"

namespace vzdocx::reader {

// A cell with a w:vMerge, together with the horizontal group that it heads.
struct MergeCell {
  size_t first_cell = 0;
  size_t last_cell = 0;
  int32_t left = 0;
  int32_t right = 0;
  size_t first_row = 0;         // of its chain
  std::optional<size_t> above;  // the record of the previous row that it continues
  bool joined = false;          // to that record
  bool at_row_start = false;    // these two hold for a whole chain if they hold for one link
  bool at_row_end = false;
};

struct MergeRow : TableRow {
  std::vector<MergeCell> merges;
};

class RowPadder {
 public:
  explicit RowPadder(std::vector<MergeRow>& rows) : rows_(rows) {}

  // Inserts empty cells until a record of the last row and the one that it continues have as many cells before them,
  // in them and after them. If that cannot be done, returns false with the rows as they were.
  bool Align(size_t record);

 private:
  // How many more cells the lower record has than the upper one.
  struct Difference {
    ptrdiff_t before = 0;
    ptrdiff_t after = 0;
    ptrdiff_t inside = 0;
  };

  // One wide row below a long chain would otherwise multiply the size of the table.
  static constexpr size_t kCellBudget = size_t{1} << 20;

  const MergeCell& lower() const { return rows_.back().merges[record_]; }
  const MergeCell& upper() const { return rows_[rows_.size() - 2].merges[lower().above.value()]; }
  Difference Compare() const;
  bool Equalize();
  bool PadBefore(ptrdiff_t difference);
  bool PadAfter(ptrdiff_t difference);
  bool EqualizeMergeSpans(ptrdiff_t difference);
  bool PadLastRow(size_t cell, size_t count);
  bool PadUpward(size_t row, size_t cell, size_t count);
  bool InsertCells(size_t row, size_t cell, size_t count);

  std::vector<MergeRow>& rows_;
  size_t record_ = 0;
  std::map<size_t, MergeRow> originals_;  // of the rows that the current attempt has changed
  size_t budget_ = kCellBudget;
};

}  // namespace vzdocx::reader

// Table outlines: counting rows and cells in the first pass, and finding a table again in the main pass.
#include "reader/story/table_outlines.h"

#include <algorithm>
#include <utility>

#include "core/error.h"

namespace vzdocx::reader {

void TableOutlineList::PushTableOutline(uint32_t number) {
  // A paragraph number is stored only if it came after the end of a table at this level, and the
  // start of the next table uses it up. Two tables with no paragraph between them leave it at 0
  // and add no separator.
  if (std::exchange(after_table_, false) && paragraph_after_table_ != 0) separators_.push_back(paragraph_after_table_);
  open_.push_back({.outline = outlines_.size()});
  outlines_.emplace_back().number = number;
}

void TableOutlineList::EndCell(uint32_t last_paragraph) {
  // A table that ends one cell has no neighbour in the next, so a paragraph after it must not
  // count as a separator there.
  after_table_ = false;
  OpenTable& table = open_.back();
  ++table.cells_in_row;
  outlines_[table.outline].cell_ends.push_back(last_paragraph);
}

void TableOutlineList::EndTable() {
  open_.pop_back();
  after_table_ = true;
  paragraph_after_table_ = 0;
}

void TableOutlineList::AddParagraph(uint32_t number) {
  if (after_table_) paragraph_after_table_ = number;
}

bool TableOutline::IsDeleted(uint32_t row) const { return std::ranges::binary_search(deleted_rows, row); }

void TableOutlineList::EndRow() {
  const uint32_t cells = std::exchange(open_.back().cells_in_row, 0);
  TableOutline& outline = outlines_[open_.back().outline];
  const uint32_t row = ++outline.row_count;
  if (std::exchange(open_.back().row_deleted, false)) {
    outline.deleted_rows.push_back(row);
  } else {
    outline.last_kept_row = row;
  }
  // Rows of 3, 3 and 2 cells give the groups {1, 2, 3} and {3, 3, 2}. Deleted rows are numbered
  // and grouped like the others.
  if (!outline.row_groups.empty() && outline.row_groups.back().cells_per_row == cells) {
    outline.row_groups.back().last_row = row;
  } else {
    outline.row_groups.push_back({row, row, cells});
  }
}

TableOutline TableOutlineList::Take(uint32_t number) {
  const auto found = std::partition_point(outlines_.begin(), outlines_.end(),
                                          [number](const TableOutline& outline) { return outline.number < number; });
  Require(found != outlines_.end() && found->number == number, FilterErrorCode::kInternalError);
  // The move empties the vectors but leaves the number, a plain integer, so the list stays sorted
  // for later searches.
  return std::move(*found);
}

}  // namespace vzdocx::reader

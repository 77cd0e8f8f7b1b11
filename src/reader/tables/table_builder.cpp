// Rows and cells as they are read, and the conditional formats that their place in the table gives them.
#include "reader/tables/table_builder.h"

#include <algorithm>
#include <utility>

#include "core/error.h"

namespace vzdocx::reader {
namespace {

using enum TableCondition;

// Both parities are cleared together, so a caller can withdraw a band without knowing which one
// was set.
constexpr TableConditions kRowBands = {kOddRowBand, kEvenRowBand};
constexpr TableConditions kColumnBands = {kOddColumnBand, kEvenColumnBand};

}  // namespace

// Place runs from 1 to band_size, then the parity flips. With size 2, five calls from a fresh
// start give odd 1, odd 2, even 1, even 2, odd 1. Setting place back to 0 makes the next call land
// on 1 without a flip.
void TableBuilder::Banding::Advance(int32_t band_size) {
  if (++place <= band_size) return;
  is_odd = !is_odd;
  place = 1;
}

TableBuilder::TableBuilder(const TableContext& context, TableOutline outline, bool is_nested)
    : context_(context), outline_(std::move(outline)), is_nested_(is_nested) {
  style_cell_borders_.fill(BorderSet(kBorderNotGiven));
}

// A name that finds no table style leaves the default one in force; a style named in its place replaces it whole.
void TableBuilder::SetTableStyle(const StyleRecord* style, bool named) {
  if (style == nullptr || style->type != StyleType::table) return;
  names_style_ = names_style_ || named;
  if (style == style_) return;
  // A second style starts from nothing, so everything written so far into the table, row and cell
  // properties goes too, not just what the first style gave.
  if (style_ != nullptr) {
    props_ = {};
    row_ = {};
    cell_ = {};
    style_borders_ = BorderSet(kBorderNotGiven);
    style_cell_borders_.fill(BorderSet(kBorderNotGiven));
  }
  style_ = style;
  context_.formats.LoadStyleFormats(*style_);
  ApplyWholeTable(style_->own);
  ApplyWholeTable(style_->conditional(TblStyleOverride::wholeTable));
  // Only the borders of each condition are kept per slot here; the other conditional properties
  // are applied row by row and cell by cell as the conditions are found.
  for (const auto [slot, bit] : kConditionOrder) {
    ApplyStyleBorders(style_->conditional(slot).cell, style_cell_borders_[static_cast<size_t>(slot)]);
  }
}

void TableBuilder::ApplyWholeTable(const PropLists& lists) {
  ApplyStyleTblPr(lists.table, props_);
  ApplyStyleBorders(lists.table, style_borders_);
  ApplyStyleTrPr(lists.row, row_);
  ApplyStyleTcPr(lists.cell, cell_);
  ApplyStyleBorders(lists.cell, style_cell_borders_[static_cast<size_t>(TblStyleOverride::wholeTable)]);
}

// Takes back a band that the row was already given, and sets the count to 0 so that the next
// banded row is first in its band.
void TableBuilder::SetRowLook(Flags<TableLook> look) {
  row_.look = look;
  if (!look.Has(TableLook::kNoHorizontalBands)) return;
  row_bands_.place = 0;
  row_.conditions.Clear(kRowBands);
}

// A row is laid out only when the next one begins, or in Close. The first row takes a snapshot of
// the table's state, and later rows start from it, so that one row's properties and conditional
// formats do not leak into the next.
void TableBuilder::BeginRow() {
  if (rows_begun_ == 0) {
    table_para_ = context_.formats.para;
    table_run_ = context_.formats.run;
    saved_props_ = props_;
    saved_row_ = row_;
    saved_cell_ = cell_;
  } else {
    // Must come before the restore and the increment: the properties and rows_begun_ still belong
    // to the previous row here.
    if (awaits_layout_) FinishRow(rows_begun_ == outline_.last_kept_row);
    props_ = saved_props_;
    row_ = saved_row_;
  }
  ++rows_begun_;
  is_deleted_row_ = outline_.IsDeleted(static_cast<uint32_t>(rows_begun_));
  table_.rows.emplace_back();
  awaits_layout_ = true;
  current_row().cells.reserve(ExpectedCells());
  column_bands_ = {};
  row_.InitFromTable(props_);
  // A deleted row leaves before the conditions are found, so it does not advance the bands. The
  // count of rows kept decides which row is first: if row 1 is deleted, row 2 gets the first-row
  // format.
  if (is_deleted_row_) return;
  FindRowConditions(table_.rows.size() == 1, rows_begun_ == outline_.last_kept_row);
  ApplyRowConditionalFormats();
}

// A row without cells shows nothing, and the host cannot hold it.
void TableBuilder::FinishRow(bool is_last) {
  if (current_row().cells.empty()) {
    table_.rows.pop_back();
  } else {
    LayoutRow(is_last);
  }
}

void TableBuilder::FindRowConditions(bool is_first, bool is_last) {
  TableConditions& conditions = row_.conditions;
  if (!row_.look.Has(TableLook::kNoHorizontalBands) && row_.row_band_size != 0) {
    row_bands_.Advance(row_.row_band_size);
    conditions.Set(row_bands_.is_odd ? kOddRowBand : kEvenRowBand);
  }
  conditions.Set(kFirstRow, is_first && row_.look.Has(TableLook::kFirstRow));
  conditions.Set(kLastRow, is_last && row_.look.Has(TableLook::kLastRow));
  // A first or last row takes no band and uses up no place. With a band size of 1 and a heading
  // row, the second row is odd and the third even.
  if (conditions.HasAny({kFirstRow, kLastRow})) {
    row_bands_.place = 0;
    conditions.Clear(kRowBands);
  }
}

void TableBuilder::ApplyRowConditionalFormats() {
  if (style_ == nullptr) return;
  for (const auto [slot, bit] : kConditionOrder) {
    if (!row_.conditions.Has(bit)) continue;
    ApplyStyleTblPr(style_->conditional(slot).table, props_);
    ApplyStyleTrPr(style_->conditional(slot).row, row_);
  }
}

// Finds the first group whose last_row is not before the current row, which needs the groups in
// ascending order. With groups ending at rows 3 and 5, row 4 falls in the second. Past the last
// group the result is 0, and then no cell counts as the last of its row.
size_t TableBuilder::ExpectedCells() const {
  const auto group = std::ranges::lower_bound(outline_.row_groups, rows_begun_, {}, &RowGroup::last_row);
  return group == outline_.row_groups.end() ? 0 : group->cells_per_row;
}

void TableBuilder::BeginCell() {
  std::vector<TableCell>& cells = current_row().cells;
  // Positions are inclusive, so the cell starts one past the text collected so far.
  cells.emplace_back().text.first = context_.collector.length() + 1;
  cells.back().first_nested = table_.nested_tables.size();
  ++cell_count_;

  cell_ = saved_cell_;
  cell_.InitFromRow(row_);
  FindCellConditions(cells.size() == 1, cells.size() == ExpectedCells());
  // The formats go back to the table's own before the conditions are applied, or the previous
  // cell's would carry over. The result is kept for RestoreCellFormats.
  context_.formats.para = table_para_;
  context_.formats.run = table_run_;
  ApplyCellConditionalFormats();
  cell_para_ = context_.formats.para;
  cell_run_ = context_.formats.run;
}

void TableBuilder::FindCellConditions(bool is_first, bool is_last) {
  TableConditions& conditions = cell_.conditions;
  if (!row_.look.Has(TableLook::kNoVerticalBands) && row_.column_band_size != 0) {
    column_bands_.Advance(row_.column_band_size);
    conditions.Set(column_bands_.is_odd ? kOddColumnBand : kEvenColumnBand);
  }
  conditions.Set(kFirstColumn, is_first && row_.look.Has(TableLook::kFirstColumn));
  conditions.Set(kLastColumn, is_last && row_.look.Has(TableLook::kLastColumn));
  // The corners are derived from the row and column bits, so those must already be in the cell's
  // conditions.
  conditions.Set(kNorthWestCell, conditions.HasAll({kFirstRow, kFirstColumn}));
  conditions.Set(kNorthEastCell, conditions.HasAll({kFirstRow, kLastColumn}));
  conditions.Set(kSouthWestCell, conditions.HasAll({kLastRow, kFirstColumn}));
  conditions.Set(kSouthEastCell, conditions.HasAll({kLastRow, kLastColumn}));
  if (conditions.HasAny({kFirstColumn, kLastColumn})) {
    column_bands_.place = 0;
    conditions.Clear(kColumnBands);
  }
  // Stays 0 for a first or last column and where no column bands are counted.
  cell_.place_in_band = column_bands_.place;
}

void TableBuilder::ApplyCellConditionalFormats() {
  if (style_ == nullptr || cell_.conditions.empty()) return;
  for (const auto [slot, bit] : kConditionOrder) {
    if (cell_.conditions.Has(bit)) ApplyStyleTcPr(style_->conditional(slot).cell, cell_);
  }
  context_.formats.ApplyTableStyleConditions(*style_, cell_.conditions);
}

void TableBuilder::AddNestedTable(CTbl nested) {
  Require(!table_.rows.empty() && !current_row().cells.empty(), FilterErrorCode::kInternalError);
  if (nested.rows.empty()) return;
  table_.nested_tables.push_back(std::move(nested));
  // Nested tables are appended only for the cell being read, so first_nested and nested_count
  // describe one unbroken stretch.
  ++current_cell().nested_count;
  nested_table_end_ = context_.collector.length();
}

// The format demands a paragraph after a nested table. Word does not show it if it is empty, but a shape or a bookmark
// in it would go with it.
void TableBuilder::DropParagraphAfterNestedTable() {
  ParagraphCollector& collector = context_.collector;
  // Taking the value resets it, so the next cell does not see this table. If the table ends at 40
  // and the story at 41, position 41 is a lone paragraph mark and may go; a story ending at 45 has
  // more after the table and is left alone.
  const uint32_t table_end = std::exchange(nested_table_end_, 0);
  const TextRange mark = {table_end + 1, table_end + 1};
  if (table_end == 0 || collector.length() != mark.last) return;
  if (!collector.HasAnchorIn(mark) && !collector.HasPointMarkIn(mark)) collector.DeleteRange(mark);
}

// A vertical merge that a deleted row began begins in the next row that is kept.
void TableBuilder::TakeOverMergeHead() {
  if (!cell_.merge.Has(CellMerge::kVerticalContinue) || !merge_heads_.contains(CurrentCellColumns())) return;
  cell_.merge.Clear(CellMerge::kVerticalContinue);
  cell_.merge.Set(CellMerge::kVerticalRestart);
}

// Must run before the current cell joins row_cells_. With grid_before 1, ended spans 2 and 1 and a
// current span of 2, the result is {4, 6}. Negative values count as 0.
TableBuilder::ColumnRange TableBuilder::CurrentCellColumns() const {
  auto column = static_cast<uint64_t>(std::max(row_.grid_before, 0));
  for (const CellProps& ended : row_cells_) column += static_cast<uint64_t>(std::max(ended.grid_span, 0));
  return {column, column + static_cast<uint64_t>(std::max(cell_.grid_span, 0))};
}

void TableBuilder::EndCell() {
  DropParagraphAfterNestedTable();
  if (is_deleted_row_) {
    // A continuing cell passes the head on through several deleted rows, provided its columns
    // match exactly: if rows 1 and 2 are deleted, the merge restarts in row 3.
    const bool heads_merge =
        cell_.merge.Has(CellMerge::kVerticalRestart) ||
        (cell_.merge.Has(CellMerge::kVerticalContinue) && merge_heads_.contains(CurrentCellColumns()));
    if (heads_merge) deleted_merge_heads_.insert(CurrentCellColumns());
  } else {
    TakeOverMergeHead();
  }
  // Read after the paragraph behind a nested table may have been dropped, so that the cell does
  // not claim its position.
  current_cell().text.last = context_.collector.length();
  current_cell().merge = cell_.merge;
  row_cells_.push_back(cell_);
}

// The host finds a row by its text, so it cannot hold one in which no cell has a paragraph.
void TableBuilder::EndRow(const std::function<void()>& add_empty_paragraph) {
  // Heads last for just the following row. A kept row has recorded none, so this empties the set
  // and stops a merge from reaching past it.
  merge_heads_ = std::exchange(deleted_merge_heads_, {});
  if (is_deleted_row_) return DropDeletedRow();
  TableRow& row = current_row();
  if (row.cells.empty() || KeepsTextWhenMerged(row)) return;
  ParagraphCollector& collector = context_.collector;
  collector.DeleteRange(row.text());
  for (TableCell& cell : row.cells) {
    // The nested tables lost their text with the row; they stay in the list, but no cell refers to
    // them.
    cell.nested_count = 0;
    cell.text.first = collector.length() + 1;
    add_empty_paragraph();
    cell.text.last = collector.length();
  }
}

// The document as it reads with its changes accepted has no such row, nor the text and tables in it.
void TableBuilder::DropDeletedRow() {
  const TableRow& row = current_row();
  if (!row.cells.empty()) {
    context_.collector.DeleteRange(row.text());
    // The row's nested tables are the last in the list, so erasing from its first cell's start
    // leaves the stretches of earlier rows valid.
    const auto nested = table_.nested_tables.begin() + static_cast<ptrdiff_t>(row.cells.front().first_nested);
    table_.nested_tables.erase(nested, table_.nested_tables.end());
  }
  table_.rows.pop_back();
  row_cells_.clear();
  // Without this, the next BeginRow or Close would finish the kept row before this one a second
  // time.
  awaits_layout_ = false;
}

CTbl TableBuilder::Close() {
  if (awaits_layout_) FinishRow(/*is_last=*/true);
  // Readers widen a table to its preferred width as they narrow it to one. A nested table's share is one of a cell
  // whose width is not known yet, and is left to the fitting into that cell.
  const int32_t preferred = PreferredWidth();
  table_.grid.ScaleColumns(preferred);
  const bool is_share = props_.preferred_width.type == TblWidth::pct;
  if (!is_nested_ || !is_share) StretchColumns(table_, preferred);
  if (is_nested_ && is_share) table_.cell_share = props_.preferred_width;
  std::vector<TextRange> doomed;
  // The merges only collect ranges; deleting them together afterwards keeps the positions valid
  // while the rows are being merged.
  for (TableRow& row : table_.rows) MergeHorizontalCells(row, doomed);
  DeleteCellText(table_, std::move(doomed), context_.collector);
  return std::move(table_);
}

// Cells of deleted rows are counted too, since cell_count_ is never taken back. A cell beyond the
// outline's list gives false.
bool TableBuilder::IsLastParagraphOfCell(uint32_t start_tag) const {
  return cell_count_ != 0 && cell_count_ <= outline_.cell_ends.size() &&
         outline_.cell_ends[cell_count_ - 1] == start_tag;
}

// Without a style it returns false and leaves both arguments untouched.
bool TableBuilder::RestoreCellFormats(ParaFormat& paragraph, CharFormat& character) const {
  if (style_ == nullptr) return false;
  paragraph = cell_para_;
  character = cell_run_;
  return true;
}

}  // namespace vzdocx::reader

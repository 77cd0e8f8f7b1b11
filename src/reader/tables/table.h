// A table that has been read, and the passes that make host rows of it. Lengths are twips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/flags.h"
#include "core/numeric.h"
#include "hostdoc/table_records.h"
#include "reader/collector/paragraph_collector.h"
#include "reader/tables/table_grid.h"
#include "reader/tables/table_props.h"

namespace vzdocx::reader {

struct TableCell {
  TextRange text;
  size_t grid_start = 0;  // its columns, the end excluded
  size_t grid_end = 0;
  int32_t left = 0;  // these two are known once the table is fitted
  int32_t width = 0;
  CellBorders borders;
  Flags<CellMerge> merge;     // what the document asks for
  Flags<HostCellFlag> joins;  // what came of it
  size_t first_nested = 0;    // its stretch of the table's nested tables
  size_t nested_count = 0;

  int32_t right() const { return SaturatingAdd(left, width); }
  bool HeadsGroup() const { return joins.Has(HostCellFlag::kJoinedRight) && !ContinuesGroup(); }
  bool ContinuesGroup() const { return joins.Has(HostCellFlag::kJoinedLeft); }
  // What the borders and margins take from the width.
  int32_t SideRoom() const {
    return borders.widths.left + borders.widths.right + borders.margins.left + borders.margins.right;
  }

  void ClearBorderLines(std::initializer_list<Side> sides);
  // These two treat the margin as a part of the side.
  void ClearCellSides(std::initializer_list<Side> sides);
  void CopyCellSides(const TableCell& source, std::initializer_list<Side> sides);
};

// On the page, whichever way the row runs.
enum class RowAlignment : uint8_t { kLeft, kCenter, kRight };

struct TableRow {
  std::vector<TableCell> cells;  // at least one once the row has ended
  TableGrid own_grid;            // one column a cell, for a row that does not fill the table's grid
  RowAlignment alignment = RowAlignment::kLeft;
  int32_t indent = 0;
  int32_t bidi_indent = 0;    // from the right
  bool joined_above = false;  // it has as many cells as the row above, and is in one group with it

  TextRange text() const { return {cells.front().text.first, cells.back().text.last}; }
};

struct CTbl {
  TableGrid grid;
  std::vector<TableRow> rows;
  std::vector<CTbl> nested_tables;  // in text order; one whose cell has lost its text stays here, unreferenced
  TableWidth cell_share = {.type = TblWidth::pct};  // of a nested table: the share of its cell that it prefers

  std::span<CTbl> NestedIn(const TableCell& cell) {
    return std::span(nested_tables).subspan(cell.first_nested, cell.nested_count);
  }
};

// table_merging.cpp
// Whether the horizontal merges will leave the row any text.
bool KeepsTextWhenMerged(const TableRow& row);
// These two add the text of the cells that are merged away to `doomed`, for DeleteCellText.
void MergeHorizontalCells(TableRow& row, std::vector<TextRange>& doomed);
// For a fitted table and those nested in it.
void ResolveVerticalMerges(CTbl& table, std::vector<TextRange>& doomed);

// table_fitting.cpp
// Widens the table's columns in proportion until they are `width` wide together, and those of the rows that have their
// own by as much.
void StretchColumns(CTbl& table, int32_t width);
// Gives every cell its left edge and width, in the nested tables too.
void FitToTextWidth(CTbl& table, int32_t text_width);

// table.cpp
// Deletes the ranges from the story, all at once, and moves the cells of the table and of those nested in it.
void DeleteCellText(CTbl& table, std::vector<TextRange> doomed, ParagraphCollector& collector);
void EmitRows(CTbl& table, ParagraphCollector& collector);

}  // namespace vzdocx::reader

// One table of a text block as it is written: its cells with their merges resolved, its grid and its own borders.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/numeric.h"
#include "hostdoc/text_block.h"

namespace vzdocx::writer {

struct TableLine {
  uint32_t size = 0;  // eighths of a point; 0 is no line
  uint32_t color = 0;

  bool operator==(const TableLine&) const = default;
};

struct ExportTableCell {
  bool has_text() const { return first <= last; }
  int32_t right() const { return SaturatingAdd(left, width); }
  TableLine Line(Side side) const;
  // From the cell's edge to its text.
  int32_t Margin(Side side) const;

  // A cell without text stands between its neighbours: its `last` is that of the text before it.
  uint32_t first = 0;
  uint32_t last = 0;
  int32_t left = 0;
  int32_t width = 0;
  // Of a cell that the one before does not span: its first column, and how many it spans.
  uint32_t grid_start = 0;
  uint32_t grid_span = 0;

  // Both point into the text block. They differ where the cell takes on the look of the one that it continues.
  const CellBorders* borders = nullptr;
  const CellBorders* own_borders = nullptr;

  bool joined_left = false;
  bool is_covered = false;  // joined to a cell whose width reaches beyond its left
  bool joined_right = false;
  bool joined_above = false;
  bool continued_below = false;
};

struct CellPlace {
  size_t row = 0;
  size_t column = 0;
};

namespace fltexp {

// Whatever is inconsistent in the host's record gives kInternalError.
struct FE_TABLE {
  // The holder of a block's outermost tables.
  FE_TABLE() = default;
  // The block must outlive the table.
  FE_TABLE(const TextRowGroup& group, const TextBlockContent& block);

  size_t rows() const { return row_starts.size() - 1; }
  std::span<const ExportTableCell> Row(size_t row) const {
    return std::span(cells).subspan(row_starts[row], row_starts[row + 1] - row_starts[row]);
  }
  // Rows that go on with the table; they may have another number of cells.
  void AppendRows(const TextRowGroup& group, const TextBlockContent& block);
  // The last of the cells that are joined to the right of this one.
  size_t SpanEnd(size_t row, size_t column) const;
  size_t GridIndex(int32_t edge) const;
  // The column after the row's last cell.
  uint32_t GridEnd(size_t row) const;

  // The nested table, and the cell, that hold a position.
  const FE_TABLE* FindChild(uint32_t position) const;
  std::optional<CellPlace> FindCell(uint32_t position) const;

  // Moves the rows from `row` on, and the tables in them, into a table of their own.
  FE_TABLE SplitOff(size_t row);

  // For a table that is complete.
  void BuildTableGrid();
  // Takes a grid that has every column of the table's own, with its rows placed on it; false, with nothing changed,
  // where it lacks one.
  bool AdoptGrid(std::span<const int32_t> wider);
  void ComputeTableBorders();

  // What rows written in a later block into this table's element take from it: its grid, its first row, and what its
  // cells leave to it.
  FE_TABLE Frame() const;
  // The next block's rows go on in this table: its last row is not the table's.
  void GoOnBelow();
  // The rows go on with the table of a frame, whose grid holds all their columns: they are placed on it and leave to it
  // what it gives them. Their first row is not the table's.
  void GoOnFrom(const FE_TABLE& frame);
  // The table lines and cell margins of the table's element are those of `upper`. A table that follows another one
  // takes them, as its cells state their own.
  void TakeLookOf(const FE_TABLE& upper);

  uint32_t first = 0;
  uint32_t last = 0;
  std::vector<ExportTableCell> cells;    // row by row
  std::vector<size_t> row_starts = {0};  // where each row's cells begin in `cells`, and where the last ends
  std::vector<FE_TABLE*> children;       // in the order of the text

  // Word joins tables that touch, so the borders of all but the first, and the line between them, must stand on the
  // cells.
  bool follows_table = false;
  bool precedes_table = false;
  // An outermost table that ends its block, whose element the next block's first rows go on in; and the first
  // outermost table of a block, whose rows go on in the element of the last one of the block before.
  bool goes_on_below = false;
  bool goes_on_above = false;

  std::vector<int32_t> grid;  // the column edges, ascending; columns without width repeat theirs
  bool rows_differ = false;   // some row's cells begin or end at other columns than those of the first
  Sides<TableLine> outer_lines;
  TableLine inside_horizontal;
  TableLine inside_vertical;
  Sides<int32_t> cell_margins;

 private:
  // The last cell of a row that does not join the one before it.
  const ExportTableCell& LastHead(size_t row) const;
  std::span<ExportTableCell> MutableRow(size_t row) {
    return std::span(cells).subspan(row_starts[row], row_starts[row + 1] - row_starts[row]);
  }
  void ReadTableCells(const TextRowGroup& group, const TextBlockContent& block);
  void NormalizeMergeFlags(size_t first_row);
  void JoinToRowAbove(size_t row);
  void PlaceOnGrid(size_t row);
  void PlaceRows();
};

}  // namespace fltexp
}  // namespace vzdocx::writer

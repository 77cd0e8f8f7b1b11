// From grid columns to twips: rows are aligned in the text width, and nested tables squeezed into their cells.
#include <algorithm>
#include <queue>
#include <utility>

#include "core/error.h"
#include "reader/tables/table.h"

namespace vzdocx::reader {
namespace {

void FitToParentCell(CTbl& table, const TableCell& parent);

// Returns where the row ends, without its indent. `edges` are those of the table's grid.
int32_t PlaceCells(TableRow& row, const std::vector<int32_t>& table_edges) {
  std::vector<int32_t> own_edges;
  if (row.own_grid.size() != 0) own_edges = row.own_grid.Edges();
  const std::vector<int32_t>& edges = own_edges.empty() ? table_edges : own_edges;
  for (TableCell& cell : row.cells) {
    cell.left = edges.at(cell.grid_start);
    cell.width = SaturatingSub(edges.at(cell.grid_end), cell.left);
  }
  return row.cells.back().right();
}

// Returns the width of the table. A centred or right-aligned table is placed as a whole, by its widest row, and a row
// that stands on the table's grid spans all of it.
int32_t PlaceRows(CTbl& table, const std::vector<int32_t>& edges) {
  int32_t widest = 0;
  for (TableRow& row : table.rows) {
    const int32_t end = PlaceCells(row, edges);
    widest = std::max(widest, row.own_grid.size() != 0 ? end : std::max(end, edges.back()));
  }
  return widest;
}

void MoveCells(TableRow& row, int32_t distance) {
  for (TableCell& cell : row.cells) cell.left = SaturatingAdd(cell.left, distance);
}

// The head of a horizontal group spans the group; the others keep their own places.
void WidenGroupHeads(TableRow& row) {
  TableCell* head = &row.cells.front();
  for (TableCell& cell : row.cells) {
    if (cell.ContinuesGroup()) {
      head->width = SaturatingAdd(head->width, cell.width);
    } else {
      head = &cell;
    }
  }
}

void FinishCells(CTbl& table) {
  for (TableRow& row : table.rows) {
    WidenGroupHeads(row);
    for (const TableCell& cell : row.cells) {
      for (CTbl& nested : table.NestedIn(cell)) FitToParentCell(nested, cell);
    }
  }
}

int32_t OuterRowOffset(const TableRow& row, int32_t spare) {
  if (row.alignment == RowAlignment::kLeft) return row.indent;
  if (spare < 0) return 0;
  return row.alignment == RowAlignment::kCenter ? spare / 2 : spare - row.bidi_indent;
}

int32_t NestedRowOffset(const TableRow& row, int32_t spare) {
  if (row.alignment == RowAlignment::kLeft) return std::min(row.indent, spare);
  return row.alignment == RowAlignment::kCenter ? spare / 2 : spare;
}

// Returns whether the grid was scaled. It is not if an indent alone takes all the room.
bool ShrinkGrid(CTbl& table, int32_t full_room) {
  const std::vector<int32_t> edges = table.grid.Edges();
  int32_t room = full_room;
  int32_t widest = 0;
  for (const TableRow& row : table.rows) {
    const int32_t indent = std::max(row.indent, 0);
    const size_t end = row.cells.back().grid_end;
    const int32_t width = row.own_grid.size() != 0 ? row.own_grid.WidthOf(0, end) : edges.at(end);
    const int32_t right = SaturatingAdd(indent, width);
    if (right <= room) continue;
    widest = std::max(widest, right);
    if (indent == 0) continue;
    room = std::min(room, full_room - indent);
    if (room <= 0) return false;
    if (room == 1) break;
  }
  if (widest == 0) return false;
  table.grid.Scale(room, widest);
  for (TableRow& row : table.rows) row.own_grid.Scale(room, widest);
  return true;
}

// Round after round, takes an equal share from every cell that can spare it. Returns the excess that is left.
int32_t TakeShares(std::vector<TableCell>& cells, int32_t excess) {
  // A round looks only at the cells that give, as there may be many rounds with few of them.
  std::priority_queue<std::pair<int32_t, size_t>> by_spare_width;
  const auto offer = [&](size_t index) {
    const TableCell& cell = cells[index];
    by_spare_width.emplace(SaturatingSub(cell.width, cell.borders.widths.left + cell.borders.widths.right), index);
  };
  for (size_t index = 0; index < cells.size(); ++index) offer(index);

  while (excess > 0) {
    const int32_t share = SaturatingAdd(excess / Narrow<int32_t>(cells.size()), 1);
    std::vector<size_t> givers;
    for (; !by_spare_width.empty() && by_spare_width.top().first > share; by_spare_width.pop()) {
      givers.push_back(by_spare_width.top().second);
    }
    if (givers.empty()) break;
    std::ranges::sort(givers);
    for (const size_t index : givers) {
      if (excess <= 0) break;
      cells[index].width -= share;
      excess -= share;
      offer(index);
    }
  }
  return excess;
}

void NarrowRow(TableRow& row, int32_t excess) {
  for (TableCell& cell : row.cells) {
    // A margin below nothing, beside a thick border, gives no room.
    const bool has_margin = cell.borders.margins.left > 0 || cell.borders.margins.right > 0;
    if (has_margin) cell.ClearCellSides({Side::kLeft, Side::kRight});
  }
  // What no share could take, the cells give from their whole width, and with it their side lines.
  int32_t rest = TakeShares(row.cells, excess);
  for (auto cell = row.cells.begin(); rest > 0 && cell != row.cells.end(); ++cell) {
    const int32_t taken = std::min(std::max(cell->width, 0), rest);
    if (taken == 0) continue;
    cell->width -= taken;
    rest -= taken;
    cell->ClearBorderLines({Side::kLeft, Side::kRight});
  }
  int32_t edge = 0;
  for (TableCell& cell : row.cells) {
    cell.left = edge;
    edge = cell.right();
  }
}

void FitToParentCell(CTbl& table, const TableCell& parent) {
  const int32_t room = std::max(SaturatingSub(parent.width, parent.SideRoom()), 0);
  StretchColumns(table, PreferredWidthToTwips(table.cell_share, room));
  const bool is_scaled = ShrinkGrid(table, room);
  const std::vector<int32_t> edges = table.grid.Edges();
  const int32_t table_width = std::min(PlaceRows(table, edges), room);
  for (TableRow& row : table.rows) {
    const int32_t width = PlaceCells(row, edges);
    for (TableCell& cell : row.cells) {
      if (is_scaled && cell.SideRoom() > cell.width) cell.ClearCellSides({Side::kLeft, Side::kRight});
    }
    if (width > room) {
      NarrowRow(row, width - room);
    } else {
      const int32_t placed = row.alignment == RowAlignment::kLeft ? width : table_width;
      MoveCells(row, NestedRowOffset(row, SaturatingSub(room, placed)));
    }
  }
  FinishCells(table);
}

}  // namespace

void StretchColumns(CTbl& table, int32_t width) {
  const int32_t before = table.grid.WidthOf(0, table.grid.size());
  table.grid.StretchColumns(width);
  const int32_t after = table.grid.WidthOf(0, table.grid.size());
  if (after == before) return;
  for (TableRow& row : table.rows) row.own_grid.Scale(after, before);
}

void FitToTextWidth(CTbl& table, int32_t text_width) {
  const std::vector<int32_t> edges = table.grid.Edges();
  const int32_t table_width = PlaceRows(table, edges);
  // A cell's left edge counts from the left of the text column, and may lie in the margin.
  for (TableRow& row : table.rows) {
    row.indent = OuterRowOffset(row, SaturatingSub(text_width, table_width));
    MoveCells(row, row.indent);
  }
  FinishCells(table);
}

}  // namespace vzdocx::reader

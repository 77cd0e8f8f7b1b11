// Reads a host table, resolves its merged cells, and derives its grid and its own borders.
#include "writer/tables/export_table.h"

#include <algorithm>

#include "core/error.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

void RequireConsistent(bool holds) { Require(holds, FilterErrorCode::kInternalError); }

// The edges of a row from left to right: the left of each cell, and the right of the last.
int32_t EdgeOf(std::span<const ExportTableCell> line, size_t column) {
  return column < line.size() ? line[column].left : line.back().right();
}

// Whether the edge at the left of a column lies within a cell that it is joined to, and so is the edge of nothing.
bool IsCovered(std::span<const ExportTableCell> line, size_t column) {
  return column < line.size() && line[column].is_covered;
}

// Whether the cells of two rows begin and end at the same columns of the grid.
bool AreDividedAlike(std::span<const ExportTableCell> one, std::span<const ExportTableCell> other) {
  const auto skip_joined = [](std::span<const ExportTableCell> line, size_t& column) {
    while (column < line.size() && line[column].joined_left) ++column;
  };
  for (size_t i = 0, j = 0;; ++i, ++j) {
    skip_joined(one, i);
    skip_joined(other, j);
    if (i == one.size() || j == other.size()) return i == one.size() && j == other.size();
    if (one[i].grid_start != other[j].grid_start || one[i].grid_span != other[j].grid_span) return false;
  }
}

}  // namespace

TableLine ExportTableCell::Line(Side side) const {
  const int16_t twips = borders->widths[side];
  if (twips <= 0) return {};
  return {TwipsToEighthPoints(static_cast<uint32_t>(twips)), borders->colors[side]};
}

int32_t ExportTableCell::Margin(Side side) const {
  const bool is_beside_text = side == Side::kLeft || side == Side::kRight;
  return borders->margins[side] + (is_beside_text ? borders->widths[side] : 0);
}

namespace fltexp {

FE_TABLE::FE_TABLE(const TextRowGroup& group, const TextBlockContent& block) {
  RequireConsistent(!group.cells.empty());
  first = group.cells.front().first;
  RequireConsistent(first != 0);
  last = first - 1;
  AppendRows(group, block);
}

void FE_TABLE::AppendRows(const TextRowGroup& group, const TextBlockContent& block) {
  RequireConsistent(!group.cells.empty());
  const size_t first_row = rows();
  ReadTableCells(group, block);
  NormalizeMergeFlags(first_row);
}

void FE_TABLE::ReadTableCells(const TextRowGroup& group, const TextBlockContent& block) {
  for (size_t row = 0; row < group.rows; ++row) row_starts.push_back(row_starts.back() + group.cells_per_row);
  RequireConsistent(row_starts.back() == cells.size() + group.cells.size());

  if (cells.empty()) cells.reserve(group.cells.size());  // rows appended later grow the list as it doubles
  for (const HostCell& source : group.cells) {
    RequireConsistent(source.borders != 0 && source.borders <= block.cell_borders.size());
    ExportTableCell& cell = cells.emplace_back();
    cell.first = last + 1;
    if (source.first <= source.last) {
      RequireConsistent(source.first > last && source.last <= block.text.size());
      cell.first = source.first;
      last = source.last;
    }
    cell.last = last;
    cell.left = source.left;
    cell.width = source.width;
    cell.borders = cell.own_borders = &block.cell_borders[source.borders - 1];
    cell.joined_left = source.flags.Has(HostCellFlag::kJoinedLeft);
    cell.joined_above = source.flags.Has(HostCellFlag::kJoinedAbove);
  }
  RequireConsistent(first <= last);
}

// A cell is only merged away when it has no text to lose and a neighbour to join.
void FE_TABLE::NormalizeMergeFlags(size_t first_row) {
  for (size_t row = first_row; row < rows(); ++row) {
    const std::span<ExportTableCell> line = MutableRow(row);
    int32_t reach = 0;  // the right of the cells joined so far
    for (size_t column = 0; column < line.size(); ++column) {
      ExportTableCell& cell = line[column];
      if (column == 0 || cell.has_text()) cell.joined_left = false;
      if (row == 0 || cell.has_text()) cell.joined_above = false;
      if (cell.joined_left) line[column - 1].joined_right = true;
      cell.is_covered = cell.joined_left && cell.left < reach;
      reach = cell.joined_left ? std::max(reach, cell.right()) : cell.right();
    }
    if (row != 0) JoinToRowAbove(row);
  }
}

// Cells that continue others are matched by their edges, because the rows may be divided differently.
void FE_TABLE::JoinToRowAbove(size_t row) {
  const std::span<ExportTableCell> line = MutableRow(row);
  const std::span<ExportTableCell> above = MutableRow(row - 1);
  size_t upper = 0;
  for (size_t column = 0; column < line.size(); ++column) {
    ExportTableCell& cell = line[column];
    if (!cell.joined_above) continue;
    const size_t end = SpanEnd(row, column);
    const int32_t right = line[end].right();

    for (;; ++upper) {
      RequireConsistent(upper < above.size() && above[upper].left <= cell.left);
      if (above[upper].left == cell.left && (above[upper].width != 0 || upper >= column)) break;
    }
    if (above[SpanEnd(row - 1, upper)].right() == right) cell.borders = above[upper].borders;

    do {
      RequireConsistent(upper < above.size());
      for (const size_t upper_end = SpanEnd(row - 1, upper); upper <= upper_end; ++upper) {
        above[upper].continued_below = true;
      }
      RequireConsistent(above[upper - 1].right() <= right);
    } while (above[upper - 1].right() < right);

    while (column < end) line[++column].joined_above = true;
  }
}

size_t FE_TABLE::SpanEnd(size_t row, size_t column) const {
  const std::span<const ExportTableCell> line = Row(row);
  while (line[column].joined_right) ++column;
  return column;
}

size_t FE_TABLE::GridIndex(int32_t edge) const {
  return static_cast<size_t>(std::ranges::lower_bound(grid, edge) - grid.begin());
}

const FE_TABLE* FE_TABLE::FindChild(uint32_t position) const {
  const auto found = std::ranges::lower_bound(children, position, {}, &FE_TABLE::last);
  return found != children.end() && (*found)->first <= position ? *found : nullptr;
}

std::optional<CellPlace> FE_TABLE::FindCell(uint32_t position) const {
  const auto found = std::ranges::lower_bound(cells, position, {}, &ExportTableCell::last);
  if (position < first || found == cells.end()) return std::nullopt;
  const auto index = static_cast<size_t>(found - cells.begin());
  const auto row = static_cast<size_t>(std::ranges::upper_bound(row_starts, index) - row_starts.begin()) - 1;
  return CellPlace{row, index - row_starts[row]};
}

FE_TABLE FE_TABLE::SplitOff(size_t row) {
  RequireConsistent(std::ranges::none_of(Row(row), &ExportTableCell::joined_above));
  FE_TABLE rest;
  const size_t moved_cells = row_starts[row];
  rest.cells.assign(cells.begin() + static_cast<ptrdiff_t>(moved_cells), cells.end());
  cells.resize(moved_cells);
  for (size_t next = row + 1; next < row_starts.size(); ++next)
    rest.row_starts.push_back(row_starts[next] - moved_cells);
  row_starts.resize(row + 1);

  rest.first = rest.cells.front().first;
  rest.last = std::exchange(last, rest.first - 1);

  const auto moved = std::ranges::upper_bound(children, last, {}, &FE_TABLE::last);
  rest.children.assign(moved, children.end());
  children.erase(moved, children.end());
  return rest;
}

// A cell without width needs a column without width: an edge stands in the grid as often as one row repeats it.
void FE_TABLE::BuildTableGrid() {
  std::vector<std::pair<int32_t, uint32_t>> runs;  // an edge, and how often a row repeats it
  for (size_t row = 0; row < rows(); ++row) {
    const std::span<const ExportTableCell> line = Row(row);
    for (size_t column = 0; column <= line.size(); ++column) {
      if (IsCovered(line, column)) continue;
      const int32_t edge = EdgeOf(line, column);
      if (column != 0 && runs.back().first == edge) {
        ++runs.back().second;
      } else {
        runs.emplace_back(edge, 1);
      }
    }
  }
  std::ranges::sort(runs);
  grid.clear();
  for (size_t i = 0; i < runs.size(); ++i) {
    const bool is_longest = i + 1 == runs.size() || runs[i + 1].first != runs[i].first;
    if (is_longest) grid.insert(grid.end(), runs[i].second, runs[i].first);
  }
  PlaceRows();
}

bool FE_TABLE::AdoptGrid(std::span<const int32_t> wider) {
  if (!std::ranges::includes(wider, grid)) return false;
  grid.assign(wider.begin(), wider.end());
  PlaceRows();
  return true;
}

void FE_TABLE::PlaceRows() {
  for (size_t row = 0; row < rows(); ++row) PlaceOnGrid(row);
  rows_differ = false;
  for (size_t row = 1; row < rows() && !rows_differ; ++row) rows_differ = !AreDividedAlike(Row(row), Row(0));
}

// The column after a cell without width is the next one with the same edge.
void FE_TABLE::PlaceOnGrid(size_t row) {
  const std::span<ExportTableCell> line = MutableRow(row);
  ExportTableCell* head = nullptr;
  uint32_t index = 0;
  std::optional<int32_t> previous;
  for (size_t column = 0; column <= line.size(); ++column) {
    if (IsCovered(line, column)) continue;
    const int32_t edge = EdgeOf(line, column);
    index = edge == previous ? index + 1 : static_cast<uint32_t>(GridIndex(edge));
    previous = edge;
    if (column < line.size() && line[column].joined_left) continue;
    // A cell out of order has no column of its own, and spans one all the same.
    if (head != nullptr) head->grid_span = std::max(index, head->grid_start + 1) - head->grid_start;
    if (column < line.size()) {
      head = &line[column];
      head->grid_start = index;
    }
  }
}

uint32_t FE_TABLE::GridEnd(size_t row) const {
  const ExportTableCell& head = LastHead(row);
  return head.grid_start + head.grid_span;
}

const ExportTableCell& FE_TABLE::LastHead(size_t row) const {
  const std::span<const ExportTableCell> line = Row(row);
  size_t head = line.size() - 1;
  while (line[head].joined_left) --head;
  return line[head];
}

void FE_TABLE::ComputeTableBorders() {
  const ExportTableCell& top_left = cells.front();
  const ExportTableCell& bottom_right = LastHead(rows() - 1);

  outer_lines = {.left = top_left.Line(Side::kLeft),
                 .top = top_left.Line(Side::kTop),
                 .right = bottom_right.Line(Side::kRight),
                 .bottom = bottom_right.Line(Side::kBottom)};
  inside_horizontal = rows() > 1 ? top_left.Line(Side::kBottom) : TableLine();
  inside_vertical = Row(0).size() > 1 ? top_left.Line(Side::kRight) : TableLine();

  // The second cell is the more typical: the first one's margin includes the outer border.
  const size_t second = SpanEnd(0, 0) + 1;
  const ExportTableCell& typical = second < Row(0).size() ? cells[second] : top_left;
  for (const Side side : kSides) cell_margins.Set(side, typical.Margin(side));
}

FE_TABLE FE_TABLE::Frame() const {
  FE_TABLE frame;
  frame.cells.assign(Row(0).begin(), Row(0).end());
  for (ExportTableCell& cell : frame.cells) cell.borders = cell.own_borders = nullptr;  // the block may be gone
  frame.row_starts.push_back(frame.cells.size());
  frame.follows_table = follows_table;
  frame.grid = grid;
  frame.rows_differ = rows_differ;
  frame.TakeLookOf(*this);
  return frame;
}

// The table's bottom line is then the line between its rows, whether the next rows join the element or not. The
// element of a table that follows another keeps the lines of the first, as its cells state their own.
void FE_TABLE::GoOnBelow() {
  goes_on_below = true;
  if (follows_table) return;
  if (rows() == 1 && !goes_on_above) inside_horizontal = cells.front().Line(Side::kBottom);
  outer_lines.bottom = inside_horizontal;
}

// The lines and margins are those that the table's element states. A table that follows another one stays in the form
// of tables that touch. The rows must be divided like the table's first for its inside lines.
void FE_TABLE::GoOnFrom(const FE_TABLE& frame) {
  RequireConsistent(AdoptGrid(frame.grid));
  rows_differ = rows_differ || frame.rows_differ || !AreDividedAlike(Row(0), frame.Row(0));
  follows_table = frame.follows_table;
  TakeLookOf(frame);
  outer_lines.top = inside_horizontal;
  goes_on_above = true;
}

void FE_TABLE::TakeLookOf(const FE_TABLE& upper) {
  outer_lines = upper.outer_lines;
  inside_horizontal = upper.inside_horizontal;
  inside_vertical = upper.inside_vertical;
  cell_margins = upper.cell_margins;
}

}  // namespace fltexp
}  // namespace vzdocx::writer

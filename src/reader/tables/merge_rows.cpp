// Padding: an inserted cell has no text, and forms a horizontal group with the cell whose width it shares.
#include "reader/tables/merge_rows.h"

#include <cstdlib>
#include <utility>

#include "core/error.h"

namespace vzdocx::reader {
namespace {

using enum HostCellFlag;

size_t CountOf(ptrdiff_t difference) { return static_cast<size_t>(std::abs(difference)); }
ptrdiff_t Minus(size_t a, size_t b) { return static_cast<ptrdiff_t>(a) - static_cast<ptrdiff_t>(b); }

// Earlier padding: it has no sides of its own, so its width can be shared out anew.
bool IsPadding(const TableCell& cell) {
  const CellBorders& borders = cell.borders;
  return cell.ContinuesGroup() && cell.width >= 0 && borders.widths.left == 0 && borders.widths.right == 0 &&
         borders.margins.left == 0 && borders.margins.right == 0;
}

// Shares the width of cell `split` with the `count` new cells after it.
void SplitCellWidth(std::vector<TableCell>& cells, size_t split, size_t count) {
  const int32_t right = cells[split].right();
  const Flags<HostCellFlag> joined_above = cells[split].joins & kJoinedAbove;
  size_t first = split;
  while (first != 0 && IsPadding(cells[first])) --first;

  TableCell& head = cells[first];
  if (first == split && head.ContinuesGroup()) head.ClearCellSides({Side::kLeft, Side::kRight});

  const size_t last = split + count;
  // By the edges, since the width of a head may or may not include its padding.
  const int32_t inner = SaturatingSub(SaturatingSub(right, head.left), head.SideRoom());
  const int32_t share = inner < 0 ? 0 : inner / Narrow<int32_t>(last - first + 1);
  const int32_t head_width = inner < 0 ? cells[split].width : SaturatingAdd(head.SideRoom(), share);
  // The head of a group spans it, unless it is merged into the cell above.
  if (first != split && head.HeadsGroup() && !joined_above.empty()) head.width = head_width;

  int32_t edge = SaturatingAdd(head.left, head_width);
  for (size_t i = first + 1; i <= last; ++i) {
    TableCell& cell = cells[i];
    cells[i - 1].joins.Set(joined_above | kJoinedRight);
    cell.joins.Set(joined_above | kJoinedLeft);
    cell.text = {head.text.last + 1, head.text.last};
    cell.left = edge;
    cell.width = i == last ? SaturatingSub(right, edge) : share;
    cell.CopyCellSides(cells[i - 1], {Side::kTop, Side::kBottom});
    edge = cell.right();
  }
}

void RenumberMergeCells(MergeRow& row, size_t cell, size_t count) {
  for (MergeCell& merge : row.merges) {
    if (merge.last_cell >= cell) merge.last_cell += count;
    if (merge.first_cell > cell) merge.first_cell += count;
  }
}

}  // namespace

bool RowPadder::Align(size_t record) {
  record_ = record;
  const bool is_aligned = Equalize();
  if (!is_aligned) {
    for (auto& [row, original] : originals_) rows_[row] = std::move(original);
  }
  originals_.clear();
  return is_aligned;
}

RowPadder::Difference RowPadder::Compare() const {
  const ptrdiff_t before = Minus(lower().first_cell, upper().first_cell);
  const ptrdiff_t to_end = Minus(lower().last_cell, upper().last_cell);
  const ptrdiff_t in_row = Minus(rows_.back().cells.size(), rows_[rows_.size() - 2].cells.size());
  return {.before = before, .after = in_row - to_end, .inside = to_end - before};
}

// Padding lands behind a horizontal group and may reach both rows, so a step can miss its aim. That is a failure.
bool RowPadder::Equalize() {
  for (;;) {
    const Difference was = Compare();
    if (was.before != 0) {
      if (!PadBefore(was.before) || CountOf(Compare().before) >= CountOf(was.before)) return false;
    } else if (was.after != 0) {
      if (!PadAfter(was.after) || CountOf(Compare().after) >= CountOf(was.after)) return false;
    } else if (was.inside != 0) {
      if (!EqualizeMergeSpans(was.inside) || CountOf(Compare().inside) >= CountOf(was.inside)) return false;
    } else {
      return true;
    }
  }
}

bool RowPadder::PadBefore(ptrdiff_t difference) {
  if (difference < 0) return !lower().at_row_start && PadLastRow(lower().first_cell - 1, CountOf(difference));
  return !upper().at_row_start && PadUpward(rows_.size() - 2, upper().first_cell - 1, CountOf(difference));
}

bool RowPadder::PadAfter(ptrdiff_t difference) {
  if (difference > 0) {
    return !upper().at_row_end && PadUpward(rows_.size() - 2, upper().last_cell + 1, CountOf(difference));
  }
  if (lower().at_row_end || rows_.back().cells.size() > budget_) return false;
  // Neighbours that are to be joined as well are left in their shape.
  size_t cell = lower().last_cell + 1;
  for (const MergeCell& next : std::span(rows_.back().merges).subspan(record_ + 1)) {
    if (next.first_cell != cell || !next.above || next.at_row_end) break;
    cell = next.last_cell + 1;
  }
  return PadLastRow(cell, CountOf(difference));
}

bool RowPadder::EqualizeMergeSpans(ptrdiff_t difference) {
  if (difference < 0) return InsertCells(rows_.size() - 1, lower().last_cell, CountOf(difference));
  return PadUpward(rows_.size() - 2, upper().last_cell, CountOf(difference));
}

// A cell that is part of the one above cannot be split alone.
bool RowPadder::PadLastRow(size_t cell, size_t count) {
  const size_t row = rows_.size() - 1;
  return rows_[row].cells.at(cell).joins.Has(kJoinedAbove) ? PadUpward(row, cell, count)
                                                           : InsertCells(row, cell, count);
}

bool RowPadder::PadUpward(size_t row, size_t cell, size_t count) {
  for (; InsertCells(row, cell, count); --row) {
    if (!rows_[row].joined_above) return true;
  }
  return false;
}

bool RowPadder::InsertCells(size_t row, size_t cell, size_t count) {
  std::vector<TableCell>& cells = rows_[row].cells;
  if (cell >= cells.size() || cells.size() + count > budget_) return false;
  budget_ -= cells.size() + count;
  originals_.try_emplace(row, rows_[row]);

  while (cells.at(cell).joins.Has(kJoinedRight)) ++cell;
  TableCell padding;
  padding.borders.row_attributes = cells[cell].borders.row_attributes;
  cells.insert(cells.begin() + static_cast<ptrdiff_t>(cell) + 1, count, padding);
  RenumberMergeCells(rows_[row], cell, count);
  SplitCellWidth(cells, cell, count);
  return true;
}

}  // namespace vzdocx::reader

// Merged cells. Every cell stays in its row; one that is merged away is marked as joined and loses its text.
#include <cstdlib>
#include <map>
#include <utility>

#include "hostdoc/text_block.h"
#include "reader/tables/merge_rows.h"
#include "reader/tables/table.h"

namespace vzdocx::reader {
namespace {

using enum HostCellFlag;

// Returns how many characters the cell loses.
uint32_t GiveUpText(TableCell& cell, std::vector<TextRange>& doomed) {
  cell.nested_count = 0;
  if (!cell.text.empty()) doomed.push_back(cell.text);
  return cell.text.length();
}

int16_t HeightOf(const TableRow& row) {
  int16_t height = 0;
  for (const TableCell& cell : row.cells) {
    if (std::abs(cell.borders.row_height) > std::abs(height)) height = cell.borders.row_height;
  }
  return height;
}

// Both heights together, exact only where both are; a negative height is exact.
void AddHeight(TableRow& row, const TableRow& below) {
  const int16_t lower = HeightOf(below);
  if (lower == 0) return;
  const int16_t upper = HeightOf(row);
  const auto sum = Saturate<int16_t>(std::abs(int32_t{upper}) + std::abs(int32_t{lower}));
  const int16_t height = upper < 0 && lower < 0 ? static_cast<int16_t>(-sum) : sum;
  for (TableCell& cell : row.cells) cell.borders.row_height = height;
}

void ClearSide(TableRow& row, const MergeCell& merge, Side side) {
  for (size_t i = merge.first_cell; i <= merge.last_cell; ++i) row.cells.at(i).ClearCellSides({side});
}

class VerticalMerger {
 public:
  explicit VerticalMerger(std::vector<TextRange>& doomed) : doomed_(doomed) {}

  void MergeRows(std::vector<TableRow>& rows) {
    for (TableRow& row : rows) AddRow(std::move(row));
    rows.clear();
    for (TableRow& row : rows_) rows.push_back(std::move(row));
  }

 private:
  MergeRow& current() { return rows_.back(); }
  MergeRow& previous() { return rows_[rows_.size() - 2]; }

  void AddRow(TableRow row) {
    uint32_t length = row.text().length();
    // A group of rows is never cut, so it must fit into one text block.
    const bool has_room = group_length_ + length <= kMaxPieceText;
    rows_.push_back({std::move(row), {}});
    CollectMergeCells();
    if (rows_.size() > 1) MatchWithRowAbove();
    for (size_t record = 0; record < current().merges.size(); ++record) {
      if (!current().merges[record].above) continue;
      if (!has_room || IsPartOfWiderCell(current().merges[record]) || !padder_.Align(record)) {
        OpenBorderBetween(current().merges[record]);
        continue;
      }
      const uint32_t lost = Join(current().merges[record]);
      length -= lost;
      // A row that has lost all its text is no more than a part of the row above, which takes over its height.
      if (lost != 0 && length == 0) {
        AddHeight(previous(), current());
        return rows_.pop_back();
      }
    }
    group_length_ = current().joined_above ? group_length_ + length : length;
  }

  void CollectMergeCells() {
    const std::vector<TableCell>& cells = current().cells;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!cells[i].merge.HasAny({CellMerge::kVerticalRestart, CellMerge::kVerticalContinue})) continue;
      MergeCell& merge = current().merges.emplace_back();
      merge.first_cell = i;
      if (cells[i].HeadsGroup()) {
        while (i + 1 < cells.size() && cells[i + 1].ContinuesGroup()) ++i;
      }
      merge.last_cell = i;
      merge.left = cells[merge.first_cell].left;
      merge.right = cells[i].right();
      merge.first_row = rows_.size() - 1;
      merge.at_row_start = merge.first_cell == 0;
      merge.at_row_end = i + 1 == cells.size();
    }
  }

  void MatchWithRowAbove() {
    if (current().merges.empty()) return;
    std::map<std::pair<int32_t, int32_t>, size_t> by_edges;
    const std::vector<MergeCell>& candidates = previous().merges;
    for (size_t i = 0; i < candidates.size(); ++i) by_edges.try_emplace({candidates[i].left, candidates[i].right}, i);
    for (MergeCell& merge : current().merges) {
      if (!current().cells[merge.first_cell].merge.Has(CellMerge::kVerticalContinue)) continue;
      if (const auto found = by_edges.find({merge.left, merge.right}); found != by_edges.end()) {
        merge.above = found->second;
        by_edges.erase(found);  // cells without width have equal edges, and only one of them can continue it
      } else {
        ClearSide(current(), merge, Side::kTop);
      }
    }
  }

  // Whether either end of the link was merged into a cell on its left that has no part in it.
  bool IsPartOfWiderCell(const MergeCell& lower) {
    const MergeCell& upper = previous().merges[lower.above.value()];
    return current().cells[lower.first_cell].ContinuesGroup() || previous().cells[upper.first_cell].ContinuesGroup();
  }

  // Cells that cannot be joined are at least made to look it.
  void OpenBorderBetween(const MergeCell& lower) {
    const MergeCell& upper = previous().merges[lower.above.value()];
    ClearSide(current(), lower, Side::kTop);
    ClearSide(previous(), upper, Side::kBottom);
    ClearSide(rows_[upper.first_row], upper, Side::kBottom);
  }

  // Returns how many characters the row loses.
  uint32_t Join(MergeCell& lower) {
    current().joined_above = true;
    lower.joined = true;
    lower.first_row = previous().merges[lower.above.value()].first_row;
    ShareRowEnds(lower);

    std::vector<TableCell>& cells = current().cells;
    TableCell& cell = cells[lower.first_cell];
    cell.joins.Set(kJoinedAbove);
    rows_[lower.first_row].cells.at(lower.first_cell).CopyCellSides(cell, {Side::kBottom});
    if (lower.first_cell < lower.last_cell && cell.HeadsGroup()) {
      cell.width = SaturatingSub(cells[lower.first_cell + 1].left, cell.left);
    }
    for (size_t i = lower.first_cell + 1; i <= lower.last_cell; ++i) {
      cells[i].joins.Set(kJoinedAbove);
      cells[i].CopyCellSides(cells[i - 1], {Side::kBottom});
    }
    return GiveUpText(cell, doomed_);
  }

  void ShareRowEnds(MergeCell& lower) {
    const MergeCell* link = &lower;
    for (size_t row = rows_.size() - 1; link->joined; --row) {
      MergeCell& upper = rows_[row - 1].merges[link->above.value()];
      lower.at_row_start |= upper.at_row_start;
      lower.at_row_end |= upper.at_row_end;
      // The rest of the chain agrees with this link.
      if (upper.at_row_start == lower.at_row_start && upper.at_row_end == lower.at_row_end) return;
      upper.at_row_start = lower.at_row_start;
      upper.at_row_end = lower.at_row_end;
      link = &upper;
    }
  }

  std::vector<TextRange>& doomed_;
  std::vector<MergeRow> rows_;
  RowPadder padder_{rows_};
  uint64_t group_length_ = 0;  // the text that is left in the last row and those joined above it
};

}  // namespace

bool KeepsTextWhenMerged(const TableRow& row) {
  bool has_head = false;
  for (const TableCell& cell : row.cells) {
    if (has_head && cell.merge.Has(CellMerge::kHorizontalContinue)) continue;
    if (!cell.text.empty()) return true;
    has_head = cell.merge.Has(CellMerge::kHorizontalRestart);
  }
  return false;
}

void MergeHorizontalCells(TableRow& row, std::vector<TextRange>& doomed) {
  TableCell* head = nullptr;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    TableCell& cell = row.cells[i];
    if (head == nullptr || !cell.merge.Has(CellMerge::kHorizontalContinue)) {
      head = cell.merge.Has(CellMerge::kHorizontalRestart) ? &cell : nullptr;
      continue;
    }
    row.cells[i - 1].joins.Set(kJoinedRight);
    cell.joins.Set(kJoinedLeft);
    head->CopyCellSides(cell, {Side::kRight});
    GiveUpText(cell, doomed);
  }
}

void ResolveVerticalMerges(CTbl& table, std::vector<TextRange>& doomed) {
  VerticalMerger(doomed).MergeRows(table.rows);
  for (const TableRow& row : table.rows) {
    for (const TableCell& cell : row.cells) {
      for (CTbl& nested : table.NestedIn(cell)) ResolveVerticalMerges(nested, doomed);
    }
  }
}

}  // namespace vzdocx::reader

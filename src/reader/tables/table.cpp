// A table's hold on the story: following deletions of text, and handing the rows over.
#include "reader/tables/table.h"

#include <algorithm>

#include "core/error.h"
#include "hostdoc/text_block.h"

namespace vzdocx::reader {
namespace {

class PositionShift {
 public:
  explicit PositionShift(std::span<const TextRange> deleted) : deleted_(deleted), deleted_before_{0} {
    for (const TextRange range : deleted) deleted_before_.push_back(deleted_before_.back() + range.length());
  }

  void ShiftPositions(CTbl& table) const {
    for (TableRow& row : table.rows) {
      for (TableCell& cell : row.cells) {
        cell.text = {Shifted(cell.text.first), Shifted(cell.text.last + 1) - 1};
        for (CTbl& nested : table.NestedIn(cell)) ShiftPositions(nested);
      }
    }
  }

 private:
  // Whole cells are deleted, so the edge of a cell never lies inside a range.
  uint32_t Shifted(uint32_t position) const {
    const auto next = std::ranges::lower_bound(deleted_, position, {}, &TextRange::last);
    return position - deleted_before_[static_cast<size_t>(next - deleted_.begin())];
  }

  std::span<const TextRange> deleted_;
  std::vector<uint32_t> deleted_before_;  // for each range, and for the end
};

void EmitNestedRows(CTbl& table, std::span<const TableRow> rows, ParagraphCollector& collector) {
  for (const TableRow& row : rows) {
    for (const TableCell& cell : row.cells) {
      for (CTbl& nested : table.NestedIn(cell)) EmitRows(nested, collector);
    }
  }
}

void EmitRowGroup(CTbl& table, std::span<const TableRow> rows, ParagraphCollector& collector) {
  const size_t cells_per_row = rows.front().cells.size();
  const bool continues_table = rows.data() != table.rows.data();
  const size_t record =
      collector.AddTableRow(Narrow<uint32_t>(rows.size()), Narrow<uint32_t>(cells_per_row), continues_table);
  for (const TableRow& row : rows) {
    Require(row.cells.size() == cells_per_row, FilterErrorCode::kInternalError);
    for (const TableCell& cell : row.cells) {
      // The host numbers the formats of cells with 16 bits.
      const auto borders = Narrow<uint16_t>(collector.InternCellBorders(cell.borders));
      collector.AddCell({cell.text.first, cell.text.last, cell.left, cell.width, borders, cell.joins});
    }
  }
  EmitNestedRows(table, rows, collector);
  collector.SetRowCellEnd(record);
}

// The host holds a group of rows in one block.
bool FitsInABlock(const TableRow& first, const TableRow& last) {
  return TextRange{first.text().first, last.text().last}.length() <= kMaxPieceText;
}

}  // namespace

void TableCell::ClearBorderLines(std::initializer_list<Side> sides) {
  for (const Side side : sides) {
    borders.widths.Set(side, 0);
    borders.colors.Set(side, kHostAutoColor);
  }
}

void TableCell::ClearCellSides(std::initializer_list<Side> sides) {
  ClearBorderLines(sides);
  for (const Side side : sides) borders.margins.Set(side, 0);
}

void TableCell::CopyCellSides(const TableCell& source, std::initializer_list<Side> sides) {
  for (const Side side : sides) {
    borders.widths.Set(side, source.borders.widths[side]);
    borders.margins.Set(side, source.borders.margins[side]);
    borders.colors.Set(side, source.borders.colors[side]);
  }
}

void DeleteCellText(CTbl& table, std::vector<TextRange> doomed, ParagraphCollector& collector) {
  if (doomed.empty()) return;
  std::ranges::sort(doomed, {}, &TextRange::first);
  collector.DeleteRanges(doomed);
  PositionShift(doomed).ShiftPositions(table);
}

void EmitRows(CTbl& table, ParagraphCollector& collector) {
  for (auto first = table.rows.begin(); first != table.rows.end();) {
    const auto end = std::find_if(first + 1, table.rows.end(), [](const TableRow& row) { return !row.joined_above; });
    // Rows are joined only while they fit. A row too long on its own keeps its text as paragraphs of the story, and
    // the tables nested in it stay tables.
    if (FitsInABlock(*first, *(end - 1))) {
      EmitRowGroup(table, {first, end}, collector);
    } else {
      EmitNestedRows(table, {first, end}, collector);
    }
    first = end;
  }
}

}  // namespace vzdocx::reader

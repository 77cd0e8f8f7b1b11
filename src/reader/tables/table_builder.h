// One open table: the properties in force, its style, and the rows read so far.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "reader/collector/paragraph_collector.h"
#include "reader/formats/current_formats.h"
#include "reader/formats/style_table.h"
#include "reader/formats/theme.h"
#include "reader/story/table_outlines.h"
#include "reader/tables/table.h"
#include "reader/tables/table_props.h"

namespace vzdocx::reader {

// What a table needs of the import around it.
struct TableContext {
  ParagraphCollector& collector;
  CurrentFormats& formats;
  const Theme& theme;
  Allowance& allowance;
  int32_t text_width = 0;  // what percentages refer to
  bool half_border_inset = false;
  bool indent_to_cell_edge = false;  // w:tblInd of an outermost table measures to its first cell's outer edge
};

class TableBuilder {
 public:
  TableBuilder(const TableContext& context, TableOutline outline, bool is_nested);

  // The element handlers write into these. Every row and every cell starts afresh.
  TableProps& table_props() { return props_; }
  RowProps& row_props() { return row_; }
  CellProps& cell_props() { return cell_; }
  void AddGridColumn(int32_t width) {
    table_.grid.AddColumns(1, width);
    ++declared_columns_;
  }
  // Null, or a style of another kind, leaves the table without one.
  // `named` where the table names it rather than taking the document's default.
  void SetTableStyle(const StyleRecord* style, bool named);
  bool NamesTableStyle() const { return names_style_; }
  void SetRowLook(Flags<TableLook> look);

  void BeginRow();
  void BeginCell();
  void AddNestedTable(CTbl nested);
  void EndCell();
  // Calls `add_empty_paragraph` for each cell of a row that would otherwise reach the host without any text.
  void EndRow(const std::function<void()>& add_empty_paragraph);
  CTbl Close();

  const TableContext& context() const { return context_; }
  bool IsLastParagraphOfCell(uint32_t start_tag) const;
  bool RestoreCellFormats(ParaFormat& paragraph, CharFormat& character) const;
  // The room for text in the cell being read, as far as it is known before the table is fitted; 0 if unknown.
  int32_t CurrentCellTextWidth() const;

 private:
  // Counts rows or columns into alternating bands.
  struct Banding {
    bool is_odd = true;
    int32_t place = 0;  // in the current band, from 1

    void Advance(int32_t band_size);
  };

  // table_builder.cpp
  void ApplyWholeTable(const PropLists& lists);
  void FindRowConditions(bool is_first, bool is_last);
  void FindCellConditions(bool is_first, bool is_last);
  void ApplyRowConditionalFormats();
  void ApplyCellConditionalFormats();
  size_t ExpectedCells() const;
  int32_t PreferredWidth() const { return PreferredWidthToTwips(props_.preferred_width, context_.text_width); }
  void DropParagraphAfterNestedTable();
  void FinishRow(bool is_last);
  void DropDeletedRow();
  using ColumnRange = std::pair<uint64_t, uint64_t>;  // first and end of the grid columns of a cell
  ColumnRange CurrentCellColumns() const;
  void TakeOverMergeHead();
  TableRow& current_row() { return table_.rows.back(); }
  TableCell& current_cell() { return current_row().cells.back(); }

  // row_layout.cpp. `outer` tells the sides on which the cell touches the edge of the table.
  void LayoutRow(bool is_last);
  void PlaceOnGrid(TableRow& row);
  bool FillsDeclaredGrid(size_t grid_before) const;
  int32_t UnsizedColumnWidth(size_t first_column, int32_t reference) const;
  void PlaceOnOwnColumns(TableRow& row, size_t grid_before, int32_t limit, int32_t reference);
  int32_t RoomForText(const TableCell& cell, int32_t columns) const;
  void WidenGrid(const TableRow& row, int32_t reference);
  void IndentRow(TableRow& row);
  CellBorders BuildCellBorders(const CellProps& cell, Sides<bool> outer) const;
  BorderLine ChooseBorder(const CellProps& cell, Side side, bool is_outer) const;
  BorderLine StyleCellBorder(const CellProps& cell, Side side, bool is_outer) const;
  bool IsInsideRegion(const CellProps& cell, Side side, TableCondition region) const;

  TableContext context_;
  TableOutline outline_;
  bool is_nested_;
  CTbl table_;

  const StyleRecord* style_ = nullptr;
  bool names_style_ = false;
  BorderSet style_borders_{kBorderNotGiven};
  std::array<BorderSet, kConditionCount> style_cell_borders_;  // by TblStyleOverride

  TableProps props_;
  RowProps row_;
  CellProps cell_;
  std::vector<CellProps> row_cells_;  // of the ended cells of the current row

  // As they stood when the first row began.
  TableProps saved_props_;
  RowProps saved_row_;
  CellProps saved_cell_;
  ParaFormat table_para_;
  CharFormat table_run_;

  // As they stood when the current cell began.
  ParaFormat cell_para_;
  CharFormat cell_run_;

  Banding row_bands_;
  Banding column_bands_;
  size_t rows_begun_ = 0;       // as the first pass counts them
  bool awaits_layout_ = false;  // the last row has been begun and is not yet laid out or dropped
  bool is_deleted_row_ = false;
  // The vertical merges that deleted rows began, by the columns of their cells: those of the rows before the current
  // one, and those of the current one if it is deleted too.
  std::set<ColumnRange> merge_heads_;
  std::set<ColumnRange> deleted_merge_heads_;
  size_t cell_count_ = 0;                // begun in the whole table
  uint32_t nested_table_end_ = 0;        // of the last one in the current cell
  std::optional<int32_t> indent_inset_;  // from the first row's indent to its first cell's edge
  size_t declared_columns_ = 0;
};

}  // namespace vzdocx::reader

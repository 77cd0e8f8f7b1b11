// A complete row: where its cells stand on the grid, and which borders, margins and colours they get.
#include <algorithm>

#include "core/color.h"
#include "reader/tables/border_width.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {
namespace {

constexpr int32_t kDefaultColumnWidth = 283;  // half a centimetre

bool IsVertical(Side side) { return side == Side::kLeft || side == Side::kRight; }
bool IsGiven(const BorderLine& line) { return line.style != kBorderNotGiven; }

const BorderLine& LineOf(const BorderSet& borders, Side side, bool is_inside) {
  if (!is_inside) return borders[side];
  return borders[IsVertical(side) ? BorderSide::kInsideVertical : BorderSide::kInsideHorizontal];
}

RowAlignment AlignmentOf(const RowProps& row) {
  if (row.justification == TableJc::center) return RowAlignment::kCenter;
  const bool at_start = row.justification == TableJc::start || row.justification == TableJc::left;
  return at_start != row.bidi_visual ? RowAlignment::kLeft : RowAlignment::kRight;
}

HostVerticalAlign HostAlignmentOf(VerticalJc alignment) {
  if (alignment == VerticalJc::bottom) return HostVerticalAlign::kBottom;
  return alignment == VerticalJc::center ? HostVerticalAlign::kCenter : HostVerticalAlign::kTop;
}

ColorRef HostColorOf(const BorderLine& line, const Theme& theme) {
  const ColorRef themed = theme.ResolveThemeColor(line.theme_color);
  if (themed != AutoColor) return themed;
  return line.color == AutoColor ? kHostAutoColor : line.color;
}

void DropImpossibleMerges(Flags<CellMerge>& merge, Sides<bool> outer) {
  if (outer.top) merge.Clear(CellMerge::kVerticalContinue);
  if (outer.left) merge.Clear(CellMerge::kHorizontalContinue);
  if (outer.right) merge.Clear(CellMerge::kHorizontalRestart);
}

}  // namespace

void TableBuilder::LayoutRow(bool is_last) {
  TableRow& row = current_row();
  std::vector<TextRange> on_dark_ground;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    TableCell& cell = row.cells[i];
    const Sides<bool> outer = {i == 0, table_.rows.size() == 1, i + 1 == row.cells.size(), is_last};
    DropImpossibleMerges(cell.merge, outer);
    cell.borders = BuildCellBorders(row_cells_.at(i), outer);
    if (IsDarkColor(cell.borders.background_color)) on_dark_ground.push_back(cell.text);
  }
  context_.collector.WhitenAutoColor(on_dark_ground);
  IndentRow(row);
  PlaceOnGrid(row);
  row_cells_.clear();
}

void TableBuilder::IndentRow(TableRow& row) {
  row.alignment = AlignmentOf(row_);
  row.bidi_indent = row_.bidi_visual ? std::max(row_.indent, 0) : 0;
  // Before compatibility mode 15, Word measures the indent of an outermost table to where the text of its first cell
  // would begin with the table's own cell margin; a margin of the cell's own moves only its text. From mode 15 on, it
  // measures to the outer edge of the cell's left border, and a cell's edge is the middle of its border.
  if (!is_nested_ && !indent_inset_) {
    const int32_t half_border = row.cells.front().borders.widths.left / 2;
    int32_t inset = std::max(row_.cell_margins[Side::kLeft], 0);
    if (context_.half_border_inset) inset = std::max(inset, half_border);
    indent_inset_ = context_.indent_to_cell_edge ? -half_border : inset;
  }
  if (row.alignment != RowAlignment::kLeft) return;
  row.indent = SaturatingSub(row_.bidi_visual ? 0 : row_.indent, indent_inset_.value_or(0));
}

void TableBuilder::PlaceOnGrid(TableRow& row) {
  TableGrid& grid = table_.grid;
  const int32_t limit = PreferredWidth();
  const int32_t reference = limit != 0 ? limit : context_.text_width;

  auto column = static_cast<size_t>(row_.grid_before);
  if (column > grid.size()) {
    column = 0;
    row_cells_.front().grid_span = std::max(static_cast<int32_t>(grid.size()), 1);
  }
  if (!FillsDeclaredGrid(column)) return PlaceOnOwnColumns(row, column, limit, reference);
  if (column != 0) {
    const int32_t before = TableWidthToTwips(row_.width_before, context_.text_width);
    if (before != 0 && before > grid.WidthOf(0, column)) grid.Reserve(0, column, before);
  }

  const int32_t unsized_width = UnsizedColumnWidth(column, reference);
  for (size_t i = 0; i < row.cells.size(); ++i) {
    TableCell& cell = row.cells[i];
    const CellProps& props = row_cells_[i];
    cell.grid_start = column;
    cell.grid_end = column += static_cast<size_t>(props.grid_span);
    if (column <= grid.size()) continue;
    const bool starts_beyond = cell.grid_start == grid.size();
    const int32_t wanted = starts_beyond ? PreferredWidthToTwips(props.width, reference) : 0;
    const bool has_text = starts_beyond && context_.collector.HasTextIn(cell.text);
    const int32_t fallback = has_text ? std::max(unsized_width, RoomForText(cell, props.grid_span)) : unsized_width;
    grid.AddColumns(column - grid.size(), wanted != 0 ? wanted / props.grid_span : fallback);
  }
  // A span makes thousands of columns out of a few bytes, and each row goes over them all.
  context_.allowance.Spend(sizeof(int32_t) * grid.size());
  WidenGrid(row, reference);
}

// The columns that a row adds to the grid without a width share the room that the grid and the widths of the other
// new columns leave, as a table without a grid spreads over the text. None becomes narrower than a default column.
int32_t TableBuilder::UnsizedColumnWidth(size_t first_column, int32_t reference) const {
  size_t grid_end = table_.grid.size();
  int64_t taken = table_.grid.WidthOf(0, grid_end);
  uint64_t unsized = 0;
  uint64_t column = first_column;
  for (const CellProps& props : row_cells_) {
    const uint64_t start = column;
    column += static_cast<uint64_t>(props.grid_span);
    if (column <= grid_end) continue;
    const int32_t wanted = start == grid_end ? PreferredWidthToTwips(props.width, reference) : 0;
    if (wanted != 0) {
      taken += wanted;
    } else {
      unsized += column - grid_end;
    }
    grid_end = static_cast<size_t>(column);
  }
  if (unsized == 0) return kDefaultColumnWidth;
  const int64_t share = (int64_t{reference} - taken) / static_cast<int64_t>(unsized);
  return Saturate<int32_t>(std::max<int64_t>(share, kDefaultColumnWidth));
}

bool TableBuilder::FillsDeclaredGrid(size_t grid_before) const {
  if (declared_columns_ == 0) return true;
  uint64_t columns = uint64_t{grid_before} + static_cast<uint64_t>(std::max(row_.grid_after, 0));
  for (const CellProps& cell : row_cells_) columns += static_cast<uint64_t>(cell.grid_span);
  return columns == declared_columns_;
}

// Word fits a row of more or fewer columns than the grid by its cells' own widths, and leaves the grid to the other
// rows. A cell that states no width keeps the declared columns that it stands on, and beyond them it has none. Yet a
// cell with text is never left without room: its width is only what it prefers, and its content comes first.
void TableBuilder::PlaceOnOwnColumns(TableRow& row, size_t grid_before, int32_t limit, int32_t reference) {
  const TableGrid& grid = table_.grid;
  const auto declared_width = [&](size_t first, size_t end) {
    return first < grid.size() ? grid.WidthOf(first, std::min(end, grid.size())) : 0;
  };
  // The widths of the declared columns are summed for each such row.
  context_.allowance.Spend(sizeof(int32_t) * grid.size());
  TableGrid& own = row.own_grid;
  size_t column = grid_before;
  if (column != 0) {
    const int32_t before = TableWidthToTwips(row_.width_before, context_.text_width);
    own.AddColumns(1, before != 0 ? before : declared_width(0, column));
  }
  for (size_t i = 0; i < row.cells.size(); ++i) {
    const CellProps& props = row_cells_[i];
    const size_t end = column + static_cast<size_t>(props.grid_span);
    const bool states_width = props.width.type != TblWidth::kUnknown && props.width.type != TblWidth::auto_;
    const int32_t declared = declared_width(column, end);
    int32_t width = states_width ? PreferredWidthToTwips(props.width, reference) : declared;
    if (width == 0 && context_.collector.HasTextIn(row.cells[i].text)) {
      width = declared != 0 ? declared : RoomForText(row.cells[i], 1);
    }
    row.cells[i].grid_start = own.size();
    own.AddColumns(1, width);
    row.cells[i].grid_end = own.size();
    column = end;
  }
  own.ScaleColumns(limit);
}

// Readers fit a cell without a width to its content: it is not squeezed below its longest word and its margins. The
// room for each of the cell's `columns`.
int32_t TableBuilder::RoomForText(const TableCell& cell, int32_t columns) const {
  const CellBorders& borders = cell.borders;
  int32_t room = context_.collector.WidestWordIn(cell.text);
  for (const int16_t side : {borders.margins.left, borders.margins.right, borders.widths.left, borders.widths.right}) {
    room = SaturatingAdd(room, std::max<int32_t>(side, 0));
  }
  return std::max(room / std::max(columns, 1), kDefaultColumnWidth);
}

// The grid columns the cell spans, widened to its preferred width as the row will be.
int32_t TableBuilder::CurrentCellTextWidth() const {
  auto column = static_cast<size_t>(std::max(row_.grid_before, 0));
  for (const CellProps& ended : row_cells_) column += static_cast<size_t>(ended.grid_span);
  const size_t end = column + static_cast<size_t>(cell_.grid_span);
  const TableGrid& grid = table_.grid;
  const int32_t spanned = end <= grid.size() ? grid.WidthOf(column, end) : 0;
  const int32_t limit = PreferredWidth();
  const int32_t wanted = PreferredWidthToTwips(cell_.width, limit != 0 ? limit : context_.text_width);
  const int32_t margins = SaturatingAdd(cell_.margins.left.value_or(0), cell_.margins.right.value_or(0));
  return std::max(SaturatingSub(std::max(spanned, wanted), margins), 0);
}

void TableBuilder::WidenGrid(const TableRow& row, int32_t reference) {
  const std::vector<TableCell>& cells = row.cells;
  for (size_t i = 0; i < cells.size(); ++i) {
    size_t last = i;
    if (cells[i].merge.Has(CellMerge::kHorizontalRestart)) {
      while (last + 1 < cells.size() && cells[last + 1].merge.Has(CellMerge::kHorizontalContinue)) ++last;
      // A cell may both continue a merge and restart one, and so each may reach to the row's end.
      context_.allowance.Spend(sizeof(int32_t) * (cells[last].grid_end - cells[i].grid_end));
    }
    const int32_t wanted = PreferredWidthToTwips(row_cells_[i].width, reference);
    table_.grid.Reserve(cells[i].grid_start, cells[last].grid_end, wanted);
  }
}

CellBorders TableBuilder::BuildCellBorders(const CellProps& cell, Sides<bool> outer) const {
  CellBorders record;
  for (const Side side : kSides) {
    const BorderLine line = ChooseBorder(cell, side, outer[side]);
    const auto width = Saturate<int16_t>(GetBorderWidth(line, /*art_in_points=*/false));
    int32_t margin = cell.margins[side].value_or(0);
    if (width != 0) {
      record.colors.Set(side, HostColorOf(line, context_.theme));
      // Readers keep the text beside a cell at least half the border away from the cell's edge, the middle of the
      // border, and the host measures from the inside of the border: a thick border leaves less than nothing.
      if (IsVertical(side)) margin = SaturatingSub(std::max(margin, width / 2), width);
    }
    record.widths.Set(side, width);
    record.margins.Set(side, Saturate<int16_t>(margin));
  }
  record.background_color = context_.theme.ResolveShadingColor(cell.shading.value_or(Shading()), kNoBackground);
  record.vertical_align = HostAlignmentOf(cell.vertical_alignment);
  record.row_attributes = {row_.cant_split ? HostRowFlag::kCannotSplit : HostRowFlag::kMaySplit,
                           row_.header ? HostRowFlag::kHeader : HostRowFlag::kNotHeader};
  const RowAlignment alignment = AlignmentOf(row_);
  if (alignment == RowAlignment::kCenter) record.row_attributes.Set(HostRowFlag::kCentered);
  if (alignment == RowAlignment::kRight) record.row_attributes.Set(HostRowFlag::kAlignedRight);
  record.row_height = Saturate<int16_t>(row_.height);
  return record;
}

// A cell's "none" lets the table's line show; only "nil" hides it.
BorderLine TableBuilder::ChooseBorder(const CellProps& cell, Side side, bool is_outer) const {
  const BorderLine own = IsGiven(cell.borders[side]) ? cell.borders[side] : StyleCellBorder(cell, side, is_outer);
  if (IsGiven(own) && own.style != Border::none) return own;
  const BorderLine& of_table = LineOf(row_.borders, side, !is_outer);
  return IsGiven(of_table) ? of_table : LineOf(style_borders_, side, !is_outer);
}

BorderLine TableBuilder::StyleCellBorder(const CellProps& cell, Side side, bool is_outer) const {
  const BorderLine* choice = &style_cell_borders_[static_cast<size_t>(TblStyleOverride::wholeTable)][side];
  for (const auto [slot, bit] : kConditionOrder) {
    if (!cell.conditions.Has(bit)) continue;
    const bool is_inside = !is_outer && IsInsideRegion(cell, side, bit);
    const BorderLine& line = LineOf(style_cell_borders_[static_cast<size_t>(slot)], side, is_inside);
    if (IsGiven(line)) choice = &line;
  }
  return *choice;
}

// Whether the neighbour on that side belongs to the same row, column or band.
bool TableBuilder::IsInsideRegion(const CellProps& cell, Side side, TableCondition region) const {
  using enum TableCondition;
  switch (region) {
    case kFirstRow:
    case kLastRow: return IsVertical(side);
    case kFirstColumn:
    case kLastColumn: return !IsVertical(side);
    case kOddRowBand:
    case kEvenRowBand:
      if (IsVertical(side)) return true;
      return side == Side::kTop ? row_bands_.place > 1 : row_bands_.place < row_.row_band_size;
    case kOddColumnBand:
    case kEvenColumnBand:
      if (!IsVertical(side)) return true;
      return side == Side::kLeft ? cell.place_in_band > 1 : cell.place_in_band < row_.column_band_size;
    default: return false;
  }
}

}  // namespace vzdocx::reader

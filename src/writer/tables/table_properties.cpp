// Writes w:tblPr, w:tblGrid, w:trPr and w:tcPr. A cell leaves out the borders and margins that its table already has.
#include "writer/tables/table_properties.h"

#include <algorithm>
#include <cstdlib>

#include "core/vocabulary/keywords.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

using fltexp::FE_TABLE;

void WriteWidth(XmlNode& parent, Element name, int32_t width, TblWidth type = TblWidth::dxa) {
  parent.AddElement(name).SetAttr(Attribute::w, width).SetAttr(Attribute::type, KeywordText(type));
}

void WriteLine(XmlNode& borders, Element name, TableLine line, Border absent) {
  XmlNode& element = borders.AddVal(name, KeywordText(line.size == 0 ? absent : Border::single));
  if (line.size == 0) return;
  element.SetAttr(Attribute::sz, line.size).SetAttr(Attribute::space, 0);
  element.SetAttr(Attribute::color, ColorToHex(line.color));
}

void WriteSkippedColumns(XmlNode& properties, Element count_name, Element width_name, const FE_TABLE& table,
                         size_t from, size_t to) {
  if (from >= to) return;
  properties.AddVal(count_name, to - from);
  WriteWidth(properties, width_name, SaturatingSub(table.grid[to], table.grid[from]));
}

// Word joins tables that touch into one, with the borders and margins of the first; LibreOffice, with those of the
// last. The element of a table that follows another one has the first one's, and its cells state all of their own.
// Joined, the last row of a table that precedes another is no longer the last.
std::optional<TableLine> InheritedLine(const FE_TABLE& table, CellPlace place, Side side) {
  if (table.follows_table || table.rows_differ) return std::nullopt;
  switch (side) {
    case Side::kTop:
      if (place.row != 0) return table.inside_horizontal;
      break;
    case Side::kBottom:
      if (place.row + 1 != table.rows()) return table.inside_horizontal;
      if (table.precedes_table) return std::nullopt;
      break;
    case Side::kLeft:
      if (place.column != 0) return table.inside_vertical;
      break;
    case Side::kRight:
      if (table.SpanEnd(place.row, place.column) + 1 != table.Row(place.row).size()) return table.inside_vertical;
      break;
  }
  return table.outer_lines[side];
}

// The rule that places the rows where all of them have the same; else the cells' edges say where each begins.
Jc JustificationOf(const FE_TABLE& table) {
  const auto rule = [&table](size_t row) {
    const Flags<HostRowFlag> flags = table.Row(row).front().own_borders->row_attributes;
    if (flags.Has(HostRowFlag::kCentered)) return Jc::center;
    return flags.Has(HostRowFlag::kAlignedRight) ? Jc::right : Jc::left;
  };
  const Jc first = rule(0);
  for (size_t row = 1; row < table.rows(); ++row) {
    if (rule(row) != first) return Jc::left;
  }
  return first;
}

void WriteVerticalAlign(XmlNode& properties, HostVerticalAlign align) {
  constexpr VerticalJc kKeywords[] = {VerticalJc::top, VerticalJc::center, VerticalJc::bottom};
  const auto index = static_cast<size_t>(align);
  if (index < std::size(kKeywords)) properties.AddVal(Element::vAlign, KeywordText(kKeywords[index]));
}

}  // namespace

TablePlacement PlacementOf(const FE_TABLE& table) {
  return {.justification = JustificationOf(table), .grid = table.grid};
}

// A table aligned left puts its columns where their edges say, as its indent counts from the edge of its first cell;
// one that is centred or aligned right, where its width puts them.
bool GoOnIn(const TablePlacement& rows, const FE_TABLE& table) {
  const Jc justification = JustificationOf(table);
  if (justification != rows.justification) return false;
  const bool keeps_place =
      justification == Jc::left || (rows.grid.front() == table.grid.front() && rows.grid.back() == table.grid.back());
  return keeps_place && std::ranges::includes(table.grid, rows.grid);
}

void WriteTableProps(XmlNode& element, const FE_TABLE& table, bool is_outermost) {
  XmlNode& properties = element.AddElement(Element::tblPr);
  WriteWidth(properties, Element::tblW, 0, TblWidth::auto_);
  const Jc justification = JustificationOf(table);
  properties.AddVal(Element::jc, KeywordText(justification));
  // Word measures the indent of an outermost table to where its first cell's text would begin with the table's own
  // cell margin, which is written below, or with half the cell's left border where that is wider, and indents only a
  // table that begins at the left.
  const int32_t half_border = table.cells.front().borders->widths[Side::kLeft] / 2;
  const int32_t inset = is_outermost ? std::max(table.cell_margins[Side::kLeft], half_border) : 0;
  if (justification == Jc::left) WriteWidth(properties, Element::tblInd, SaturatingAdd(table.grid.front(), inset));

  XmlNode& borders = properties.AddElement(Element::tblBorders);
  for (const Side side : kSidesInSchemaOrder)
    WriteLine(borders, ElementOf(side), table.outer_lines[side], Border::none);
  WriteLine(borders, Element::insideH, table.inside_horizontal, Border::none);
  WriteLine(borders, Element::insideV, table.inside_vertical, Border::none);

  properties.AddElement(Element::tblLayout).SetAttr(Attribute::type, KeywordText(TblLayoutType::fixed));
  XmlNode& margins = properties.AddElement(Element::tblCellMar);
  for (const Side side : kSidesInSchemaOrder) WriteWidth(margins, ElementOf(side), table.cell_margins[side]);
}

void WriteTableGrid(XmlNode& element, const FE_TABLE& table) {
  XmlNode& grid = element.AddElement(Element::tblGrid);
  for (size_t edge = 1; edge < table.grid.size(); ++edge) {
    grid.AddElement(Element::gridCol).SetAttr(Attribute::w, SaturatingSub(table.grid[edge], table.grid[edge - 1]));
  }
}

void WriteRowProps(XmlNode& element, const FE_TABLE& table, size_t row) {
  const std::span<const ExportTableCell> cells = table.Row(row);
  Flags<HostRowFlag> flags;
  int32_t height = 0;  // negative where it is exact
  for (const ExportTableCell& cell : cells) {
    flags.Set(cell.own_borders->row_attributes);
    if (std::abs(cell.own_borders->row_height) > std::abs(height)) height = cell.own_borders->row_height;
  }

  XmlNode& properties = element.AddElement(Element::trPr);
  if (flags.Has(HostRowFlag::kCannotSplit)) properties.AddElement(Element::cantSplit);
  if (flags.Has(HostRowFlag::kHeader)) properties.AddElement(Element::tblHeader);
  WriteSkippedColumns(properties, Element::gridBefore, Element::wBefore, table, 0, cells.front().grid_start);
  WriteSkippedColumns(properties, Element::gridAfter, Element::wAfter, table, table.GridEnd(row),
                      table.grid.size() - 1);
  if (height != 0) {
    properties.AddVal(Element::trHeight, std::abs(height))
        .SetAttr(Attribute::hRule, KeywordText(height < 0 ? HeightRule::exact : HeightRule::atLeast));
  }
  properties.DiscardIfEmpty();
}

void WriteCellProps(XmlNode& element, const FE_TABLE& table, CellPlace place) {
  const ExportTableCell& cell = table.Row(place.row)[place.column];
  XmlNode& properties = element.AddElement(Element::tcPr);
  WriteWidth(properties, Element::tcW, std::max(cell.width, 0));
  if (cell.grid_span != 1) properties.AddVal(Element::gridSpan, cell.grid_span);
  if (cell.joined_above || cell.continued_below) {
    properties.AddVal(Element::vMerge, KeywordText(cell.joined_above ? Merge::continue_ : Merge::restart));
  }

  XmlNode& borders = properties.AddElement(Element::tcBorders);
  for (const Side side : kSidesInSchemaOrder) {
    const TableLine line = cell.Line(side);
    if (line != InheritedLine(table, place, side)) WriteLine(borders, ElementOf(side), line, Border::nil);
  }
  borders.DiscardIfEmpty();

  WriteShading(properties, cell.borders->background_color);

  XmlNode& margins = properties.AddElement(Element::tcMar);
  for (const Side side : kSidesInSchemaOrder) {
    if (table.follows_table || cell.Margin(side) != table.cell_margins[side]) {
      WriteWidth(margins, ElementOf(side), cell.Margin(side));
    }
  }
  margins.DiscardIfEmpty();

  WriteVerticalAlign(properties, cell.borders->vertical_align);
}

}  // namespace vzdocx::writer

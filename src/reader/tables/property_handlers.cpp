// The handlers of w:tblPr, w:tblPrEx, w:trPr and w:tcPr in the main pass.
#include <algorithm>

#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"
#include "reader/formats/attribute_readers.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {
namespace {

// A missing or unrecognised value leaves the justification as it was.
void ReadJustification(Dispatcher& dispatch, TableJc& justification) {
  if (const auto value = dispatch.ReadWordVal()) justification = FindKeyword<TableJc>(*value).value_or(justification);
}

// Without a readable number the present size goes through the limit again, so the result is
// limited in either case.
void ReadBandSize(Dispatcher& dispatch, int32_t& size) {
  size = LimitBandSize(dispatch.ReadValNumber().value_or(size));
}

// The count is bounded only from below: with a minimum of 1, a w:gridSpan of 0 becomes 1. Row
// layout divides widths by the span and converts the counts to unsigned, so neither a zero span
// nor a negative count may get through.
void ReadColumnCount(Dispatcher& dispatch, int32_t& count, int32_t minimum) {
  count = std::max(dispatch.ReadValNumber().value_or(count), minimum);
}

// An element without a value continues the merge, as the format defines it. A value that is
// present but not recognised becomes the unknown keyword instead, not a continuation.
Merge ReadMerge(Dispatcher& dispatch) {
  const auto value = dispatch.ReadVal();
  return value ? KeywordOrUnknown<Merge>(*value) : Merge::continue_;
}

// The two attributes may come in either order, so both are collected before the row gets them
// together. A height without a rule is a minimum, and one that cannot be parsed counts as 0.
void ReadHeight(Dispatcher& dispatch, RowProps& row) {
  HeightRule rule = HeightRule::atLeast;
  int32_t value = 0;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::hRule) rule = KeywordOrUnknown<HeightRule>(attribute->value);
    if (attribute->WordName() == Attribute::val) value = ParseTwipsMeasure(attribute->value).value_or(0);
  }
  row.SetHeight(rule, value);
}

}  // namespace

// Simple children are stored at once. Borders and margins have children of their own, so their
// cases only prepare a working set and push handlers for the sides; the matching End method stores
// the result in the table.
void CFImport::OnTblPrElement() {
  TableProps& table = tables_.current().table_props();
  switch (dispatch_.WordElement()) {
    case Element::bidiVisual: table.bidi_visual = dispatch_.ReadValBool(); return;
    case Element::jc: return ReadJustification(dispatch_, table.justification);
    case Element::shd: table.shading = ReadShading(dispatch_); return;
    case Element::tblBorders:
      // Sides that the element does not name stay "not given", which lets the border choice in row
      // layout fall back to the lines of the table style.
      formats_.working_borders = BorderSet(kBorderNotGiven);
      return PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndTblBorders);
    case Element::tblCellMar:
      // The working set begins with the margins the table already has, so sides that are not named
      // keep them when the whole set is stored back.
      formats_.working_margins = table.cell_margins;
      return PushHandlers(&CFImport::OnCellMarginElement, &CFImport::EndTblCellMar);
    case Element::tblInd: table.indent = TwipsOrZero(ReadTableWidth(dispatch_)); return;
    case Element::tblLook: table.look = ReadTblLook(dispatch_); return;
    case Element::tblpPr:
      if (story_.is_main()) table.floating_place = ReadTablePlace();
      return;
    case Element::tblStyle:
      if (const auto id = dispatch_.ReadWordVal()) {
        const uint32_t style = styles_.FindStyleById(*id);
        // Index 0 means that no style has this id. The builder then gets a null style, but still
        // learns that the table named one.
        tables_.current().SetTableStyle(style == 0 ? nullptr : &styles_[style], /*named=*/true);
      }
      return;
    case Element::tblStyleColBandSize: return ReadBandSize(dispatch_, table.column_band_size);
    case Element::tblStyleRowBandSize: return ReadBandSize(dispatch_, table.row_band_size);
    case Element::tblW: table.preferred_width = ReadTableWidth(dispatch_); return;
    default: return;
  }
}

// These exceptions go to the properties of the current row, so the table's own values remain as
// they are for its other rows.
void CFImport::OnTblPrExElement() {
  TableBuilder& table = tables_.current();
  RowProps& row = table.row_props();
  switch (dispatch_.WordElement()) {
    case Element::jc: return ReadJustification(dispatch_, row.justification);
    case Element::shd: row.shading = ReadShading(dispatch_); return;
    case Element::tblBorders:
      formats_.working_borders = BorderSet(kBorderNotGiven);
      return PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndTblPrExBorders);
    case Element::tblCellMar:
      // The base is the table's margins, so an exception for one side leaves the row with the
      // table's values on the other three.
      formats_.working_margins = table.table_props().cell_margins;
      return PushHandlers(&CFImport::OnCellMarginElement, &CFImport::EndTblPrExCellMar);
    case Element::tblInd: row.indent = TwipsOrZero(ReadTableWidth(dispatch_)); return;
    case Element::tblLook: return table.SetRowLook(ReadTblLook(dispatch_));
    default: return;
  }
}

void CFImport::OnTrPrElement() {
  RowProps& row = tables_.current().row_props();
  switch (dispatch_.WordElement()) {
    case Element::cantSplit: row.cant_split = dispatch_.ReadValBool(); return;
    case Element::gridAfter: return ReadColumnCount(dispatch_, row.grid_after, 0);
    case Element::gridBefore: return ReadColumnCount(dispatch_, row.grid_before, 0);
    case Element::jc: return ReadJustification(dispatch_, row.justification);
    case Element::tblHeader: row.header = dispatch_.ReadValBool(); return;
    case Element::trHeight: return ReadHeight(dispatch_, row);
    case Element::wBefore: row.width_before = ReadTableWidth(dispatch_); return;
    default: return;
  }
}

void CFImport::OnTcPrElement() {
  CellProps& cell = tables_.current().cell_props();
  switch (dispatch_.WordElement()) {
    case Element::gridSpan: return ReadColumnCount(dispatch_, cell.grid_span, 1);
    case Element::hMerge: return cell.SetHMerge(ReadMerge(dispatch_));
    case Element::shd: cell.shading = ReadShading(dispatch_); return;
    case Element::tcBorders:
      formats_.working_borders = BorderSet(kBorderNotGiven);
      return PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndTcBorders);
    case Element::tcMar:
      // The base is the margins of the row, which may already differ from the table's through
      // w:tblPrEx.
      formats_.working_margins = tables_.current().row_props().cell_margins;
      return PushHandlers(&CFImport::OnCellMarginElement, &CFImport::EndTcMar);
    case Element::tcW: cell.width = ReadTableWidth(dispatch_); return;
    case Element::vAlign:
      if (const auto value = dispatch_.ReadVal()) cell.vertical_alignment = KeywordOrUnknown<VerticalJc>(*value);
      return;
    case Element::vMerge: return cell.SetVMerge(ReadMerge(dispatch_));
    default: return;
  }
}

void CFImport::EndTblBorders() { tables_.current().table_props().borders = formats_.working_borders; }
// A row's exceptions replace the table's lines only on the sides that they name.
void CFImport::EndTblPrExBorders() { MergeBorderSet(tables_.current().row_props().borders, formats_.working_borders); }
void CFImport::EndTcBorders() { tables_.current().cell_props().borders = formats_.working_borders; }
void CFImport::EndTblCellMar() { tables_.current().table_props().cell_margins = formats_.working_margins; }
void CFImport::EndTblPrExCellMar() { tables_.current().row_props().cell_margins = formats_.working_margins; }

void CFImport::EndTcMar() {
  // All sides are set, not just those that w:tcMar names; the others carry the row's margins
  // copied when the element began.
  for (const Side side : kSides) tables_.current().cell_props().margins.Set(side, formats_.working_margins[side]);
}

}  // namespace vzdocx::reader

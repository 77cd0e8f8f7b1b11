// Table, row and cell properties: their rules of inheritance, and the replay of a table style's.
#include "reader/tables/table_props.h"

#include <algorithm>

#include "core/numeric.h"
#include "reader/formats/attribute_readers.h"

namespace vzdocx::reader {
namespace {

constexpr int32_t kFullWidth = 5000;  // in fiftieths of a percent
constexpr int32_t kMaxBandSize = 3;

template <typename Margin>
void ApplyMargin(const RecordedProp& prop, Sides<Margin>& margins) {
  if (const auto side = MarginSideOf(prop.child)) margins.Set(*side, TwipsOrZero(ReadTableWidthAttrs(prop)));
}

// A table's alignment is recorded in a paragraph's keywords, of which a table knows only some.
void ApplyJustification(const RecordedProp& prop, TableJc& justification) {
  justification = FindKeyword<TableJc>(KeywordText(prop.keyword<Jc>())).value_or(justification);
}

void ApplyHeight(const RecordedProp& prop, RowProps& row) {
  HeightRule rule = HeightRule::atLeast;
  int32_t value = 0;
  for (const PropToken& token : prop.attributes) {
    if (token.attribute == Attribute::hRule) rule = static_cast<HeightRule>(token.value);
    if (token.attribute == Attribute::val) value = token.value;
  }
  row.SetHeight(rule, value);
}

}  // namespace

int32_t TableWidthToTwips(TableWidth width, int32_t reference) {
  if (width.type == TblWidth::dxa) return width.width;
  if (width.type == TblWidth::auto_ || width.type == TblWidth::nil) return 0;
  return Saturate<int32_t>((int64_t{reference} * width.width + kFullWidth / 2) / kFullWidth);
}

int32_t PreferredWidthToTwips(TableWidth width, int32_t reference) {
  return width.width > 0 && width.type != TblWidth::kUnknown ? TableWidthToTwips(width, reference) : 0;
}

int32_t LimitBandSize(int32_t size) { return std::clamp(size, 0, kMaxBandSize); }

void RowProps::InitFromTable(const TableProps& table) {
  static_cast<InheritedProps&>(*this) = table;
  if (justification == TableJc::kUnknown) justification = table.justification;
}

void RowProps::SetHeight(HeightRule rule, int32_t value) {
  const int32_t magnitude = std::max(value, SaturatingSub(0, value));
  if (rule == HeightRule::exact) {
    height = SaturatingSub(0, magnitude);
  } else {
    height = rule == HeightRule::atLeast ? magnitude : 0;
  }
}

void CellProps::InitFromRow(const RowProps& row) {
  conditions = row.conditions;
  for (const Side side : kSides) margins.Set(side, margins[side].value_or(row.cell_margins[side]));
  if (!shading) shading = row.shading;
}

void CellProps::SetHMerge(Merge value) {
  if (value == Merge::restart) merge.Set(CellMerge::kHorizontalRestart);
  if (value == Merge::continue_) merge.Set(CellMerge::kHorizontalContinue);
}

void CellProps::SetVMerge(Merge value) {
  if (value == Merge::restart) merge.Set(CellMerge::kVerticalRestart);
  if (value == Merge::continue_) merge.Set(CellMerge::kVerticalContinue);
}

void ApplyStyleTblPr(const PropTokenList& list, TableProps& table) {
  for (PropTokenCursor prop(list); prop.Next();) {
    switch (prop->element) {
      case Element::jc: ApplyJustification(*prop, table.justification); break;
      case Element::bidiVisual: table.bidi_visual = prop->value != 0; break;
      case Element::shd: table.shading = ReadShadingAttrs(*prop); break;
      case Element::tblCellMar: ApplyMargin(*prop, table.cell_margins); break;
      case Element::tblInd: table.indent = TwipsOrZero(ReadTableWidthAttrs(*prop)); break;
      case Element::tblLook: table.look = Flags<TableLook>::FromBits(static_cast<uint32_t>(prop->value)); break;
      case Element::tblStyleColBandSize: table.column_band_size = LimitBandSize(prop->value); break;
      case Element::tblStyleRowBandSize: table.row_band_size = LimitBandSize(prop->value); break;
      case Element::tblW: table.preferred_width = ReadTableWidthAttrs(*prop); break;
      default: break;
    }
  }
}

void ApplyStyleTrPr(const PropTokenList& list, RowProps& row) {
  for (PropTokenCursor prop(list); prop.Next();) {
    switch (prop->element) {
      case Element::cantSplit: row.cant_split = prop->value != 0; break;
      case Element::gridBefore: row.grid_before = std::max(prop->value, 0); break;
      case Element::jc: ApplyJustification(*prop, row.justification); break;
      case Element::tblHeader: row.header = prop->value != 0; break;
      case Element::trHeight: ApplyHeight(*prop, row); break;
      case Element::wBefore: row.width_before = ReadTableWidthAttrs(*prop); break;
      default: break;
    }
  }
}

void ApplyStyleTcPr(const PropTokenList& list, CellProps& cell) {
  for (PropTokenCursor prop(list); prop.Next();) {
    switch (prop->element) {
      case Element::gridSpan: cell.grid_span = std::max(prop->value, 1); break;
      case Element::hMerge: cell.SetHMerge(prop->keyword<Merge>()); break;
      case Element::shd: cell.shading = ReadShadingAttrs(*prop); break;
      case Element::tcMar: ApplyMargin(*prop, cell.margins); break;
      case Element::tcW: cell.width = ReadTableWidthAttrs(*prop); break;
      case Element::vAlign: cell.vertical_alignment = prop->keyword<VerticalJc>(); break;
      case Element::vMerge: cell.SetVMerge(prop->keyword<Merge>()); break;
      default: break;
    }
  }
}

void ApplyStyleBorders(const PropTokenList& list, BorderSet& borders) {
  for (PropTokenCursor prop(list); prop.Next();) {
    if (prop->element != Element::tblBorders && prop->element != Element::tcBorders) continue;
    if (const auto side = BorderSideOf(prop->child)) borders[*side] = ReadBorderAttrs(*prop);
  }
}

}  // namespace vzdocx::reader

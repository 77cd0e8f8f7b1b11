// What the document and its table style say about a table, a row and a cell. Lengths are twips.
//
// The host's tables have fixed columns and nothing behind a row's last cell, so w:tblLayout, w:wAfter and a row's own
// w:tblW have no place here. w:gridAfter only tells whether a row fills its grid.
#pragma once

#include <cstdint>
#include <optional>

#include "core/flags.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"
#include "hostdoc/host_values.h"
#include "reader/formats/border_set.h"
#include "reader/formats/prop_token_list.h"
#include "reader/formats/table_conditions.h"
#include "reader/tables/table_look.h"

namespace vzdocx::reader {

// w:jc of a table or a row
VZDOCX_KEYWORDS(TableJc, 5, center, end, left, right, start);

// A percentage of `reference`, or twips; 0 for any other type.
int32_t TableWidthToTwips(TableWidth width, int32_t reference);
// The same for a preferred width, which counts only if it is positive.
int32_t PreferredWidthToTwips(TableWidth width, int32_t reference);
inline int32_t TwipsOrZero(TableWidth width) { return width.type == TblWidth::dxa ? width.width : 0; }
int32_t LimitBandSize(int32_t size);

// What a row takes over from its table, and may replace.
struct InheritedProps {
  static constexpr int32_t kDefaultSideMargin = 108;

  Flags<TableLook> look = {TableLook::kFirstRow, TableLook::kFirstColumn, TableLook::kNoVerticalBands};
  bool bidi_visual = false;
  int32_t column_band_size = 0;
  int32_t row_band_size = 0;
  int32_t indent = 0;
  BorderSet borders{kBorderNotGiven};
  Sides<int32_t> cell_margins = {kDefaultSideMargin, 0, kDefaultSideMargin, 0};
  Shading shading;
};

// Where a floating table stands across its column: left, center or right, as on the page.
struct TablePlace {
  TableJc justification = TableJc::left;
  int32_t indent = 0;
};

struct TableProps : InheritedProps {
  TableJc justification = TableJc::start;
  TableWidth preferred_width;
  std::optional<TablePlace> floating_place;  // replaces the justification and indent, in whatever order they come
};

struct RowProps : InheritedProps {
  TableJc justification = TableJc::kUnknown;  // until it is taken from the table
  TableWidth width_before;
  int32_t grid_before = 0;
  int32_t grid_after = 0;
  int32_t height = 0;  // a minimum, or an exact height where it is negative
  bool cant_split = false;
  bool header = false;
  TableConditions conditions;

  void InitFromTable(const TableProps& table);
  void SetHeight(HeightRule rule, int32_t value);
};

enum class CellMerge : uint8_t {
  kHorizontalRestart = 0x1,
  kHorizontalContinue = 0x2,
  kVerticalRestart = 0x4,
  kVerticalContinue = 0x8,
};

struct CellProps {
  TableWidth width = {.type = TblWidth::kUnknown};  // until a w:tcW states one
  BorderSet borders{kBorderNotGiven};
  Sides<std::optional<int32_t>> margins;
  std::optional<Shading> shading;
  int32_t grid_span = 1;
  VerticalJc vertical_alignment = VerticalJc::top;
  Flags<CellMerge> merge;
  TableConditions conditions;
  int32_t place_in_band = 0;  // from 1; 0 outside the vertical bands

  void InitFromRow(const RowProps& row);
  void SetHMerge(Merge value);
  void SetVMerge(Merge value);
};

// Replays of a style's recorded lists. Its borders rank below the document's own, so they are kept apart.
void ApplyStyleTblPr(const PropTokenList& list, TableProps& table);
void ApplyStyleTrPr(const PropTokenList& list, RowProps& row);
void ApplyStyleTcPr(const PropTokenList& list, CellProps& cell);
void ApplyStyleBorders(const PropTokenList& list, BorderSet& borders);

}  // namespace vzdocx::reader

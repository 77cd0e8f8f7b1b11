// The host's tables: groups of rows, their cells and the cells' borders.
#pragma once

#include <cstdint>

#include "core/flags.h"
#include "hostdoc/host_values.h"

namespace vzdocx {

enum class HostRowGroupFlag : uint16_t {
  // The rows go on with the table whose rows end just before them. The filter's own mark, in a field that the host
  // leaves zero: rows of one table differ in their cell counts, while two tables may touch.
  kContinuesTable = 0x1,
};

// Rows of equal cell count; `rows` times `cells_per_row` cells follow, row by row.
struct HostRowGroup {
  uint16_t rows = 0;
  uint16_t cells_per_row = 0;
  Flags<HostRowGroupFlag> flags = {};
  Reserved<6> reserved = {};
};
static_assert(sizeof(HostRowGroup) == 12);

enum class HostCellFlag : uint16_t {
  kJoinedLeft = 0x1,
  kJoinedAbove = 0x2,
  kJoinedRight = 0x4,
};

#pragma pack(push, 2)
struct HostCell {
  uint16_t first = 0;
  uint16_t last = 0;  // below `first` in a cell without text
  int32_t left = 0;   // the cell's edge, from the left of the text column or cell that holds it
  int32_t width = 0;
  uint16_t borders = 0;  // 1-based
  Flags<HostCellFlag> flags = {};
  uint16_t host_value = 0;  // means nothing to the filter

  bool operator==(const HostCell&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(HostCell) == 18);

enum class HostVerticalAlign : uint8_t { kTop = 0, kCenter = 1, kBottom = 2 };

enum class HostRowFlag : uint8_t {
  kMaySplit = 0x1,
  kCannotSplit = 0x2,
  kNotHeader = 0x4,
  kHeader = 0x8,
  // Where the row stands in its text width; without either it begins at its left edge. The cells' edges place the
  // row for the text width that it was read for; these keep the rule for any other.
  kCentered = 0x10,
  kAlignedRight = 0x20,
};

struct CellBordersHead {
  Sides<int16_t> widths = {};
  Sides<int16_t> margins = {};  // left and right are measured from the inside of the border
  uint32_t background_color = kNoBackground;
  HostVerticalAlign vertical_align = HostVerticalAlign::kTop;
  Flags<HostRowFlag> row_attributes = {HostRowFlag::kMaySplit, HostRowFlag::kNotHeader};
  int16_t row_height = 0;  // a minimum; an exact height where it is negative
  Reserved<4> head_reserved = {};

  bool operator==(const CellBordersHead&) const = default;
};
static_assert(sizeof(CellBordersHead) == 28);

struct CellBordersTail {
  Reserved<4> reserved = {};
  Sides<uint32_t> colors = Sides<uint32_t>::All(kHostAutoColor);
  Reserved<32> tail_reserved = {};

  bool operator==(const CellBordersTail&) const = default;
};
static_assert(sizeof(CellBordersTail) == 52);

// Everything about a cell's look. A text block stores the two halves in separate tables.
struct CellBorders : CellBordersHead, CellBordersTail {
  bool operator==(const CellBorders&) const = default;
};
static_assert(sizeof(CellBorders) == 80);

}  // namespace vzdocx

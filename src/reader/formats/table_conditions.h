// The conditions under which a table style formats parts of a table differently.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/flags.h"
#include "core/vocabulary/keyword_table.h"

namespace vzdocx::reader {

// w:tblStylePr type
VZDOCX_KEYWORDS(TblStyleOverride, 13, band1Horz, band1Vert, band2Horz, band2Vert, firstCol, firstRow, lastCol, lastRow,
                neCell, nwCell, seCell, swCell, wholeTable);

inline constexpr size_t kConditionCount = TblStyleOverrideValues.size();

// The same as bits, in the order in which w:cnfStyle writes them.
enum class TableCondition : uint32_t {
  kSouthWestCell = 0x1,
  kSouthEastCell = 0x2,
  kNorthWestCell = 0x4,
  kNorthEastCell = 0x8,
  kEvenRowBand = 0x10,
  kOddRowBand = 0x20,
  kEvenColumnBand = 0x40,
  kOddColumnBand = 0x80,
  kLastColumn = 0x100,
  kFirstColumn = 0x200,
  kLastRow = 0x400,
  kFirstRow = 0x800,
  kWholeTable = 0x1000,
};

using TableConditions = Flags<TableCondition>;

struct ConditionSlot {
  TblStyleOverride slot;
  TableCondition bit;
};

// A later one overrides an earlier one. The whole table comes before them all, and is applied with the style itself.
inline constexpr ConditionSlot kConditionOrder[] = {
    {TblStyleOverride::band1Horz, TableCondition::kOddRowBand},
    {TblStyleOverride::band2Horz, TableCondition::kEvenRowBand},
    {TblStyleOverride::band1Vert, TableCondition::kOddColumnBand},
    {TblStyleOverride::band2Vert, TableCondition::kEvenColumnBand},
    {TblStyleOverride::firstCol, TableCondition::kFirstColumn},
    {TblStyleOverride::lastCol, TableCondition::kLastColumn},
    {TblStyleOverride::firstRow, TableCondition::kFirstRow},
    {TblStyleOverride::lastRow, TableCondition::kLastRow},
    {TblStyleOverride::nwCell, TableCondition::kNorthWestCell},
    {TblStyleOverride::neCell, TableCondition::kNorthEastCell},
    {TblStyleOverride::swCell, TableCondition::kSouthWestCell},
    {TblStyleOverride::seCell, TableCondition::kSouthEastCell},
};

}  // namespace vzdocx::reader

// w:tblLook: which conditional formats of its style a table asks for.
#pragma once

#include <cstdint>

#include "core/flags.h"

namespace vzdocx::reader {

class Dispatcher;

enum class TableLook : uint32_t {
  kFirstRow = 0x20,
  kLastRow = 0x40,
  kFirstColumn = 0x80,
  kLastColumn = 0x100,
  kNoHorizontalBands = 0x200,
  kNoVerticalBands = 0x400,
};

Flags<TableLook> ReadTblLook(Dispatcher& dispatch);

}  // namespace vzdocx::reader

// Reads w:tblLook in its old form, one hexadecimal number, and in its new one, a switch for each bit.
#include "reader/tables/table_look.h"

#include "core/xml/number_parsers.h"
#include "reader/dispatch/dispatcher.h"

namespace vzdocx::reader {
namespace {

Flags<TableLook> BitOf(Attribute name) {
  switch (name) {
    case Attribute::firstRow: return TableLook::kFirstRow;
    case Attribute::lastRow: return TableLook::kLastRow;
    case Attribute::firstColumn: return TableLook::kFirstColumn;
    case Attribute::lastColumn: return TableLook::kLastColumn;
    case Attribute::noHBand: return TableLook::kNoHorizontalBands;
    case Attribute::noVBand: return TableLook::kNoVerticalBands;
    default: return {};
  }
}

}  // namespace

Flags<TableLook> ReadTblLook(Dispatcher& dispatch) {
  constexpr size_t kDigits = 4;
  Flags<TableLook> look;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::val && !attribute->strict) {
      return Flags<TableLook>::FromBits(ParseHexDigits(attribute->value, kDigits).value_or(0));
    }
    if (ParseOnOff(attribute->value).value_or(true)) look.Set(BitOf(attribute->WordName()));
  }
  return look;
}

}  // namespace vzdocx::reader

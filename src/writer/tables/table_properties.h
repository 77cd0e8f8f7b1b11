// The properties of a table, its rows and its cells. Each function appends to the element that they describe.
#pragma once

#include <cstdint>
#include <vector>

#include "core/vocabulary/keywords.h"
#include "core/xml/xml_writer.h"
#include "writer/tables/export_table.h"

namespace vzdocx::writer {

// Where an outermost table puts its rows, as far as its own properties say.
struct TablePlacement {
  Jc justification = Jc::left;
  std::vector<int32_t> grid;
};
TablePlacement PlacementOf(const fltexp::FE_TABLE& table);
// Whether rows of that placement keep their place in the element of an outermost table, on its grid.
bool GoOnIn(const TablePlacement& rows, const fltexp::FE_TABLE& table);

void WriteTableProps(XmlNode& element, const fltexp::FE_TABLE& table, bool is_outermost);
void WriteTableGrid(XmlNode& element, const fltexp::FE_TABLE& table);
void WriteRowProps(XmlNode& element, const fltexp::FE_TABLE& table, size_t row);
void WriteCellProps(XmlNode& element, const fltexp::FE_TABLE& table, CellPlace place);

}  // namespace vzdocx::writer

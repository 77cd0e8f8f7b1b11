// The properties of a table, its rows and its cells. Each function appends to the element that they describe.
#pragma once

#include "core/xml/xml_writer.h"
#include "writer/tables/export_table.h"

namespace vzdocx::writer {

void WriteTableProps(XmlNode& element, const fltexp::FE_TABLE& table, bool is_outermost);
void WriteTableGrid(XmlNode& element, const fltexp::FE_TABLE& table);
void WriteRowProps(XmlNode& element, const fltexp::FE_TABLE& table, size_t row);
void WriteCellProps(XmlNode& element, const fltexp::FE_TABLE& table, CellPlace place);

}  // namespace vzdocx::writer

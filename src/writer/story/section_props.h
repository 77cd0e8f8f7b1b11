// The w:sectPr of a section: its page, headers and footers, borders and columns.
#pragma once

#include "core/xml/xml_writer.h"
#include "writer/export_sections.h"

namespace vzdocx::writer {

void WriteSectionProps(XmlNode& parent, const ExportSection& section);

}  // namespace vzdocx::writer

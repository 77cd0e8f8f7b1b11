// The small parts that describe the document as a whole: its properties and its settings.
#pragma once

#include "writer/export_document.h"

namespace vzdocx::writer {

void WriteCorePropertiesPart(ExportDocument& document);
void WriteAppPropertiesPart(ExportDocument& document);
void WriteSettingsPart(ExportDocument& document);

}  // namespace vzdocx::writer

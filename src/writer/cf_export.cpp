// The export's driver, which writes the parts one after the other.
#include "writer/cf_export.h"

#include "writer/package/document_parts.h"

namespace vzdocx::writer {

GlobalBlock CFExport::Export() {
  WriteCorePropertiesPart(document_);
  WriteAppPropertiesPart(document_);
  WriteStylesPart();
  CollectObjects();
  WriteHeaderFooterParts();  // before the body, whose sections refer to them
  WriteDocumentPart();
  WriteNumberingPart();  // the stories have found the lists and the fonts
  WriteFontTable();
  WriteSettingsPart(document_);
  document_.package.Finish();
  return document_.package.Save();
}

}  // namespace vzdocx::writer

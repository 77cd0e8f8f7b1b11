// The core and the extended properties: the title, the application that wrote the document, and the base of its links.
#include "reader/cf_import.h"

namespace vzdocx::reader {

// Reads the title from the core properties, and the application's name and the base of links from
// the extended ones. For each part a root handler checks the root element and pushes a handler for
// its children, which starts collecting the text of those it knows. The matching End method then
// passes the text on to the document info or the settings.
void CFImport::ReadDocumentProperties() {
  ParsePart(MainPart::kCoreProperties, Phase::kCoreProperties, &CFImport::OnCorePropertiesRoot, doc_info_);
  ParsePart(MainPart::kExtendedProperties, Phase::kExtendedProperties, &CFImport::OnExtendedPropertiesRoot, settings_);
}

void CFImport::OnCorePropertiesRoot() {
  if (dispatch_.ElementIn(Namespace::kCoreProperties) == Element::coreProperties) {
    PushHandler(&CFImport::OnCorePropertyElement);
  }
}

void CFImport::OnCorePropertyElement() {
  // The title belongs to Dublin Core and not to the namespace of its parent, so the two handlers
  // ask for different ones.
  if (dispatch_.ElementIn(Namespace::kDublinCore) == Element::title) CollectElementText(&CFImport::EndTitle);
}

void CFImport::EndTitle() {
  EndText();
  doc_info_.SetTitle(collected_text_);
}

void CFImport::OnExtendedPropertiesRoot() {
  if (dispatch_.ElementIn(Namespace::kExtendedProperties) == Element::Properties) {
    PushHandler(&CFImport::OnExtendedPropertyElement);
  }
}

void CFImport::OnExtendedPropertyElement() {
  switch (dispatch_.ElementIn(Namespace::kExtendedProperties)) {
    case Element::Application: return CollectElementText(&CFImport::EndApplication);
    case Element::HyperlinkBase: return CollectElementText(&CFImport::EndHyperlinkBase);
    default: return;
  }
}

void CFImport::EndApplication() {
  EndText();
  // The name itself is not kept; it only sets flags in the settings.
  settings_.RecogniseApplication(collected_text_);
}

void CFImport::EndHyperlinkBase() {
  EndText();
  settings_.hyperlink_base = collected_text_;
}

}  // namespace vzdocx::reader

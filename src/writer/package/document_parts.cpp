// The small parts that describe the document as a whole: its properties and its settings.
#include "writer/package/document_parts.h"

#include "core/vocabulary/part_names.h"
#include "platform/module.h"

namespace vzdocx::writer {
namespace {

constexpr std::u16string_view kFallbackApplicationName = u"VZ_WDF";

// The host says for each section whether its borders surround the header and the footer, Word only once. The first
// borders that are measured from the text decide, and without those the first of any kind.
Flags<PageBorderFlag> DecidingBorderFlags(const SectionList& sections) {
  std::optional<Flags<PageBorderFlag>> first;
  for (const ExportSection& section : sections.entries) {
    if (!section.host->page_borders) continue;
    const Flags<PageBorderFlag> flags = section.host->page_borders->flags;
    if (flags.Has(PageBorderFlag::kFromText)) return flags;
    if (!first) first = flags;
  }
  return first.value_or(Flags<PageBorderFlag>{PageBorderFlag::kSurroundHeader, PageBorderFlag::kSurroundFooter});
}

}  // namespace

void WriteCorePropertiesPart(ExportDocument& document) {
  XmlWriter& xml = document.package.CreatePart(kCorePropertiesPartName, ContentType::kCoreProperties).part.xml();
  XmlNode& properties = xml.CreateRoot(
      Namespace::kCoreProperties, Element::coreProperties,
      {Namespace::kDublinCore, Namespace::kDublinCoreTerms, Namespace::kDcmiType, Namespace::kSchemaInstance});
  properties.AddElement(Namespace::kDublinCore, Element::title).SetText(document.info.title);
}

void WriteAppPropertiesPart(ExportDocument& document) {
  XmlWriter& xml = document.package.CreatePart(kAppPropertiesPartName, ContentType::kExtendedProperties).part.xml();
  XmlNode& properties = xml.CreateRoot(Namespace::kExtendedProperties, Element::Properties, {Namespace::kVariantTypes});
  const std::u16string application = platform::ApplicationName();
  properties.AddElement(Element::Application).SetText(application.empty() ? kFallbackApplicationName : application);
  const std::u16string base = document.links.HyperlinkBase();
  if (!base.empty()) properties.AddElement(Element::HyperlinkBase).SetText(base);
}

void WriteSettingsPart(ExportDocument& document) {
  XmlWriter& xml = document.package.CreatePart(kSettingsPartName, ContentType::kSettings).part.xml();
  XmlNode& settings = xml.CreateRoot(Namespace::kWord, Element::settings);
  // Without it Word and others leave the page white, whatever colour the document gives it.
  if (document.info.page_color != kNoPageColor) settings.AddElement(Element::displayBackgroundShape);
  const Flags<PageBorderFlag> borders = DecidingBorderFlags(document.sections);
  if (!borders.Has(PageBorderFlag::kSurroundHeader)) settings.AddElement(Element::bordersDoNotSurroundHeader);
  if (!borders.Has(PageBorderFlag::kSurroundFooter)) settings.AddElement(Element::bordersDoNotSurroundFooter);
  settings.AddVal(Element::defaultTabStop, document.default_tab_width);
  if (document.sections.has_even_pages) settings.AddElement(Element::evenAndOddHeaders);
  settings.AddElement(Element::compat).AddElement(Element::noExtraLineSpacing);
}

}  // namespace vzdocx::writer

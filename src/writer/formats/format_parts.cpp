// The parts that hold formats: the styles, the numbering and the font table.
#include "core/vocabulary/part_names.h"
#include "writer/cf_export.h"

namespace vzdocx::writer {
namespace {

void WriteDocumentDefaults(XmlNode& styles) {
  XmlNode& properties =
      styles.AddElement(Element::docDefaults).AddElement(Element::rPrDefault).AddElement(Element::rPr);
  properties.AddElement(Element::rFonts).SetAttr(Attribute::ascii, kDefaultFontFace);
  properties.AddVal(Element::sz, kDefaultFontSize);
}

std::optional<ListReference> CollectListOf(const ExportStyle& style, uint32_t font_id, ExportDocument& document) {
  const HostStyleRecord& record = style.record;
  if (!record.paragraph.list.is_list()) return std::nullopt;
  return document.lists.CollectStyleList({.paragraph = record.paragraph,
                                          .font = record.font,
                                          .font_id = font_id,
                                          .text_color = record.text_color,
                                          .background_color = record.background_color,
                                          .strings = document.info.strings,
                                          .style = &style});
}

// By the place of each style in the list.
using StyleLists = std::vector<std::optional<ListReference>>;

void WriteStyle(XmlNode& styles, const ExportStyle& style, const StyleLists& lists, ExportDocument& document) {
  const auto entries = document.styles.entries();
  const auto list_of = [&](const ExportStyle* entry) {
    return entry != nullptr ? lists[static_cast<size_t>(entry - entries.data())] : std::nullopt;
  };
  const StyleType type = style.is_paragraph_style() ? StyleType::paragraph : StyleType::character;
  XmlNode& element = styles.AddElement(Element::style);
  element.SetAttr(Attribute::type, KeywordText(type)).SetAttr(Attribute::styleId, style.id);
  // A character style marked so would be the one of every run that names none.
  if (style.is_paragraph_style() && &style == &document.styles.default_paragraph_style()) {
    element.SetAttr(Attribute::default_, 1);
  }

  element.AddVal(Element::name, style.name);
  if (style.base != nullptr) element.AddVal(Element::basedOn, style.base->id);
  if (style.is_paragraph_style()) {
    element.AddVal(Element::next, style.record.next == 0 ? style.id : document.styles.Find(style.record.next).id);
  }
  element.AddElement(Element::qFormat);
  if (style.is_paragraph_style()) {
    WriteStyleParagraphProps(element.AddElement(Element::pPr), style, list_of(&style), list_of(style.base));
  }
  WriteStyleRunProps(element.AddElement(Element::rPr), style);
}

}  // namespace

void CFExport::WriteStylesPart() {
  XmlWriter& xml = document_.package.CreatePart(kStylesPartName, ContentType::kStyles).part.xml();
  XmlNode& styles = xml.CreateRoot(Namespace::kWord, Element::styles);
  WriteDocumentDefaults(styles);
  styles.AddElement(Element::latentStyles);
  // A style's list may be known only after that of a later style that it is based on.
  StyleLists lists;
  for (const ExportStyle& style : document_.styles.entries()) {
    const uint32_t font_id = document_.fonts.AddFontFromHead(style.record.font);
    lists.push_back(style.is_paragraph_style() ? CollectListOf(style, font_id, document_) : std::nullopt);
  }
  for (const ExportStyle& style : document_.styles.entries()) WriteStyle(styles, style, lists, document_);
}

void CFExport::WriteNumberingPart() {
  if (document_.lists.empty()) return;
  OutputPart& part = document_.package.CreatePart(kNumberingPartName, ContentType::kNumbering).part;
  document_.lists.WriteNumberingPart(part, document_.fonts);
}

void CFExport::WriteFontTable() {
  document_.fonts.WriteFontTable(document_.package.CreatePart(kFontTablePartName, ContentType::kFontTable).part.xml());
}

}  // namespace vzdocx::writer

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

void WriteStyle(XmlNode& styles, const ExportStyle& style, ExportDocument& document) {
  const uint32_t font_id = document.fonts.AddFontFromHead(style.record.font);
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
    WriteStyleParagraphProps(element.AddElement(Element::pPr), style, CollectListOf(style, font_id, document));
  }
  WriteStyleRunProps(element.AddElement(Element::rPr), style);
}

}  // namespace

void CFExport::WriteStylesPart() {
  XmlWriter& xml = document_.package.CreatePart(kStylesPartName, ContentType::kStyles).part.xml();
  XmlNode& styles = xml.CreateRoot(Namespace::kWord, Element::styles);
  WriteDocumentDefaults(styles);
  styles.AddElement(Element::latentStyles);
  for (const ExportStyle& style : document_.styles.entries()) WriteStyle(styles, style, document_);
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

// Finds the paragraph that carries each section's properties. Those of the last section end the body instead.
#include "writer/cf_export.h"
#include "writer/story/section_props.h"

namespace vzdocx::writer {
namespace {

// A paragraph in a block-level content control may carry a break as well as one in the body; one in a table may not.
bool LiesInBody(const XmlNode& parent, const XmlNode& body) {
  const XmlNode* node = &parent;
  while (node != nullptr && node != &body && (node->name() == Element::sdtContent || node->name() == Element::sdt)) {
    node = node->parent();
  }
  return node == &body;
}

}  // namespace

// At the end of a paragraph, after the controls and tables that end with it were closed.
void CFExport::EndSections() {
  // A section may claim the paragraph that closes the block, which is not written.
  const uint32_t position = paragraph_.ends_block ? UINT32_MAX : at_.paragraph_last;
  if (!SectionEndsBy(position)) return;
  if (LiesInBody(*at_.paragraph_parent, *story_.element)) {
    // An empty paragraph carries the break as one with text does; only a number would be lost on it.
    const bool is_numbered = paragraph_.props.list && paragraph_.props.list->num_id != 0;
    if (paragraph_.is_empty && is_numbered) {
      EndSection(AddSectionEndParagraph());
    } else if (LiesInBody(*paragraph_.element->parent(), *story_.element)) {
      EndSection(*paragraph_.properties);
    }
  }
  EndSectionsUpTo(position);
}

// For sections that are empty, or whose last paragraph lies in a table and so cannot end them. Their breaks follow
// what has been written, inside any control that is still open.
void CFExport::EndSectionsUpTo(uint32_t position) {
  XmlNode& parent = LiesInBody(*at_.paragraph_parent, *story_.element) ? *at_.paragraph_parent : *story_.element;
  while (SectionEndsBy(position)) EndSection(parent.AddElement(Element::p).AddElement(Element::pPr));
}

void CFExport::EndSection(XmlNode& paragraph_properties) {
  WriteSectionProps(paragraph_properties, *section_);
  ++section_;
}

bool CFExport::SectionEndsBy(uint32_t position) const {
  return story_.kind == Story::Kind::kBody && section_ != &document_.sections.entries.back() &&
         section_->last_block == at_.block_index && section_->last_position <= position;
}

// Word numbers no empty paragraph that carries a section break, so the host's numbered empty line is followed by one
// more like it, without its number. Returns the w:pPr.
XmlNode& CFExport::AddSectionEndParagraph() {
  XmlNode& properties = at_.paragraph_parent->AddElement(Element::p).AddElement(Element::pPr);
  properties.AddVal(Element::pStyle, paragraph_.style->id);
  WriteParagraphProps(properties, {paragraph_.props.format, std::nullopt, section_->text_width}, *paragraph_.style);
  WriteRunProps(properties.AddElement(Element::rPr), runs_.font(), runs_.run(), *paragraph_.style, CharProperty::kSize);
  return properties;
}

}  // namespace vzdocx::writer

// The parts that hold a story: the main document, its headers and its footers.
#include "core/strings.h"
#include "writer/cf_export.h"
#include "writer/formats/properties.h"
#include "writer/story/section_props.h"

namespace vzdocx::writer {
namespace {

constexpr Namespace kStoryNamespaces[] = {
    Namespace::kRelationships, Namespace::kWordDrawing, Namespace::kVml,
    Namespace::kLegacyOffice,  Namespace::kLegacyWord,  Namespace::kMarkupCompatibility,
    Namespace::kWord2010,      Namespace::kWord2012,    Namespace::kExtension,
};

// Body, headers and footers get the same declarations, because WriteStory can write the same kinds
// of content into each.
XmlNode& CreateStoryRoot(OutputPart& part, Element name) {
  return part.xml().CreateRoot(Namespace::kWord, name, kStoryNamespaces, u"w14 w15 vz19");
}

// Section indexes count from 0 and part names from 1: an even header of the first section is
// /word/header1_even.xml. Each suffix serves a header and a footer, which the start of the name
// tells apart.
std::u16string HeaderFooterPartName(HeaderFooterKind kind, size_t section_index) {
  constexpr PerHeaderFooter<const char16_t*> kSuffixes = {{u"_even", u"", u"_even", u"", u"_first", u"_first"}};
  const std::u16string number = FormatInt(static_cast<int64_t>(section_index) + 1);
  return (IsHeader(kind) ? u"/word/header" : u"/word/footer") + number + kSuffixes[kind] + u".xml";
}

}  // namespace

// Has to run before WriteDocumentPart, whose section properties refer to the ids stored here.
void CFExport::WriteHeaderFooterParts() {
  std::vector<ExportSection>& sections = document_.sections.entries;
  for (size_t index = 0; index < sections.size(); ++index) {
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      HeaderFooterSlot& slot = sections[index].slots[kind];
      if (!slot.has_block()) continue;
      const auto [part, id] = document_.package.CreatePart(
          HeaderFooterPartName(kind, index), IsHeader(kind) ? ContentType::kHeader : ContentType::kFooter);
      slot.relationship_id = id;
      // The story only holds a span of these blocks, so they must stay alive until WriteStory
      // returns.
      const std::vector<DecodedTextBlock> blocks = ReadStory(TextBlockCursor(slot.text_block));
      // WriteStory keeps its position, runs and open controls in members, so each story gets an
      // exporter of its own and shares only the document.
      CFExport(document_).WriteStory({.kind = Story::Kind::kHeaderFooter,
                                      .blocks = blocks,
                                      .objects = &document_.objects.sections[index][kind],
                                      .section = &sections[index],
                                      .element = &CreateStoryRoot(part, IsHeader(kind) ? Element::hdr : Element::ftr),
                                      .part = &part});
    }
  }
}

void CFExport::WriteDocumentPart() {
  OutputPart& part = document_.package.main_part();
  XmlNode& root = CreateStoryRoot(part, Element::document);
  // The schema wants the background before the body.
  if (document_.info.page_color != kNoPageColor) {
    root.AddElement(Element::background).SetAttr(Attribute::color, ColorToHex(document_.info.page_color));
  }
  XmlNode& body = root.AddElement(Element::body);
  // Starts at the first section; EndSections moves on to the next as paragraphs reach the end of
  // each.
  WriteStory({.kind = Story::Kind::kBody,
              .blocks = document_.body,
              .objects = &document_.objects.body,
              .section = &document_.sections.entries.front(),
              .element = &body,
              .part = &part});
  // SectionEndsBy never lets a paragraph end the last section, so its properties are written here,
  // after all content. With a single section this is the only w:sectPr.
  WriteSectionProps(body, document_.sections.entries.back());
}

// Called while another story is being written, whose state the separate exporter leaves alone. The
// text goes into the same part as that story. With no section to take a width from, BeginParagraph
// uses the given one outside table cells.
void CFExport::WriteSubDocument(XmlNode& element, const FrameObject& frame, int32_t text_width) {
  CFExport(document_).WriteStory({.kind = Story::Kind::kTextFrame,
                                  .blocks = frame.blocks,
                                  .objects = &frame.children,
                                  .element = &element,
                                  .part = story_.part,
                                  .frame_text_width = text_width});
}

}  // namespace vzdocx::writer

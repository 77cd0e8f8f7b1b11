// Paragraph and run properties. Each writer leaves out what the governing style already says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/vocabulary/keywords.h"
#include "core/xml/xml_writer.h"
#include "hostdoc/font_entry.h"
#include "hostdoc/para_format.h"
#include "hostdoc/text_records.h"
#include "writer/formats/style_list.h"

namespace vzdocx::writer {

// A paragraph's place in a list. The id 0 stands for no list.
struct ListReference {
  uint32_t num_id = 0;
  uint32_t level = 0;

  bool operator==(const ListReference&) const = default;
};

struct ParagraphProps {
  HostParaFormat format;
  std::optional<ListReference> list;  // when its list format asks for a number or a bullet
  std::optional<int32_t> text_width;  // of its cell or else its section: the place of a tab at the right margin
};

// Both append to a w:pPr.
void WriteParagraphProps(XmlNode& properties, const ParagraphProps& paragraph, const ExportStyle& style);
// A style's list is left out where it is that of its base.
void WriteStyleParagraphProps(XmlNode& properties, const ExportStyle& style, std::optional<ListReference> list,
                              std::optional<ListReference> base_list);

// Both append to a w:rPr. In the first, `style` is that of the run's paragraph, and `always` is written even where the
// style says the same.
void WriteRunProps(XmlNode& properties, const FontEntry& font, const HostCharRun& run, const ExportStyle& style,
                   Flags<CharProperty> always = {});
void WriteStyleRunProps(XmlNode& properties, const ExportStyle& style);

// Appends to a w:pPr the w:rPr that gives the paragraph mark a font height.
void WriteParagraphEndSize(XmlNode& properties, int32_t height);

// RRGGBB, after a '#' when asked, or "auto" for any of the values that stand for no colour.
std::u16string ColorToHex(uint32_t color, bool with_hash = false);
void WriteShading(XmlNode& parent, uint32_t fill);

// Appends <w:name w:val="on"/> or "off".
void WriteOnOff(XmlNode& parent, Element name, bool on);
// Sets w:hanging or w:firstLine on a w:ind.
void SetFirstLineIndent(XmlNode& indents, int32_t indent);
void WriteTab(XmlNode& tabs, TabJc kind, int32_t position);
// Gives a w:rFonts one face for all scripts.
XmlNode& SetFaces(XmlNode& fonts, std::u16string_view face);

// The w:sz and the w:space of a border.
uint32_t TwipsToEighthPoints(uint32_t twips);
uint32_t TwipsToBorderSpace(uint32_t twips);

constexpr Element ElementOf(Side side) {
  return Sides<Element>{Element::left, Element::top, Element::right, Element::bottom}[side];
}

}  // namespace vzdocx::writer

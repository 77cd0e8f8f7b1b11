// The markup that the tests of drawings share. Lengths are twips.
#pragma once

#include <cstdint>
#include <string>

#include "core/units.h"
#include "support/block_view.h"

namespace vzdocx::test {

// Begins with the PNG signature but holds no image data, so tests can compare the bytes while
// nothing could decode them.
inline const ByteBuffer kPngBytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};

// A twip is 635 EMU, so Emu(1000) gives "635000".
inline std::string Emu(int32_t twips) { return std::to_string(TwipsToEmu(twips)); }

inline std::string Graphic(const std::string& uri, const std::string& data) {
  return "<a:graphic><a:graphicData uri='" + uri + "'>" + data + "</a:graphicData></a:graphic>";
}

// The first argument is the attribute text of a:blip, so a test can embed, link or leave out the
// relationship; children go in front of the fill.
inline std::string Picture(const std::string& blip = "r:embed='png'", const std::string& children = "") {
  return Graphic("http://schemas.openxmlformats.org/drawingml/2006/picture",
                 "<pic:pic>" + children + "<pic:blipFill><a:blip " + blip + "/></pic:blipFill></pic:pic>");
}

inline std::string Extent(int32_t width = 1000, int32_t height = 500) {
  return "<wp:extent cx='" + Emu(width) + "' cy='" + Emu(height) + "'/>";
}

inline std::string Inline(const std::string& children) {
  return "<w:drawing><wp:inline>" + children + "</wp:inline></w:drawing>";
}

// Both side distances are 0 here, so x is the picture's own left edge unless a wrap element brings
// a distance. The attributes must not name distL or distR again.
inline std::string Anchor(const std::string& children, const std::string& attributes = "") {
  return "<w:drawing><wp:anchor distL='0' distR='0' " + attributes + ">" + children + "</wp:anchor></w:drawing>";
}

inline std::string BoxContent(const std::string& text) {
  return "<w:txbxContent>" + Paragraph(text) + "</w:txbxContent>";
}

// By default the box has no outline, which would add to its size. The left inset is 10 twips, the
// top one is negative, and the other two keep their defaults.
inline std::string TextBox(const std::string& text, const std::string& look = "<a:ln><a:noFill/></a:ln>",
                           const std::string& style = "", const std::string& body = "") {
  return Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
                 "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr>" + look + "</wps:spPr>" + style + "<wps:txbx>" +
                     BoxContent(text) + "</wps:txbx><wps:bodyPr lIns='6350' tIns='-6350'>" + body +
                     "</wps:bodyPr></wps:wsp>");
}

// One run with these children, on a page of 12240 x 15840 with margins of 1440, and the picture "png".
inline Package RunPackage(const std::string& children) {
  // The section names no w:pgMar, so the margins of 1440 are the reader's defaults.
  return Package("<w:p><w:r>" + children + "</w:r></w:p><w:sectPr><w:pgSz w:w='12240' w:h='15840'/></w:sectPr>")
      .Image("png", "media/a.png", kPngBytes);
}

}  // namespace vzdocx::test

/*
 * Builds a package out of XML fragments kept as string constants, and turns an exported package
 * into text that two exports can be compared by. The fragments depend on each other through ids
 * and names, so RichDocument has to register them under the ids that the document fragment uses.
 * StableContent goes the other way: it opens the written archive, joins a fixed list of parts and
 * cuts the relationship numbers out of them.
 */
#include "support/rich_document.h"

#include "support/written_package.h"

namespace vzdocx::test {
namespace {

// Two sibling elements without a root or namespace declarations, so this is not a document by
// itself. The ids `link`, `header` and `picture` must be those that RichDocument registers, the
// styles Heading and Grid come from kStyles, and numId 1 from kNumbering. The w:sectPr inside a
// paragraph ends a first section of two columns with a header; the one at the end of the body
// describes the last section. In the outer table the first column merges two rows, and the third
// row has one cell across both columns. Drawing extents are in EMU, 12700 to a point, so 635000 is
// 50 points.
constexpr std::string_view kDocument = R"(<w:background w:color='FFFFEE'/><w:body>
<w:p><w:pPr><w:pStyle w:val='Heading'/><w:tabs><w:tab w:val='right' w:pos='4000'/></w:tabs></w:pPr>
<w:bookmarkStart w:id='1' w:name='top'/><w:r><w:rPr><w:i/><w:color w:val='FF0000' w:themeColor='accent1'/></w:rPr>
<w:t>Title</w:t><w:tab/><w:br/><w:sym w:font='Symbol' w:char='F061'/></w:r><w:bookmarkEnd w:id='1'/></w:p>
<w:p><w:pPr><w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/></w:numPr></w:pPr>
<w:hyperlink r:id='link'><w:r><w:t>link</w:t></w:r></w:hyperlink>
<w:fldSimple w:instr='MERGEFIELD Name \* Upper'><w:r><w:t>name</w:t></w:r></w:fldSimple>
<w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:name w:val='box'/><w:checkBox><w:default w:val='1'/></w:checkBox>
</w:ffData></w:fldChar></w:r><w:r><w:instrText>FORMCHECKBOX</w:instrText></w:r>
<w:r><w:fldChar w:fldCharType='end'/></w:r>
<w:sdt><w:sdtPr><w:lock w:val='sdtLocked'/><w:date w:fullDate='2020-01-02T00:00:00Z'><w:dateFormat w:val='d'/></w:date>
</w:sdtPr><w:sdtContent><w:r><w:t>2</w:t></w:r></w:sdtContent></w:sdt></w:p>
<w:p><w:pPr><w:sectPr><w:headerReference w:type='default' r:id='header'/><w:cols w:num='2'/></w:sectPr></w:pPr></w:p>
<w:sdt><w:sdtPr><w:alias w:val='Pick'/><w:dropDownList><w:listItem w:value='a'/></w:dropDownList></w:sdtPr>
<w:sdtContent><w:p><w:r><w:t>choice</w:t></w:r></w:p></w:sdtContent></w:sdt>
<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/><w:tblW w:w='5000' w:type='pct'/><w:tblLook w:val='0020'/></w:tblPr>
<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>
<w:tr><w:tc><w:tcPr><w:vMerge w:val='restart'/></w:tcPr><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr>
<w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>
<w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>in</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/></w:tc></w:tr>
<w:tr><w:tc><w:tcPr><w:gridSpan w:val='2'/><w:shd w:val='clear' w:fill='EEEEEE'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>
<w:p><w:r><w:drawing><wp:inline><wp:extent cx='635000' cy='635000'/><wp:docPr id='1' name='dot'/><a:graphic>
<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:blipFill>
<a:blip r:embed='picture'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>
<w:r><w:pict><v:group style='position:absolute;width:90pt;height:90pt' coordsize='90,90'>
<v:shape style='width:9pt;height:9pt'><v:imagedata r:id='picture'/></v:shape></v:group></w:pict></w:r>
<w:r><w:pict><v:shape style='position:absolute;margin-left:9pt;width:90pt;height:40pt;z-index:2'><v:textbox>
<w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict></w:r>
<w:r><mc:AlternateContent><mc:Choice Requires='wpg'><w:drawing><wp:anchor distL='0' relativeHeight='3'>
<wp:positionH relativeFrom='page'><wp:posOffset>635</wp:posOffset></wp:positionH>
<wp:positionV relativeFrom='margin'><wp:align>top</wp:align></wp:positionV><wp:extent cx='635000' cy='635000'/>
<wp:wrapSquare wrapText='left'/><wp:docPr id='2' name='group'/><a:graphic>
<a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingGroup'><wpg:wgp><wps:wsp>
<wps:cNvSpPr txBox='1'/><wps:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='635000' cy='317500'/></a:xfrm>
<a:solidFill><a:schemeClr val='accent1'><a:lumMod val='75000'/></a:schemeClr></a:solidFill></wps:spPr>
<wps:txbx><w:txbxContent><w:p><w:r><w:t>member</w:t></w:r></w:p></w:txbxContent></wps:txbx><wps:bodyPr lIns='0'/>
</wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback/>
</mc:AlternateContent></w:r></w:p>
<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:titlePg/></w:sectPr></w:body>)";

// The header of the first section, a PAGE field with the stored result 1. The w:headerReference in
// kDocument leads here.
constexpr std::string_view kHeader = R"(<w:p><w:fldSimple w:instr='PAGE'><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>)";

// Heading adds its spacing, top border and bold to what Normal gives. The default font is named
// only through the theme: minorHAnsi leads to the minor font of kTheme, which is Serif, and that
// is the font that kFonts describes. A change of one of these names breaks the chain. Grid has a
// line between rows and a condition that makes the first row bold.
constexpr std::string_view kStyles = R"(
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme='minorHAnsi'/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/></w:style>
<w:style w:type='paragraph' w:styleId='Heading'><w:name w:val='heading 1'/><w:basedOn w:val='Normal'/>
<w:pPr><w:spacing w:before='240'/><w:pBdr><w:top w:val='single' w:sz='4'/></w:pBdr></w:pPr><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type='table' w:styleId='Grid'><w:name w:val='Grid'/>
<w:tblPr><w:tblBorders><w:insideH w:val='single' w:sz='4'/></w:tblBorders></w:tblPr>
<w:tblStylePr w:type='firstRow'><w:rPr><w:b/></w:rPr></w:tblStylePr></w:style>)";

// The level starts at 1, but the w:num overrides that with 3, so the list paragraph of kDocument
// is numbered "3." by the pattern '%1.'. The text is indented by 720 twips and the number hangs
// 360 to the left of it, at 360.
constexpr std::string_view kNumbering = R"(
<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='1'/><w:numFmt w:val='decimal'/>
<w:lvlText w:val='%1.'/><w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr></w:lvl></w:abstractNum>
<w:num w:numId='1'><w:abstractNumId w:val='0'/>
<w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/></w:lvlOverride></w:num>)";

// The name must stay equal to the typeface of the minor font in kTheme.
constexpr std::string_view kFonts =
    R"(<w:font w:name='Serif'><w:charset w:val='00'/><w:family w:val='roman'/></w:font>)";

// accent1 is used twice in kDocument: as the theme color of the title run, beside the direct color
// FF0000, and as the fill of the grouped shape, where lumMod 75000 takes 75% of its luminance.
constexpr std::string_view kTheme = R"(<a:clrScheme><a:accent1><a:srgbClr val='4472C4'/></a:accent1></a:clrScheme>
<a:fontScheme><a:minorFont><a:latin typeface='Serif'/></a:minorFont></a:fontScheme>)";

// Word shows the background color of kDocument only when w:displayBackgroundShape is set.
constexpr std::string_view kSettings =
    R"(<w:displayBackgroundShape/><w:defaultTabStop w:val='708'/><w:clrSchemeMapping w:t1='dark1'/>)";

}  // namespace

ByteBuffer OnePixelPng() {
  // A PNG has a checksum for each chunk, so a changed byte inside a chunk needs a new checksum as
  // well.
  return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
          0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
          0x0C, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xC9,
          0xFE, 0x92, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

// The first arguments of Header, Hyperlink and Image are the ids that kDocument refers to, so both
// sides must be renamed together. Each call returns a new builder by value, which a test can
// extend without an effect on other tests.
Package RichDocument() {
  Package package;
  package.Document(kDocument).Header("header", kHeader).Styles(kStyles).Numbering(kNumbering);
  package.Fonts(kFonts).Theme(kTheme).Settings(kSettings).CoreProperties("<dc:title>Rich</dc:title>");
  package.AppProperties("<HyperlinkBase>https://example.com/base/</HyperlinkBase>");
  package.Hyperlink("link", "https://example.com/a?b").Image("picture", "media/dot.png", OnePixelPng());
  return package;
}

// The theme, the properties, the media and the relationship parts are left out, so a difference in
// those does not show in the result.
std::string StableContent(std::span<const uint8_t> exported) {
  const WrittenPackage package(exported);
  std::string content;
  // The fixed order makes the joined text comparable. The export must have all six parts: Content
  // fails the test for a missing one and adds nothing to the text. `header1` is there because the
  // document has a header.
  for (const char* part : {"document", "header1", "styles", "numbering", "fontTable", "settings"}) {
    content += package.Content(std::string("word/") + part + ".xml");
  }
  // Cuts from `rId` up to the next double quote, so that r:id="rId7" becomes r:id="". The search
  // goes on from the same index, which now holds the quote, and thus moves past each cut without
  // skipping text.
  for (size_t id = content.find("rId"); id != std::string::npos; id = content.find("rId", id)) {
    content.erase(id, content.find('"', id) - id);
  }
  return content;
}

}  // namespace vzdocx::test

// Paragraphs of the body, a header or a footer with a frame of their own, which float beside the story's text.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "reader/drawing/drawing_markup.h"
#include "support/block_view.h"
#include "support/host_calls.h"
#include "support/package_builder.h"
#include "support/text_room.h"
#include "support/written_package.h"

namespace vzdocx::test {
namespace {

std::string Framed(const std::string& frame, const std::string& content) {
  return "<w:p><w:pPr><w:framePr " + frame + "/></w:pPr>" + content + "</w:p>";
}

TextView Footer(const std::string& children) {
  return Import(
             Package("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>").Footer("f", children))
      .Story(HeaderFooterKind::kFooter);
}

const std::string kBox =
    "w:w='1440' w:h='1440' w:hSpace='142' w:wrap='around' w:vAnchor='text' w:hAnchor='page' "
    "w:x='7494' w:y='1376'";
const std::string kPageNumberFrame = "w:wrap='around' w:vAnchor='text' w:hAnchor='margin' w:xAlign='right' w:y='1'";

TEST(StoryFrames, FramedParagraphsFloatAsOneFrameAtTheParagraphAfterThem) {
  const std::string children =
      Paragraph("before") + Framed(kBox, TextRun("one")) + Framed(kBox, TextRun("two")) + Paragraph("after");
  // The body has the host's own last paragraph.
  for (const auto& [story, text] :
       {std::pair(Footer(children), u"before\nafter"), std::pair(TextView(ImportBody(children)), u"before\nafter\n")}) {
    EXPECT_EQ(story.text(), text);
    ASSERT_EQ(story.floating_count(), 1U);
    const ObjectPlacement placement = story.floating().placement();
    EXPECT_EQ(placement.kind, ObjectKind::kTextFrame);
    EXPECT_EQ(+placement.anchor, 8);
    EXPECT_EQ(placement.x + placement.distances.left, 7494 - 1440);  // from the margin
    EXPECT_EQ(+placement.y, 1376);
    EXPECT_EQ(+placement.width, 1440);
    EXPECT_EQ(+placement.height, 1440);
    EXPECT_EQ(placement.wrap, HostWrap::kSquare);
    EXPECT_EQ(+placement.distances.left, 142);
    EXPECT_EQ(+placement.distances.right, 142);
    EXPECT_EQ(story.floating().frame().story_text(), u"one\ntwo");
  }
}

// The body needs the mark of a paragraph that ends a section, wherever the paragraph is framed.
TEST(StoryFrames, AFramedParagraphThatEndsASectionStaysInTheBody) {
  const std::string frame = "<w:framePr " + kBox + "/>";
  const std::string section = "<w:sectPr><w:pgSz w:w='5000' w:h='8000'/></w:sectPr>";
  for (const std::string& properties : {frame + section, section + frame}) {
    const BlockView body = Import(Package(Paragraph("end", properties) + Paragraph("next") + "<w:sectPr/>"));
    EXPECT_EQ(body.story_text(), u"end\nnext\n") << properties;
    EXPECT_EQ(body.floating_count(), 0U) << properties;
    EXPECT_EQ(body.sections().size(), 2U) << properties;
  }
}

// The frame is written as a text frame of its own, which the next import reads as the same frame.
TEST(StoryFrames, ABodyFrameKeepsItsPlaceThroughRepeatedConversions) {
  const std::string author =
      "w:w='4320' w:wrap='around' w:vAnchor='page' w:hAnchor='margin' w:xAlign='center' "
      "w:y='13500'";
  const ByteBuffer once =
      Converted(Package(Paragraph("text") + Framed(author, TextRun("Author")) + Paragraph("more")).Build());
  const ByteBuffer twice = Converted(once);
  const XmlView written = WrittenPackage(once).body();
  EXPECT_EQ(written.Text("//v:textbox//w:t"), "Author");
  EXPECT_EQ(written.Text("//w:framePr/@w:x"), XmlView::kMissing);
  const std::string style = written.Text("//v:shape/@style");
  EXPECT_NE(style.find("width:216pt"), std::string::npos) << style;
  EXPECT_EQ(WrittenPackage(twice).body().Text("//v:shape/@style"), style);
  EXPECT_EQ(BlockView(CallImport(twice).bytes).story_text(), u"text\nmore\n");
}

// Word draws a frame in the line or without a place where the paragraph stands, and a cell keeps its paragraphs.
TEST(StoryFrames, OnlyParagraphsWithAPlaceOfTheirOwnFloatAndEachChangeBeginsAFrame) {
  const std::tuple<std::string, std::u16string, size_t> kCases[] = {
      {Framed("w:yAlign='inline' w:hAnchor='text' w:vAnchor='text' w:x='10' w:y='10'", TextRun("D")), u"D\n", 0},
      {Framed("w:wrap='around' w:w='1440'", TextRun("D")), u"D\n", 0},
      {"<w:tbl><w:tr><w:tc>" + Framed(kBox, TextRun("D")) + "</w:tc></w:tr></w:tbl>", u"D\n", 0},
      {Framed(kBox, TextRun("D")) + Framed(kPageNumberFrame, TextRun("E")), u"", 2},
      {Framed(kBox, TextRun("D")) + Paragraph("") + Framed(kBox, TextRun("E")), u"\n", 2},
      {Framed(kBox, TextRun("D")) + "<w:bookmarkStart w:id='1' w:name='b'/>" + Framed(kBox, TextRun("E")), u"", 1},
  };
  for (const auto& [children, text, frames] : kCases) {
    const TextView footer = Footer(children + Paragraph("z"));
    EXPECT_EQ(footer.text(), text + u"z") << children;
    EXPECT_EQ(footer.floating_count(), frames) << children;
  }
}

// The old page number of many footers floats at the right beside the footer's own line, as wide as its number.
TEST(StoryFrames, AFramedPageNumberFloatsBesideTheFootersText) {
  const std::string number =
      Framed(kPageNumberFrame,
             "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
             "<w:r><w:fldChar w:fldCharType='separate'/></w:r>" +
                 TextRun("3", "<w:sz w:val='24'/>") + "<w:r><w:fldChar w:fldCharType='end'/></w:r>");
  const TextView footer = Footer(number + Paragraph("Company"));
  EXPECT_EQ(footer.text(), u"Company");
  ASSERT_EQ(footer.floating_count(), 1U);
  const ObjectPlacement placement = footer.floating().placement();
  EXPECT_EQ(+placement.anchor, 1);
  EXPECT_EQ(+placement.y, 1);
  EXPECT_EQ(placement.wrap, HostWrap::kSquare);
  const auto [digits, line] = RoomOfText(TextRun("00000", "<w:sz w:val='24'/>"));
  EXPECT_EQ(+placement.width, digits);  // room for five digits, past page 999
  EXPECT_EQ(+placement.height, line);
  EXPECT_EQ(placement.x + placement.width, 12240 - 2 * 1440);
  EXPECT_EQ(footer.floating().frame().run().property_kind, PropertyKind::kPageNumber);
}

// The paragraph after a drop cap runs beside it; one in the margin ends where the text begins.
// It spans as many lines of that paragraph as it says, whatever the line spacing of its own.
TEST(StoryFrames, ADropCapFloatsAtTheStartOfItsParagraph) {
  const std::string letter = TextRun("D", "<w:sz w:val='112'/>");
  const std::string spacing = "<w:spacing w:line='720' w:lineRule='exact'/>";
  for (const std::string kind : {"drop", "margin"}) {
    for (const std::string size : {"", "<w:sz w:val='24'/>"}) {
      const std::string frame =
          "w:dropCap='" + kind + "' w:lines='3' w:wrap='around' w:vAnchor='text' w:hAnchor='text'";
      const std::string rest = TextRun("rest", size);
      const std::string children =
          "<w:p><w:pPr><w:framePr " + frame + "/>" + spacing + "</w:pPr>" + letter + "</w:p><w:p>" + rest + "</w:p>";
      for (const TextView& story : {Footer(children), TextView(ImportBody(children))}) {
        EXPECT_TRUE(story.text().starts_with(u"rest")) << kind;
        ASSERT_EQ(story.floating_count(), 1U) << kind;
        const ObjectPlacement placement = story.floating().placement();
        EXPECT_EQ(+placement.anchor, 1) << kind;
        EXPECT_EQ(+placement.width, RoomOfText(letter).width) << kind;
        EXPECT_EQ(+placement.height, 3 * RoomOfText(rest).height) << kind << size;
        EXPECT_EQ(placement.x + placement.distances.left, kind == "drop" ? 0 : -placement.width) << kind;
        EXPECT_EQ(+placement.y, 0) << kind;
        EXPECT_EQ(placement.wrap, HostWrap::kSquare) << kind;
      }
    }
  }
}

// A table's first cell is no place for a frame: it would be laid out in the cell, which grows around it.
TEST(StoryFrames, AFrameBeforeATableHangsAtTheParagraphAfterTheTable) {
  const std::string frame = "w:hAnchor='page' w:vAnchor='page' w:x='8000' w:y='14500'";
  const std::string table = "<w:tbl><w:tr><w:tc>" + Paragraph("cell") + "</w:tc></w:tr></w:tbl>";
  const TextView footer = Footer(Framed(frame, TextRun("BeforeTable")) + table + Paragraph("after"));
  ASSERT_EQ(footer.floating_count(), 1U);
  EXPECT_EQ(footer.floating().placement().anchor, footer.Find(u"after"));
  EXPECT_EQ(footer.floating().frame().story_text(), u"BeforeTable");
  EXPECT_EQ(footer.cell_text(0, 0), u"cell");
}

// Without a width the frame takes the room of its text, up to the width of the text, where its lines wrap; its
// paragraphs stand at the edge that it is aligned by, as the source's text does in its frame.
TEST(StoryFrames, AFrameWithoutAWidthTakesTheRoomOfItsTextAndKeepsItAtItsEdge) {
  const std::string right = "w:hAnchor='margin' w:vAnchor='text' w:xAlign='right' w:y='1'";
  const std::string size = "<w:sz w:val='24'/>";
  const std::string word = TextRun("Confidential", "<w:b/><w:sz w:val='28'/>");
  const auto [tenth, line] = RoomOfText(TextRun(std::string(30, 'a'), size));
  const int32_t text_width = 12240 - 2 * 1440;
  const int32_t sentence = 10 * tenth;
  const int32_t sentence_lines = (sentence + text_width - 1) / text_width;
  ASSERT_GT(sentence_lines, 1);
  const std::tuple<std::string, std::string, int32_t, int32_t, HostAlignment> kCases[] = {
      {right, word, RoomOfText(word).width, RoomOfText(word).height, HostAlignment::kRight},
      {right, TextRun(std::string(300, 'a'), size), text_width, sentence_lines * line, HostAlignment::kRight},
      {"w:hAnchor='margin' w:vAnchor='text' w:xAlign='center' w:y='1'", word, RoomOfText(word).width,
       RoomOfText(word).height, HostAlignment::kCenter},
      {"w:hAnchor='page' w:vAnchor='text' w:x='8000' w:y='1'", word, RoomOfText(word).width, RoomOfText(word).height,
       HostAlignment::kLeft},
  };
  for (const auto& [frame, content, width, height, alignment] : kCases) {
    const TextView footer = Footer(Framed(frame, content) + Paragraph("z"));
    ASSERT_EQ(footer.floating_count(), 1U) << content;
    EXPECT_EQ(+footer.floating().placement().width, width) << content;
    EXPECT_EQ(+footer.floating().placement().height, height) << content;
    EXPECT_EQ(footer.floating().frame().format().alignment(), alignment) << content;
  }
}

// A header's picture in a framed paragraph shows whole: the frame has its room beside that of the text.
TEST(StoryFrames, AFrameWithoutASizeTakesTheRoomOfThePicturesInItsLines) {
  const std::string kInLine[] = {Picture(), TextBox("Inside")};
  for (const std::string& graphic : kInLine) {
    const std::string held = Inline(Extent(6000, 1200) + "<wp:docPr id='1' name='logo'/>" + graphic);
    const std::string content = "<w:r>" + held + "</w:r>" + TextRun("ab", "<w:sz w:val='24'/>");
    const TextView footer =
        Import(Package("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>")
                   .Footer("f", Framed("w:hAnchor='margin' w:vAnchor='text' w:y='1'", content) + Paragraph("z"))
                   .Image("png", "media/a.png", kPngBytes))
            .Story(HeaderFooterKind::kFooter);
    ASSERT_EQ(footer.floating_count(), 1U) << graphic;
    EXPECT_EQ(+footer.floating().placement().width, 6000 + RoomOfText(TextRun("ab", "<w:sz w:val='24'/>")).width)
        << graphic;
    EXPECT_GT(+footer.floating().placement().height, 1200) << graphic;
  }
}

// A picture or a text box in a line stands on the baseline, so the line reaches below it by the letters' descent: as
// far however tall the picture is, and farther for larger letters. Letters taller than the picture keep their own
// line. An exact line height clips the picture, a least one lets it stand taller, spacing wider than single adds a
// share of the letters' line, and narrower spacing shrinks the whole line.
TEST(StoryFrames, APictureInALineStandsOnTheBaseline) {
  const auto line_of = [](int32_t picture, const std::string& size, const std::string& spacing = "") {
    const std::string content = "<w:r><w:rPr>" + size + "</w:rPr>" +
                                Inline(Extent(600, picture) + "<wp:docPr id='1' name='box'/>" + TextBox("In")) +
                                "</w:r>" + TextRun("ab", size);
    const TextView footer = Footer("<w:p><w:pPr><w:framePr w:hAnchor='margin' w:vAnchor='text' w:y='1'/>" + spacing +
                                   "</w:pPr>" + content + "</w:p>" + Paragraph("z"));
    return footer.floating_count() == 1 ? int32_t{footer.floating().placement().height} : 0;
  };
  const std::string kSizes[] = {"", "<w:sz w:val='24'/>", "<w:sz w:val='48'/>"};
  int32_t descent_before = 0;
  for (const std::string& size : kSizes) {
    const int32_t letters = RoomOfText(TextRun("ab", size)).height;
    const int32_t descent = line_of(1200, size) - 1200;
    EXPECT_GT(descent, descent_before) << size;
    EXPECT_LT(descent, letters / 2) << size;
    EXPECT_EQ(line_of(2400, size), 2400 + descent) << size;
    EXPECT_EQ(line_of(100, size), letters) << size;
    descent_before = descent;
  }

  const std::string twelve = "<w:sz w:val='24'/>";
  const int32_t single = line_of(1200, twelve);
  const int32_t letters = RoomOfText(TextRun("ab", twelve)).height;
  const std::pair<std::string, int32_t> kSpacings[] = {
      {"<w:spacing w:line='400' w:lineRule='exact'/>", 400},
      {"<w:spacing w:line='100' w:lineRule='atLeast'/>", single},
      {"<w:spacing w:line='3000' w:lineRule='atLeast'/>", 3000},
      {"<w:spacing w:line='480' w:lineRule='auto'/>", single + letters},
      {"<w:spacing w:line='360' w:lineRule='auto'/>", single + letters / 2},
      {"<w:spacing w:line='192' w:lineRule='auto'/>", single * 4 / 5},
  };
  for (const auto& [spacing, height] : kSpacings) EXPECT_EQ(line_of(1200, twelve, spacing), height) << spacing;
}

// A frame as wide as its text, or a page number whose frame the host cannot keep, shows its text where the source's
// frame stands: the paragraph takes the frame's alignment, inside and outside as on the first page.
TEST(StoryFrames, AParagraphStandsAtTheEdgeItsFrameIsAlignedBy) {
  const std::string page =
      "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  const std::pair<std::string, HostAlignment> kCases[] = {
      {"w:xAlign='left'", HostAlignment::kLeft},     {"w:xAlign='center'", HostAlignment::kCenter},
      {"w:xAlign='right'", HostAlignment::kRight},   {"w:xAlign='inside'", HostAlignment::kLeft},
      {"w:xAlign='outside'", HostAlignment::kRight}, {"w:x='8000'", HostAlignment::kJustified},
  };
  for (const auto& [alignment, expected] : kCases) {
    const std::string properties =
        "<w:pPr><w:framePr w:hAnchor='margin' w:vAnchor='text' w:y='1' " + alignment + "/><w:jc w:val='both'/></w:pPr>";
    const TextView footer = Footer("<w:p>" + properties + TextRun("ab") + "</w:p>" + Paragraph("z"));
    ASSERT_EQ(footer.floating_count(), 1U) << alignment;
    EXPECT_EQ(footer.floating().frame().format().alignment(), expected) << alignment;
    const TextView cell = Footer("<w:tbl><w:tr><w:tc><w:p>" + properties + page + "</w:p></w:tc></w:tr></w:tbl>");
    EXPECT_EQ(cell.format().alignment(), expected) << alignment;
  }
}

// Aligned by its bottom edge, a frame of no height would stand a line low. Its lines take their paragraph's spacing.
TEST(StoryFrames, AFrameThatGivesAWidthAloneIsAsTallAsItsLines) {
  const std::string frame = "w:hAnchor='margin' w:vAnchor='margin' w:yAlign='bottom' w:w='1440'";
  const std::string content = TextRun("Bottom", "<w:sz w:val='24'/>") +
                              "<w:r><w:rPr><w:sz w:val='24'/></w:rPr><w:br/></w:r>" +
                              TextRun(std::string(25, 'a'), "<w:sz w:val='24'/>");
  const auto [word, line] = RoomOfText(TextRun("Bottom", "<w:sz w:val='24'/>"));
  const int32_t wrapped = (RoomOfText(TextRun(std::string(25, 'a'), "<w:sz w:val='24'/>")).width + 1439) / 1440;
  ASSERT_LE(word, 1440);
  ASSERT_GT(wrapped, 1);
  const std::pair<std::string, int32_t> kSpacings[] = {
      {"", line},
      {"<w:spacing w:line='400' w:lineRule='exact'/>", 400},
      {"<w:spacing w:line='100' w:lineRule='atLeast'/>", line},
      {"<w:spacing w:line='600' w:lineRule='atLeast'/>", 600},
      {"<w:spacing w:line='480' w:lineRule='auto'/>", 2 * line},
  };
  for (const auto& [spacing, height] : kSpacings) {
    const TextView footer =
        Footer("<w:p><w:pPr><w:framePr " + frame + "/>" + spacing + "</w:pPr>" + content + "</w:p>" + Paragraph("z"));
    ASSERT_EQ(footer.floating_count(), 1U);
    EXPECT_EQ(+footer.floating().placement().width, 1440);
    EXPECT_EQ(+footer.floating().placement().height, (1 + wrapped) * height) << spacing;  // the second line wraps
  }
}

std::string FloatingTable(const std::string& place, const std::string& properties = "") {
  return "<w:tbl><w:tblPr><w:tblpPr " + place + "/>" + properties +
         "</w:tblPr><w:tblGrid><w:gridCol w:w='3000'/><w:gridCol w:w='3000'/></w:tblGrid><w:tr>"
         "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr>" +
         Paragraph("one") + "</w:tc><w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr>" + Paragraph("two") +
         "</w:tc></w:tr></w:tbl>";
}

// A frame would hold a floating table of the body on one page, where Word lets it run on to the next, and its cells
// would be the body's no longer: the table stays in the text, where its rows stand across the page as it does, and
// whatever the table's own alignment and indent say.
TEST(StoryFrames, AFloatingTableOfTheBodyStandsAcrossThePageWhereItIsPlaced) {
  const std::pair<std::string, int32_t> kCases[] = {
      {"w:vertAnchor='page' w:horzAnchor='margin' w:tblpXSpec='center' w:tblpY='5000'", (9360 - 6000) / 2},
      {"w:horzAnchor='margin' w:tblpXSpec='right'", 9360 - 6000},
      {"w:horzAnchor='page' w:tblpXSpec='outside'", 9360 - 6000},
      {"w:horzAnchor='margin' w:tblpX='500'", 500 - 108},
      {"w:horzAnchor='page' w:tblpX='3000'", 3000 - 1440 - 108},
      {"w:tblpX='700' w:tblpY='10'", 700 - 108},
  };
  for (const auto& [place, left] : kCases) {
    for (const std::string properties : {"", "<w:jc w:val='center'/><w:tblInd w:w='2000' w:type='dxa'/>"}) {
      const BlockView body = ImportBody(Paragraph("before") + FloatingTable(place, properties) + Paragraph("after"));
      EXPECT_EQ(body.floating_count(), 0U) << place;
      EXPECT_EQ(body.cell_text(0, 1), u"two") << place;
      EXPECT_EQ(body.cell(0, 0).left, left) << place << properties;
    }
  }
  // The right of the page is the start of a table that runs from the right.
  const BlockView bidi = ImportBody(FloatingTable("w:tblpXSpec='right'", "<w:bidiVisual/>") + Paragraph("after"));
  EXPECT_EQ(bidi.cell(0, 0).left, 9360 - 6000);
  EXPECT_EQ(bidi.cell(0, 1).left, 9360 - 3000);
}

// A footer's floating table floats as a frame that holds it, as wide as the table, which keeps it through conversions.
TEST(StoryFrames, AFloatingTableOfAFooterFloatsInAFrameAtItsPlace) {
  const std::string place =
      "w:leftFromText='180' w:rightFromText='170' w:bottomFromText='20' w:vertAnchor='page' "
      "w:horzAnchor='page' w:tblpX='1000' w:tblpY='14600'";
  const std::string children = FloatingTable(place) + Paragraph("Footer text");
  const TextView footer = Footer(children);
  EXPECT_EQ(footer.text(), u"Footer text");
  EXPECT_TRUE(footer.row_groups().empty());
  ASSERT_EQ(footer.floating_count(), 1U);
  const ObjectPlacement placement = footer.floating().placement();
  EXPECT_EQ(+placement.anchor, 1);
  EXPECT_EQ(placement.x + placement.distances.left, 1000 - 1440);
  EXPECT_EQ(+placement.width, 6000);
  EXPECT_EQ(placement.wrap, HostWrap::kSquare);
  EXPECT_EQ(+placement.distances.left, 180);
  EXPECT_EQ(+placement.distances.right, 170);
  EXPECT_EQ(footer.floating().frame().cell_text(0, 1), u"two");
  // A table that takes a share of the text takes it of the footer's text, not of its frame's.
  const std::string half =
      "<w:tbl><w:tblPr><w:tblpPr w:tblpY='10'/><w:tblW w:w='2500' w:type='pct'/></w:tblPr><w:tr>"
      "<w:tc>" +
      Paragraph("one") + "</w:tc></w:tr></w:tbl>";
  EXPECT_EQ(+Footer(half + Paragraph("z")).floating().placement().width, 9360 / 2);

  const ByteBuffer once = Converted(Package("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/></w:sectPr>")
                                        .Footer("f", children)
                                        .Build());
  const ByteBuffer twice = Converted(once);
  const XmlView written = WrittenPackage(once).Xml("word/footer1.xml");
  EXPECT_EQ(written.Count("//v:textbox/w:txbxContent/w:tbl/w:tr/w:tc"), 2U);
  EXPECT_EQ(WrittenPackage(twice).Xml("word/footer1.xml").Text("//v:shape/@style"), written.Text("//v:shape/@style"));
}

}  // namespace
}  // namespace vzdocx::test

// Paragraphs of a header or footer with a frame of their own, which float beside the story's text.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "support/block_view.h"
#include "support/package_builder.h"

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
  const TextView footer =
      Footer(Paragraph("before") + Framed(kBox, TextRun("one")) + Framed(kBox, TextRun("two")) + Paragraph("after"));
  EXPECT_EQ(footer.text(), u"before\nafter");
  ASSERT_EQ(footer.floating_count(), 1U);
  const ObjectPlacement placement = footer.floating().placement();
  EXPECT_EQ(placement.kind, ObjectKind::kTextFrame);
  EXPECT_EQ(+placement.anchor, 8);
  EXPECT_EQ(placement.x + placement.distances.left, 7494 - 1440);  // from the margin
  EXPECT_EQ(+placement.y, 1376);
  EXPECT_EQ(+placement.width, 1440);
  EXPECT_EQ(+placement.height, 1440);
  EXPECT_EQ(placement.wrap, HostWrap::kSquare);
  EXPECT_EQ(+placement.distances.left, 142);
  EXPECT_EQ(+placement.distances.right, 142);
  EXPECT_EQ(footer.floating().frame().story_text(), u"one\ntwo");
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
  EXPECT_EQ(+placement.width, 2 * 240 * 11 / 20);  // two characters of its size
  EXPECT_EQ(+placement.height, 240 * 23 / 20);
  EXPECT_EQ(placement.x + placement.width, 12240 - 2 * 1440);
  EXPECT_EQ(footer.floating().frame().run().property_kind, PropertyKind::kPageNumber);
}

// The paragraph after a drop cap runs beside it; one in the margin ends where the text begins.
TEST(StoryFrames, ADropCapFloatsAtTheStartOfItsParagraph) {
  const std::string letter = TextRun("D", "<w:sz w:val='100'/>");
  for (const std::string kind : {"drop", "margin"}) {
    const std::string frame = "w:dropCap='" + kind + "' w:lines='3' w:wrap='around' w:vAnchor='text' w:hAnchor='text'";
    const TextView footer = Footer(Framed(frame, letter) + Paragraph("rest"));
    EXPECT_EQ(footer.text(), u"rest") << kind;
    ASSERT_EQ(footer.floating_count(), 1U) << kind;
    const ObjectPlacement placement = footer.floating().placement();
    EXPECT_EQ(+placement.anchor, 1) << kind;
    EXPECT_EQ(+placement.width, 1000 * 11 / 20) << kind;
    EXPECT_EQ(placement.x + placement.distances.left, kind == "drop" ? 0 : -placement.width) << kind;
    EXPECT_EQ(+placement.y, 0) << kind;
    EXPECT_EQ(placement.wrap, HostWrap::kSquare) << kind;
  }
}

}  // namespace
}  // namespace vzdocx::test

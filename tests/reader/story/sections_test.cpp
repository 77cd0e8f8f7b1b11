// Sections, their page setup, and their headers.
#include <gtest/gtest.h>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

std::string SectPr(const std::string& children) { return "<w:sectPr>" + children + "</w:sectPr>"; }
std::string HeaderOf(const std::string& id, const std::string& type = "default") {
  return "<w:headerReference w:type='" + type + "' r:id='" + id + "'/>";
}

TEST(StorySections, BreaksDivideTheText) {
  const BlockView view = ImportBody(Paragraph("a", SectPr("")) + Paragraph("b") + SectPr(""));
  EXPECT_EQ(view.block().sections, (std::vector<HostSectionEntry>{{1, 1, 2}, {2, 3, 5}}));

  const BlockView open_ended = ImportBody(Paragraph("a", SectPr("")) + Paragraph("b"));
  EXPECT_EQ(open_ended.block().sections, (std::vector<HostSectionEntry>{{1, 1, 5}}));
}

TEST(StorySections, ThePageSetupLeavesRoomForText) {
  const auto section = [](const char* children) { return ImportBody("<w:p/>" + SectPr(children)).section(); };
  const HostSectionRecord head = section("<w:pgMar w:left='7000' w:right='6000' w:header='9000'/>").head;
  EXPECT_EQ(head.margins, (Sides<int16_t>{0, 1440, 0, 1440}));
  EXPECT_EQ(+head.header_distance, 720);
  EXPECT_EQ(section("<w:cols w:num='60'/>").columns.count, 45);

  const HostSectionInfo unequal =
      section("<w:cols w:num='3' w:equalWidth='0'><w:col w:w='3000' w:space='100'/><w:col w:w='4000'/></w:cols>");
  EXPECT_EQ(unequal.column_widths, (std::vector<int32_t>{3000, 4000}));
  EXPECT_EQ(unequal.column_spacings, std::vector<int32_t>{100});
}

TEST(StorySections, AHeaderPartIsHeldOnce) {
  std::string body;
  for (const char* id : {"one", "one", "two"}) body += Paragraph("a", SectPr(HeaderOf(id)));
  const BlockView view = Import(Package(body + Paragraph("a") + SectPr(HeaderOf("one")))
                                    .Header("one", Paragraph("1"))
                                    .Header("two", Paragraph("2")));
  EXPECT_EQ(view.header(0).text(), u"1");
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kHeader, 1));
  EXPECT_TRUE(view.section(1).head.flags.Has(SectionFlag::kSameHeader));
  EXPECT_EQ(view.header(2).text(), u"2");
  EXPECT_EQ(view.section(3).stories[HeaderFooterKind::kHeader].source, 1);
}

TEST(StorySections, AFirstPageHeaderWaitsForATitlePage) {
  const std::string unused = Paragraph("a", SectPr(HeaderOf("h", "first") + HeaderOf("h", "even")));
  const BlockView view = Import(Package(unused + Paragraph("b") + SectPr("<w:titlePg/>")).Header("h", Paragraph("1")));
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kFirstHeader, 0));
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kEvenHeader, 0));
  EXPECT_EQ(view.Story(HeaderFooterKind::kFirstHeader, 1).text(), u"1");
}

}  // namespace
}  // namespace vzdocx::test

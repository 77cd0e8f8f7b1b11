// How long stories are cut into text blocks, and long headers truncated.
#include <gtest/gtest.h>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

std::string Letters(size_t count) { return std::string(count, 'a'); }
// Of this length with its mark.
std::string ParagraphOf(size_t length) { return Paragraph(Letters(length - 1)); }
std::string TableOf(const std::string& cell) { return "<w:tbl><w:tr><w:tc>" + cell + "</w:tc></w:tr></w:tbl>"; }

TEST(StorySplitting, CutsFallWhereTheyHarmLeast) {
  const struct {
    const char* name;
    std::string body;
    std::vector<size_t> lengths;
  } cases[] = {
      {"short enough", ParagraphOf(29999), {29999}},
      {"paragraph ends", Repeat(ParagraphOf(1000), 55), {20000, 20000, 15000}},
      {"line break",
       "<w:p>" + TextRun(Letters(58999)) + "<w:r><w:br/></w:r>" + TextRun(Letters(9999)) + "</w:p>",
       {59000, 10000}},
      {"no line break", ParagraphOf(70000), {60001, 10000}},
      {"surrogate pair", Paragraph(Letters(59999) + "&#x1F600;" + Letters(10)), {60000, 13}},
      {"before a table", ParagraphOf(15000) + TableOf(ParagraphOf(20000)) + ParagraphOf(10), {15000, 20010}},
  };
  for (const auto& [name, body, lengths] : cases) {
    const BlockView view = ImportBody(body);
    std::vector<size_t> found;
    for (const TextView& piece : view.story()) found.push_back(piece.text().size());
    EXPECT_EQ(found, lengths) << name;
  }
}

TEST(StorySplitting, ARowTooLongForABlockFailsTheImport) {
  EXPECT_EQ(CallImport(Package(TableOf(ParagraphOf(65535)) + "<w:p/>").Build()).code, 9);
}

TEST(StorySplitting, ALinkAcrossACutIsInBothPieces) {
  const BlockView view = ImportParagraph("<w:hyperlink w:anchor='b'>" + TextRun(Letters(70000)) + "</w:hyperlink>");
  ASSERT_EQ(view.story().size(), 2U);
  for (const TextView& piece : view.story()) EXPECT_EQ(piece.property().text(), u"b");
  EXPECT_EQ(view.story()[0].run().property_id, view.story()[1].run().property_id);
}

TEST(StorySplitting, TheClosingParagraphBelongsToTheSectionThatFollows) {
  const BlockView view = ImportBody(Paragraph(Letters(24999), "<w:sectPr/>") + ParagraphOf(10000) + "<w:sectPr/>");
  EXPECT_EQ(view.block().sections, (std::vector<HostSectionEntry>{{1, 1, 25000}, {2, 25001, 25001}}));
  EXPECT_EQ(view.story().at(1).block().sections, (std::vector<HostSectionEntry>{{2, 1, 10001}}));
}

TEST(StorySplitting, AHeaderKeepsTheParagraphsThatFit) {
  const auto length = [](const std::string& header) {
    Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    return Import(package.Header("h", header)).header().text().size();
  };
  EXPECT_EQ(length(Repeat(ParagraphOf(10000), 7)), 60000U);
  EXPECT_EQ(length(ParagraphOf(65535) + ParagraphOf(10)), 0U);
}

}  // namespace
}  // namespace vzdocx::test

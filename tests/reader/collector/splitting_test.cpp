// How long stories are cut into text blocks, and long headers truncated.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

std::string Letters(size_t count) { return std::string(count, 'a'); }
// Of this length with its mark.
std::string ParagraphOf(size_t length) { return Paragraph(Letters(length - 1)); }
std::string TableOf(const std::string& cell) { return "<w:tbl><w:tr><w:tc>" + cell + "</w:tc></w:tr></w:tbl>"; }
// Each becomes a character of the block that holds it.
const std::string kInlineTextBox =
    "<w:r><w:drawing><wp:inline><wp:extent cx='635000' cy='635000'/><wp:docPr id='1' name='box'/><a:graphic>"
    "<a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'><wps:wsp>"
    "<wps:cNvSpPr txBox='1'/><wps:spPr/><wps:txbx><w:txbxContent><w:p><w:r><w:t>in</w:t></w:r></w:p>"
    "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";

size_t LettersIn(const TextView& piece) { return std::ranges::count(piece.text(), u'a'); }

TEST(StorySplitting, CutsFallWhereTheyHarmLeast) {
  const struct {
    const char* name;
    std::string body;
    std::vector<size_t> lengths;
  } cases[] = {
      {"short enough", ParagraphOf(29999), {29999}},
      {"paragraph ends", Repeat(ParagraphOf(1000), 55), {20000, 20000, 15000}},
      {"inside a bookmark",
       "<w:bookmarkStart w:id='1' w:name='b'/>" + Repeat(ParagraphOf(1000), 55) + "<w:bookmarkEnd w:id='1'/>",
       {20000, 20000, 15000}},
      {"line break",
       "<w:p>" + TextRun(Letters(58999)) + "<w:r><w:br/></w:r>" + TextRun(Letters(9999)) + "</w:p>",
       {59000, 10000}},
      {"no line break", ParagraphOf(70000), {60001, 10000}},
      {"surrogate pair", Paragraph(Letters(59999) + "&#x1F600;" + Letters(10)), {60000, 13}},
      {"before a table", ParagraphOf(15000) + TableOf(ParagraphOf(20000)) + ParagraphOf(10), {15000, 20010}},
      // With their characters, inline frames fill the piece, wherever they are in the paragraph.
      {"inline frames",
       "<w:p>" + TextRun(Letters(55000)) + Repeat(kInlineTextBox + TextRun("a"), 5000) + TextRun(Letters(10000)) +
           "</w:p>",
       {60001, 15001}},
  };
  for (const auto& [name, body, lengths] : cases) {
    const BlockView view = ImportBody(body);
    std::vector<size_t> found;
    for (const TextView& piece : view.story()) found.push_back(piece.text().size());
    EXPECT_EQ(found, lengths) << name;
  }
}

TEST(StorySplitting, ARowTooLongForABlockKeepsItsTextAsParagraphs) {
  EXPECT_EQ(ImportBody(TableOf(ParagraphOf(65534)) + "<w:p/>").cell(0, 0).last, 65534);

  const BlockView view = ImportBody(TableOf(ParagraphOf(65535) + TableOf(ParagraphOf(10)) + "<w:p/>") + "<w:p/>");
  size_t letters = 0;
  std::vector<size_t> rows;
  for (const TextView& piece : view.story()) {
    letters += LettersIn(piece);
    for (const TextRowGroup& group : piece.row_groups()) rows.push_back(group.cells.size());
  }
  EXPECT_EQ(letters, 65534U + 9U);
  EXPECT_EQ(rows, std::vector<size_t>{1}) << "only the nested table stays one";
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

// The paragraph that the block ends in keeps what fits of it, and the block's terminator ends it.
TEST(StorySplitting, AHeaderKeepsTheTextThatFits) {
  const auto header = [](const std::string& markup) {
    Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    return Import(package.Header("h", markup)).header();
  };
  const TextView long_first = header(ParagraphOf(70000) + ParagraphOf(10));
  EXPECT_EQ(long_first.text(), std::u16string(65534, u'a'));
  EXPECT_EQ(long_first.block().paragraphs.size(), 1U);
  EXPECT_EQ(long_first.paragraph(1).last, 65535);

  const auto length = [&](const std::string& markup) { return header(markup).text().size(); };
  EXPECT_EQ(length(Repeat(ParagraphOf(10000), 7)), 65534U);
  EXPECT_EQ(length(Paragraph(Letters(65533) + "&#x1F600;a")), 65533U) << "a pair stays whole";
  // A row is kept whole or not at all, but one too long for any block gives its paragraphs to the header.
  EXPECT_EQ(length(ParagraphOf(30000) + TableOf(Repeat(ParagraphOf(10000), 4)) + "<w:p/>"), 29999U);
  EXPECT_EQ(length(ParagraphOf(10) + TableOf(Repeat(ParagraphOf(10000), 7)) + "<w:p/>"), 65534U);
}

// Its text comes first: the frames that then find no room are placed beside it.
TEST(StorySplitting, AHeaderKeepsItsTextBeforeItsInlineFrames) {
  Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
  const std::string first = "<w:p>" + kInlineTextBox + TextRun(Letters(29999)) + "</w:p>";
  const CallResult result = CallImport(package.Header("h", first + ParagraphOf(35535) + ParagraphOf(10)).Build());
  ASSERT_EQ(result.code, VZ_SUCCESS);
  const TextView header = BlockView(result.bytes).header();
  EXPECT_EQ(header.text().size(), 65534U);
  EXPECT_EQ(header.object_count(), 0U);
  ASSERT_EQ(header.floating_count(), 1U);
  EXPECT_EQ(header.floating().frame().text(), u"in");
}

// Two breaks in one row both move to its end, so the second section is left with no text.
TEST(StorySplitting, AnEmptySectionAtACutStaysInFrontOfIt) {
  const std::string row =
      "<w:tc>" + Paragraph(Letters(24998), "<w:sectPr/>") + "</w:tc><w:tc>" + Paragraph("", "<w:sectPr/>") + "</w:tc>";
  const std::string body = "<w:tbl><w:tr>" + row + "</w:tr></w:tbl>" + ParagraphOf(10000) + "<w:sectPr/>";
  const BlockView view = ImportBody(body);
  EXPECT_EQ(view.block().sections,
            (std::vector<HostSectionEntry>{{1, 1, 25000}, {2, 25001, 25000}, {3, 25001, 25001}}));
  EXPECT_EQ(view.story().at(1).block().sections, (std::vector<HostSectionEntry>{{3, 1, 10001}}));
  EXPECT_EQ(Convert(body).body().Count("//w:sectPr"), 3U);
}

TEST(StorySplitting, EveryLinkKeepsItsOwnTargetBeyondSixteenBitsOfIds) {
  constexpr size_t kLinks = 66000;
  // No run carries the property of this control, which must not put the later ones out of step.
  std::string body = "<w:sdt><w:sdtPr/></w:sdt>";
  for (size_t i = 0; i < kLinks; ++i) {
    const std::string name = std::to_string(i);
    body.append("<w:p><w:hyperlink w:anchor='").append(name).append("'><w:r><w:t>").append(name);
    body.append("</w:t></w:r></w:hyperlink></w:p>");
  }
  const BlockView view = ImportBody(body);
  size_t sound = 0;
  for (const TextView& piece : view.story()) {
    for (const MarkedText& link : piece.marked()) sound += link.data == link.text ? 1 : 0;
  }
  EXPECT_EQ(sound, kLinks);
}

TEST(StorySplitting, ARowEndsWithItsOwnLastCellNotWithANestedOne) {
  const std::string row = TableOf(TableOf(ParagraphOf(12000)) + ParagraphOf(10000));
  const BlockView body = ImportBody(row + row + "<w:p/>");
  EXPECT_EQ(body.text().size(), 22000U);
  EXPECT_EQ(+body.cell(0, 0).last, 22000);

  Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
  const TextView header = Import(package.Header("h", Repeat(row, 3) + "<w:p/>")).header();
  EXPECT_EQ(header.text().size(), 44000U);
  EXPECT_EQ(header.row_groups().size(), 4U);
}

// Long in characters, or short in characters but long with its frames.
TEST(StorySplitting, AParagraphIsCutSoThatItsInlineFramesFit) {
  const struct {
    size_t letters;
    std::string frames;
    size_t repeats;
  } cases[] = {{9, kInlineTextBox, 6000}, {1, Repeat(kInlineTextBox, 5), 11000}};
  for (const auto& [letters, frames, repeats] : cases) {
    const CallResult result =
        CallImport(Package("<w:p>" + Repeat(TextRun(Letters(letters)) + frames, repeats) + "</w:p>").Build());
    ASSERT_EQ(result.code, VZ_SUCCESS) << repeats;
    const BlockView view(result.bytes);
    size_t kept_letters = 0;
    size_t floating = 0;
    for (const TextView& piece : view.story()) {
      kept_letters += LettersIn(piece);
      floating += piece.floating_count();
    }
    EXPECT_EQ(kept_letters, letters * repeats) << repeats;
    EXPECT_EQ(floating, 0U) << repeats;
  }
}

// A row group is never cut: the frames that its block has no room for are placed at their paragraphs instead.
TEST(StorySplitting, InlineFramesThatARowHasNoRoomForKeepTheirText) {
  const std::string cell =
      "<w:p>" + Repeat(kInlineTextBox, 600) + TextRun(Letters(999)) + "</w:p>" + Repeat(ParagraphOf(1000), 64);
  const CallResult result = CallImport(Package(TableOf(cell) + "<w:p/>").Build());
  ASSERT_EQ(result.code, VZ_SUCCESS);
  const TextView row = BlockView(result.bytes).story().at(0);
  EXPECT_EQ(row.text().size(), 65534U);
  EXPECT_EQ(LettersIn(row), 64935U);
  EXPECT_EQ(row.object_count(), 534U);
  ASSERT_EQ(row.floating_count(), 66U);
  EXPECT_EQ(row.floating(65).kind(), ObjectKind::kTextFrame);
  EXPECT_EQ(row.floating(65).frame().text(), u"in");
  EXPECT_LT(+row.floating(0).placement().y, +row.floating(1).placement().y) << "one below the other";
}

}  // namespace
}  // namespace vzdocx::test

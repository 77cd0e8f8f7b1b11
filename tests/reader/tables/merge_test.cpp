// Horizontal and vertical merges of imported cells.
#include <gtest/gtest.h>

#include <tuple>

#include "support/text_room.h"
#include "table_markup.h"

namespace vzdocx::test::tables {
namespace {

// The tests build table markup, import it and compare the result with a compact layout string;
// some also read borders and row heights, or write the table back. In the string, brackets enclose
// a row group and a slash parts its rows. A cell is its text, a dot, its left edge, a plus sign
// and its width. The sign > marks a cell that goes on to the right, < one that goes on from the
// left, and ^ one that goes on from the row above.
const std::string kHead = "<w:hMerge w:val='restart'/>";
// Without a value, the element means that the cell goes on with the group at its left.
const std::string kTail = "<w:hMerge/>";

TEST(TableMerge, HeadOfAHorizontalGroupSpansIt) {
  // The head takes the width of three columns, 300, while the tails keep their own places and lose
  // their text.
  EXPECT_EQ(
      LayoutOf(Table({100, 100, 100, 100}, Row(Cell("a", kHead) + Cell("b", kTail) + Cell("c", kTail) + Cell("d")))),
      "[a.-108+300> -8+100<> 92+100< d.192+100]");
  // A tail with nothing before it or above it, and a head without a tail, stay plain cells and
  // keep their text.
  EXPECT_EQ(LayoutOf(Table({100, 100}, Row(Cell("a", kTail + kContinue) + Cell("b", kHead)))), "[a.-108+100 b.-8+100]");
}

// The bottom line is given only on the last cell of the chain, yet it is read from the first,
// which stands for the merged cell. Its size of 8 eighths of a point is 20 twips.
TEST(TableMerge, ChainBecomesOneRowGroupWithTheLastBottomBorder) {
  const std::string bottom = "<w:tcBorders>" + Line("bottom", 8) + "</w:tcBorders>";
  const std::string table =
      Table({500, 500}, Row(Cell("a", kRestart) + Cell("b")) + Row(Cell("x", kContinue) + Cell("c")) +
                            Row(Cell("y", kContinue + bottom) + Cell("d")) + Row(Cell("e")));
  EXPECT_EQ(LayoutOf(table), "[a.-108+500 b.392+500 / -108+500^ c.392+500 / -108+500^ d.392+500][e.-108+500]");
  EXPECT_EQ(ImportBody(table).borders(0, 0).widths.bottom, 20);
}

// The document as it reads with its changes accepted has no row whose deletion is tracked. A vertical merge that such a
// row begins, begins in the row below it.
TEST(TableMerge, ADeletedRowIsGoneWithItsPartOfAMerge) {
  const std::string deleted = "<w:del w:id='1' w:author='A' w:date='2024-01-01T00:00:00Z'/>";
  // The text is marked as deleted too, not just the row. Other cases leave it unmarked, and there
  // the row's mark alone must remove it.
  const auto gone = [](const std::string& text) {
    return CellOf("<w:p><w:del w:id='2' w:author='A'><w:r><w:delText>" + text + "</w:delText></w:r></w:del></w:p>");
  };
  const std::string nested = CellOf(Table({200}, Row(Cell("n"))));
  const std::pair<std::string, std::string> cases[] = {
      {Table({500}, Row(Cell("a")) + Row(gone("b"), deleted) + Row(Cell("c"))), "[a.-108+500][c.-108+500]"},
      {Table({500}, Row(gone("a"), deleted) + Row(Cell("b"), deleted)), ""},
      {Table({500}, Row(Cell("a")) + Row(nested, deleted)), "[a.-108+500]"},
      {Table({500}, Row(CellOf(Table({200}, Row(Cell("n"), deleted))))), "[.-108+500]"},
      {Table({500, 500}, Row(Cell("a", kRestart) + Cell("b"), deleted) + Row(Cell("x", kContinue) + Cell("c")) +
                             Row(Cell("y", kContinue) + Cell("d"))),
       "[x.-108+500 c.392+500 / -108+500^ d.392+500]"},
      {Table({500, 500}, Row(Cell("e") + Cell("f")) + Row(Cell("a", kRestart) + Cell("b"), deleted) +
                             Row(Cell("x", kContinue) + Cell("c"), deleted) + Row(Cell("y", kContinue) + Cell("d"))),
       "[e.-108+500 f.392+500][y.-108+500 d.392+500]"},
      {Table({500, 500}, Row(Cell("a", kRestart) + Cell("b")) + Row(Cell("x", kContinue) + Cell("c"), deleted) +
                             Row(Cell("y", kContinue) + Cell("d"))),
       "[a.-108+500 b.392+500 / -108+500^ d.392+500]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;

  // The row before a deleted last row is the last one: it has the table's bottom border, and the last row's format.
  const std::string bottom = "<w:tblBorders>" + Line("bottom", 16) + Line("insideH", 4) + "</w:tblBorders>";
  const BlockView view = ImportBody(Table({500}, Row(Cell("a")) + Row(Cell("b")) + Row(gone("c"), deleted), bottom));
  // The third argument picks the row group. Row a has the inside line, 4 eighths or 10 twips, and
  // row b the table's bottom line, 16 eighths or 40 twips.
  EXPECT_EQ(view.borders(0, 0, 0).widths.bottom, 10);
  EXPECT_EQ(view.borders(0, 0, 1).widths.bottom, 40);
}

// The row above takes over its height, so that the table keeps its length on the page.
TEST(TableMerge, RowWithoutTextOfItsOwnIsRemovedAndLeavesItsHeight) {
  const auto height = [](const std::string& value, const std::string& rule = "") {
    return value.empty() ? ""
                         : "<w:trHeight w:val='" + value + "'" + (rule.empty() ? "" : " w:hRule='" + rule + "'") + "/>";
  };
  // The middle row only continues the cells above it, so it can go; the last row stays because c
  // has text of its own.
  const auto table = [](const std::string& upper, const std::string& lower) {
    return Table({500, 500}, Row(Cell("a", kRestart) + Cell("b", kRestart), upper) +
                                 Row(Cell("x", kContinue) + Cell("y", kContinue), lower) +
                                 Row(Cell("z", kContinue) + Cell("c"), "<w:trHeight w:val='225'/>"));
  };
  EXPECT_EQ(LayoutOf(table("", "")), "[a.-108+500 b.392+500 / -108+500^ c.392+500]");
  // A negative height is an exact one, and the sum is exact only if both rows are: 300 and 1545
  // give 1845 or -1845. A sum of 60000 stops at 32767, the most that int16_t holds.
  const std::tuple<std::string, std::string, int16_t> cases[] = {
      {height("300"), height("1545"), 1845},
      {height("300", "exact"), height("1545", "exact"), -1845},
      {height("300", "exact"), height("1545"), 1845},
      {"", height("1545", "exact"), 1545},
      {height("300"), "", 300},
      {height("30000"), height("30000"), 32767},
  };
  for (const auto& [upper, lower, expected] : cases) {
    const BlockView view = ImportBody(table(upper, lower));
    EXPECT_EQ(view.borders(0, 0).row_height, expected) << upper << lower;
    EXPECT_EQ(view.borders(0, 1).row_height, expected) << upper << lower;
    // With the middle row gone, the last row has index 1, and its own height is unchanged.
    EXPECT_EQ(view.borders(1, 1).row_height, 225) << upper << lower;
  }
  const XmlView written = Convert(table(height("300"), height("1545"))).body().Find("w:tbl");
  EXPECT_EQ(written.Texts("w:tr/w:trPr/w:trHeight/@w:val"), (std::vector<std::string>{"1845", "225"}));
}

TEST(TableMerge, NestedTablesGoOrMoveWithTheirCells) {
  const std::string inner = Table({100}, Row(Cell("n")));
  // The table in the continued cell goes with that cell, so n stands in just one nested row, the
  // one from the plain cell beside it.
  EXPECT_EQ(
      LayoutOf(Table({500, 500}, Row(Cell("a", kRestart) + Cell("b")) + Row(CellOf(inner, kContinue) + CellOf(inner)))),
      "[a.-108+500 b.392+500 / -108+500^ n.392+500][n.0+100]");
}

TEST(TableMerge, UnlikeRowsArePadded) {
  // Joined cells need the same position in both rows. Here b is second and x third, so a is split
  // in two. Its width of 1000 less two margins of 108 leaves 784; the added cell takes half, 392,
  // and so starts at 892 - 392 = 500.
  EXPECT_EQ(LayoutOf(Table({500, 500, 2000}, Row(Cell("a", Span(2)) + Cell("b", kRestart)) +
                                                 Row(Cell("c") + Cell("d") + Cell("x", kContinue)))),
            "[a.-108+1000> 500+392< b.892+2000 / c.-108+500 d.392+500 892+2000^]");
  // Cells after the merged one are evened out as well, so here d is split.
  EXPECT_EQ(LayoutOf(Table({2000, 500, 500}, Row(Cell("a", kRestart) + Cell("b") + Cell("c")) +
                                                 Row(Cell("x", kContinue) + Cell("d", Span(2))))),
            "[a.-108+2000 b.1892+500 c.2392+500 / -108+2000^ d.1892+1000> 2500+392<]");
}

TEST(TableMerge, CellThatIsPaddedTwiceSharesItsWidthOnce) {
  const std::string joined = Cell("x", kContinue);
  const std::string layout = LayoutOf(
      Table({500, 500, 500, 500, 1000},
            Row(Cell("a", Span(4) + kRestart) + Cell("b")) + Row(Cell("x", Span(4) + kContinue) + Cell("c", kRestart)) +
                Row(Repeat(Cell("d", Span(2)), 2) + joined) + Row(Repeat(Cell("e"), 4) + joined)));
  // Split for the two d cells and again for the four e cells, x still shares out its full width:
  // 2000 - 216 = 1784, a quarter of which is 446. The first part keeps the rest, 2000 - 3 * 446 =
  // 662.
  EXPECT_NE(layout.find("/ -108+662^> 554+446<^> 1000+446<^> 1446+446<^ c.1892+1000 /"), layout.npos) << layout;
}

TEST(TableMerge, CellWithoutWidthIsContinuedOnlyOnce) {
  // Both x and f stand at 392 with no width, so their edges alone would match b twice. Only x is
  // joined, and f keeps its text.
  EXPECT_EQ(
      LayoutOf(Table({500, 0, 0, 500}, Row(Cell("a") + Cell("b", kRestart) + Cell("c") + Cell("d")) +
                                           Row(Cell("e") + Cell("x", kContinue) + Cell("f", kContinue) + Cell("g")))),
      "[a.-108+500 b.392+0 c.392+0 d.392+500 / e.-108+500 392+0^ f.392+0 g.392+500]");
}

TEST(TableMerge, FailedJoinLeavesNoPaddingAndOpensTheBorder) {
  // The lower row can be padded before its merged cell, but not after it.
  const std::string table = Table(
      {500, 500, 500, 500},
      Row(Cell("a") + Cell("b") + Cell("c", kRestart) + Cell("d")) + Row(Cell("e", Span(2)) + Cell("f", kContinue)),
      "<w:tblBorders>" + Line("insideH", 8) + "</w:tblBorders>");
  EXPECT_EQ(LayoutOf(table), "[a.-108+500 b.392+500 c.892+500 d.1392+500][e.-108+1000 f.892+500]");
  const BlockView view = ImportBody(table);
  EXPECT_EQ(view.borders(0, 1).widths.bottom, 20);
  // The unjoined halves, c and f, have no line between them, while b beside them keeps its 20
  // twips.
  EXPECT_EQ(view.borders(0, 2).widths.bottom, 0);
  EXPECT_EQ(view.borders(0, 1, 1).widths.top, 0);
}

TEST(TableMerge, PaddingThatCannotHelpEnds) {
  // The only cell that could be split is joined already, so both rows would grow alike.
  EXPECT_EQ(LayoutOf(Table({500, 0, 500, 500},
                           Row(Cell("a", kRestart) + Cell("b") + Cell("c", kRestart) + Cell("d")) +
                               Row(Cell("x", kContinue + Span(2)) + Cell("e", kContinue) + Cell("f") + Cell("g")))),
            "[a.-108+500 b.392+0 c.392+500 d.892+500 / -108+500^ e.392+500 f.892+500 g.1392+" + CellRoomOf("g") + "]");
}

// The cell marked as the start of the vertical merge is a tail of the group that a heads. Joining
// it would tear that group apart, so c and d below keep their text and the rows stay separate.
TEST(TableMerge, APartOfAHorizontalGroupIsNotJoinedAlone) {
  const std::string lower = Row(Cell("b") + Cell("c", kContinue) + Cell("d"));
  EXPECT_EQ(
      LayoutOf(Table({500, 500, 500}, Row(Cell("a", kHead) + Cell("x", kTail + kRestart) + Cell("y", kTail)) + lower)),
      "[a.-108+1500> 392+500<> 892+500<][b.-108+500 c.392+500 d.892+500]");
  EXPECT_EQ(LayoutOf(Table({500, 500, 500}, Row(Cell("a", Span(2) + kHead) + Cell("x", kTail + kRestart)) +
                                                Row(Cell("b") + Cell("c") + Cell("d", kContinue)))),
            "[a.-108+1500> 892+500<][b.-108+500 c.392+500 d.892+500]");
}

TEST(TableMerge, CellsWithoutAParagraphOutlastTheTextBesideThem) {
  // The cell without a paragraph shows no dot, but keeps its place and width between the group and
  // b.
  EXPECT_EQ(LayoutOf(Table({100, 100, 100, 100}, Row(Cell("a", kHead) + Cell("x", kTail) + CellOf("") + Cell("b")))),
            "[a.-108+200> -8+100< 92+100 b.192+100]");
}

TEST(TableMerge, RowThatWouldHaveNoTextGetsEmptyParagraphs) {
  const std::pair<std::string, std::string> cases[] = {
      {Row(CellOf("") + CellOf("")) + Row(Cell("a")), "[.-108+500 .392+500][a.-108+500]"},
      {Row(CellOf("", kHead) + CellOf(Table({100}, Row(Cell("x"))), kTail)), "[.-108+1000> 392+500<]"},
      {Row(CellOf(Table({100}, Row(CellOf(""))))), "[.-108+500][.0+100]"}};
  for (const auto& [rows, layout] : cases) {
    const std::string table = Table({500, 500}, rows);
    EXPECT_EQ(LayoutOf(table), layout);
    // The layout alone does not show that the filled-in rows can be written, so the imported bytes
    // are exported too.
    EXPECT_EQ(CallExport(CallImport(Package(table).Build()).bytes).code, 0) << layout;
  }
}

TEST(TableMerge, GroupStaysWithinATextBlock) {
  // Two rows hold about 50000 characters and three would hold 75000. The chain of four rows is
  // therefore cut into two groups of two rows, with four cells in each.
  const std::string text(25000, 't');
  const BlockView view = ImportBody(
      Table({500, 500}, Row(Cell("a", kRestart) + Cell(text)) + Repeat(Row(Cell("b", kContinue) + Cell(text)), 3)));
  for (size_t piece = 0; piece < 2; ++piece) EXPECT_EQ(view.story().at(piece).row_groups().at(0).cells.size(), 4U);
}

}  // namespace
}  // namespace vzdocx::test::tables

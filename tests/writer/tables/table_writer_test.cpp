// The markup that the host's table records give.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/host_calls.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// One of the columns of 1000 twips, in the first format.
HostCell CellAt(int column, uint16_t first, uint16_t last, Flags<HostCellFlag> flags = {}) {
  // Positions count from 1 and include the last, so (1, 2) holds a letter and its line end. A cell
  // without text has its first position after its last, as in (3, 2). Column 2 spans 2000 to 3000.
  // The 1 in borders names the first entry of the block's cell_borders, which also count from 1.
  return {.first = first, .last = last, .left = column * 1000, .width = 1000, .borders = 1, .flags = flags};
}

// The lines of 20 twips and the margins of 100 and 50 are the numbers behind most expectations
// below. A line of 20 twips is one point, written as 8 eighths of a point, and a written margin is
// the host's margin plus the width of the line on that side: 100 + 20 = 120 and 50 + 20 = 70.
HostTextBlock BlockWith(std::u16string_view text, std::vector<TextRowGroup> tables) {
  HostTextBlock block = TextBlockOf(text);
  block.row_groups = std::move(tables);
  CellBorders& format = block.cell_borders.emplace_back();
  format.widths = Sides<int16_t>::All(20);
  format.margins = {.left = 100, .right = 50};
  return block;
}

// The cells stand row by row: a and b at positions 1 to 4, c and d at 5 to 8. Tests that change
// the second row therefore use the cell indexes 2 and 3.
HostTextBlock TwoByTwo() {
  return BlockWith(u"a\nb\nc\nd\n", {{2, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4), CellAt(0, 5, 6), CellAt(1, 7, 8)}}});
}

// Gives only the code of the export, which is 0 when it succeeds.
uint16_t CodeOf(const HostTextBlock& block) { return CallExport(Block{.story = {block}}.Build()).code; }

TEST(TableWriter, WhatAllCellsShareStandsOnTheTable) {
  const XmlView table = Export(TwoByTwo()).body().Find("w:tbl");
  EXPECT_EQ(table.Children(), "w:tblPr w:tblGrid w:tr w:tr");
  EXPECT_EQ(table.Children("w:tblPr"), "w:tblW w:jc w:tblInd w:tblBorders w:tblLayout w:tblCellMar");
  // The cell's edge is at 0, and the indent adds the left margin of 120 to it.
  EXPECT_EQ(table.Text("w:tblPr/w:tblInd/@w:w"), "120");
  // The six are the four outer sides and the lines between rows and between columns. Round
  // brackets matter here: they ask for six copies of one string, where braces would list two
  // strings.
  EXPECT_EQ(table.Texts("w:tblPr/w:tblBorders/*/@w:sz"), Texts(6, "8"));
  EXPECT_EQ(table.Texts("w:tblPr/w:tblCellMar/*/@w:w"), (Texts{"0", "120", "0", "70"}));
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), Texts(2, "1000"));
  EXPECT_EQ(table.Texts("w:tr/w:tc"), (Texts{"a", "b", "c", "d"}));
  // Neither w:tcBorders nor w:tcMar may appear, since the table already states both.
  for (const XmlView& cell : table.FindAll("w:tr/w:tc")) EXPECT_EQ(cell.Children("w:tcPr"), "w:tcW w:shd w:vAlign");
}

TEST(TableWriter, RowsAndCellsStateWhatIsTheirOwn) {
  HostTextBlock block = TwoByTwo();
  // A copy, not a reference, because the push_back below may move the vector's elements.
  CellBorders format = block.cell_borders[0];
  format.widths.top = 0;
  format.widths.right = 1;
  // The host keeps red in the lowest byte, while the markup writes red first, so 0x0000FF must
  // come out as FF0000.
  format.background_color = 0x0000FF;
  format.vertical_align = HostVerticalAlign::kBottom;
  format.row_attributes = {HostRowFlag::kCannotSplit, HostRowFlag::kHeader};
  format.row_height = 300;
  block.cell_borders.push_back(format);
  std::vector<HostCell>& cells = block.row_groups[0].cells;
  // One cell of the second row gets the new format, its first, and that is enough for the row to
  // take its height and flags from it.
  cells[2].borders = 2;
  const std::string right = "<w:right w:val='single' w:sz='1' w:space='0' w:color='auto'/>";
  const std::string outer = "w:sz='8' w:space='0' w:color='auto'/>";
  // Left and bottom still match the table and are left out. The right line of 1 twip is less than
  // half an eighth of a point, yet it is written as 1 and not as none.
  EXPECT_EQ(Export(block).body().InnerMarkup("w:tbl/w:tr[2]/w:tc/w:tcPr/w:tcBorders"), "<w:top w:val='nil'/>" + right);

  // A row that is divided otherwise than the first states all its lines.
  cells[2].left = 400;
  // The second row now runs from 400 to 1600 with a middle edge at 1000, beside the first row's 0,
  // 1000 and 2000. The grid gets the edges 0, 400, 1000, 1600 and 2000, so the row skips one
  // column of 400 at each end.
  cells[2].width = cells[3].width = 600;
  const XmlView row = Export(block).body().Find("w:tbl/w:tr[2]");
  EXPECT_EQ(row.InnerMarkup("w:trPr"),
            "<w:cantSplit/><w:tblHeader/><w:gridBefore w:val='1'/><w:wBefore w:w='400' w:type='dxa'/>"
            "<w:gridAfter w:val='1'/><w:wAfter w:w='400' w:type='dxa'/><w:trHeight w:val='300' w:hRule='atLeast'/>");
  const XmlView cell = row.Find("w:tc/w:tcPr");
  EXPECT_EQ(cell.InnerMarkup("w:tcBorders"),
            "<w:top w:val='nil'/><w:left w:val='single' " + outer + "<w:bottom w:val='single' " + outer + right);
  // Margins, unlike lines, are still stated only where they differ: 50 plus the line of 1 makes 51
  // on the right, while the left stays at the table's 120.
  EXPECT_EQ(cell.InnerMarkup("w:tcMar"), "<w:right w:w='51' w:type='dxa'/>");
  EXPECT_EQ(cell.Text("w:shd/@w:fill"), "FF0000");
  EXPECT_EQ(cell.Text("w:vAlign/@w:val"), "bottom");
}

TEST(TableWriter, RowsKeepTheRuleOfTheirHeight) {
  // The sign of the height carries the rule: a positive one is a minimum, a negative one is exact,
  // and its size is written without the sign.
  const std::pair<int16_t, std::string> cases[] = {{300, "<w:trHeight w:val='300' w:hRule='atLeast'/>"},
                                                   {-300, "<w:trHeight w:val='300' w:hRule='exact'/>"}};
  for (const auto& [height, markup] : cases) {
    HostTextBlock block = TwoByTwo();
    block.cell_borders[0].row_height = height;
    EXPECT_EQ(Export(block).body().InnerMarkup("w:tbl/w:tr/w:trPr"), markup) << height;
  }
}

TEST(TableWriter, TablesKeepTheRuleThatAlignsTheirRows) {
  using enum HostRowFlag;
  const std::pair<Flags<HostRowFlag>, std::string> cases[] = {
      {{}, "left"}, {{kCentered}, "center"}, {{kAlignedRight}, "right"}};
  for (const auto& [alignment, keyword] : cases) {
    HostTextBlock block = TwoByTwo();
    block.cell_borders[0].row_attributes.Set(alignment);
    const XmlView properties = Export(block).body().Find("w:tbl/w:tblPr");
    EXPECT_EQ(properties.Text("w:jc/@w:val"), keyword);
    // An indent is written only for a table aligned left; a centred or right-aligned one takes its
    // place from the alignment.
    EXPECT_EQ(properties.Has("w:tblInd"), keyword == "left") << keyword;
  }
  // Rows that differ are placed by their edges.
  HostTextBlock block = TwoByTwo();
  block.cell_borders.push_back(block.cell_borders[0]);
  block.cell_borders[1].row_attributes.Set(kCentered);
  // Skipping two cells changes the second row alone, so the rows disagree and no single alignment
  // holds for the table.
  for (HostCell& cell : std::span(block.row_groups[0].cells).subspan(2)) cell.borders = 2;
  EXPECT_EQ(Export(block).body().Text("w:tbl/w:tblPr/w:jc/@w:val"), "left");
}

TEST(TableWriter, MergedCellsTakeTheLookOfTheTopOneButNotItsRow) {
  using enum HostCellFlag;
  // A cell joined to its neighbour has no text, so its first position lies after its last. The
  // last cell is marked as joined above but holds text at 5 to 6, and so it is written as a cell
  // of its own.
  HostTextBlock block = BlockWith(
      u"a\nb\nc\n", {{2,
                      3,
                      {CellAt(0, 1, 2), CellAt(1, 3, 2, kJoinedLeft), CellAt(2, 3, 4), CellAt(0, 5, 4, kJoinedAbove),
                       CellAt(1, 5, 4, kJoinedLeft), CellAt(2, 5, 6, kJoinedAbove)}}});
  CellBorders top = block.cell_borders[0];
  top.background_color = 0x00FF00;
  top.row_height = 500;
  block.cell_borders.push_back(top);
  block.row_groups[0].cells[0].borders = 2;

  const XmlView table = Export(block).body().Find("w:tbl");
  // The pair of cells joined left becomes one cell in each row, so two rows of three records give
  // four cells.
  EXPECT_EQ(table.Texts("w:tr/w:tc"), (Texts{"a", "b", "", "c"}));
  // The continued cell has no text but still needs a paragraph, since a table cell must end with
  // one.
  EXPECT_EQ(table.Count("w:tr/w:tc/w:p"), 4U);
  EXPECT_EQ(table.Texts("//w:gridSpan/@w:val"), Texts(2, "2"));
  // Two values and not four: the cell with c does not continue the one with b, for that would hide
  // its text.
  EXPECT_EQ(table.Texts("//w:vMerge/@w:val"), (Texts{"restart", "continue"}));
  // The lower cell's own format has no such colour, so the fill comes from the top cell's. The
  // height of 500 in that same format must not follow it, as it belongs to the first row.
  EXPECT_EQ(table.Text("w:tr[2]/w:tc/w:tcPr/w:shd/@w:fill"), "00FF00");
  EXPECT_FALSE(table.Has("w:tr[2]/w:trPr"));
}

TEST(TableWriter, ACellThatAnotherCoversByItsWidthAddsNoColumn) {
  // The wide cell runs from 1000 to 3000 and the covered one from 2108 to 3000. Taking 2108 as an
  // edge would cut the third column into 108 and 892.
  HostCell wide = CellAt(1, 7, 8);
  wide.width = 2000;
  HostCell covered = CellAt(2, 9, 8, HostCellFlag::kJoinedLeft);
  covered.left = 2108;
  covered.width = 892;
  const TextRowGroup rows = {2, 3, {CellAt(0, 1, 2), CellAt(1, 3, 4), CellAt(2, 5, 6), CellAt(0, 7, 6), wide, covered}};
  const XmlView table = Export(BlockWith(u"a\nb\nc\nd\n", {rows})).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), Texts(3, "1000"));
  EXPECT_EQ(table.Texts("w:tr[2]/w:tc/w:tcPr/w:gridSpan/@w:val"), Texts{"2"});
}

TEST(TableWriter, CellsWithoutWidthHaveColumnsWithoutWidth) {
  // Three cells start at the same edge, 1000. Each without width still needs a column of its own,
  // or the cells after it would have no place on the grid; the width of -13 counts as 0.
  HostCell narrow = CellAt(1, 3, 4);
  narrow.width = 0;
  HostCell negative = CellAt(1, 5, 6);
  negative.width = -13;
  const TextRowGroup row = {1, 4, {CellAt(0, 1, 2), narrow, negative, CellAt(1, 7, 8)}};
  const XmlView table = Export(BlockWith(u"a\nb\nc\nd\n", {row})).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (Texts{"1000", "0", "0", "1000"}));
  EXPECT_EQ(table.Texts("w:tr/w:tc/w:tcPr/w:tcW/@w:w"), (Texts{"1000", "0", "0", "1000"}));
  EXPECT_FALSE(table.Has("//w:gridSpan"));
}

TEST(TableWriter, CellsWithoutTextTakeNoneFromTheirNeighbours) {
  // The first cell is marked as joined above, but in the first row there is nothing to continue,
  // so it becomes an ordinary empty cell. The third stands at position 3, where "after" begins,
  // and must leave that text to the body.
  const TextRowGroup row = {1, 3, {CellAt(0, 1, 0, HostCellFlag::kJoinedAbove), CellAt(1, 1, 2), CellAt(2, 3, 2)}};
  const XmlView body = Export(BlockWith(u"a\nafter", {row})).body();
  EXPECT_EQ(body.Texts("w:tbl/w:tr/w:tc/w:p"), (Texts{"", "a", ""}));
  EXPECT_FALSE(body.Has("//w:vMerge"));
  EXPECT_EQ(body.Text("w:p"), "after");
}

TEST(TableWriter, ACellNeverEndsWithItsNestedTable) {
  const XmlView body =
      Export(BlockWith(u"a\nb\n", {{1, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4)}}, {1, 1, {CellAt(0, 1, 2)}}})).body();
  // The nested table takes the whole text of the first cell, so an empty paragraph is added behind
  // it, which the format requires at the end of a cell.
  EXPECT_EQ(body.Children("w:tbl/w:tr/w:tc"), "w:tcPr w:tbl w:p");
  // The nested table gets no indent, where the outer one would have 120 from the same format.
  EXPECT_EQ(body.Text("w:tbl//w:tbl/w:tblPr/w:tblInd/@w:w"), "0");
  EXPECT_EQ(body.Texts("w:tbl/w:tr/w:tc"), (Texts{"a", "b"}));
}

TEST(TableWriter, ATableCutsTheParagraphThatItBeginsIn) {
  // The table begins at position 3, right after the line break. The break ends the paragraph
  // before the table, so writing it as well would add an empty line.
  const XmlView body = Export(BlockWith(u"a\vb\n", {{1, 1, {CellAt(0, 3, 4)}}})).body();
  EXPECT_EQ(body.Children(), "w:p w:tbl w:p w:sectPr");
  EXPECT_EQ(body.Text("w:p"), "a");
  EXPECT_EQ(body.Text("w:tbl"), "b");
  EXPECT_FALSE(body.Has("//w:br"));
}

TEST(TableWriter, TablesThatTouchKeepTheirBordersOnTheCells) {
  HostTextBlock block = BlockWith(
      u"a\nb\nc\nd\n", {{1, 2, {CellAt(0, 5, 6), CellAt(1, 7, 8)}}, {1, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4)}}});
  // The second format has no lines and a left margin of 30. The cells that use it are those of the
  // lower table, as its group is listed first although its text starts at 5.
  block.cell_borders.emplace_back().margins.left = 30;
  for (HostCell& cell : block.row_groups[0].cells) cell.borders = 2;

  // Joined, the first table's bottom line lies between rows; the second's element has the first one's lines and
  // margins, whichever of the two a program applies.
  const XmlView body = Export(block).body();
  ASSERT_EQ(body.Children(), "w:tbl w:tbl w:p w:sectPr");
  // The first table states just the line that the table element could not give if the two were
  // joined, one for each of its two cells.
  EXPECT_EQ(body.InnerMarkup("w:tbl[1]/w:tr/w:tc[1]/w:tcPr/w:tcBorders"),
            "<w:bottom w:val='single' w:sz='8' w:space='0' w:color='auto'/>");
  EXPECT_EQ(body.Count("w:tbl[1]//w:tcBorders/*"), 2U);
  EXPECT_FALSE(body.Has("w:tbl[1]//w:tcMar"));
  EXPECT_EQ(body.InnerMarkup("w:tbl[2]/w:tblPr/w:tblBorders"), body.InnerMarkup("w:tbl[1]/w:tblPr/w:tblBorders"));
  EXPECT_EQ(body.InnerMarkup("w:tbl[2]/w:tblPr/w:tblCellMar"), body.InnerMarkup("w:tbl[1]/w:tblPr/w:tblCellMar"));
  // Its indent is measured with the margin that its element gives, as its edge is that of the first.
  EXPECT_EQ(body.Text("w:tbl[2]/w:tblPr/w:tblInd/@w:w"), "120");
  // Both cells must switch off all four lines, 2 x 4 = 8, because the element carries the first
  // table's lines and not their own.
  EXPECT_EQ(body.Texts("w:tbl[2]//w:tcBorders/*/@w:val"), Texts(8, "nil"));
  // The order is top, left, bottom, right for each cell. No line is added here, so the left margin
  // stays 30.
  EXPECT_EQ(body.Texts("w:tbl[2]//w:tcMar/*/@w:w"), (Texts{"0", "30", "0", "0", "0", "30", "0", "0"}));
}

TEST(TableWriter, TablesThatTouchAcrossTextBlocksStateTheirLinesAlike) {
  // The first table, with lines, goes on in the second block, where the second begins; or the second begins in the
  // first block and goes on in the next.
  const auto row = [](uint16_t first, uint16_t format, bool goes_on) {
    TextRowGroup group = {1, 1, {CellAt(0, first, first + 1)}, goes_on};
    group.cells[0].borders = format;
    return group;
  };
  // Format numbers belong to a block, so each block that uses number 2 needs this entry in its own
  // list.
  const auto with_plain_format = [](HostTextBlock block) {
    block.cell_borders.emplace_back().margins.left = 30;
    return block;
  };
  // Here a, b and c form the first table and d the second. In the other arrangement a and b form
  // the first, while c and d form the second.
  const Block first_goes_on = {.story = {with_plain_format(BlockWith(u"a\nb\n", {row(1, 1, false), row(3, 1, true)})),
                                         with_plain_format(BlockWith(u"c\nd\n", {row(1, 1, true), row(3, 2, false)}))}};
  const Block second_goes_on = {
      .story = {with_plain_format(BlockWith(u"a\nb\nc\n", {row(1, 1, false), row(3, 1, true), row(5, 2, false)})),
                with_plain_format(BlockWith(u"d\n", {row(1, 2, true)}))}};
  for (const auto& [blocks, first_rows] : {std::pair(first_goes_on, 3U), std::pair(second_goes_on, 2U)}) {
    const XmlView body = Export(blocks).body();
    ASSERT_EQ(body.Children(), "w:tbl w:tbl w:p w:sectPr") << first_rows;
    ASSERT_EQ(body.Count("w:tbl[1]/w:tr"), first_rows);
    EXPECT_EQ(body.Count("w:tbl[1]//w:tcBorders/*"), 1U);
    // The closing line stands on the last row of the whole table, even when that row comes from
    // another block than the table's start.
    EXPECT_TRUE(body.Has("w:tbl[1]/w:tr[" + std::to_string(first_rows) + "]/w:tc/w:tcPr/w:tcBorders/w:bottom"));
    EXPECT_FALSE(body.Has("w:tbl[1]//w:tcMar"));
    EXPECT_EQ(body.InnerMarkup("w:tbl[2]/w:tblPr/w:tblBorders"), body.InnerMarkup("w:tbl[1]/w:tblPr/w:tblBorders"));
    EXPECT_EQ(body.InnerMarkup("w:tbl[2]/w:tblPr/w:tblCellMar"), body.InnerMarkup("w:tbl[1]/w:tblPr/w:tblCellMar"));
    // There are four rows of one cell in all, so the second table has 4 - first_rows of them with
    // four sides each: 4 or 8 lines.
    EXPECT_EQ(body.Texts("w:tbl[2]//w:tcBorders/*/@w:val"), Texts(4 * (4 - first_rows), "nil"));
  }
}

TEST(TableWriter, RowsMarkedAsGoingOnJoinTheTableThatEndsBeforeThem) {
  using enum HostCellFlag;
  // The added row is wider than the one before it and extends the grid from two columns to three.
  // The first row then has to say that it leaves the last 1000 unused.
  const TextRowGroup wide = {1, 3, {CellAt(0, 5, 6), CellAt(1, 7, 8), CellAt(2, 9, 10)}, /*continues_table=*/true};
  const XmlView joined =
      Export(BlockWith(u"a\nb\nc\nd\ne\n", {{1, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4)}}, wide})).body();
  ASSERT_EQ(joined.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(joined.Texts("w:tbl/w:tr"), (Texts{"ab", "cde"}));
  EXPECT_EQ(joined.Texts("w:tbl/w:tblGrid/w:gridCol/@w:w"), Texts(3, "1000"));
  EXPECT_EQ(joined.InnerMarkup("w:tbl/w:tr[1]/w:trPr"), "<w:gridAfter w:val='1'/><w:wAfter w:w='1000' w:type='dxa'/>");
  // Five cells state four sides each. The margins are the same in both rows, so they stay with the
  // table.
  EXPECT_EQ(joined.Count("//w:tcBorders/*"), 20U);  // its rows are divided otherwise
  EXPECT_FALSE(joined.Has("//w:tcMar"));

  // A cell may continue one of the rows before.
  const TextRowGroup below = {1, 2, {CellAt(0, 5, 4, kJoinedAbove), CellAt(1, 5, 6)}, true};
  // The merge reaches across two groups, so the cell above is looked up in the whole table and not
  // in the group's own rows.
  const XmlView merged = Export(BlockWith(u"a\nb\nc\n", {{1, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4)}}, below})).body();
  EXPECT_EQ(merged.Texts("w:tbl/w:tr/w:tc/w:tcPr/w:vMerge/@w:val"), (Texts{"restart", "continue"}));

  // Rows go on with a table nested at their level.
  const std::vector<TextRowGroup> nested = {{1, 1, {CellAt(0, 1, 6)}},
                                            {1, 1, {CellAt(0, 1, 2)}},
                                            {1, 1, {CellAt(0, 3, 4)}, true},
                                            {1, 1, {CellAt(0, 7, 8)}, true}};
  // The outer cell covers a, b and c, with a nested table in the first two. The second nested
  // group joins the nested one, and the last group joins the outer one, though other groups are
  // listed between them.
  const XmlView outer = Export(BlockWith(u"a\nb\nc\nd\n", nested)).body();
  EXPECT_EQ(outer.Count("w:tbl"), 1U);
  EXPECT_EQ(outer.Texts("w:tbl/w:tr"), (Texts{"abc", "d"}));
  EXPECT_EQ(outer.Texts("w:tbl/w:tr/w:tc/w:tbl/w:tr"), (Texts{"a", "b"}));
}

TEST(TableWriter, RowsThatTheImportDidNotMarkOrThatDoNotTouchAreATableOfTheirOwn) {
  const TextRowGroup upper = {1, 1, {CellAt(0, 1, 2)}};
  const std::pair<std::u16string, TextRowGroup> cases[] = {
      {u"a\nb\n", {1, 1, {CellAt(0, 3, 4)}}},
      {u"a\nx\nb\n", {1, 1, {CellAt(0, 5, 6)}, /*continues_table=*/true}},
  };
  // The first pair touches but carries no mark. The second is marked, but the paragraph x at 3 to
  // 4 stands between. Both conditions are needed to join.
  for (const auto& [text, lower] : cases) {
    EXPECT_EQ(Export(BlockWith(text, {upper, lower})).body().Count("w:tbl"), 2U) << lower.continues_table;
  }
}

TEST(TableWriter, ATableCutBetweenTextBlocksComesBackWholeWhereItsRowsFitIt) {
  // Positions begin again at 1 in each block, so the same two rows fit all three; only the mark
  // differs.
  const auto rows_of = [](bool goes_on) { return TextRowGroup{2, 1, {CellAt(0, 1, 2), CellAt(0, 3, 4)}, goes_on}; };
  const Block three = {.story = {BlockWith(u"a\nb\n", {rows_of(false)}), BlockWith(u"c\nd\n", {rows_of(true)}),
                                 BlockWith(u"e\nf\n", {rows_of(true)})}};
  const XmlView whole = Export(three).body();
  ASSERT_EQ(whole.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(whole.Children("w:tbl"), "w:tblPr w:tblGrid w:tr w:tr w:tr w:tr w:tr w:tr");
  EXPECT_EQ(whole.Texts("w:tbl/w:tr"), (Texts{"a", "b", "c", "d", "e", "f"}));

  // Its cells state no more than those of the same table in one block: the element gives them its lines and margins,
  // and the line between the pieces is one between rows. One cell has lines of its own.
  const auto two_columns = [](uint16_t first, uint16_t rows, bool goes_on) {
    TextRowGroup group = {rows, 2, {}, goes_on};
    for (uint16_t cell = 0; cell < 2 * rows; ++cell) {
      // Each cell takes two units, a letter and its line end: with first 1, cell 3 lies at 7 to 8.
      // The cast is needed because the sum is an int.
      const auto from = static_cast<uint16_t>(first + 2 * cell);
      group.cells.push_back(CellAt(cell % 2, from, from + 1));
    }
    return group;
  };
  HostTextBlock one_block = BlockWith(u"a\nb\nc\nd\ne\nf\ng\nh\n", {two_columns(1, 4, false)});
  Block pieces = {.story = {BlockWith(u"a\nb\n", {two_columns(1, 1, false)}),
                            BlockWith(u"c\nd\ne\nf\n", {two_columns(1, 2, true)}),
                            BlockWith(u"g\nh\n", {two_columns(1, 1, true)})}};
  // The same format goes into the single block and into the middle piece, so that the two tables
  // differ only in where they are cut.
  for (HostTextBlock* block : {&one_block, &pieces.story[1]}) {
    CellBorders own = block->cell_borders[0];
    own.widths.top = 0;
    block->cell_borders.push_back(own);
  }
  // Both indexes mean the cell with f: the sixth of the whole table, and the fourth of the middle
  // piece, which begins with c.
  one_block.row_groups[0].cells[5].borders = 2;
  pieces.story[1].row_groups[0].cells[3].borders = 2;
  const XmlView single = Export(one_block).body();
  const XmlView joined = Export(pieces).body();
  ASSERT_EQ(joined.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(joined.Texts("w:tbl/w:tr"), (Texts{"ab", "cd", "ef", "gh"}));
  EXPECT_FALSE(joined.Has("w:tbl/w:tr/w:tc/w:tcPr/w:tcMar"));
  EXPECT_EQ(joined.Count("w:tbl/w:tr/w:tc/w:tcPr/w:tcBorders"), 1U);
  // The format with the missing top line sits in the middle of a piece. A cell beside a cut gets
  // no lines, which the count above shows.
  EXPECT_EQ(joined.InnerMarkup("w:tbl/w:tr[3]/w:tc[2]/w:tcPr/w:tcBorders"), "<w:top w:val='nil'/>");
  // The strongest check: once joined, nothing in the markup may tell where the blocks were cut.
  EXPECT_EQ(joined.InnerMarkup("w:tbl"), single.InnerMarkup("w:tbl"));

  // Rows that use some of the table's columns take their place on its grid.
  const TextRowGroup three_columns = {1, 3, {CellAt(0, 1, 2), CellAt(1, 3, 4), CellAt(2, 5, 6)}};
  TextRowGroup wide_first = {1, 2, {CellAt(0, 1, 2), CellAt(2, 3, 4)}, true};
  // This cell covers the first two columns, 0 to 2000, and so needs a span of 2 on a grid that has
  // three.
  wide_first.cells[0].width = 2000;
  const TextRowGroup last_only = {1, 1, {CellAt(2, 5, 6)}, true};
  const XmlView placed = Export(Block{.story = {BlockWith(u"a\nb\nc\n", {three_columns}),
                                                BlockWith(u"d\ne\nf\n", {wide_first, last_only})}})
                             .body();
  ASSERT_EQ(placed.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(placed.Texts("w:tbl/w:tblGrid/w:gridCol/@w:w"), Texts(3, "1000"));
  EXPECT_EQ(placed.Texts("w:tbl/w:tr"), (Texts{"abc", "de", "f"}));
  EXPECT_EQ(placed.Texts("w:tbl/w:tr[2]/w:tc/w:tcPr/w:gridSpan/@w:val"), Texts{"2"});
  // The single cell starts at 2000, so the row skips two columns. It ends at the table's right
  // edge, so nothing is said about columns after it.
  EXPECT_EQ(placed.InnerMarkup("w:tbl/w:tr[3]/w:trPr"),
            "<w:gridBefore w:val='2'/><w:wBefore w:w='2000' w:type='dxa'/>");

  // Rows that the import did not mark, or that other column edges or another alignment would move, make a table of
  // their own, which touches the first: its cells state their lines and margins, and the first's last row its bottom.
  Block unmarked = three;
  unmarked.story[1].row_groups = {rows_of(false)};
  Block wider = three;
  Block centered = three;
  // The loop starts at 1 because the first block must stay as it was. The other two change alike,
  // so they still join each other.
  for (size_t block = 1; block < 3; ++block) {
    // The edge at 1500 is not on the first table's grid, which ends at 1000. Rows of one block may
    // extend the grid, as the test of joined rows shows, but rows of a later block have to fit it.
    for (HostCell& cell : wider.story[block].row_groups[0].cells) cell.width = 1500;
    std::vector<CellBorders>& formats = centered.story[block].cell_borders;
    formats.push_back(formats[0]);
    formats[1].row_attributes = {HostRowFlag::kCentered};
    for (HostCell& cell : centered.story[block].row_groups[0].cells) cell.borders = 2;
  }
  for (const Block& apart : {unmarked, wider, centered}) {
    // Tells the unmarked case from the other two in the messages.
    const bool goes_on = apart.story[1].row_groups[0].continues_table;
    const XmlView body = Export(apart).body();
    ASSERT_EQ(body.Children(), "w:tbl w:tbl w:p w:sectPr") << goes_on;
    EXPECT_EQ(body.Texts("w:tbl[1]/w:tr"), (Texts{"a", "b"}));
    // Unmarked, the last two blocks hold one table, whose rows join.
    EXPECT_EQ(body.Texts("w:tbl[2]/w:tr"), (Texts{"c", "d", "e", "f"}));
    EXPECT_EQ(body.Children("w:tbl[1]/w:tr[2]/w:tc/w:tcPr/w:tcBorders"), "w:bottom") << goes_on;
    EXPECT_FALSE(body.Has("w:tbl[1]//w:tcMar")) << goes_on;
    // Rows 1 and 3 are the first rows of the second and third block. Both must state their lines
    // and margins, not just the row that touches the first table.
    for (const char* row : {"w:tbl[2]/w:tr[1]", "w:tbl[2]/w:tr[3]"}) {
      EXPECT_EQ(body.Count(std::string(row) + "//w:tcBorders/*"), 4U) << goes_on << row;
      EXPECT_EQ(body.Count(std::string(row) + "//w:tcMar/*"), 4U) << goes_on << row;
    }
  }
}

TEST(TableWriter, ATableComesBackWholeAndTablesThatTouchComeBackApart) {
  const std::string row = "<w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr>";
  // The row of two cells makes the rows differ in number of cells, which must not split the table.
  const std::string wide_row = "<w:tr><w:tc><w:p/></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr>";
  const std::string table = "<w:tbl>" + row + wide_row + row + "</w:tbl>";
  EXPECT_EQ(Convert(table + "<w:p/>").body().Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(Convert(table + "<w:p/>").body().Texts("w:tbl/w:tr"), (Texts{"a", "b", "a"}));
  // The import does not mark the second table as going on, so the two stay apart although no
  // paragraph lies between them.
  EXPECT_EQ(Convert(table + table + "<w:p/>").body().Children(), "w:tbl w:tbl w:p w:sectPr");

  // One that the host holds in several text blocks.
  std::string long_table = "<w:tbl>";
  // Ten letters and a cell end in each of 3000 rows make 33,000 units of text.
  for (int i = 0; i < 3000; ++i) long_table += "<w:tr><w:tc><w:p><w:r><w:t>a long row</w:t></w:r></w:p></w:tc></w:tr>";
  const XmlView whole = Convert(long_table + "</w:tbl><w:p/>").body();
  EXPECT_EQ(whole.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(whole.Count("w:tbl/w:tr"), 3000U);
  // No cell may state margins or lines of its own, not even where the text is cut between blocks.
  EXPECT_FALSE(whole.Has("w:tbl/w:tr/w:tc/w:tcPr/w:tcMar"));
  EXPECT_FALSE(whole.Has("w:tbl/w:tr/w:tc/w:tcPr/w:tcBorders"));
}

TEST(TableWriter, ASectionEndsBetweenRowsOrAfterTheLast) {
  // The sections must cover the text without a gap: the second begins right after the first and
  // ends at 9, the unit behind the eight of the table.
  const auto with_break_at = [](uint16_t last) {
    Block block = {.story = {TwoByTwo()}};
    block.sections.resize(2);
    block.story[0].sections = {{.section = 1, .first = 1, .last = last},
                               {.section = 2, .first = static_cast<uint16_t>(last + 1), .last = 9}};
    return block;
  };
  const XmlView split = Export(with_break_at(4)).body();
  // Position 4 ends the first row. The table is cut there, and the paragraph between the halves
  // carries the end of the section.
  EXPECT_EQ(split.Children(), "w:tbl w:p w:tbl w:p w:sectPr");
  EXPECT_EQ(split.Texts("w:tbl"), (Texts{"ab", "cd"}));
  EXPECT_FALSE(split.Has("//w:tcBorders"));  // the break stands between the tables

  Block apart = with_break_at(4);
  // Two tables that only a section break separates do not touch, so their cells need no lines of
  // their own.
  apart.story[0].row_groups = {{1, 2, {CellAt(0, 1, 2), CellAt(1, 3, 4)}}, {1, 2, {CellAt(0, 5, 6), CellAt(1, 7, 8)}}};
  EXPECT_EQ(Export(apart).body().Children(), "w:tbl w:p w:tbl w:p w:sectPr");
  EXPECT_FALSE(Export(apart).body().Has("//w:tcBorders"));

  // Position 6 lies between the two cells of the last row. A row cannot be cut, so the section
  // ends after the table instead.
  const XmlView whole = Export(with_break_at(6)).body();
  EXPECT_EQ(whole.Children(), "w:tbl w:p w:p w:sectPr");
  EXPECT_TRUE(whole.Has("w:p[1]/w:pPr/w:sectPr"));

  // Position 2 lies inside the first row with another row below it, and this the export refuses.
  EXPECT_EQ(CallExport(with_break_at(2).Build()).code, 9);
}

// Bits that the export does not know stay without effect, so that a host can give them a meaning of its own.
TEST(TableWriter, UnknownBitsInTheTableRecordsChangeNothing) {
  const std::string plain = Export(TwoByTwo()).body().InnerMarkup("w:tbl");
  HostTextBlock block = TwoByTwo();
  block.cell_borders[0].row_attributes.Set(Flags<HostRowFlag>::FromBits(0xC0));
  // 0xFFF8 sets every bit but the lowest three. The expected markup has no merged cells, so those
  // must stay clear.
  for (HostCell& cell : block.row_groups[0].cells) cell.flags = Flags<HostCellFlag>::FromBits(0xFFF8);
  ByteBuffer built = Block{.story = {block}}.Build();
  // The row group's record: two rows of two cells, then its flags.
  const std::array<uint8_t, 6> group = {2, 0, 2, 0, 0, 0};
  // The group's flags are patched in the built bytes, found by the counts of rows and columns with
  // empty flags behind them.
  const auto found = std::search(built.begin(), built.end(), group.begin(), group.end());
  ASSERT_NE(found, built.end());
  // The pattern must occur once. A second match would mean that the change below might hit some
  // other record.
  ASSERT_EQ(std::search(std::next(found), built.end(), group.begin(), group.end()), built.end());
  // With the low byte first, the two bytes read 0xFFFE: every bit set but the lowest.
  found[4] = 0xFE;
  found[5] = 0xFF;
  EXPECT_EQ(Export(built).body().InnerMarkup("w:tbl"), plain);
}

TEST(TableWriter, InconsistentRecordsFail) {
  // Formats count from 1, so 0 names none, and 2 lies behind the single format that BlockWith
  // adds.
  HostCell no_format = CellAt(0, 1, 2);
  no_format.borders = 0;
  HostCell unknown_format = CellAt(0, 1, 2);
  unknown_format.borders = 2;
  const std::pair<const char*, std::vector<TextRowGroup>> cases[] = {
      {"no cells", {{0, 1, {}}}},
      {"no text", {{1, 1, {CellAt(0, 3, 2)}}}},
      {"position 0", {{1, 1, {CellAt(0, 0, 2)}}}},
      {"format 0", {{1, 1, {no_format}}}},
      {"unknown format", {{1, 1, {unknown_format}}}},
      {"cells out of order", {{1, 2, {CellAt(0, 3, 4), CellAt(1, 1, 6)}}}},
      {"overlap", {{1, 1, {CellAt(0, 1, 4)}}, {1, 1, {CellAt(0, 3, 6)}}}},
      {"nothing above", {{2, 1, {CellAt(0, 1, 2), CellAt(1, 3, 2, HostCellFlag::kJoinedAbove)}}}},
      {"begins in a written paragraph", {{1, 1, {CellAt(0, 1, 1)}}, {1, 1, {CellAt(0, 2, 4)}}}},
      {"too deep", std::vector<TextRowGroup>(257, {1, 1, {CellAt(0, 1, 2)}})},
  };
  // The text is six units long, so the ranges lie within it, and each case fails for the reason in
  // its name. In "overlap", 1 to 4 and 3 to 6 are neither apart nor one inside the other.
  for (const auto& [name, tables] : cases) EXPECT_EQ(CodeOf(BlockWith(u"a\nb\nc\n", tables)), 9) << name;
  // Groups with the same range nest in each other in the order listed. 256 levels pass and 257, in
  // the last case above, fail, which fixes the limit from both sides.
  EXPECT_EQ(CodeOf(BlockWith(u"a\n", std::vector<TextRowGroup>(256, {1, 1, {CellAt(0, 1, 2)}}))), 0);
}

}  // namespace
}  // namespace vzdocx::test

// Where the cells of an imported table stand, and the tables that are refused.
#include <gtest/gtest.h>

#include "support/text_room.h"
#include "table_markup.h"

namespace vzdocx::test::tables {
namespace {

const std::string kTwoCells = Cell("a") + Cell("b");

TEST(TableLayout, CellsStandOnTheGrid) {
  const std::string before = "<w:gridBefore w:val='2'/>";
  const std::pair<std::string, std::string> cases[] = {
      {Table({1000, 2000, 500}, Row(Cell("a", Span(2)) + Cell("b", Span(0)))), "[a.-108+3000 b.2892+500]"},
      {Table({1000, 1000}, Row(Cell("a", Width("tcW", 1500)) + Cell("b"))), "[a.-108+1500 b.1392+1000]"},
      {Table({1000, 1000, 1000}, Row(kTwoCells + Cell("c")), Width("tblW", 2000)), "[a.-108+667 b.559+667 c.1226+666]"},
      {Table({9000}, Row(Cell("a")), Width("tblW", 2500, "pct")), "[a.-108+4500]"},
      {Table({}, Row(Cell("a", Width("tcW", 1000, "pct")) + Cell("b"))), "[a.-108+1800 b.1692+7200]"},
      {Table({500, 500, 700}, Row(Cell("a"), before + Width("wBefore", 1440))), "[a.1332+700]"},
      {Table({500}, Row(Cell("a"), before)), "[a.-108+500]"},
      {Table({}, Row(Cell("a", Span(2000)) + Cell("b", Span(2000))), Width("tblW", 8000)), "[a.-108+4000 b.3892+4000]"},
      {Table({1000, 1000}, Row(Cell("a", Span(2)) + Cell("", Width("tcW", 0)) + Cell("c", Width("tcW", 0)))),
       "[a.-108+2000 .1892+0 c.1892+" + CellRoomOf("c") + "]"},
      {Table({1000}, Row(Cell("a") + Cell("b", Width("tcW", 600)) + Cell("c"))),
       "[a.-108+1000 b.892+600 c.1492+" + CellRoomOf("c") + "]"},
      {Table({1, 1, 1, 0}, Row(Cell("a") + Cell("b") + Cell("c") + Cell("d")), Width("tblW", 2)),
       "[a.-108+1 b.-107+1 c.-106+0 d.-106+0]"},
      {Table({500}, ""), ""},
      {Table({500}, Row("")), ""},
      {Table({500}, Row(CellOf("<w:tbl>" + Row("") + "</w:tbl><w:p/>"))), "[.-108+500]"},
      {Table({500}, Row("") + Row(Cell("a")) + Row("") + Row(Cell("b")) + Row("")), "[a.-108+500][b.-108+500]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;
}

// Columns that neither the grid nor a cell gives a width share the room that is left, as Word spreads such a table,
// but none is narrower than the longest word of its cell.
TEST(TableLayout, ColumnsWithoutWidthsShareTheRoom) {
  const std::pair<std::string, std::string> cases[] = {
      {Table({}, Row(kTwoCells + Cell("c") + Cell("d"))), "[a.-108+2250 b.2142+2250 c.4392+2250 d.6642+2250]"},
      {Table({}, Row(kTwoCells), Width("tblW", 2000)), "[a.-108+1000 b.892+1000]"},
      {Table({}, Row(Cell("a") + Cell("b", Width("tcW", 3000) + Span(2)) + Cell("c"))),
       "[a.-108+3000 b.2892+3000 c.5892+3000]"},
      {Table({}, Row(kTwoCells) + Row(kTwoCells + Cell("c"))),
       "[a.-108+4500 b.4392+4500][a.-108+4500 b.4392+4500 c.8892+" + CellRoomOf("c") + "]"},
      {Table({}, Row(Cell("a", Width("tcW", 8900)) + Cell("b"))), "[a.-108+8900 b.8792+" + CellRoomOf("b") + "]"},
      {Table({}, Row(Cell("a", Width("tcW", 8900)) + Cell("extra", Span(2)))),
       "[a.-108+8900 extra.8792+" + CellRoomOf("extra") + "]"},
      {Table({1000}, Row(CellOf(Table({}, Row(kTwoCells))))), "[a.b.-108+1000][a.0+392 b.392+392]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;

  // The page of 12240 twips has margins of 1440.
  const XmlView table = Convert(Table({}, Row(kTwoCells + Cell("c")))).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (std::vector<std::string>{"3120", "3120", "3120"}));
  EXPECT_EQ(table.Texts("w:tr/w:tc/w:tcPr/w:tcW/@w:w"), (std::vector<std::string>{"3120", "3120", "3120"}));
}

// Such a row is fitted by its cells' own widths, and leaves the grid to the rows that fill it.
TEST(TableLayout, ARowOfMoreOrFewerColumnsThanTheGridStandsOnItsCellsWidths) {
  const std::string w1000 = Width("tcW", 1000);
  const std::string w3000 = Width("tcW", 3000);
  const std::string four = Cell("a", w1000) + Cell("b", w1000) + Cell("c", w1000) + Cell("d", w1000);
  const std::string six = Cell("p") + Cell("q") + Cell("r") + Cell("s") + Cell("t") + Cell("u");
  const std::string no_width = Width("tcW", 0);
  const std::string heading = Cell("h", Width("tcW", 9000) + Span(4)) + Repeat(Cell("", no_width + kContinue), 13);
  const std::string deleted_cells =
      Row(Cell("d", Width("tcW", 3005)) + Cell("e", Width("tcW", 3005)) + Cell("f", Width("tcW", 3006)));
  const std::string picture =
      "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='1270000' cy='317500'/><wp:docPr id='1' name='p'/><a:graphic>"
      "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:blipFill>"
      "<a:blip "
      "r:embed='none'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
  const std::pair<std::string, std::string> cases[] = {
      {Table({1500, 1500}, Row(four)), "[a.-108+1000 b.892+1000 c.1892+1000 d.2892+1000]"},
      {Table({1500, 1500}, Row(four), Width("tblW", 2000)), "[a.-108+500 b.392+500 c.892+500 d.1392+500]"},
      {Table({1500, 1500}, Row(Cell("a", Span(3)) + Cell("") + Cell("", Width("tcW", 700, "auto")))),
       "[a.-108+3000 .2892+0 .2892+0]"},
      // A cell with text keeps room for its longest word, as the text estimate gives it, and its margins of 108.
      {Table({1500, 1500}, Row(Cell("a", Width("tcW", 0)) + Cell("b") + Cell("c", Width("tcW", 0)))),
       "[a.-108+1500 b.1392+1500 c.2892+" + CellRoomOf("c") + "]"},
      {Table({3000, 3000, 3000}, Row(Cell("a", w3000) + Cell("b", w3000) + Cell("c", w3000) + Cell("an extra"))),
       "[a.-108+3000 b.2892+3000 c.5892+3000 an extra.8892+" + CellRoomOf("extra") + "]"},
      {Table({3000, 3000, 3000}, Row(Cell("a", w3000) + Cell("b", w3000) + Cell("c", w3000) + Cell("extra", no_width))),
       "[a.-108+3000 b.2892+3000 c.5892+3000 extra.8892+" + CellRoomOf("extra") + "]"},
      // A picture counts by its width, here 2000 twips.
      {Table({3000}, Row(Cell("a", w3000) + CellOf(picture))), "[a.-108+3000 \x01.2892+2216]"},
      {Table({500, 500}, Row(Cell("a", Width("tcW", 300)) + Cell("b", Width("tcW", 300)), "<w:gridBefore w:val='1'/>")),
       "[a.392+300 b.692+300]"},
      {Table({1500, 1500, 1500, 1500, 1500, 1500}, Row(six, "") + Row(heading)),
       "[p.-108+1500 q.1392+1500 r.2892+1500 s.4392+1500 t.5892+1500 u.7392+1500][h.-108+9000" +
           Repeat(" .8892+0", 13) + "]"},
      {Table({3005, 2291, 714, 1146, 1860},
             Row(Cell("a", Width("tcW", 3005)) + Cell("b", Width("tcW", 3005) + Span(2)) +
                 Cell("c", Width("tcW", 3006) + Span(2))) +
                 deleted_cells),
       "[a.-108+3005 b.2897+3005 c.5902+3006][d.-108+3005 e.2897+3005 f.5902+3006]"},
      // A row that ends before the grid does and says so fills it.
      {Table({1000, 1000}, Row(Cell("a", Width("tcW", 1500)), "<w:gridAfter w:val='1'/>") + Row(kTwoCells)),
       "[a.-108+1500][a.-108+1500 b.1392+1000]"},
      {Table({1000}, Row(CellOf(Table({500}, Row(Cell("a", w1000) + Cell("b", w1000)))))),
       "[a.b.-108+1000][a.0+392 b.392+392]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;

  // The written table gives every row the same right edge, and no row a placeholder after its last cell.
  const XmlView table =
      Convert(Table({3005, 2291, 714, 1146, 1860},
                    Row(Cell("a", Width("tcW", 3005)) + Cell("b", Width("tcW", 6011) + Span(4))) + deleted_cells))
          .body()
          .Find("w:tbl");
  EXPECT_EQ(table.Count("w:tr/w:trPr/w:gridAfter"), 0U);
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (std::vector<std::string>{"3005", "3005", "3006"}));
}

// pandoc gives a table that it sizes by shares the whole text width, over a grid narrower than the text.
TEST(TableLayout, AGridNarrowerThanThePreferredWidthIsWidened) {
  const std::string pandoc =
      "<w:tblStyle w:val='Table'/><w:tblW w:type='pct' w:w='5000'/><w:tblLook w:firstRow='1' w:lastRow='0' "
      "w:firstColumn='0' w:lastColumn='0' w:noHBand='0' w:noVBand='0' w:val='0020'/>";
  const std::string three = Cell("a") + Cell("b") + Cell("c");
  const std::string nested_share = Table({500, 500}, Row(kTwoCells), Width("tblW", 5000, "pct"));
  const std::pair<std::string, std::string> cases[] = {
      {Table({913, 6244, 761}, Row(three), pandoc), "[a.-108+1038 b.930+7097 c.8027+865]"},
      {Table({1000, 1000}, Row(kTwoCells), Width("tblW", 8000)), "[a.-108+4000 b.3892+4000]"},
      // A row of its own columns is widened as much as the grid.
      {Table({1000, 1000},
             Row(Cell("a", Width("tcW", 1000)) + Cell("b", Width("tcW", 1000))) +
                 Row(Cell("p", Width("tcW", 500)) + Cell("q", Width("tcW", 500)) + Cell("r", Width("tcW", 500))),
             Width("tblW", 5000, "pct")),
       "[a.-108+4500 b.4392+4500][p.-108+2250 q.2142+2250 r.4392+2250]"},
      {Table({1000, 1000}, Row(kTwoCells), Width("tblW", 8000) + "<w:tblLayout w:type='fixed'/>"),
       "[a.-108+4000 b.3892+4000]"},
      {Table({3000}, Row(CellOf(Table({500, 500}, Row(kTwoCells), Width("tblW", 2000))))),
       "[a.b.-108+3000][a.0+1000 b.1000+1000]"},
      // A nested table's share is one of the room in its cell.
      {Table({3000}, Row(CellOf(nested_share))), "[a.b.-108+3000][a.0+1392 b.1392+1392]"},
      {Table({3000}, Row(CellOf(Table({500, 500}, Row(kTwoCells), Width("tblW", 2500, "pct"))))),
       "[a.b.-108+3000][a.0+696 b.696+696]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;

  // Written back, the grid has the widths that the cells were given: shares of a text 9360 twips wide.
  const XmlView table = Convert(Table({913, 6244, 761}, Row(three), pandoc)).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (std::vector<std::string>{"1079", "7381", "900"}));
}

// The cells' widths are those of the source, and the grid that they make is scaled as a whole, as readers do.
TEST(TableLayout, APreferredWidthNarrowerThanTheCellsKeepsTheirProportions) {
  const std::string equal = Cell("a", Width("tcW", 4000)) + Cell("b", Width("tcW", 4000));
  const std::pair<std::string, std::string> cases[] = {
      {Table({4000, 4000}, Row(equal), Width("tblW", 4680)), "[a.-108+2340 b.2232+2340]"},
      {Table({4000, 4000}, Row(equal), Width("tblW", 2500, "pct")), "[a.-108+2250 b.2142+2250]"},
      {Table({4000, 4000}, Row(equal) + Row(equal), Width("tblW", 4680)),
       "[a.-108+2340 b.2232+2340][a.-108+2340 b.2232+2340]"},
      {Table({2000, 6000}, Row(Cell("a", Width("tcW", 2000)) + Cell("b", Width("tcW", 6000))), Width("tblW", 4000)),
       "[a.-108+1000 b.892+3000]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(xml), layout) << xml;

  const XmlView table = Convert(Table({4000, 4000}, Row(equal), Width("tblW", 2500, "pct"))).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (std::vector<std::string>{"2340", "2340"}));
}

TEST(TableLayout, RowsAfterTheFirstGoOnWithTheirTable) {
  const std::string rows = Row(Cell("a")) + Row(Cell("b") + Cell("c")) + Row(CellOf(Table({200}, Row(Cell("d")))));
  const std::string table = "<w:tbl><w:tblGrid><w:gridCol w:w='500'/></w:tblGrid>" + rows + "</w:tbl>";
  const BlockView view = ImportBody(table + table + "<w:p/>");
  std::vector<bool> marks;
  for (const TextRowGroup& group : view.row_groups()) marks.push_back(group.continues_table);
  EXPECT_EQ(marks, (std::vector<bool>{false, true, true, false, false, true, true, false}));
}

TEST(TableLayout, RowsAreAlignedInTheTextWidth) {
  const std::pair<std::string, std::string> cases[] = {
      {"<w:jc w:val='center'/>", "[a.1500+6000]"},
      {"<w:jc w:val='end'/>", "[a.3000+6000]"},
      {"<w:bidiVisual/>" + Width("tblInd", 200), "[a.2800+6000]"},
      {Width("tblInd", 500), "[a.392+6000]"},
      {Width("tblInd", 500, "pct"), "[a.-108+6000]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(Table({6000}, Row(Cell("a")), xml)), layout) << xml;
  // A row whose cell edge lies in the margin leaves the others where they are.
  EXPECT_EQ(LayoutOf(Table({6000}, Row(Cell("a")) + Row(Cell("b"), "<w:jc w:val='center'/>"))),
            "[a.-108+6000][b.1500+6000]");
}

// Documents made for Word 2013 and later measure the indent of an outermost table to the outer edge of its first cell's
// border, older ones to the cell's text. Written tables follow the older rule, so that the text stays where it was.
TEST(TableLayout, TheIndentMeetsTheTextOrTheCellEdgeByCompatibilityMode) {
  const auto mode = [](const std::string& uri, const std::string& value) {
    return "<w:compat><w:compatSetting w:name='compatibilityMode' w:uri='" + uri + "' w:val='" + value +
           "'/></w:compat>";
  };
  const std::string word = "http://schemas.microsoft.com/office/word";
  const std::pair<std::string, int> cases[] = {
      {"", 392}, {mode(word, "14"), 392}, {mode(word, "15"), 500}, {mode(word, "16"), 500}, {mode("urn:x", "15"), 392},
  };
  const std::string nested = Table({500}, Row(Cell("b")), Width("tblInd", 100));
  const std::string table = Table({2000, 1000}, Row(Cell("a") + CellOf(nested)), Width("tblInd", 500));
  for (const auto& [settings, left] : cases) {
    const BlockView view = Import(Package(table).Settings(settings));
    EXPECT_EQ(+view.cell(0, 0).left, left) << settings;
    EXPECT_EQ(+view.cell(0, 0, 1).left, 100) << settings;

    const WrittenPackage written = Convert(Package(table).Settings(settings));
    const std::string indent = written.body().Text("w:tbl/w:tblPr/w:tblInd/@w:w");
    EXPECT_EQ(indent, std::to_string(left + 108)) << settings;
    EXPECT_EQ(written.settings().Count("//w:compatSetting"), 0U);
    EXPECT_EQ(+ImportBody(Table({2000}, Row(Cell("a")), Width("tblInd", std::stoi(indent)))).cell(0, 0).left, left)
        << settings;
  }
  // Without an indent, the cell's edge stands in the margin and its text at the margin.
  EXPECT_EQ(+ImportBody(Table({2000}, Row(Cell("a")))).cell(0, 0).left, -108);
  EXPECT_EQ(Convert(Table({2000}, Row(Cell("a")))).body().Text("w:tbl/w:tblPr/w:tblInd/@w:w"), "0");

  // The table's own cell margin places it; a first cell's own margin moves only that cell's text.
  const std::string own_margin =
      Table({2000}, Row(CellOf(Paragraph("a"), "<w:tcMar>" + Width("left", 600) + "</w:tcMar>")));
  EXPECT_EQ(+ImportBody(own_margin).cell(0, 0).left, -108);
  // Written back, the indent less the table's cell margin is that edge again.
  const XmlView properties = Convert(own_margin).body().Find("w:tbl/w:tblPr");
  EXPECT_EQ(std::stoi(properties.Text("w:tblInd/@w:w")) - std::stoi(properties.Text("w:tblCellMar/w:left/@w:w")), -108);

  // Half a left border wider than the margin places the table instead, and the table comes back where it was.
  const std::string bordered = Table(
      {2000, 2000}, Row(kTwoCells),
      "<w:tblBorders>" + Line("left", 24) + "</w:tblBorders><w:tblCellMar>" + Width("left", 0) + "</w:tblCellMar>");
  EXPECT_EQ(+ImportBody(bordered).cell(0, 0).left, -30);
  EXPECT_EQ(+ImportBody(Convert(bordered).body().Markup("w:tbl")).cell(0, 0).left, -30);

  // From mode 15 on, the indent places the outer edge of the left border, half of it before the cell's edge. Written
  // by the older rule, the table comes back there.
  const std::string thick =
      Table({2000}, Row(Cell("a")), Width("tblInd", 500) + "<w:tblBorders>" + Line("left", 24) + "</w:tblBorders>");
  const Package modern = Package(thick).Settings(mode(word, "15"));
  EXPECT_EQ(+Import(modern).cell(0, 0).left, 530);
  EXPECT_EQ(+ImportBody(Convert(modern).body().Markup("w:tbl")).cell(0, 0).left, 530);
  EXPECT_EQ(+Import(Package(thick).Settings(mode(word, "14"))).cell(0, 0).left, 392);
}

// Readers put a cell's text at its margin from the cell's edge, the middle of the left border, or at half the border
// where that is more, by either rule for the indent. The host measures from the inside of the border, and the text
// comes back where it was.
TEST(TableLayout, TheTextBesideAThickLeftBorderKeepsItsPlace) {
  struct Case {
    std::string mode;
    int size;  // of the border, in eighths of a point
    int margin;
    int text;     // from the text's margin, after an indent of 720
    int written;  // the written table's left cell margin
  };
  const Case cases[] = {
      {"14", 12, 20, 720, 20},   {"14", 24, 20, 720, 30},   {"14", 48, 20, 720, 60},
      {"14", 48, 108, 720, 108}, {"15", 12, 20, 755, 20},   {"15", 24, 20, 780, 30},
      {"15", 48, 20, 840, 60},   {"15", 48, 108, 888, 108}, {"15", 24, 108, 858, 108},
  };
  for (const Case& c : cases) {
    const std::string table = Table({4000}, Row(Cell("a")),
                                    Width("tblInd", 720) + "<w:tblBorders>" + Line("left", c.size) +
                                        "</w:tblBorders><w:tblCellMar>" + Width("left", c.margin) + "</w:tblCellMar>");
    const std::string settings =
        "<w:compat><w:compatSetting w:name='compatibilityMode' "
        "w:uri='http://schemas.microsoft.com/office/word' w:val='" +
        c.mode + "'/></w:compat>";
    const std::string label = c.mode + "/" + std::to_string(c.size) + "/" + std::to_string(c.margin);
    const auto text_of = [](const BlockView& view) {
      const CellBorders borders = view.borders(0, 0);
      return view.cell(0, 0).left + borders.widths.left + borders.margins.left;
    };
    EXPECT_EQ(text_of(Import(Package(table).Settings(settings))), c.text) << label;

    const WrittenPackage written = Convert(Package(table).Settings(settings));
    EXPECT_EQ(written.body().Text("w:tbl/w:tblPr/w:tblCellMar/w:left/@w:w"), std::to_string(c.written)) << label;
    EXPECT_EQ(text_of(ImportBody(written.body().Markup("w:tbl"))), c.text) << label;
  }
}

// A centred or right-aligned table is placed as a whole: a row of fewer cells, or one that skips columns, keeps its
// place on the grid, and the table comes back with its own grid.
TEST(TableLayout, ShortRowsKeepTheirPlaceInAnAlignedTable) {
  const std::string w2000 = Width("tcW", 2000);
  const std::string rows = Row(Cell("a", w2000) + Cell("b", w2000) + Cell("c", w2000)) +
                           Row(Cell("d", w2000) + Cell("e", w2000)) +
                           Row(Cell("f", w2000), "<w:gridBefore w:val='1'/><w:gridAfter w:val='1'/>");
  const std::pair<std::string, std::string> cases[] = {
      {"<w:jc w:val='center'/>", "[a.1500+2000 b.3500+2000 c.5500+2000][d.1500+2000 e.3500+2000][f.3500+2000]"},
      {"<w:jc w:val='end'/>", "[a.3000+2000 b.5000+2000 c.7000+2000][d.3000+2000 e.5000+2000][f.5000+2000]"},
  };
  for (const auto& [xml, layout] : cases) EXPECT_EQ(LayoutOf(Table({2000, 2000, 2000}, rows, xml)), layout) << xml;
  // The same in a cell, whose room is 5784 wide.
  const std::string w1000 = Width("tcW", 1000);
  const std::string nested =
      Table({1000, 1000, 1000},
            Row(Cell("a", w1000) + Cell("b", w1000) + Cell("c", w1000)) + Row(Cell("d", w1000) + Cell("e", w1000)) +
                Row(Cell("f", w1000) + Cell("g", w1000), "<w:gridBefore w:val='1'/>"),
            "<w:jc w:val='center'/>");
  EXPECT_EQ(LayoutOf(Table({6000}, Row(CellOf(nested)))),
            "[a.b.c.d.e.f.g.-108+6000][a.1392+1000 b.2392+1000 c.3392+1000][d.1392+1000 e.2392+1000][f.2392+1000 "
            "g.3392+1000]");

  const XmlView table = Convert(Table({2000, 2000, 2000}, rows, "<w:jc w:val='center'/>")).body().Find("w:tbl");
  EXPECT_EQ(table.Texts("w:tblPr/w:jc/@w:val"), (std::vector<std::string>{"center"}));
  EXPECT_EQ(table.Texts("w:tblGrid/w:gridCol/@w:w"), (std::vector<std::string>{"2000", "2000", "2000"}));
  EXPECT_EQ(table.Texts("w:tr/w:trPr/w:gridBefore/@w:val"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(table.Texts("w:tr/w:trPr/w:gridAfter/@w:val"), (std::vector<std::string>{"1", "1"}));
  EXPECT_EQ(table.Count("w:tr/w:tc/w:tcPr/w:gridSpan"), 0U);
}

TEST(TableLayout, NestedTableIsFittedIntoItsCell) {
  const std::string inner = Table({2500, 2500}, Row(kTwoCells));
  EXPECT_EQ(LayoutOf(Table({3000}, Row(CellOf(inner)) + Row(Cell("c")))),
            "[a.b.-108+3000][a.0+1392 b.1392+1392][c.-108+3000]");
  EXPECT_EQ(LayoutOf(Table({100}, Row(CellOf(inner)))), "[a.b.-108+100][a.0+0 b.0+0]");
}

TEST(TableLayout, NestedRowThatScalingCannotFitIsNarrowed) {
  const std::string indent = Width("tblInd", 2000);  // more than the cell has room for
  const std::string thick = "<w:tcBorders>" + Line("left", 400) + "</w:tcBorders>";
  const std::string no_margins = "<w:tblCellMar>" + Width("left", 0) + Width("right", 0) + "</w:tblCellMar>";
  const std::pair<std::string, std::string> cases[] = {
      {Table({600, 600}, Row(kTwoCells), indent), "[a.b.-108+1216][a.0+499 b.499+499]"},
      {Table({10, 1002}, Row(kTwoCells), indent), "[a.b.-108+1216][a.0+3 b.3+995]"},
      {Table({1500}, Row(Cell("a", thick)), indent + no_margins), "[a.-108+1216][a.0+1000]"},
  };
  for (const auto& [inner, layout] : cases) EXPECT_EQ(LayoutOf(Table({1216}, Row(CellOf(inner)))), layout) << inner;
  // Where no share fits, the cells give up what they have.
  EXPECT_EQ(LayoutOf(Table({100}, Row(CellOf(Table({600, 600}, Row(kTwoCells), Width("tblInd", 10)))))),
            "[a.b.-108+100][a.0+0 b.0+0]");
}

TEST(TableLayout, AShapeOrABookmarkKeepsTheParagraphAfterANestedTable) {
  const std::string box =
      "<w:p><w:r><w:pict><v:rect style='position:absolute;width:50pt;height:50pt'><v:textbox><w:txbxContent>" +
      Paragraph("box") + "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>";
  const auto import_after_nested = [](const std::string& paragraph) {
    return ImportBody(Table({3000}, Row(CellOf("<w:tbl>" + Row(Cell("a")) + "</w:tbl>" + paragraph))));
  };
  EXPECT_EQ(import_after_nested(box).floating_count(), 1U);

  const BlockView marked =
      import_after_nested("<w:p><w:bookmarkStart w:id='1' w:name='here'/><w:bookmarkEnd w:id='1'/></w:p>");
  EXPECT_EQ(Layout(marked), "[a..-108+3000][a.0+2784]");
  EXPECT_EQ(marked.marked(), (std::vector<MarkedText>{{PropertyKind::kBookmark, u"here", u""}}));
  EXPECT_EQ(Layout(import_after_nested("<w:p/>")), "[a.-108+3000][a.0+2784]");
}

TEST(TableLayout, Limits) {
  const auto nested = [](size_t depth) {
    return Repeat("<w:tbl><w:tr><w:tc>", depth) + Paragraph("a") + Repeat("</w:tc></w:tr></w:tbl><w:p/>", depth);
  };
  const std::pair<std::string, int> cases[] = {
      {Table({}, Row(Cell("a", Span(65535)))), 0},
      {Table({}, Row(Cell("a", Span(65535)) + Cell("b"))), 2},
      {Table({}, Row(Cell("a", Span(2147483647)))), 2},
      {Table({2000000000, 2000000000}, Row(kTwoCells)), 0},
      {nested(256), 0},
      {nested(257), 9},
  };
  for (const auto& [xml, code] : cases) EXPECT_EQ(CallImport(Package(xml).Build()).code, code) << xml.substr(0, 200);

  // Rows that do not fill a wide grid each go over all of its columns.
  const std::string wide_grid = "<w:tblGrid>" + Repeat("<w:gridCol w:w='0'/>", 65535) + "</w:tblGrid>";
  const auto costly = [&](size_t rows) {
    return "<w:tbl>" + wide_grid + Repeat(Row(Cell("a", Span(65534))), rows) + "</w:tbl><w:p/>";
  };
  EXPECT_EQ(CallImport(Package(costly(100)).Build()).code, 0);
  EXPECT_EQ(CallImport(Package(costly(5000)).Build()).code, 3);
}

}  // namespace
}  // namespace vzdocx::test::tables

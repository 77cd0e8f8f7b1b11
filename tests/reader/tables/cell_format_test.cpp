// Borders, margins and colours of imported cells, from the document and from table styles.
#include <gtest/gtest.h>

#include "table_markup.h"

namespace vzdocx::test::tables {
namespace {

using Lengths = Sides<int16_t>;

// Builds table markup from small string helpers, imports it and checks borders, margins, fills,
// row properties and table position cell by cell. This one gives a plain shading, which later
// tests use as a marker: the colour found in a cell tells which rule reached it.
std::string Fill(const std::string& color) { return "<w:shd w:val='clear' w:fill='" + color + "'/>"; }

// Wraps properties so that they apply to one part of a table, such as its first row or a band;
// whether that part is active depends on the look value of the table.
std::string Condition(const std::string& type, const std::string& children) {
  return "<w:tblStylePr w:type='" + type + "'>" + children + "</w:tblStylePr>";
}

// Every styled case shares a table of four rows and three columns, each cell holding one letter. A
// cell therefore takes two text positions and a row six. The look is a hexadecimal string whose
// bits turn the conditions of the style on or off.
BlockView ImportStyled(const std::string& style, const std::string& look) {
  const std::string rows = Repeat(Row(Repeat(Cell("a"), 3)), 4);
  return Import(Package(Table({500, 500, 500}, rows, "<w:tblStyle w:val='T'/><w:tblLook w:val='" + look + "'/>"))
                    .Styles("<w:style w:type='table' w:styleId='T'><w:name w:val='Other'/>" + style + "</w:style>"));
}

TEST(CellFormat, BordersComeFromTheCellThenTheTable) {
  // Sizes are eighths of a point, so 4 is half a point or 10 twips; a double line counts twice
  // that and a triple one three times. Each side gets a different width, which tells in the
  // results where a line came from.
  const std::string borders = "<w:tblBorders>" + Line("left", 4) + Line("top", 4, "double") +
                              Line("right", 4, "triple") + Line("bottom", 0) + Line("insideH", 16) +
                              Line("insideV", 20) + "</w:tblBorders>";
  const std::string own = "<w:tcBorders>" + Line("left", 4, "none") + Line("top", 4, "nil") +
                          "<w:right w:val='single' w:sz='48' w:color='FF0000'/></w:tcBorders>";
  const BlockView view =
      ImportBody(Table({500, 500}, Row(Cell("a") + Cell("b")) + Row(Cell("c") + Cell("d", own)), borders));
  // Widths read left, top, right, bottom. The first cell takes the outer left and top, but the
  // inside lines on the right and bottom, where other cells follow.
  EXPECT_EQ(view.borders(0, 0).widths, (Lengths{10, 20, 50, 40}));
  EXPECT_EQ(view.borders(0, 1).widths, (Lengths{50, 20, 30, 40}));
  // In the cell's own borders "none" hands the left side back to the table's inside line of 50,
  // while "nil" removes the top one. Size 48 gives 120, and the table's bottom line of size 0
  // still comes out as 15. The margins below subtract the line from 108: 108 - 50 = 58 on the left
  // and 108 - 120 = -12 on the right, so a margin may be negative.
  EXPECT_EQ(view.borders(0, 1, 1).widths, (Lengths{50, 0, 120, 15}));
  // The margins are measured from the inside of the lines: the text stays 108 from the middle of the thick right one.
  EXPECT_EQ(view.borders(0, 1, 1).margins, (Lengths{58, 0, -12, 0}));
  // The host keeps red in the lowest byte, the reverse of the order in the document.
  EXPECT_EQ(view.borders(0, 1, 1).colors.right, 0x0000FFU);
}

TEST(CellFormat, ARowReplacesOnlyTheTableLinesThatItNames) {
  const std::string table =
      "<w:tblBorders>" + Line("left", 4) + Line("top", 4) + Line("right", 4) + Line("bottom", 4) + "</w:tblBorders>";
  // The exception names the top line alone: it becomes 40, and the other three sides keep the
  // table's 10.
  const std::string row =
      "<w:tr><w:tblPrEx><w:tblBorders>" + Line("top", 16) + "</w:tblBorders></w:tblPrEx>" + Cell("a") + "</w:tr>";
  EXPECT_EQ(ImportBody(Table({500}, row, table)).borders(0, 0).widths, (Lengths{10, 40, 10, 10}));
}

TEST(CellFormat, ANegativeSizeGivesNoLine) {
  const std::string own = "<w:tcBorders>" + Line("top", -4) + "</w:tcBorders>";
  EXPECT_EQ(ImportBody(Table({500}, Row(Cell("a", own)))).borders(0, 0).widths, Lengths{});
}

TEST(CellFormat, RowPropertiesLastForTheirRow) {
  // The first row sets margins, attributes, height and alignment all at once, so that anything
  // carried over shows up in the row after it.
  const std::string first = "<w:tr><w:tblPrEx><w:tblCellMar>" + Width("top", 30) +
                            "</w:tblCellMar></w:tblPrEx><w:trPr><w:cantSplit/><w:tblHeader/>"
                            "<w:trHeight w:val='300' w:hRule='exact'/></w:trPr>" +
                            Cell("a", "<w:vAlign w:val='bottom'/>") + "</w:tr>";
  const BlockView view = ImportBody(Table({500}, first + Row(Cell("b"), "<w:trHeight w:val='300' w:hRule='auto'/>")));
  // The exception sets the top margin alone; left and right keep the default of 108.
  EXPECT_EQ(view.borders(0, 0).margins, (Lengths{108, 30, 108, 0}));
  EXPECT_EQ(view.borders(0, 0).row_attributes.bits(), 10);
  // An exact height is stored negated, which is how it differs from a minimum height.
  EXPECT_EQ(view.borders(0, 0).row_height, -300);
  EXPECT_EQ(view.borders(0, 0).vertical_align, HostVerticalAlign::kBottom);
  // The second row is compared as a whole with a default format plus default margins. This also
  // shows that a height with the rule "auto" counts as no height.
  CellBorders plain;
  plain.margins = {108, 0, 108, 0};
  EXPECT_EQ(view.borders(0, 0, 1), plain);
}

TEST(CellFormat, RowsKeepTheRuleOfTheirHeightAndAlignment) {
  // A height without a rule is a minimum, like "atLeast".
  const std::pair<std::string, int> heights[] = {
      {"<w:trHeight w:val='300' w:hRule='exact'/>", -300},
      {"<w:trHeight w:val='300' w:hRule='atLeast'/>", 300},
      {"<w:trHeight w:val='300'/>", 300},
      {"<w:trHeight w:val='300' w:hRule='auto'/>", 0},
  };
  for (const auto& [xml, height] : heights) {
    EXPECT_EQ(ImportBody(Table({500}, Row(Cell("a"), xml))).borders(0, 0).row_height, height) << xml;
  }
  // The expected numbers differ from the first case by the alignment bits alone: 0x10 for centre
  // and 0x20 for right. A right-to-left table starts at the right, so it is right-aligned without
  // any w:jc, and asking for right then swaps it back to the left.
  const std::pair<std::string, int> alignments[] = {
      {"", 5},
      {"<w:jc w:val='center'/>", 0x15},
      {"<w:jc w:val='right'/>", 0x25},
      {"<w:jc w:val='end'/>", 0x25},
      {"<w:bidiVisual/>", 0x25},
      {"<w:bidiVisual/><w:jc w:val='right'/>", 5},
  };
  for (const auto& [xml, attributes] : alignments) {
    EXPECT_EQ(ImportBody(Table({500}, Row(Cell("a")), xml)).borders(0, 0).row_attributes.bits(), attributes) << xml;
  }
}

TEST(CellFormat, MoreFormatsThanTheHostCanNumberFail) {
  // 256 row heights times 256 fills give 65536 distinct cell formats, one more than the largest
  // 16-bit number, 65535.
  constexpr int kSide = 256;
  std::string rows;
  for (int height = 0; height < kSide; ++height) {
    std::string cells;
    // The numbers 999000 to 999255 are decimal, but each is also a valid six-digit hexadecimal
    // colour and differs from the others, which is all that is needed.
    for (int i = 0; i < kSide; ++i) cells += CellOf("", Fill(std::to_string(999000 + i)));
    rows += Row(cells, "<w:trHeight w:val='" + std::to_string(height) + "'/>");
  }
  // The call that returns a result code is used here, since the import is meant to fail and gives
  // no block to view.
  EXPECT_EQ(CallImport(Package(Table({}, rows)).Build()).code, 9);
}

TEST(CellFormat, AutomaticTextIsWhiteOnDarkGround) {
  // The letters are at positions 1 and 3, with the end of the first cell between them. The fill of
  // a cell counts as the ground for its text just as the shading of a run does.
  const BlockView view = ImportBody(Table({500, 500}, Row(Cell("a", Fill("000080")) + Cell("b", Fill("808080")))));
  EXPECT_EQ(+view.run(1).text_color, 0xFFFFFFU);
  EXPECT_EQ(+view.run(3).text_color, kHostAutoColor);
}

TEST(TableStyle, LaterConditionsOverrideEarlierOnes) {
  // The whole-table fill carries the digit 0 and the conditions get 1 to 8 in the order of the
  // list. The digits are put into the red byte as 30 to 38, the character codes of 0 to 8.
  std::string style = "<w:tblPr><w:tblStyleRowBandSize w:val='1'/></w:tblPr><w:tcPr>" + Fill("30FFFF") + "</w:tcPr>";
  char mark = '1';
  for (const char* type :
       {"band1Horz", "band2Horz", "firstCol", "lastCol", "firstRow", "lastRow", "nwCell", "seCell"}) {
    style += Condition(type, "<w:tcPr>" + Fill(std::string("3") + mark++ + "FFFF") + "</w:tcPr>");
  }
  // 01E0 turns on first and last row and column. The corners 7 and 8 beat the rows 5 and 6, and
  // these beat the columns 3 and 4, so the top right cell shows 5. Bands are counted after the
  // first row when that is on, and from the top row when it is off, as 0000 shows. 0220 keeps the
  // first row but switches row bands off, so the others fall back to 0.
  const std::pair<std::string, std::string> cases[] = {
      {"01E0", "755 314 324 668 "}, {"0000", "111 222 111 222 "}, {"0220", "555 000 000 000 "}};
  for (const auto& [look, expected] : cases) {
    const BlockView view = ImportStyled(style, look);
    std::string marks;  // the red of each fill is the code of its digit
    // The cast keeps the low byte of the colour, which is the red one, and the blank after each
    // row matches the groups in the expected string.
    for (size_t row = 0; row < 4; ++row, marks += ' ') {
      for (size_t column = 0; column < 3; ++column)
        marks += static_cast<char>(view.borders(0, column, row).background_color);
    }
    EXPECT_EQ(marks, expected) << look;
  }
}

TEST(TableStyle, GivesBordersTextFormatsAndRowProperties) {
  // Three sources meet here: the table's inside line of 10, the right line of 60 set for all
  // cells, and the first row's own lines.
  const BlockView view =
      ImportStyled("<w:tblPr><w:jc w:val='center'/><w:tblBorders>" + Line("insideH", 4) +
                       "</w:tblBorders></w:tblPr><w:trPr><w:cantSplit/></w:trPr><w:tcPr><w:tcBorders>" +
                       Line("right", 24) + "</w:tcBorders></w:tcPr>" +
                       Condition("firstRow", "<w:rPr><w:b/></w:rPr><w:tcPr><w:tcBorders>" + Line("left", 8) +
                                                 Line("bottom", 12) + Line("insideV", 16) + "</w:tcBorders></w:tcPr>"),
                   "0020");
  // On the right the first row's inside line of 40 beats the 60 set for all cells.
  EXPECT_EQ(view.borders(0, 0).widths, (Lengths{20, 0, 40, 30}));
  // The last cell of the row has no neighbour on its right, so the inside line does not apply
  // there and the 60 returns.
  EXPECT_EQ(view.borders(0, 2).widths, (Lengths{40, 0, 60, 30}));
  // Outside the first row the inside line of 40 is gone and the general properties show again,
  // with the table's 10 above and below.
  EXPECT_EQ(view.borders(0, 1, 1).widths, (Lengths{0, 10, 60, 10}));
  EXPECT_EQ(view.borders(0, 0, 3).row_attributes.bits(), 22);
  // Position 1 is in the bold first row, and 7 is the first letter of the second row, after three
  // cells of two positions each.
  EXPECT_GT(+view.font(1).weight, +view.font(7).weight);
  // Three columns of 500 make the same 1500 as the single column here, so a table centred by its
  // style must start where one centred directly does.
  EXPECT_EQ(+view.cell(0, 0).left,
            +ImportBody(Table({1500}, Row(Cell("a")), "<w:jc w:val='center'/>")).cell(0, 0).left);
}

TEST(TableStyle, AlignmentMeansTheSameAsInTheDocument) {
  // Values that name no table alignment, such as "both" or an unknown word, count as left. The
  // same value must give the same position whether it comes from the table, the table properties
  // of a style or its row properties.
  for (const std::string value : {"center", "end", "left", "right", "start", "both", "unknown"}) {
    const std::string jc = "<w:jc w:val='" + value + "'/>";
    const int32_t direct = ImportBody(Table({1500}, Row(Cell("a")), jc)).cell(0, 0).left;
    EXPECT_EQ(direct > 0, value == "center" || value == "end" || value == "right") << value;
    EXPECT_EQ(+ImportStyled("<w:tblPr>" + jc + "</w:tblPr>", "0000").cell(0, 0).left, direct) << value;
    EXPECT_EQ(+ImportStyled("<w:trPr>" + jc + "</w:trPr>", "0000").cell(0, 0).left, direct) << value;
  }
}

TEST(TableStyle, ATableThatNamesNoneTakesTheDefaultOne) {
  const std::string own = "<w:jc w:val='right'/><w:tblBorders>" + Line("top", 8) + "</w:tblBorders><w:tblCellMar>" +
                          Width("left", 300) + Width("right", 300) + "</w:tblCellMar>";
  // D is the default table style and holds the same properties that the direct table sets itself;
  // T sets italics and nothing else, so anything more in a table with T came from elsewhere.
  const std::string styles = "<w:style w:type='table' w:default='1' w:styleId='D'><w:name w:val='Plain'/><w:tblPr>" +
                             own + "</w:tblPr></w:style><w:style w:type='table' w:styleId='T'><w:name w:val='T'/>" +
                             "<w:rPr><w:i/></w:rPr></w:style>";
  const auto styled = [&styles](const std::string& properties) {
    return Package(Table({1500}, Row(Cell("a")), properties)).Styles(styles);
  };
  const HostCell direct = ImportBody(Table({1500}, Row(Cell("a")), own)).cell(0, 0);
  // No style, the default one by name and a name that does not exist must all end at the default
  // style.
  for (const std::string properties : {"", "<w:tblStyle w:val='D'/>", "<w:tblStyle w:val='missing'/>"}) {
    const BlockView view = Import(styled(properties));
    EXPECT_EQ(+view.cell(0, 0).left, +direct.left) << properties;
    EXPECT_EQ(view.borders(0, 0).margins, (Lengths{300, 0, 300, 0})) << properties;
    EXPECT_EQ(view.borders(0, 0).widths.top, 20) << properties;
  }
  // After conversion the values of the default style stand on the table itself. The margins come
  // in the order top, left, bottom, right.
  const XmlView written = Convert(styled("")).body().Find("w:tbl/w:tblPr");
  EXPECT_EQ(written.Text("w:jc/@w:val"), "right");
  EXPECT_EQ(written.Texts("w:tblCellMar/*/@w:w"), (std::vector<std::string>{"0", "300", "0", "300"}));

  // A style named in its place replaces it whole, but not what the table sets itself, wherever that is written.
  const BlockView late = Import(styled(own + "<w:tblStyle w:val='T'/>"));
  // Alignment and margins are the table's own and survive, although the style is named after them
  // in the markup.
  EXPECT_EQ(+late.cell(0, 0).left, +direct.left);
  EXPECT_EQ(late.borders(0, 0).margins, (Lengths{300, 0, 300, 0}));
  const BlockView other = Import(styled("<w:tblStyle w:val='T'/>"));
  // Without an alignment the table starts 108 to the left of the margin, the width of the cell
  // margin, so that the text lines up with the text around the table.
  EXPECT_EQ(+other.cell(0, 0).left, -108);
  // Nothing of the default style remains once another one is named: the margins are the usual 108
  // and the top line is gone.
  EXPECT_EQ(other.borders(0, 0).margins, (Lengths{108, 0, 108, 0}));
  EXPECT_EQ(other.borders(0, 0).widths.top, 0);
  EXPECT_GT(+other.font(1).italic, +Import(styled("")).font(1).italic);
}

// Strict documents write lengths with their units, in a table style as on the table itself.
TEST(TableStyle, MarginsWithUnitsAreReadInTheStyleAsOnTheTable) {
  // A unit in the number outranks the declared type: 5.40pt is 108 twips and 0.5in is 720,
  // although both say dxa.
  const std::string margins =
      "<w:tblCellMar><w:start w:w='5.40pt' w:type='dxa'/><w:end w:w='0.5in' w:type='dxa'/>"
      "</w:tblCellMar>";
  const std::string styles =
      "<w:style w:type='table' w:styleId='M'><w:name w:val='Margins'/><w:tblPr>" + margins + "</w:tblPr></w:style>";
  const std::string table = Table({1500}, Row(Cell("a")), "<w:tblStyle w:val='M'/>");
  const std::string direct = Table({1500}, Row(Cell("a")), margins);
  // The style is tried in both kinds of document and the direct margins in the Strict kind, and
  // all three must agree.
  for (Package package :
       {Package(table).Styles(styles), Package(table).Styles(styles).Strict(), Package(direct).Strict()}) {
    EXPECT_EQ(Import(package).borders(0, 0).margins, (Lengths{108, 0, 720, 0}));
  }
}

// A table style based on another takes what it does not set itself, for the whole table and for each condition.
TEST(TableStyle, TakesFromItsBaseWhatItDoesNotSet) {
  // The base sets both side margins, two lines and a fill for the first and the last row, so that
  // the derived style can replace some of it and leave the rest.
  const std::string base = "<w:style w:type='table' w:styleId='G'><w:name w:val='Grid'/><w:tblPr><w:tblBorders>" +
                           Line("top", 8) + Line("insideH", 4) + "</w:tblBorders><w:tblCellMar>" + Width("left", 300) +
                           Width("right", 300) + "</w:tblCellMar></w:tblPr>" +
                           Condition("firstRow", "<w:tcPr>" + Fill("00FF00") + "</w:tcPr>") +
                           Condition("lastRow", "<w:tcPr>" + Fill("0000FF") + "</w:tcPr>") + "</w:style>";
  // The derived style changes one margin and one condition. Margins are taken over side by side,
  // not as a group, so the left one becomes 50 while the right one stays 300.
  const std::string derived =
      "<w:style w:type='table' w:styleId='T'><w:name w:val='Other'/><w:basedOn w:val='G'/>"
      "<w:tblPr><w:tblCellMar>" +
      Width("left", 50) + "</w:tblCellMar></w:tblPr>" +
      Condition("lastRow", "<w:tcPr>" + Fill("FF0000") + "</w:tcPr>") + "</w:style>";
  const std::string rows = Repeat(Row(Cell("a")), 3);
  // The look 0060 turns on the first and the last row, the two conditions that the styles set.
  const BlockView view =
      Import(Package(Table({1500}, rows, "<w:tblStyle w:val='T'/><w:tblLook w:val='0060'/>")).Styles(base + derived));
  EXPECT_EQ(view.borders(0, 0, 0).widths.top, 20);
  // The second row takes the inside line of 10 from the base as its top, not the outer one of 20.
  EXPECT_EQ(view.borders(0, 0, 1).widths.top, 10);
  EXPECT_EQ(view.borders(0, 0, 1).margins, (Lengths{50, 0, 300, 0}));
  // The derived style has no condition for the first row, so the green of the base reaches it.
  EXPECT_EQ(view.borders(0, 0, 0).background_color, 0x00FF00U);
  EXPECT_EQ(view.borders(0, 0, 2).background_color, 0x0000FFU);  // its own red, not the base's blue
}

TEST(TableStyle, AWideBandHasInsideLines) {
  // Six sizes give six widths from 10 to 60, in the order left, top, right, bottom, inside
  // horizontal, inside vertical, so each width in a result names its source.
  const std::string lines = "<w:tcPr><w:tcBorders>" + Line("left", 4) + Line("top", 8) + Line("right", 12) +
                            Line("bottom", 16) + Line("insideH", 20) + Line("insideV", 24) + "</w:tcBorders></w:tcPr>";
  const std::string sizes = "<w:tblPr><w:tblStyleRowBandSize w:val='2'/><w:tblStyleColBandSize w:val='2'/></w:tblPr>";

  // With a band size of 2 the first band covers columns 0 and 1 over all four rows, and its outer
  // lines run around that whole block.
  const BlockView columns = ImportStyled(sizes + Condition("band1Vert", lines), "0000");
  // The top left cell of the band has the outer 10 and 20, then the inside lines towards the rest
  // of the band: 60 on the right and 50 below. The cell at its far corner, checked next, mirrors
  // this.
  EXPECT_EQ(columns.borders(0, 0).widths, (Lengths{10, 20, 60, 50}));
  EXPECT_EQ(columns.borders(0, 1, 3).widths, (Lengths{60, 50, 30, 40}));
  // Column 2 is in the second band, which sets nothing, and the line at the edge of the first band
  // does not spread to it.
  EXPECT_EQ(columns.borders(0, 2).widths, Lengths{});

  // The look turns the first row on, so the first band starts below it and covers rows 1 and 2,
  // even though the style has no condition for that first row.
  const BlockView rows = ImportStyled(sizes + Condition("band1Horz", lines), "0020");
  EXPECT_EQ(rows.borders(0, 0, 1).widths, (Lengths{10, 20, 60, 50}));
  EXPECT_EQ(rows.borders(0, 2, 2).widths, (Lengths{60, 50, 30, 40}));
  // Row 3 starts the second band and gets no lines.
  EXPECT_EQ(rows.borders(0, 0, 3).widths, Lengths{});
}

}  // namespace
}  // namespace vzdocx::test::tables

// Run text, paragraph ends and what is skipped.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/block_view.h"
#include "support/host_system.h"

namespace vzdocx::test {
namespace {

// Feeds small WordprocessingML fragments to the importer and checks the host block that comes out:
// its text, its fonts and run formats, its paragraph formats, sections, headers and page colour.
// Most tests build markup from string helpers, import it as a run, a paragraph, a body or a whole
// package, and query the resulting view. Positions in the view count characters from 1, and
// paragraph and cell ends take a position too, so the text check comes first where later checks
// rely on positions. Table-driven tests pair the markup with the expected text and print the
// markup or a label when a case fails.
struct TextCase {
  std::string xml;
  std::u16string text;
};

TEST(StoryText, RunElementsBecomeHostCharacters) {
  // The third break has a type that is neither page nor column and leaves nothing behind, not even
  // a line break. Both capital formats store capital letters in the text itself, so the expected
  // text differs from the markup. Instruction text outside a field comes through as plain text.
  const TextCase cases[] = {
      {"<w:br/><w:cr/><w:tab/>", u"\v\v\t"},
      {"<w:br w:type='page'/><w:br w:type='column'/><w:br w:type='other'/>", u"\f\x0E"},
      {"<w:softHyphen/><w:noBreakHyphen/>", u"\x1F\u2011"},
      // A line feed in the text, as some producers write one, is a space to readers, a carriage return a break.
      {"<w:t xml:space='preserve'>and\nno&#10;b&#x1F600;</w:t>", u"and no b\U0001F600"},
      {"<w:rPr><w:caps/></w:rPr><w:t>up</w:t>", u"UP"},
      {"<w:rPr><w:smallCaps/></w:rPr><w:t>Up</w:t>", u"UP"},
      {"<w:rPr><w:smallCaps w:val='0'/></w:rPr><w:t>up</w:t>", u"up"},
      {"<w:instrText>loose</w:instrText>", u"loose"},
  };
  // The expected strings leave out the paragraph end, which the import adds once per run
  // paragraph, so it is appended here.
  for (const auto& [xml, text] : cases) EXPECT_EQ(ImportRun(xml).text(), text + u'\n') << xml;
  // XML parsers turn a literal carriage return into a line feed, but a character reference to one
  // should survive; this part runs where the helper reports that it does. The second return and
  // the line feed after it are not joined into one break: they give a break and then a space.
  if (KeepsCarriageReturnReferences()) {
    EXPECT_EQ(ImportRun("<w:t xml:space='preserve'>a&#13;b&#13;\nc</w:t>").text(), u"a\vb\v c\n");
  }
}

// Readers draw them as capitals, smaller where the letters were small.
TEST(StoryText, SmallCapitalsAreSmallerWhereTheLettersWereSmall) {
  // Size 20 is in half-points, so 10 points or 200 twips, and the host height is that number
  // negated. The small letters b and c get four fifths of it, 160, while the capital, the space
  // and the digit stay at 200.
  const BlockView view = ImportRun("<w:rPr><w:smallCaps/><w:sz w:val='20'/></w:rPr><w:t>Ab 1c</w:t>");
  ASSERT_EQ(view.text(), u"AB 1C\n");
  std::vector<int> heights;
  for (uint32_t position = 1; position <= 5; ++position) heights.push_back(view.font(position).height);
  EXPECT_EQ(heights, (std::vector<int>{-200, -160, -200, -200, -160}));
}

// The host can set no text above other text, so a ruby keeps its base, in the base's own formats, and not its reading.
TEST(StoryText, ARubyKeepsItsBase) {
  // The outer run is italic and the base run is bold without italics, so the formats show which
  // run each character took them from. The second base run sits in an insertion, which must be
  // looked into here as well, and the c after the ruby belongs to the outer run again.
  const BlockView view =
      ImportParagraph("<w:r><w:rPr><w:i/></w:rPr><w:ruby><w:rubyPr/><w:rt>" + TextRun("reading") +
                      "</w:rt><w:rubyBase>" + TextRun("\xE6\xBC\xA2", "<w:b/>") + "<w:ins w:id='1'>" + TextRun("b") +
                      "</w:ins></w:rubyBase></w:ruby>" + "<w:t>c</w:t></w:r>");
  ASSERT_EQ(view.text(), u"\u6F22bc\n");
  // Not italic: the run that holds the ruby does not pass its own formats on to the runs of the
  // base.
  EXPECT_EQ(std::tuple(view.font(1).weight, view.font(1).italic), std::tuple(kBoldWeight, 0));
  EXPECT_EQ(std::tuple(view.font(2).weight, view.font(2).italic), std::tuple(kRegularWeight, 0));
  // The outer run's italics must be back after the ruby, and the bold of the base must not linger.
  EXPECT_EQ(std::tuple(view.font(3).weight, view.font(3).italic), std::tuple(kRegularWeight, 1));
}

TEST(StoryText, WrappersGiveTheirTextAndDeletionsDoNot) {
  // One set of attributes serves all wrappers: the id is there for the revision marks and the
  // value for the two direction elements.
  const auto wrap = [](const std::string& name, const std::string& content = TextRun("x")) {
    return "<w:" + name + " w:id='1' w:val='rtl'>" + content + "</w:" + name + ">";
  };
  // A deletion inside an insertion still removes its text, so the innermost deletion decides. The
  // last case nests a hyperlink and a smart tag in an insertion to show that wrappers are followed
  // more than one level down.
  const TextCase cases[] = {
      {wrap("smartTag") + wrap("customXml"), u"xx"},
      {wrap("ins") + wrap("moveTo") + wrap("dir") + wrap("bdo"), u"xxxx"},
      {wrap("del") + wrap("moveFrom") + wrap("ins", wrap("del")), u""},
      {wrap("ins", "<w:hyperlink w:anchor='b'>" + TextRun("l") + "</w:hyperlink>" + wrap("smartTag")), u"lx"},
  };
  // The leading run keeps the paragraph from being empty. Without it the deletion case would be a
  // sole empty paragraph, whose text is empty without even a paragraph end.
  for (const auto& [xml, text] : cases) EXPECT_EQ(ImportParagraph(TextRun("a") + xml).text(), u"a" + text + u'\n');
}

// A bidi embedding or override leaves a run's properties as they are: only the run's own w:rtl or w:cs switches it
// to its complex-script face, weight and size.
TEST(StoryText, ADirectionLeavesTheFormatOfItsRunsAlone) {
  const std::string fonts = "<w:rFonts w:ascii='Latin' w:cs='Bidi'/>";
  const std::string latin_bold = fonts + "<w:b/><w:sz w:val='40'/>";
  // Bold and size are set apart for the two scripts: w:bCs and w:szCs count for complex script,
  // w:sz for the rest. A run with these properties is therefore regular at 400 twips when read as
  // Latin, and bold at 160 when read as complex script, so a wrong choice shows in face, weight
  // and height together.
  const std::string bidi_bold = fonts + "<w:bCs/><w:sz w:val='40'/><w:szCs w:val='16'/>";
  const BlockView view =
      ImportParagraph(TextRun("a", latin_bold) + "<w:dir w:val='rtl'>" + TextRun("b", latin_bold) +
                      "<w:bdo w:val='rtl'>" + TextRun("c", bidi_bold) + "</w:bdo>" +
                      TextRun("d", bidi_bold + "<w:rtl/>") + "</w:dir>" + TextRun("e", bidi_bold + "<w:cs/>"));
  ASSERT_EQ(view.text(), u"abcde\n");
  struct Expected {
    uint32_t position;
    std::u16string face;
    int16_t weight;
    int16_t height;
  };
  // Position 2 must equal position 1 although it stands in an embedding. Position 3 is in an
  // override inside that embedding and still takes the Latin side, hence regular weight. Positions
  // 4 and 5 switch through their own w:rtl and w:cs, the last one outside any direction element.
  const Expected cases[] = {{1, u"Latin", kBoldWeight, -400},
                            {2, u"Latin", kBoldWeight, -400},
                            {3, u"Latin", kRegularWeight, -400},
                            {4, u"Bidi", kBoldWeight, -160},
                            {5, u"Bidi", kBoldWeight, -160}};
  for (const auto& [position, face, weight, height] : cases) {
    EXPECT_EQ(view.face(position), face) << position;
    EXPECT_EQ(view.font(position).weight, weight) << position;
    EXPECT_EQ(view.font(position).height, height) << position;
  }
}

// The first pass finds the sections and the tables where the main pass finds their text.
TEST(StoryText, BothPassesLookIntoWrappersAtEveryLevel) {
  using Wrap = std::string (*)(const std::string&);
  // Each wrapper also carries its properties element, which must add nothing to the text.
  const std::pair<const char*, Wrap> wrappers[] = {
      {"custom XML", [](const std::string& xml) { return "<w:customXml><w:customXmlPr/>" + xml + "</w:customXml>"; }},
      {"a content control",
       [](const std::string& xml) { return "<w:sdt><w:sdtPr/><w:sdtContent>" + xml + "</w:sdtContent></w:sdt>"; }},
  };
  for (const auto& [what, wrap] : wrappers) {
    // The wrapper goes around the cell here and around the row and the whole table below, so each
    // level of a table has to look through it.
    const std::string row = "<w:tr>" + wrap("<w:tc>" + Paragraph("a") + "</w:tc>") + "</w:tr>";
    // The paragraph b ends a section from inside the wrapper, and the body's own section
    // properties end the second one. If the first pass missed the wrapped ones, the text could
    // still be right while the section count or the cell lookup failed.
    const BlockView view = ImportBody(wrap("<w:tbl>" + wrap(row) + "</w:tbl>" + Paragraph("b", "<w:sectPr/>")) +
                                      Paragraph("c") + "<w:sectPr/>");
    EXPECT_EQ(view.text(), u"a\nb\nc\n") << what;
    EXPECT_EQ(view.cell_text(0, 0), u"a") << what;
    EXPECT_EQ(view.sections().size(), 2U) << what;
  }
}

TEST(StoryText, AnEmptyLastParagraphKeepsItsMarkAndHiddenOnesGo) {
  const std::string hidden = TextRun("h", "<w:vanish/>");
  const std::string hidden_runs = "<w:p>" + hidden + "</w:p>";
  // H is a paragraph style that hides both the runs and the mark of its paragraphs; V is a
  // character style that a mark can name to be hidden indirectly.
  const std::string hidden_style =
      "<w:style w:type='paragraph' w:styleId='H'><w:name w:val='H'/><w:rPr><w:vanish/></w:rPr></w:style>"
      "<w:style w:type='character' w:styleId='V'><w:name w:val='V'/><w:rPr><w:vanish/></w:rPr></w:style>";
  const std::string table = "<w:tbl><w:tr><w:tc>" + Paragraph("a") + "</w:tc></w:tr></w:tbl>";
  // These run properties sit in the paragraph properties, so they hide the paragraph mark alone
  // and not the runs passed as content.
  const auto hidden_mark_with = [](const std::string& content) {
    return "<w:p><w:pPr><w:rPr><w:vanish/></w:rPr></w:pPr>" + content + "</w:p>";
  };
  const std::string hidden_mark = hidden_mark_with("");
  // The first argument formats the mark and can undo the style's hiding for it, while the runs
  // still inherit the hiding from the style.
  const auto in_hidden_style = [](const std::string& mark, const std::string& runs = "") {
    return "<w:p><w:pPr><w:pStyle w:val='H'/><w:rPr>" + mark + "</w:rPr></w:pPr>" + runs + "</w:p>";
  };
  // A sole empty paragraph gives empty text, but an empty one before or after other text keeps its
  // line. Between two tables exactly one hidden paragraph survives, even when several stand there
  // or one is inside a content control, and none does when a visible paragraph already parts them
  // or when a table stands on one side alone. The same holds for tables nested in a cell.
  const TextCase cases[] = {
      {"", u""},
      {"<w:p/>", u""},
      {Paragraph("a") + "<w:p/>", u"a\n\n"},
      {"<w:p/>" + Paragraph("a"), u"\na\n"},
      {"<w:p>" + hidden + "</w:p>" + Paragraph("a"), u"a\n"},
      {"<w:p>" + TextRun("a") + hidden + "</w:p>" + Paragraph("b"), u"a\nb\n"},
      // Without runs a mark that shows keeps the paragraph; with runs, all of them hidden hide it.
      {in_hidden_style("<w:vanish w:val='0'/>") + Paragraph("a"), u"\na\n"},
      {in_hidden_style("") + Paragraph("a"), u"a\n"},
      {in_hidden_style("<w:vanish w:val='0'/>", TextRun("h")) + Paragraph("a"), u"a\n"},
      // A mark hidden on its own hides the paragraph, unless it is what keeps two tables apart.
      {hidden_mark + Paragraph("a"), u"a\n"},
      {Paragraph("a") + "<w:p><w:pPr><w:rPr><w:rStyle w:val='V'/></w:rPr></w:pPr></w:p>" + Paragraph("b"), u"a\nb\n"},
      {Paragraph("a") + hidden_mark + table, u"a\na\n"},
      {table + hidden_mark + table, u"a\n\na\n"},
      {table + Paragraph("b") + hidden_mark + table, u"a\nb\na\n"},
      {table + hidden_runs + hidden_mark + table, u"a\n\na\n"},
      {table + hidden_mark + hidden_mark + table, u"a\n\na\n"},
      {table + "<w:sdt><w:sdtContent>" + hidden_mark + "</w:sdtContent></w:sdt>" + table, u"a\n\na\n"},
      {table + in_hidden_style("<w:vanish/>") + table, u"a\n\na\n"},
      {"<w:tbl><w:tr><w:tc>" + table + hidden_mark + table + Paragraph("b") + "</w:tc></w:tr></w:tbl>", u"a\n\na\nb\n"},
      // A bookmark in it goes on to the next line.
      {hidden_mark_with("<w:bookmarkStart w:id='1' w:name='m'/><w:bookmarkEnd w:id='1'/>") + Paragraph("a"), u"a\n"},
  };
  for (const auto& [xml, text] : cases) EXPECT_EQ(Import(Package(xml).Styles(hidden_style)).text(), text) << xml;

  // What keeps two tables apart takes no room, as readers give its hidden mark none.
  const HostParaFormat between =
      Import(Package(table +
                     "<w:p><w:pPr><w:spacing w:before='240' w:after='240'/><w:rPr><w:vanish/></w:rPr></w:pPr>"
                     "</w:p>" +
                     table))
          .format(3);
  // Position 3 is the paragraph between the tables: the first cell takes 1 for its letter and 2
  // for its end. The 240 twips set before and after it must both be dropped.
  EXPECT_EQ(between.space_before + between.space_after, 0);
  EXPECT_TRUE(between.flags.Has(HostParaFlag::kExactLineHeight));
  // The low part of the value is the height, so this is an exact line of one twip, the flag
  // marking the unit.
  EXPECT_EQ(between.line_spacing, kLineSpacingInTwips | 1);
}

TEST(StoryText, RunsAreMergedAndPutInTheHostsTerms) {
  // The text is aabcde, so position 3 is the superscript b, 4 the raised c, and 5 and 6 the two
  // shaded letters.
  const BlockView view = ImportParagraph(
      TextRun("a") + TextRun("a") + TextRun("b", "<w:sz w:val='24'/><w:vertAlign w:val='superscript'/>") +
      TextRun("c", "<w:position w:val='200'/>") + TextRun("d", "<w:shd w:val='clear' w:fill='000080'/>") +
      TextRun("e", "<w:shd w:val='clear' w:fill='808080'/>"));
  // Two neighbouring runs with equal formats come out as one run of two characters.
  EXPECT_EQ(view.run(1).length, 2);
  EXPECT_EQ(view.run(1).text_color, kHostAutoColor);
  // Size 24 is 12 points or 240 twips. The height of 139 is about 58 percent of that, and the
  // offset of 79 below is about 33 percent of the same 240.
  EXPECT_EQ(view.font(3).height, -139);  // smaller, and raised by a third of that
  EXPECT_EQ(view.run(3).baseline_offset, 79);
  // 200 half-points would be 2000 twips; the offset comes out as 960 instead.
  EXPECT_EQ(view.run(4).baseline_offset, 960);
  // Text without a colour of its own turns white on the dark 000080 fill, but stays automatic on
  // the mid grey of the next run.
  EXPECT_EQ(view.run(5).text_color, 0xFFFFFFU);
  EXPECT_EQ(view.run(6).text_color, kHostAutoColor);
}

TEST(StoryText, ParagraphFormatsAreReducedToWhatTheHostShows) {
  const auto format = [](const char* properties) { return ImportBody(Paragraph("a", properties)).format(); };
  // In a right-to-left paragraph, left means the side where lines start, which is the right one.
  EXPECT_EQ(format("<w:bidi/><w:jc w:val='left'/>").alignment(), HostAlignment::kRight);
  EXPECT_EQ(format("<w:ind w:left='360' w:hanging='720'/>").first_line_indent, -360);
  // Lengths beyond a signed 16-bit field stop at its largest value rather than wrapping to a
  // negative one.
  EXPECT_EQ(format("<w:ind w:left='70000'/>").left_indent, 32767);
  EXPECT_EQ(format("<w:spacing w:after='70000'/>").space_after, 32767);
  // The top bit marks a spacing in twips and leaves 15 bits for the number, so 70000 stops at
  // 0x7FFF beneath that bit.
  EXPECT_EQ(format("<w:spacing w:line='70000' w:lineRule='atLeast'/>").line_spacing, 0xFFFF);
  // Automatic spacing counts 240 to a line and is stored as a percentage: 360 / 240 gives 150.
  EXPECT_EQ(format("<w:spacing w:line='360' w:lineRule='auto'/>").line_spacing, 150);
  // A negative spacing gives its magnitude in twips: 300 is 0x12C, and the top bit makes it
  // 0x812C.
  EXPECT_EQ(format("<w:spacing w:line='-300'/>").line_spacing, 0x812C);
  EXPECT_EQ(format("<w:pBdr><w:bottom w:val='single' w:sz='4'/></w:pBdr>").borders.bits(), 0xA8);

  // The text is 9360 twips wide, so a right stop there becomes the host's margin stop, whose
  // position is 0. With a right indent of 1440 the line ends at 9360 - 1440 = 7920, and a right
  // stop at that place becomes the margin stop in the same way.
  const HostTabSlots at_margin = {{{HostTabKind::kLeft, 700}, {HostTabKind::kRightMargin, 0}}};
  EXPECT_EQ(format("<w:tabs><w:tab w:val='left' w:pos='700'/><w:tab w:val='right' w:pos='9360'/></w:tabs>").tabs,
            at_margin);
  EXPECT_EQ(format("<w:ind w:right='1440'/><w:tabs><w:tab w:val='right' w:pos='7920'/></w:tabs>").tabs,
            (HostTabSlots{{{HostTabKind::kRightMargin, 0}}}));
  // A left indent adds a stop at itself, ahead of the default ones, the next of which is at 1440.
  // The unary plus passes a plain value, since EXPECT_EQ binds its arguments by reference.
  const HostTabSlots indented = format("<w:ind w:left='1000'/>").tabs;
  EXPECT_EQ(+indented[0].position, 1000);
  EXPECT_EQ(+indented[1].position, 1440);
}

TEST(StoryText, StrictInputGivesTheSameBlock) {
  // The hyperlink and the header are reached through relationship ids, whose namespace differs in
  // Strict documents, as that of the main markup does.
  Package package("<w:p><w:hyperlink r:id='l'>" + TextRun("a", "<w:b/>") + "</w:hyperlink></w:p>" +
                  "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
  package.Hyperlink("l", "http://example.com/").Header("h", Paragraph("top"));
  const BlockView transitional = Import(package);
  // Checked before the comparison, so that two blocks which both lost their header cannot pass as
  // equal.
  EXPECT_EQ(transitional.header().text(), u"top");
  EXPECT_EQ(Import(package.Strict()).bytes(), transitional.bytes());
}

TEST(StoryText, AHeaderPullsOneTabStopBackToItsMargin) {
  // The header shares the body's 9360 twips of width, and the stops under test lie beyond it.
  const auto tabs = [](const std::string& stops) {
    Package package("<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    return Import(package.Header("h", Paragraph("a", "<w:tabs>" + stops + "</w:tabs>"))).header().format().tabs;
  };
  // A right stop past the edge becomes the margin stop. In the next case the centre stop is pulled
  // back to 9359, one twip short of the edge, while the decimal stop after it is merely limited to
  // 32766: one stop is pulled back, not each of them.
  EXPECT_EQ(tabs("<w:tab w:val='right' w:pos='9900'/>"), (HostTabSlots{{{HostTabKind::kRightMargin, 0}}}));
  EXPECT_EQ(tabs("<w:tab w:val='center' w:pos='9900'/><w:tab w:val='decimal' w:pos='70000'/>"),
            (HostTabSlots{{{HostTabKind::kCenter, 9359}, {HostTabKind::kDecimal, 32766}}}));
  // Once one stands at the edge, as the round trip leaves it, the next stays where it is.
  EXPECT_EQ(
      tabs("<w:tab w:val='left' w:pos='9359'/><w:tab w:val='center' w:pos='10000'/>"
           "<w:tab w:val='decimal' w:pos='70000'/>"),
      (HostTabSlots{{{HostTabKind::kLeft, 9359}, {HostTabKind::kCenter, 10000}, {HostTabKind::kDecimal, 32766}}}));
}

// Builds a run with a positional tab, which names an alignment and what it is measured from
// instead of a fixed position.
std::string ptab(const std::string& alignment, const std::string& base = "margin") {
  return "<w:r><w:ptab w:relativeTo='" + base + "' w:alignment='" + alignment + "' w:leader='none'/></w:r>";
}

TEST(StoryText, APositionalTabIsATabWithAStopWhereItAligns) {
  const std::string line = TextRun("L") + ptab("center") + TextRun("M") + ptab("right") + TextRun("R");
  // Centre is half of the 9360 twips of text, and right becomes the margin stop.
  const HostTabSlots centre_and_margin = {{{HostTabKind::kCenter, 4680}, {HostTabKind::kRightMargin, 0}}};
  // A centre stop at 4600 is near enough to 4680 to serve, so no second one is added, whereas one
  // at 2000 stays and 4680 joins it. Measured from a left indent of 1000, the centre is halfway
  // between 1000 and 9360, at 5180, and the indent brings its own left stop. The last case mixes
  // bases: the centre ignores the right indent, but the right tab aligns to it.
  const struct {
    std::string stops;
    std::string runs;
    HostTabSlots tabs;
  } cases[] = {
      {"", line, centre_and_margin},
      {"<w:tabs><w:tab w:val='center' w:pos='4600'/><w:tab w:val='right' w:pos='9360'/></w:tabs>",
       line,
       {{{HostTabKind::kCenter, 4600}, {HostTabKind::kRightMargin, 0}}}},
      {"<w:tabs><w:tab w:val='center' w:pos='2000'/></w:tabs>",
       line,
       {{{HostTabKind::kCenter, 2000}, {HostTabKind::kCenter, 4680}, {HostTabKind::kRightMargin, 0}}}},
      {"<w:ind w:left='1000'/>",
       TextRun("L") + ptab("center", "indent") + TextRun("M") + ptab("right") + TextRun("R"),
       {{{HostTabKind::kLeft, 1000}, {HostTabKind::kCenter, 5180}, {HostTabKind::kRightMargin, 0}}}},
      {"<w:ind w:right='1440'/>", TextRun("L") + ptab("center") + TextRun("M") + ptab("right", "indent") + TextRun("R"),
       centre_and_margin},
  };
  for (const auto& [properties, runs, tabs] : cases) {
    Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    std::string paragraph = "<w:p><w:pPr>" + properties;
    paragraph += "</w:pPr>" + runs + "</w:p>";
    const TextView header = Import(package.Header("h", paragraph)).header();
    // Each positional tab leaves one ordinary tab character; its alignment lives in the stops
    // alone.
    EXPECT_EQ(header.text(), u"L\tM\tR") << properties;
    EXPECT_EQ(header.format().tabs, tabs) << properties;
  }
  EXPECT_EQ(ImportParagraph(TextRun("a") + ptab("left") + TextRun("b")).text(), u"a\tb\n");
}

// In a cell the line runs between the cell's margins.
TEST(StoryText, APositionalTabInACellAlignsToTheCell) {
  const auto cell = [](const std::string& properties, const std::string& text) {
    return "<w:tc><w:tcPr>" + properties + "</w:tcPr><w:p>" + text + "</w:p></w:tc>";
  };
  const std::string line = TextRun("L") + ptab("center") + TextRun("M") + ptab("right") + TextRun("R");
  // The first cell is 4000 wide with default margins of 108, which leaves 3784 and a centre at
  // 1892. The second spans 1000 + 2000 = 3000 with 200 on the left and 108 on the right, which
  // leaves 2692 and a centre at 1346.
  const BlockView view = ImportBody(
      "<w:tbl><w:tblGrid><w:gridCol w:w='4000'/><w:gridCol w:w='1000'/><w:gridCol w:w='2000'/></w:tblGrid><w:tr>" +
      cell("", line) + cell("<w:gridSpan w:val='2'/><w:tcMar><w:left w:w='200' w:type='dxa'/></w:tcMar>", line) +
      "</w:tr></w:tbl><w:p/>");
  // The default stops follow.
  const auto aligning = [&view](uint32_t position) {
    const HostTabSlots tabs = view.format(position).tabs;
    return std::vector<HostTabSlot>(tabs.begin(), tabs.begin() + 2);
  };
  EXPECT_EQ(view.text(), u"L\tM\tR\nL\tM\tR\n");
  // Inside a cell the right stop has its own position and is not the margin stop that a line of
  // the page gets.
  EXPECT_EQ(aligning(1), (std::vector<HostTabSlot>{{HostTabKind::kCenter, 1892}, {HostTabKind::kRight, 3784}}));
  // The first cell takes six positions with its end, so the second starts at 7.
  EXPECT_EQ(aligning(7), (std::vector<HostTabSlot>{{HostTabKind::kCenter, 1346}, {HostTabKind::kRight, 2692}}));
}

TEST(StoryText, NumbersAndBordersStayWithTheirParagraph) {
  const std::string item =
      "<w:pPr><w:numPr><w:numId w:val='1'/></w:numPr><w:pBdr><w:top w:val='single' w:sz='4'/></w:pBdr></w:pPr>";
  // The first paragraph has a number and a border but hidden text, so it goes. Neither may pass to
  // the plain paragraph after it, and the last paragraph must still get both.
  Package package("<w:p>" + item + TextRun("h", "<w:vanish/>") + "</w:p>" + Paragraph("a") + "<w:p>" + item +
                  TextRun("b") + "</w:p>");
  const BlockView view = Import(package.Numbering(
      "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.'/></w:lvl>"
      "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>"));
  ASSERT_EQ(view.text(), u"a\nb\n");
  // Positions 1 and 3 are the two letters; 5 lies just past the four characters of the text, where
  // nothing may be left over either.
  for (const uint32_t position : {1U, 3U, 5U}) {
    EXPECT_EQ(view.list(position).is_list(), position == 3) << position;
    EXPECT_EQ(view.format(position).borders.empty(), position != 3) << position;
  }
}

TEST(StoryText, OnlyAPlainBackgroundIsThePageColor) {
  // The default settings switch the background on, so cases that test the colour alone need not
  // mention them.
  const auto color = [](const std::string& background, const std::string& settings = "<w:displayBackgroundShape/>") {
    return +Import(Package().Document(background + "<w:body/>").Settings(settings)).page().page_color;
  };
  EXPECT_EQ(color("<w:background w:color='FF0000'/>", ""), kNoPageColor);  // Word shows a white page
  EXPECT_EQ(color("<w:background w:color='FF0000'/>", "<w:displayBackgroundShape w:val='0'/>"), kNoPageColor);
  // What this filter wrote before it wrote the setting
  const Package own = Package()
                          .Document("<w:background w:color='FF0000'/><w:body/>")
                          .AppProperties("<Application>VZ_WDF 19.0</Application>");
  EXPECT_EQ(+Import(own).page().page_color, 0xFFU);
  // The document writes red first, while the host keeps red in the lowest byte, so FF0000 becomes
  // 0xFF.
  EXPECT_EQ(color("<w:background w:color='FF0000'/>"), 0xFFU);
  // Shading attributes on the background are ignored: the colour counts, not the fill.
  EXPECT_EQ(color("<w:background w:color='FF0000' w:val='nil' w:fill='00FF00'/>"), 0xFFU);
  EXPECT_EQ(color("<w:background/>"), kNoPageColor);
  EXPECT_EQ(color("<w:background w:color='auto'/>"), kNoPageColor);
  // A drawing inside the element makes the background more than a colour, and then the colour is
  // not used either.
  EXPECT_EQ(color("<w:background w:color='FF0000'><v:background/></w:background>"), kNoPageColor);
}

}  // namespace
}  // namespace vzdocx::test

// Run and paragraph properties, given directly and replayed from styles.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "reader/formats/format_markup.h"

namespace vzdocx::test::formats {
namespace {

// Properties are written as markup, imported, and read back from the formats of the resulting
// block. Many tests compare two routes, as a style's properties are recorded first and replayed
// later: set directly on a run or paragraph, or set in a style that it names. RunWith and
// RunStyledWith share a signature, so a test can loop over both. SpacingOf reads the space around
// a series of paragraphs, where neighbours decide part of the result.
BlockView RunWith(const std::string& properties) { return ImportParagraph(TextRun("x", properties)); }

BlockView RunStyledWith(const std::string& properties) {
  return Import(Package("<w:p>" + TextRun("x", "<w:rStyle w:val='C'/>") + "</w:p>")
                    .Styles(Style("character", "C", "<w:rPr>" + properties + "</w:rPr>")));
}

// Imports one paragraph that names style P: styled goes into the style and direct onto the
// paragraph itself. Swapping the two arguments therefore compares the two routes.
HostParaFormat FormatOf(const std::string& styled, const std::string& direct) {
  return Import(Package(Paragraph("x", "<w:pStyle w:val='P'/>" + direct))
                    .Styles(Style("paragraph", "P", "<w:pPr>" + styled + "</w:pPr>")))
      .format();
}

TEST(RunProperties, MeanTheSameDirectlyAndInAStyle) {
  for (const auto read : {RunWith, RunStyledWith}) {
    // A toggle with an unreadable value, as w:i has here, counts as on.
    const BlockView all = read(
        "<w:b/><w:i w:val='odd'/><w:dstrike/><w:color w:val='102030'/><w:position w:val='-3pt'/><w:sz w:val='14pt'/>"
        "<w:highlight w:val='yellow'/><w:u w:val='double'/><w:w w:val='33'/>");
    EXPECT_EQ(all.font().weight, kBoldWeight);
    EXPECT_TRUE(all.font().italic && all.font().strike_out);
    // Heights are negative and in twips: 14 points times 20 is 280.
    EXPECT_EQ(all.font().height, -280);
    EXPECT_EQ(all.font().width, 46);  // a third of an average letter, which is half as wide as the font is high
    EXPECT_EQ(all.font().underline, HostUnderline::kDouble);
    // The host keeps blue in the high byte and red in the low one, so 102030 comes out as
    // 0x302010.
    EXPECT_EQ(+all.run().text_color, 0x302010U);
    EXPECT_EQ(+all.run().background_color, 0x00FFFFU);
    EXPECT_EQ(+all.run().baseline_offset, -60);

    EXPECT_EQ(read("<w:b w:val='0'/>").font().weight, kRegularWeight);
    // A size without a unit is in half points, so 30 is 15 points or 300 twips, and w:cs makes the
    // size for complex scripts the one that counts.
    EXPECT_EQ(read("<w:cs/><w:bCs/><w:szCs w:val='30'/>").font().height, -300);
    EXPECT_EQ(read("<w:u w:val='odd'/>").font().underline, HostUnderline::kSingle);
    // A w:u without a value leaves the kind that was set before it.
    EXPECT_EQ(read("<w:u w:val='words'/><w:u/>").font().underline, HostUnderline::kWords);
    // At the default height of 200 the average letter is 100 wide, so 150% gives 150. Zero means
    // the font's natural width, and that is what 100 percent, the out-of-range 601 and 0, and an
    // unreadable value come to.
    for (const auto& [scale, width] :
         {std::pair("150%", 150), std::pair("100", 0), std::pair("601", 0), std::pair("0", 0), std::pair("wide", 0)}) {
      EXPECT_EQ(read(std::string("<w:w w:val='") + scale + "'/>").font().width, width) << scale;
    }
    for (const auto& [script, offset] : {std::pair("superscript", 66), std::pair("subscript", -16)}) {
      const BlockView block = read(std::string("<w:vertAlign w:val='") + script + "'/>");
      EXPECT_EQ(block.font().height, -116) << script;  // smaller, and raised or lowered by a share of that
      EXPECT_EQ(+block.run().baseline_offset, offset) << script;
    }
    // A quarter of black on a white ground leaves three quarters of 255, which is 191 or 0xBF.
    EXPECT_EQ(+read("<w:shd w:val='pct25' w:color='000000' w:fill='auto'/>").run().background_color, 0xBFBFBFU);
    EXPECT_EQ(read("<w:caps/>").text(), u"X\n");
    EXPECT_EQ(read("<w:smallCaps/>").text(), u"X\n");
  }
}

TEST(RunProperties, OfComplexScriptsApplyToRightToLeftRuns) {
  // Each value for complex scripts differs from its plain twin, so a mix-up of the two shows. The
  // kind of the run is added after them, hence both sets have to be kept until the whole list is
  // read.
  const std::string properties =
      "<w:rFonts w:ascii='Latin' w:cs='Complex'/><w:b w:val='0'/><w:bCs/><w:i/><w:iCs w:val='0'/>"
      "<w:sz w:val='20'/><w:szCs w:val='24'/>";
  for (const auto read : {RunWith, RunStyledWith}) {
    for (const std::string kind : {"<w:rtl/>", "<w:cs/>"}) {
      const FontEntry font = read(properties + kind).font();
      EXPECT_EQ(std::u16string(font.face()), u"Complex") << kind;
      EXPECT_EQ(std::tuple(font.weight, font.italic, font.height), std::tuple(kBoldWeight, 0, -240)) << kind;
    }
    const FontEntry font = read(properties).font();
    EXPECT_EQ(std::tuple(font.weight, font.italic, font.height), std::tuple(kRegularWeight, 1, -200));
  }
}

TEST(RunProperties, UnreadableValuesKeepWhatIsInherited) {
  for (const auto read : {RunWith, RunStyledWith}) {
    const BlockView block = read("<w:sz w:val='30'/><w:color w:val='FF0000'/><w:sz w:val='-2'/><w:color w:val='?'/>");
    EXPECT_EQ(block.font().height, -300);
    EXPECT_EQ(+block.run().text_color, 0x0000FFU);
  }
}

TEST(RunProperties, ACharacterStyleInvertsTogglesOnly) {
  // Set in both styles, bold and small caps cancel out for the second run, whereas the double
  // strike stays on. Hence the text Ab, in which only the first letter became a capital.
  const std::string properties = "<w:rPr><w:b/><w:dstrike/><w:smallCaps/></w:rPr>";
  const BlockView block =
      Import(Package("<w:p><w:pPr><w:pStyle w:val='P'/></w:pPr>" + TextRun("a") +
                     TextRun("b", "<w:rStyle w:val='C'/>") + "</w:p>")
                 .Styles(Style("paragraph", "P", properties) + Style("character", "C", properties)));
  EXPECT_EQ(block.font(1).weight, kBoldWeight);
  EXPECT_EQ(block.font(2).weight, kRegularWeight);
  EXPECT_TRUE(block.font(2).strike_out);
  EXPECT_EQ(block.text(), u"Ab\n");
}

TEST(RunProperties, ThoseOfTheMarkDoNotReachTheRuns) {
  const BlockView block = ImportBody(Paragraph("a", "<w:rPr><w:b/></w:rPr>") + Paragraph("b"));
  // Position 1 is the letter a and position 2 its paragraph mark, which alone takes the bold.
  EXPECT_EQ(block.font(1).weight, kRegularWeight);
  EXPECT_EQ(block.font(2).weight, kBoldWeight);
}

// The document defaults do not stand against the default style as a table style does, nor does the default table
// style where the table names none.
TEST(RunProperties, TwelvePointsOfTheDefaultStyleYieldToANamedTableStyleAlone) {
  // Three sizes compete: 11 points from the document defaults, 12 from Normal and, where given, 14
  // from table style T. D is the default table style.
  const auto height_in_table = [](const std::string& table_style, const std::string& table_properties) {
    return Import(Package("<w:tbl><w:tblPr>" + table_style + "</w:tblPr><w:tr><w:tc>" + Paragraph("x") +
                          "</w:tc></w:tr></w:tbl><w:p/>")
                      .Styles("<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault>"
                              "</w:docDefaults><w:style w:default='1' w:styleId='Normal'><w:rPr><w:sz w:val='24'/>"
                              "</w:rPr></w:style>" +
                              Style("table", "T", "<w:rPr>" + table_properties + "</w:rPr>") +
                              Style("table", "D", "", "w:default='1'")))
        .font()
        .height;
  };
  const std::string styled = Val("tblStyle", "T");
  EXPECT_EQ(height_in_table(styled, "<w:sz w:val='28'/>"), -280);
  // T sets no size, so the 12 points of Normal give way and the 11 of the defaults show.
  EXPECT_EQ(height_in_table(styled, ""), -220);
  EXPECT_EQ(height_in_table(Val("tblStyle", "D"), ""), -220);
  EXPECT_EQ(height_in_table("", ""), -240);
  // Normal is no table style, so this counts as naming none.
  EXPECT_EQ(height_in_table(Val("tblStyle", "Normal"), ""), -240);
}

TEST(ParagraphProperties, MeanTheSameDirectlyAndInAStyle) {
  // Some values are not in twips: 6pt is 120 and 1in is 1440, while the border's width of 8
  // eighths of a point is 20 and its distance of 2 points is 40.
  const std::string properties =
      "<w:keepNext/><w:widowControl w:val='off'/><w:jc w:val='center'/>"
      "<w:pBdr><w:top w:val='double' w:sz='8' w:space='2'/></w:pBdr>"
      "<w:tabs><w:tab w:val='right' w:pos='100'/></w:tabs>"
      "<w:spacing w:before='6pt' w:after='40' w:line='300' w:lineRule='exact'/>"
      "<w:ind w:start='1in' w:right='200' w:firstLine='720' w:hanging='360'/>";
  const HostParaFormat format = FormatOf("", properties);
  EXPECT_EQ(format.flags.bits(), 0x800A);
  // w:hanging wins over w:firstLine and counts as negative.
  EXPECT_EQ(std::tuple(format.left_indent, format.right_indent, format.first_line_indent), std::tuple(1440, 200, -360));
  // The exact line height of 300 is 0x12C with the top bit set.
  EXPECT_EQ(std::tuple(format.space_before, format.space_after, format.line_spacing), std::tuple(120, 40, 0x812C));
  EXPECT_EQ(std::tuple(format.borders.bits(), format.border_width, format.border_distance), std::tuple(0xC4, 20, 40));
  EXPECT_EQ(FormatOf(properties, ""), format);
}

TEST(ParagraphProperties, DifferInTheirDetailsDirectlyAndInAStyle) {
  // An unreadable indent on the paragraph leaves the 500 of the style, but inside a style it
  // resets the 500 to 0.
  EXPECT_EQ(FormatOf("<w:ind w:left='500'/>", "<w:ind w:left='?'/>").left_indent, 500);
  EXPECT_EQ(FormatOf("<w:ind w:left='500'/><w:ind w:left='?'/>", "").left_indent, 0);
  // A negative hanging indent also depends on the route: it comes to -360 from a style and to
  // nothing when given directly.
  EXPECT_EQ(FormatOf("<w:ind w:left='500' w:hanging='-360'/>", "").first_line_indent, -360);
  EXPECT_EQ(FormatOf("", "<w:ind w:left='500' w:hanging='-360'/>").first_line_indent, 0);
}

// Each side of w:pBdr is a property of its own, so a paragraph or a style keeps the sides that it does not name.
TEST(ParagraphProperties, BordersAreTakenSideBySide) {
  const auto borders = [](const std::string& sides) { return "<w:pBdr>" + sides + "</w:pBdr>"; };
  const std::string top = "<w:top w:val='single'/>";
  const std::string bottom = "<w:bottom w:val='single'/>";
  const std::string box = borders(top + bottom);
  const struct {
    std::string base, style, direct;
    // The low four bits are the sides: 1 left, 2 right, 4 top, 8 bottom. In the last row the box
    // gives 0xC, the right side makes it 0xE, and taking the bottom away leaves 6.
    uint16_t bits;
  } kCases[] = {
      {"", borders(bottom), borders(top), 0xAC},
      {"", borders(bottom) + borders(top), "", 0xAC},
      {"", box, borders("<w:between w:val='nil'/>"), 0xAC},
      {"", box, borders("<w:left w:val='single'/>"), 0xAD},
      {"", box, borders("<w:bottom w:val='nil'/>"), 0xA4},
      {"", box, borders("<w:top w:val='none'/>"), 0xA8},
      {box, borders("<w:top w:val='nil'/>"), "", 0xA8},
      {box, borders("<w:right w:val='single'/>"), borders("<w:bottom w:val='none'/>"), 0xA6},
  };
  for (const auto& [base, style, direct, bits] : kCases) {
    const std::string styles = Style("paragraph", "Base", "<w:pPr>" + base + "</w:pPr>") +
                               Style("paragraph", "P", Val("basedOn", "Base") + "<w:pPr>" + style + "</w:pPr>");
    const BlockView block = Import(Package(Paragraph("x", Val("pStyle", "P") + direct)).Styles(styles));
    EXPECT_EQ(block.format().borders.bits(), bits) << base << " | " << style << " | " << direct;
  }
}

TEST(ParagraphProperties, RightToLeftMeansTheSameDirectlyAndInAStyle) {
  // In a right-to-left paragraph the start is on the right, so both the alignment and the indent
  // of 720 move there.
  const std::string properties = "<w:bidi/><w:jc w:val='start'/><w:ind w:start='720'/>";
  for (const HostParaFormat& format : {FormatOf(properties, ""), FormatOf("", properties)}) {
    EXPECT_EQ(format.alignment(), HostAlignment::kRight);
    EXPECT_EQ(std::tuple(format.left_indent, format.right_indent), std::tuple(0, 720));
  }
}

using Spacing = std::vector<std::tuple<uint16_t, uint16_t>>;

// Pairs of space before and after, in the order of the paragraphs, with the closing one included.
Spacing SpacingOf(const TextView& view) {
  Spacing result;
  for (const TextParagraph& paragraph : view.block().paragraphs) {
    // Format numbers start at 1. For a paragraph without a format, 0 - 1U wraps to a huge index,
    // on which at() throws instead of reading past the end.
    const HostParaFormat format = view.block().formats.at(paragraph.format - 1U).format;
    result.emplace_back(format.space_before, format.space_after);
  }
  return result;
}

// Readers space such paragraphs as a web page: 14 points, but nothing above what opens the body, a text box or a
// cell, nothing below what closes a cell, and nothing between the items of one list.
TEST(ParagraphProperties, AutomaticSpacingIsWhatReadersShow) {
  // The fixed 50 and 60 lose to the automatic space while that is on. Turning it off brings them
  // back, as with the 60 below.
  const std::string automatic =
      "<w:spacing w:before='50' w:after='60' w:beforeAutospacing='1' w:afterAutospacing='on'/>";
  for (const HostParaFormat& format : {FormatOf(automatic, ""), FormatOf("", automatic)}) {
    EXPECT_EQ(std::tuple(format.space_before, format.space_after), std::tuple(0, 280));
  }
  EXPECT_EQ(FormatOf(automatic, "<w:spacing w:afterAutospacing='0'/>").space_after, 60);

  const auto spaced = [&](const std::string& properties = "") { return Paragraph("p", properties + automatic); };
  const auto item = [&](int num_id, int level = 0) { return spaced(NumPr(level, num_id)); };
  const std::string fixed_item = Paragraph("f", NumPr() + "<w:spacing w:before='50' w:after='60'/>");
  const std::string table = "<w:tbl><w:tr><w:tc>" + spaced() + spaced() + "</w:tc></w:tr></w:tbl>";
  const std::string levels = Level(0, "%1.") + Level(1, "%2.");
  // Items of one list stay together on different levels too, while list 2 begins with 280 above
  // it. In the row with the fixed item, its automatic neighbours drop their space towards it, but
  // it keeps its own 50 and 60.
  const std::pair<std::string, Spacing> cases[] = {
      {spaced() + spaced() + Paragraph("x") + spaced(), {{0, 280}, {280, 280}, {0, 0}, {280, 280}, {280, 280}}},
      // The host's closing paragraph looks like the last one.
      {Paragraph("x") + item(1) + item(1) + item(1, 1) + item(2) + Paragraph("x"),
       {{0, 0}, {280, 0}, {0, 0}, {0, 280}, {280, 280}, {0, 0}, {0, 0}}},
      {item(1) + fixed_item + item(1), {{0, 0}, {50, 60}, {0, 280}, {0, 280}}},
      {spaced() + table + spaced(), {{0, 280}, {0, 280}, {280, 0}, {280, 280}, {280, 280}}},
  };
  for (const auto& [body, spacing] : cases) {
    EXPECT_EQ(SpacingOf(Import(Package(body).Numbering(List(levels, 1) + List(levels, 2)))), spacing) << body;
  }

  const std::string text_box =
      "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='635000' cy='635000'/><wp:docPr id='1' name='box'/><a:graphic>"
      "<a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'><wps:wsp>"
      "<wps:cNvSpPr txBox='1'/><wps:spPr/><wps:txbx><w:txbxContent>" +
      spaced() + spaced() +
      "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"
      "</w:p>";
  const std::string section = "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>";
  const BlockView boxed = Import(Package(Paragraph("x") + text_box + section).Header("h", spaced() + spaced()));
  // Unlike a cell, the box keeps the 280 below its last paragraph.
  EXPECT_EQ(SpacingOf(boxed.object().frame().story().at(0)), (Spacing{{0, 280}, {280, 280}}));
  // Above the first paragraph of a header, readers keep the space.
  EXPECT_EQ(SpacingOf(boxed.header()), (Spacing{{280, 280}, {280, 280}}));
}

// Word draws one line between paragraphs that have the same borders, and none for "nil" as for "none".
TEST(ParagraphProperties, NoLineBetweenIsNilOrNone) {
  const std::string lines = "<w:top w:val='single'/><w:bottom w:val='single'/>";
  const std::string between = "<w:pBdr>" + lines + "<w:between w:val='single'/></w:pBdr>";
  for (const char* none : {"nil", "none"}) {
    const std::string no_line = "<w:pBdr>" + lines + "<w:between w:val='" + none + "'/></w:pBdr>";
    EXPECT_TRUE(FormatOf(between, no_line).borders.Has(HostParaBorder::kNoneBetween)) << none;
    // Both w:pBdr stand in one style here, and the later one has the last word on the line
    // between.
    EXPECT_TRUE(FormatOf(between + no_line, "").borders.Has(HostParaBorder::kNoneBetween)) << none;
  }
  EXPECT_FALSE(FormatOf(between, "").borders.Has(HostParaBorder::kNoneBetween));
}

TEST(ParagraphProperties, ContextualSpacingDropsTheSpaceBetweenParagraphsOfOneStyle) {
  const std::string spaced = "<w:spacing w:before='100' w:after='200'/>";
  const std::string styles = Style("paragraph", "Item", "<w:pPr><w:contextualSpacing/>" + spaced + "</w:pPr>") +
                             Style("paragraph", "Body", "<w:pPr>" + spaced + "</w:pPr>", "w:default='1'");
  const auto item = [](const std::string& properties = "") {
    return Paragraph("i", Val("pStyle", "Item") + properties);
  };
  const auto cell = [](const std::string& content) { return "<w:tc>" + content + "</w:tc>"; };
  const auto spacing = [&](const std::string& body) { return SpacingOf(Import(Package(body).Styles(styles))); };
  // The outer items keep their space towards the b paragraphs. Those have no w:contextualSpacing,
  // so two of them in a row keep theirs as well.
  EXPECT_EQ(spacing(Paragraph("b") + item() + item() + item() + Paragraph("b") + Paragraph("b")),
            (Spacing{{100, 200}, {100, 0}, {0, 0}, {0, 200}, {100, 200}, {100, 200}, {100, 200}}));
  // Only the paragraph that has it does without. The last one is the host's own, which looks like the one before.
  EXPECT_EQ(spacing(item() + item("<w:contextualSpacing w:val='0'/>") + item()),
            (Spacing{{100, 0}, {100, 200}, {0, 200}, {0, 200}}));
  // Paragraphs in other cells, or on the other side of a table's edge, are no neighbours.
  EXPECT_EQ(spacing(item() + "<w:tbl><w:tr>" + cell(item() + item()) + cell(item()) + "</w:tr></w:tbl>" + item()),
            (Spacing{{100, 200}, {100, 0}, {0, 200}, {100, 200}, {100, 200}, {100, 200}}));
}

TEST(ParagraphProperties, StrictKnowsNoLeftIndent) {
  // In a Strict document the sides are named start and end, so w:left is not read.
  const HostParaFormat format = Import(Package(Paragraph("x", "<w:ind w:left='100' w:end='200'/>")).Strict()).format();
  EXPECT_EQ(format.left_indent, 0);
  EXPECT_EQ(format.right_indent, 200);
}

TEST(ParagraphProperties, TabStopsAreSortedReplacedAndCleared) {
  // The paragraph replaces the stop at 300 and clears the one at 200. A bar and a position of 0
  // make no stops, so 100, 300 and 400 remain.
  const HostTabSlots tabs =
      FormatOf(
          "<w:tabs><w:tab w:val='left' w:pos='300'/><w:tab w:val='right' w:pos='200'/>"
          "<w:tab w:val='decimal' w:pos='400'/></w:tabs>",
          "<w:tabs><w:tab w:val='center' w:pos='300'/><w:tab w:val='clear' w:pos='200'/>"
          "<w:tab w:val='bar' w:pos='50'/><w:tab w:val='left' w:pos='0'/><w:tab w:val='right' w:pos='100'/></w:tabs>")
          .tabs;
  const std::vector<HostTabSlot> expected = {
      {HostTabKind::kRight, 100}, {HostTabKind::kCenter, 300}, {HostTabKind::kDecimal, 400}};
  EXPECT_EQ(std::vector(tabs.begin(), tabs.begin() + 3), expected);
}

TEST(RecordedProperties, ALongListReplaysLikeAShortOne) {
  const std::string first = "<w:ind w:left='700' w:right='9'/><w:tabs><w:tab w:val='right' w:pos='100'/></w:tabs>";
  // Later values win, and the stop at 200 is set and cleared again within the text, so 200
  // repetitions must come to the same as one: a right indent of 80 and the stop at 100 from the
  // first list.
  const std::string repeated =
      "<w:ind w:right='80'/><w:jc w:val='end'/><w:pBdr><w:top w:val='single'/><w:left w:val='single'/></w:pBdr>"
      "<w:tabs><w:tab w:val='center' w:pos='200'/><w:tab w:val='clear' w:pos='200'/></w:tabs>";
  EXPECT_EQ(FormatOf(first + Repeat(repeated, 200), ""), FormatOf(first + repeated, ""));

  // One count is even and one odd, so a w:b that inverted the one before it would show in one of
  // the two.
  for (const size_t count : {200U, 201U}) {
    const BlockView block = RunStyledWith("<w:sz w:val='30'/><w:i/><w:i w:val='0'/>" + Repeat("<w:b/>", count));
    EXPECT_EQ(block.font().weight, kBoldWeight);
    EXPECT_EQ(block.font().height, -300);
    EXPECT_FALSE(block.font().italic);
  }
}

TEST(RecordedProperties, OfVeryManyTabStopsTheLeftmostCount) {
  std::string tabs;
  for (int position = 1; position <= 1000; ++position) {
    tabs += "<w:tab w:val='left' w:pos='" + std::to_string(position) + "'/>";
  }
  // The clear comes last, when position 2 has long had its place. The leftmost 14 that remain are
  // 1 and 3 to 15, so the stop at 15, which was not among the first 14, must still be known by
  // then.
  tabs = "<w:tabs>" + tabs + "<w:tab w:val='clear' w:pos='2'/></w:tabs>";
  for (const HostParaFormat& format : {FormatOf(tabs, ""), FormatOf("", tabs)}) {
    EXPECT_EQ(std::tuple(+format.tabs.front().position, +format.tabs.back().position), std::tuple(1, 15));
  }
}

TEST(RecordedProperties, ALongListOfATableStyleReplaysLikeAShortOne) {
  const auto import = [](size_t count) {
    const std::string table = Val("jc", "right") + Repeat(Val("jc", "both") + "<w:tblW w:w='2000'/>", count);
    const std::string cell = Val("vAlign", "bottom") + Repeat("<w:shd w:val='clear' w:fill='FFFF00'/>", count);
    return Import(
        Package("<w:tbl><w:tblPr>" + Val("tblStyle", "T") + "</w:tblPr><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>")
            .Styles(Style("table", "T", "<w:tblPr>" + table + "</w:tblPr><w:tcPr>" + cell + "</w:tcPr>")));
  };
  // Comparing the bytes of the whole block catches a difference anywhere in the output, not just
  // in the alignment or the shading.
  EXPECT_EQ(import(200).bytes(), import(1).bytes());
}

TEST(RecordedProperties, TellWhatACharacterStyleSets) {
  const auto mask = [](const std::string& properties) {
    return RunStyledWith(properties).style(u"C").char_properties.bits();
  };
  // Four properties set four bits, and an automatic colour counts as set.
  EXPECT_EQ(mask("<w:rFonts w:ascii='A'/><w:i/><w:dstrike/><w:color w:val='auto'/>"), 0xA9U);
  // Bold alone sets a bit here. A face for complex scripts only, an underline or shading without a
  // value, a size of 0 and an unreadable colour set nothing.
  EXPECT_EQ(mask("<w:b/><w:rFonts w:cs='A'/><w:u/><w:shd/><w:sz w:val='0'/><w:color w:val='?'/>"), 0x4U);
  EXPECT_EQ(mask("<w:vertAlign w:val='subscript'/>"), 0x42U);  // smaller as well as lowered
}

}  // namespace
}  // namespace vzdocx::test::formats

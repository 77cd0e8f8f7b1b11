// How list paragraphs are counted, and the list records that make the host count alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "reader/formats/format_markup.h"

namespace vzdocx::test::formats {
namespace {

// Each label here shows the number of its own level alone, so the cases that use these levels turn
// on how the items count and not on how a label joins several numbers.
const std::string kLevels = Level(0, "%1.") + Level(1, "%2.") + Level(2, "%3.");

// The start value of each numbered paragraph's run of numbers, after a '!' where it tells the host to restart.
std::string Starts(const TextView& view) {
  std::string starts;
  for (const TextParagraph& paragraph : view.block().paragraphs) {
    const HostListFormat list = view.list(paragraph.first);
    // This passes over bullets and paragraphs without a list, so the result can hold fewer values
    // than the body has paragraphs: "one run" has four paragraphs and gives "1 1 1".
    if (list.style < HostNumberStyle::kDecimal) continue;
    const bool restarts = list.flags.Has(HostListFlag::kRestart);
    // A numbered record must carry exactly one of the two flags; both or neither fails the test
    // here, whatever string comes back.
    EXPECT_NE(restarts, list.flags.Has(HostListFlag::kContinue));
    // The value is where the run starts, not the number that the paragraph shows: three items
    // numbered 1, 2 and 3 in one run give "1 1 1".
    starts += (starts.empty() ? "" : " ") + std::string(restarts ? "!" : "") + std::to_string(list.start);
  }
  return starts;
}

// The children go inside the definition of level 0, so a test can vary the number format, suffix
// or run properties of a single item whose text is "x".
BlockView OneItem(const std::string& text, const std::string& children) {
  return Import(Package(Item()).Numbering(List(Level(0, text, children))));
}

TEST(Lists, CountOnAndRestart) {
  // The override takes hold at the first item of its instance: after one item of instance 1, the
  // first item of instance 2 gives "!5". Both instances share one count, so a later item of
  // instance 1 carries on in the run that began at 5.
  const std::string five = Override(0, Val("startOverride", 5));
  // A level in this format shows no number but still counts. In the case where it stands between
  // others, it takes 2 at level 0 without a record, so the next item there has to restart at 3.
  const std::string unnumbered = Override(0, Level(0, "", Val("numFmt", "none")));
  const struct {
    const char* what;
    // Where an override holds both a startOverride of 5 and a level that starts at 7, the 5 wins.
    // An instance whose definition does not exist still numbers by the level in its override, here
    // from 3.
    std::string numbering;
    // An item at a deep level counts the levels above it as begun. After Item(2) alone, Item(1) is
    // already number 2, and so is Item(0), which gives "1 2 2".
    std::string body;
    // In "two definitions" the third item is the second of its list, but the other list came
    // between, so its record restarts at 2; the fourth, number 3, continues that run. Numbers that
    // cannot be held or shown become 1: the item after 65535 gives "!1". A Roman 0 also becomes 1,
    // and the next item, truly number 1, must restart or the host would show 2.
    const char* starts;
  } cases[] = {
      {"one run", List(kLevels), Item() + Item() + Paragraph("x") + Item(), "1 1 1"},
      {"two instances", List(kLevels) + Num(2, 1), Item(0, 1) + Item(0, 2), "1 1"},
      {"two definitions", List(kLevels) + List(kLevels, 2), Item(0, 1) + Item(0, 2) + Item(0, 1) + Item(0, 1),
       "1 !1 !2 2"},
      {"under a new parent", List(kLevels), Item(0) + Item(1) + Item(1) + Item(0) + Item(1), "1 1 1 1 !1"},
      {"never restarting", List(Level(0, "%1.") + Level(1, "%2.", Val("lvlRestart", 0))),
       Item(0) + Item(1) + Item(0) + Item(1), "1 1 1 2"},
      {"restarting after the first level only", List(Level(2, "%3.", Val("lvlRestart", 1)) + kLevels),
       Item(0) + Item(1) + Item(2) + Item(1) + Item(2) + Item(0) + Item(2), "1 1 1 1 2 1 !1"},
      {"beginning deep", List(kLevels), Item(2) + Item(1) + Item(0), "1 2 2"},
      {"skipping a level", List(kLevels), Item(0) + Item(2) + Item(1), "1 1 2"},
      {"a start override", List(kLevels) + Num(2, 1, five), Item(0, 1) + Item(0, 2) + Item(0, 2) + Item(0, 1),
       "1 !5 5 5"},
      {"the start of an override's level",
       Abstract(1, kLevels) + Num(1, 1, Override(0, Val("startOverride", 5) + Level(0, "%1)", Val("start", 7)))),
       Item() + Item(), "!5 5"},
      {"no definition", Num(1, 9, Override(0, Level(0, "%1.", Val("start", 3)))), Item() + Item(), "3 3"},
      {"beyond the host's range", List(Level(0, "%1.", Val("start", 65535))), Item() + Item(), "65535 !1"},
      {"the largest number", List(Level(0, "%1.", Val("start", INT32_MAX))), Item() + Item(), "1 !1"},
      {"a start of 0", List(Level(0, "%1.", Val("start", 0))), Item() + Item(), "0 0"},
      {"no start given", List("<w:lvl w:ilvl='0'>" + Val("lvlText", "%1.") + "</w:lvl>"), Item() + Item(), "0 0"},
      {"a start below 0", List(Level(0, "%1.", Val("start", -3))), Item() + Item(), "0 0"},
      {"a Roman 0", List(Level(0, "%1.", Val("start", 0) + Val("numFmt", "upperRoman"))), Item() + Item(), "1 !1"},
      {"beyond Roman numbers", List(Level(0, "%1.", Val("start", 3999) + Val("numFmt", "lowerRoman"))), Item() + Item(),
       "3999 !1"},
      {"a paragraph without a number between", List(kLevels) + Num(2, 1, unnumbered),
       Item(0, 1) + Item(1, 1) + Item(0, 2) + Item(1, 1) + Item(0, 1), "1 1 !1 !3"},
      {"a paragraph without a number first", List(kLevels) + Num(2, 1, unnumbered), Item(0, 2) + Item(0, 1) + Item(),
       "2 2"},
  };
  for (const auto& [what, numbering, body, starts] : cases) {
    EXPECT_EQ(Starts(Import(Package(body).Numbering(numbering))), starts) << what;
  }
}

TEST(Lists, StartAfreshInAHeader) {
  // The body uses up 5 and 6 of the same instance before the header is read. A count carried over
  // from there would make the header's item number 7, but its start override applies again.
  const BlockView block =
      Import(Package(Item() + Item() + "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                 .Header("h", Item())
                 .Numbering(Abstract(1, kLevels) + Num(1, 1, Override(0, Val("startOverride", 5)))));
  EXPECT_EQ(Starts(block.header()), "!5");
}

// Readers give a paragraph that is there for a section break alone no number, but one with text, a symbol, a
// picture or a field keeps its number wherever in the paragraph that is.
TEST(Lists, TheParagraphOfASectionBreakIsNumberedIfItHasText) {
  // The same run is wrapped in each kind of container below, so a case that expects no number owes
  // that to where the run stands, or to having none.
  const std::string run = "<w:r><w:t>x</w:t></w:r>";
  // This ruby has text in both its base and its reading. The later case with an empty base shows
  // that the reading alone does not keep the number.
  const std::string ruby = "<w:ruby><w:rt>" + run + "</w:rt><w:rubyBase>" + run + "</w:rubyBase></w:ruby>";
  const struct {
    const char* what;
    std::string content;
    // A field counts even when its result is empty, and so does a drawing. Deleted text does not,
    // since the paragraph shows nothing once the deletion is taken out.
    bool numbered;
  } cases[] = {
      {"a run", run, true},
      {"nothing", "", false},
      {"a deletion", "<w:del w:id='1' w:author='a'><w:r><w:delText>x</w:delText></w:r></w:del>", false},
      {"a link", "<w:hyperlink w:anchor='b'>" + run + "</w:hyperlink>", true},
      {"an insertion in a link",
       "<w:hyperlink w:anchor='b'><w:ins w:id='1' w:author='a'>" + run + "</w:ins></w:hyperlink>", true},
      {"a move", "<w:moveTo w:id='1' w:author='a'>" + run + "</w:moveTo>", true},
      {"a smart tag", "<w:smartTag w:element='e'>" + run + "</w:smartTag>", true},
      {"a content control", "<w:sdt><w:sdtPr/><w:sdtContent>" + run + "</w:sdtContent></w:sdt>", true},
      {"a simple field", "<w:fldSimple w:instr=' DATE '>" + run + "</w:fldSimple>", true},
      {"a simple field with an empty result", "<w:fldSimple w:instr=' DOCPROPERTY Title '/>", true},
      {"a field with an empty result",
       "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> DOCPROPERTY Title </w:instrText></w:r>"
       "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>",
       true},
      {"an embedding", "<w:dir w:val='rtl'><w:bdo w:val='ltr'>" + run + "</w:bdo></w:dir>", true},
      {"a ruby's base", "<w:r>" + ruby + "</w:r>", true},
      {"a ruby's reading", "<w:r><w:ruby><w:rt>" + run + "</w:rt><w:rubyBase/></w:ruby></w:r>", false},
      {"a symbol", "<w:r><w:sym w:font='Wingdings' w:char='F04A'/></w:r>", true},
      {"a text box",
       "<w:r><w:drawing><wp:inline><wp:extent cx='635000' cy='635000'/><wp:docPr id='1' name='box'/><a:graphic>"
       "<a:graphicData uri='http://schemas.microsoft.com/office/word/2010/wordprocessingShape'><wps:wsp>"
       "<wps:cNvSpPr txBox='1'/><wps:spPr/><wps:txbx><w:txbxContent>" +
           Paragraph("in") +
           "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></"
           "w:r>",
       true},
  };
  for (const auto& [what, content, numbered] : cases) {
    // The sectPr inside the paragraph's properties makes it the one that ends a section. The
    // paragraph "y" and the closing sectPr give the document a second section to break to.
    const std::string body =
        "<w:p><w:pPr>" + NumPr() + "<w:sectPr/></w:pPr>" + content + "</w:p>" + Paragraph("y") + "<w:sectPr/>";
    const BlockView block = Import(Package(body).Numbering(List(Level(0, "%1."))));
    // Position 1 is the first of the text, so it falls in the paragraph under test whether or not
    // that has content.
    EXPECT_EQ(block.list(1).is_list(), numbered) << what;
  }
}

TEST(Lists, NumberFormatsAndSeparatorsAreTheHosts) {
  const struct {
    std::string children;
    // These are the raw values of the host's record, so a renumbered enumerator fails here.
    // Formats without a counterpart fall back to 3, decimal, and isLgl turns a Roman level into
    // decimal as well, unless its value is "off".
    int style;
    // A tab, 9, is the default and a space is 32. An unknown suffix is treated like "nothing" and
    // gives 1.
    int separator;
  } cases[] = {
      {Val("numFmt", "lowerLetter") + Val("suff", "space"), 4, 32},
      {Val("numFmt", "upperLetter") + Val("suff", "nothing"), 5, 1},
      {Val("numFmt", "upperRoman") + Val("suff", "odd"), 6, 1},
      {Val("numFmt", "lowerRoman"), 7, 9},
      {Val("numFmt", "ordinal"), 3, 9},
      {Val("numFmt", "odd"), 3, 9},
      {Val("numFmt", "upperRoman") + Val("isLgl", "1"), 3, 9},
      {Val("numFmt", "upperRoman") + "<w:isLgl/>", 3, 9},
      {Val("numFmt", "upperRoman") + Val("isLgl", "off"), 6, 9},
  };
  for (const auto& [children, style, separator] : cases) {
    const HostListFormat list = OneItem("%1.", children).list();
    EXPECT_EQ(static_cast<int>(list.style), style) << children;
    EXPECT_EQ(static_cast<int>(list.separator), separator) << children;
    // The document's level 0 is level 1 in the record, and the flags stay the same whatever the
    // format or separator.
    EXPECT_EQ(std::tuple(+list.level, +list.flags.bits()), std::tuple(1, 0x6)) << children;
  }
}

TEST(Lists, BulletsAreThoseOfTheSymbolFont) {
  const struct {
    std::string text;
    std::string face;
    int size;
    // U+2666 has a place in the Symbol font, 0xA8, and its 30 half-points become 300 twentieths of
    // a point; the "z" after it is dropped. A character without a counterpart there becomes the
    // plain bullet 183, with -1 for the size even though the level states 30.
    std::tuple<int, int> symbol_and_size;
  } cases[] = {{"&#xF0A8;", "symbol", 20, {0xA8, -1}},
               {"&#xF0A8;", "Wingdings", 30, {183, -1}},
               {"&#x2666;z", "Arial", 30, {0xA8, 300}},
               {"&#x4E00;", "Arial", 30, {183, -1}}};
  for (const auto& [text, face, size, symbol_and_size] : cases) {
    std::string fonts = "<w:rFonts w:ascii='" + face;
    fonts += "' w:hAnsi='" + face + "'/>";
    const HostListFormat list =
        OneItem(text, Val("numFmt", "bullet") + "<w:rPr>" + fonts + Val("sz", size) + "</w:rPr>").list();
    EXPECT_TRUE(list.style == HostNumberStyle::kBullet) << text;
    EXPECT_EQ(std::tuple(+list.bullet_symbol, +list.bullet_size), symbol_and_size) << text << face;
  }
}

TEST(Lists, ALabelWithoutANumberBecomesText) {
  // The line feed inside the label is dropped, and the unformatted number leaves nothing in its
  // place. What remains is written into the paragraph, followed by the default tab.
  const BlockView block = OneItem("Arti&#10;cle %1.", Val("numFmt", "none") + "<w:rPr><w:b/></w:rPr>");
  EXPECT_EQ(block.text(), u"Article .\tx\n");
  EXPECT_EQ(block.font(1).weight, kBoldWeight);
  // The level's bold belongs to the label alone and must not spread to the paragraph's own text.
  EXPECT_EQ(block.font(block.Find(u"x")).weight, kRegularWeight);
  EXPECT_FALSE(block.block().tables.Has(OptionalTable::kListFormats));

  EXPECT_EQ(OneItem("Note:", Val("numFmt", "none")).text(), u"Note:\tx\n");
  const std::string none = Val("numFmt", "none") + Val("suff", "space");
  // Level 0 stands at 5 when the last item comes, yet its label shows neither number, nor the dot
  // between the two placeholders. The numbered items keep their labels in list records, so their
  // text is just "x".
  const BlockView below = Import(Package(Item(0) + Item(0) + Item(1))
                                     .Numbering(List(Level(0, "%1.", Val("start", 4)) + Level(1, "(%1.%2)", none))));
  EXPECT_EQ(below.text(), u"x\nx\n() x\n");
  const BlockView overridden = Import(
      Package(Item(0) + Item(0, 2))
          .Numbering(List(Level(0, "%1.")) + Num(2, 1, Override(0, Val("startOverride", 3) + Level(0, "[%1]", none)))));
  EXPECT_EQ(overridden.text(), u"x\n[] x\n");
  EXPECT_FALSE(overridden.list(overridden.Find(u"[")).is_list());
  // Nor does it in the number of a deeper level, though another instance has numbered it.
  const BlockView below_override = Import(Package(Item(0, 1) + Item(1, 2))
                                              .Numbering(Abstract(1, Level(0, "%1.") + Level(1, "%1.%2.")) + Num(1, 1) +
                                                         Num(2, 1, Override(0, Level(0, "%1.", none)))));
  // The first item takes positions 1 and 2, so the second begins at 3. Level 0 has no format in
  // the second instance, so "%1." falls out of "%1.%2." and one number remains, which Label writes
  // as '#'.
  EXPECT_EQ(Label(below_override, 3), u"#.");
  // A level 0 label cannot show a number of level 1, so "%2" yields nothing and the item becomes
  // text with its suffix alone.
  EXPECT_EQ(OneItem("%2", Val("suff", "space")).text(), u" x\n");
  EXPECT_EQ(OneItem("%2", Val("suff", "nothing")).text(), u"x\n");
}

TEST(Lists, ALevelsTextMayBeLong) {
  // The length is above 65535, so a label cut to a 16-bit length would fail.
  EXPECT_EQ(Label(OneItem(std::string(70000, 'a') + "%1.", "")), std::u16string(70000, u'a') + u"#.");
}

// Defaults, then the style, then the list, then the paragraph's own properties, in whatever order they are written.
// A list that the style names lies beneath the style itself.
TEST(Lists, PropertiesApplyInTheirOrderWhereverTheyAreWritten) {
  // These values differ from those of the level below, so each expected number tells which of the
  // two it came from.
  const std::string styled = "<w:ind w:left='2000' w:hanging='100'/><w:jc w:val='right'/>";
  const std::string level =
      "<w:pPr><w:ind w:left='720' w:hanging='360'/><w:keepNext/>"
      "<w:tabs><w:tab w:val='left' w:pos='3000'/></w:tabs></w:pPr>";
  // "Listed" takes its indents from P and its list from itself, and still P's 2000 beats the
  // level's 720. "Indented" replaces the left indent of L and inherits the hanging one, giving
  // 1500 and -100.
  const std::string styles =
      Style("paragraph", "P", "<w:pPr>" + styled + "</w:pPr>") +
      Style("paragraph", "L", "<w:pPr>" + NumPr() + styled + "</w:pPr>") +
      Style("paragraph", "Listed", Val("basedOn", "P") + "<w:pPr>" + NumPr() + "</w:pPr>") +
      Style("paragraph", "Indented", "<w:pPr><w:ind w:left='1500'/></w:pPr>" + Val("basedOn", "L"));
  const std::string style = Val("pStyle", "P");
  const struct {
    const char* what;
    std::string properties;
    // The values can come from different layers. With an own left indent of 1000, a list and style
    // P, 1000 is the paragraph's, -360 the list's, 0x4000 (right) the style's, and 0x8 the list's
    // keepNext. Centred text is 0x8000.
    std::tuple<int, int, int, int> indents_alignment_keep;
    // The tab at 3000 comes from the level alone, so it shows that the list's tabs arrive too, and
    // that a paragraph can clear one.
    bool has_level_tab;
  } cases[] = {
      {"as Word writes them", style + NumPr(), {720, -360, 0x4000, 0x8}, true},
      {"the list before the style", NumPr() + style, {720, -360, 0x4000, 0x8}, true},
      {"an indent before the style", NumPr() + "<w:ind w:left='1000'/>" + style, {1000, -360, 0x4000, 0x8}, true},
      {"an indent before the list", style + "<w:ind w:left='1000'/>" + NumPr(), {1000, -360, 0x4000, 0x8}, true},
      {"before the list",
       style + "<w:jc w:val='center'/><w:keepNext w:val='0'/>" + NumPr(),
       {720, -360, 0x8000, 0},
       true},
      {"the style's list", Val("pStyle", "L"), {2000, -100, 0x4000, 0x8}, true},
      {"a list beneath the style's base", Val("pStyle", "Listed"), {2000, -100, 0x4000, 0x8}, true},
      {"an indent over the base's list", Val("pStyle", "Indented"), {1500, -100, 0x4000, 0x8}, true},
      {"an indent over the style's list",
       "<w:ind w:left='1000'/>" + Val("pStyle", "L"),
       {1000, -100, 0x4000, 0x8},
       true},
      {"a list of its own over the style", Val("pStyle", "L") + NumPr(), {720, -360, 0x4000, 0x8}, true},
      {"a list named after the alignment",
       "<w:jc w:val='center'/><mc:AlternateContent><mc:Choice Requires='w14'>" + NumPr() + "</mc:Choice><mc:Fallback>" +
           NumPr() + "</mc:Fallback></mc:AlternateContent>",
       {720, -360, 0x8000, 0x8},
       true},
      {"a list named in two parts",
       "<w:numPr>" + Val("ilvl", 0) + "</w:numPr><w:numPr>" + Val("numId", 1) + "</w:numPr>",
       {720, -360, 0, 0x8},
       true},
      {"a tab that the style's list has",
       Val("pStyle", "L") + "<w:tabs><w:tab w:val='clear' w:pos='3000'/></w:tabs>",
       {2000, -100, 0x4000, 0x8},
       false},
  };
  const std::string numbering = List(Level(0, "%1.", level));
  for (const auto& [what, properties, indents_alignment_keep, has_level_tab] : cases) {
    // The layers must come out the same for a paragraph in a cell, so each case runs in both
    // places.
    for (const bool in_table : {false, true}) {
      const std::string paragraph = Paragraph("x", properties);
      const std::string body =
          in_table ? "<w:tbl><w:tr><w:tc>" + paragraph + "</w:tc></w:tr></w:tbl><w:p/>" : paragraph;
      const BlockView block = Import(Package(body).Styles(styles).Numbering(numbering));
      const HostParaFormat format = block.format();
      EXPECT_EQ(std::tuple(+format.left_indent, +format.first_line_indent, static_cast<int>(format.alignment()),
                           format.flags.bits() & 0x8),
                indents_alignment_keep)
          << what << (in_table ? " in a table" : "");
      const bool has_tab = std::ranges::any_of(format.tabs, [](HostTabSlot tab) { return tab.position == 3000; });
      EXPECT_EQ(has_tab, has_level_tab) << what << (in_table ? " in a table" : "");
    }
  }

  // The records of the styles are the same.
  const BlockView block = Import(Package(Paragraph("x")).Styles(styles).Numbering(numbering));
  const HostStyleRecord records[] = {block.style(u"L"), block.style(u"Listed"), block.style(u"Indented")};
  std::vector<std::tuple<bool, int, int>> found;
  for (const HostStyleRecord& record : records) {
    const HostParaFormat& format = record.paragraph.format;
    found.emplace_back(record.paragraph.list.is_list(), +format.left_indent, +format.first_line_indent);
  }
  // These are the same indents that paragraphs in the styles get above, and each record also has
  // the list, which "Indented" inherits from L.
  EXPECT_EQ(found,
            (std::vector<std::tuple<bool, int, int>>{{true, 2000, -100}, {true, 2000, -100}, {true, 1500, -100}}));
}

TEST(Lists, AStyleHasItsListButCountsNothing) {
  const auto import = [](const std::string& body) {
    return Import(Package(body)
                      .Numbering(List(Level(0, "Part %1:", Val("start", 4))))
                      .Styles(Style("paragraph", "A", "<w:pPr>" + NumPr() + "</w:pPr>") +
                              Style("paragraph", "B", Val("basedOn", "A")) + Style("paragraph", "C")));
  };
  // Both paragraphs have style B, which inherits its list from A. The second names list 0, which
  // takes the inherited list away, so one number is left.
  const BlockView block = import(Paragraph("x", Val("pStyle", "B")) + Paragraph("x", Val("pStyle", "B") + NumPr(0, 0)));
  EXPECT_EQ(Starts(block), "4");
  EXPECT_EQ(Label(block), u"Part #:");

  const HostListFormat list = block.style(u"B").paragraph.list;
  EXPECT_EQ(std::tuple(+list.start, +list.flags.bits()), std::tuple(4, 0x6));
  // The record refers to its strings counting from 1, hence the subtraction.
  EXPECT_EQ(block.document().strings.at(list.prefix_text - 1U), u"Part ");
  EXPECT_FALSE(block.style(u"C").paragraph.list.is_list());
  // A list that is named by styles alone, with no paragraph using them, adds no list table to the
  // text.
  EXPECT_FALSE(import(Paragraph("x")).block().tables.Has(OptionalTable::kListFormats));
}

}  // namespace
}  // namespace vzdocx::test::formats

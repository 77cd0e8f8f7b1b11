// The numbering part: which level a paragraph finds, and what the level's text comes to.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "reader/formats/format_markup.h"

namespace vzdocx::test::formats {
namespace {

// A test here writes a numbering part and a body of list items, imports the package and compares
// the labels read back from the block. LabelIn does this for one paragraph and Labels for a whole
// body, where earlier items decide what later ones show. In a label, # stands for the number that
// the host counts, and the rest is fixed text.
std::u16string LabelIn(const std::string& numbering, int level = 0, int num_id = 1) {
  return Label(Import(Package(Item(level, num_id)).Numbering(numbering)));
}

TEST(LevelTexts, AreSplitAroundTheNumber) {
  // On level 0 only %1 stands for a number: %2 is dropped, while %0 and a lone % stay as text. A
  // dash alone makes a bullet, but a text that names just a deeper level, such as %2., gives no
  // label.
  const std::pair<std::string, std::u16string> cases[] = {
      {"%1", u"#"},     {"(%1)", u"(#)"},   {"Chapter %1: ", u"Chapter #: "},
      {"%1%2.", u"#."}, {"%0%1%", u"%0#%"}, {"%1--%1", u"#-"},
      {"-", u"bullet"}, {"%2.", u"none"},   {"", u"none"},
  };
  for (const auto& [text, label] : cases) EXPECT_EQ(LabelIn(List(Level(0, text))), label) << text;
}

// The label of each paragraph but the one that closes the story.
std::u16string Labels(const BlockView& block) {
  std::u16string labels;
  const auto& paragraphs = block.block().paragraphs;
  // The block needs at least one paragraph here, as size() - 1 is unsigned and would wrap round at
  // zero.
  for (const TextParagraph& paragraph : std::span(paragraphs).first(paragraphs.size() - 1)) {
    labels += (labels.empty() ? u"" : u" ") + Label(block, paragraph.first);
  }
  return labels;
}

TEST(LevelTexts, OfCompoundNumbersLeaveOutWhatTheLevelAboveShows) {
  // The second level leaves the first number to the host when its text begins with the end of the
  // parent's: after Section %1. the text %1.%2 keeps just its own number, +#. With %1) above,
  // %1.%2 does not fit, so the 1. is written out.
  const struct {
    std::string parent;
    std::string text;
    std::u16string labels;
  } cases[] = {{"%1.", "%1.%2.", u"+#. +#."},
               {"%1.", "%1.(%2)", u"+#. +(#)"},
               {"%1", "%1 - %2", u"+# + - #"},
               {"%1.", "(%2)", u"#. (#)"},
               {"Section %1.", "%1.%2", u"+Section #. +#"},
               {"%1)", "%1.%2", u"+#) 1.#"},
               {"%1.", "%1-%2", u"+#. 1-#"}};
  for (const auto& [parent, text, labels] : cases) {
    const std::string list = List(Level(0, parent) + Level(1, text));
    EXPECT_EQ(Labels(Import(Package(Item(0) + Item(1)).Numbering(list))), labels) << text;
  }
}

// The host shows the numbers of the last paragraphs above; where the document shows others, they become text.
TEST(LevelTexts, ShowTheNumbersAboveAsTheDocumentDoes) {
  const std::string roman = Level(0, "%1.", Val("start", 4) + Val("numFmt", "upperRoman"));
  const std::string letter = Level(1, "%1.%2.", Val("numFmt", "lowerLetter"));
  const std::string legal = Level(2, "%1.%2.%3.", "<w:isLgl/>");
  const std::string levels = Level(0, "%1.", Val("start", 3)) + Level(1, "%1.%2.") + Level(2, "%1.%2.%3.");
  // An Item(2) straight after Item(0) writes 3.1. because no level 1 item came between; after an
  // Item(1) the same level needs no text.
  const struct {
    const char* what;
    std::string numbering;
    std::string body;
    std::u16string labels;
  } cases[] = {
      {"beginning deep", List(levels), Item(1) + Item(1) + Item(0) + Item(1) + Item(2), u"3.#. 3.#. +#. +#. +#."},
      {"deeper still", List(levels), Item(0) + Item(2) + Item(1) + Item(2), u"+#. 3.1.#. +#. +#."},
      {"after another list", List(levels) + List(levels, 2), Item(0, 2) + Item(1, 2) + Item(1), u"+#. +#. 3.#."},
      {"in their formats", List(roman + letter + Level(2, "%1.%2.%3.")), Item(2), u"IV.a.#."},
      {"all decimal", List(roman + letter + legal), Item(2) + Item(0) + Item(1) + Item(2), u"4.1.#. +#. +#. 5.1.#."},
      {"a legal level above",
       List(Level(0, "%1.") + Level(1, "%1.%2.", Val("numFmt", "upperRoman") + "<w:isLgl/>") + Level(2, "%1.%2.%3.")),
       Item(0) + Item(1) + Item(2), u"+#. +#. 1.I.#."},
      {"a level left out", List(levels + Level(3, "%1.%2.%4.")), Item(0) + Item(1) + Item(2) + Item(3),
       u"+#. +#. +#. 3.1.#."},
      {"no definition", Num(1, 9, Override(1, Level(1, "%1.%2."))), Item(1), u"+#."},
      {"a level without numbers above",
       List(Level(0, "%1.") + Level(1, "%1.%2.", Val("numFmt", "none")) + Level(2, "%1.%2.%3.")),
       Item(0) + Item(1) + Item(2), u"+#. none 1.#."},
  };
  // In the row on decimals, the opening level 2 item shows 4.1. and uses up the 4, so the later
  // Item(0) counts as 5. The last item still writes 5.1. as text, because the numbers above it are
  // roman and lettered.
  for (const auto& [what, numbering, body, labels] : cases) {
    EXPECT_EQ(Labels(Import(Package(body).Numbering(numbering))), labels) << what;
  }
}

TEST(Numbering, FindsTheLevelOfAParagraph) {
  const std::string dot = Level(0, "%1.");
  const std::string bracket = Level(0, "%1)");
  const std::string code = Val("tmpl", "0A1B2C3D");
  // Of two overrides for one level the first counts. A w:num without an abstract id means abstract
  // 0, and an abstract without levels borrows those of another with the same w:tmpl. An override
  // goes by its own level, not by the 5 of the level inside it.
  const std::pair<std::string, std::u16string> cases[] = {
      {List(dot + bracket), u"#."},
      {List(dot) + Abstract(1, bracket), u"#."},
      {List(dot) + Abstract(2, bracket) + Num(1, 2), u"#."},
      {Abstract(0, dot) + "<w:num w:numId='1'/>", u"#."},
      {Abstract(0, dot) + List(code) + Abstract(2, code + bracket), u"#)"},
      {Abstract(0, dot) + List(code), u"none"},
      {Abstract(1, dot) + Num(1, 1, Override(0, bracket) + Override(0, dot)), u"#)"},
      {Num(1, 7, Override(0, Level(5, "%1)"))), u"#)"},
      {Num(1, 7), u"none"},
      {List(dot, 2), u"none"},
  };
  for (const auto& [numbering, label] : cases) EXPECT_EQ(LabelIn(numbering), label) << numbering;
}

TEST(Numbering, FollowsALinkToANumberingStyle) {
  // Abstract 1 links to the style, the style names list 2, and list 2 uses abstract 2, so (#)
  // tells that the link was followed and #. that the paragraph kept its own level.
  const auto label_of = [](const std::string& link, const std::string& styles, const std::string& own = Level(0, "%1."),
                           const std::string& others = "") {
    const std::string styled = Abstract(2, Val("styleLink", "Outline") + Level(0, "(%1)"));
    return Label(Import(
        Package(Item()).Numbering(Abstract(1, link + own) + Num(1, 1) + styled + Num(2, 2) + others).Styles(styles)));
  };
  const std::string outline = Style("numbering", "Outline", "<w:pPr>" + NumPr(0, 2) + "</w:pPr>");
  const std::string link = Val("numStyleLink", "Outline");
  EXPECT_EQ(label_of(link, outline), u"(#)");
  const std::string code = Val("tmpl", "0A1B2C3D");
  EXPECT_EQ(label_of(link, outline, code, Abstract(3, code + Level(0, "%1]"))), u"(#)");
  EXPECT_EQ(label_of(link, Style("paragraph", "Outline", "<w:pPr>" + NumPr(0, 2) + "</w:pPr>")), u"#.");
  EXPECT_EQ(label_of(link, Style("numbering", "Outline")), u"#.");
  EXPECT_EQ(label_of(Val("numStyleLink", "Other"), outline), u"#.");
  // This style leads back to list 1, where the search began, so the own level counts.
  EXPECT_EQ(label_of(link, Style("numbering", "Outline", "<w:pPr>" + NumPr(0, 1) + "</w:pPr>")), u"#.");
}

TEST(Numbering, LevelsOutOfRangeAreNoLevels) {
  for (const int level : {-1, -1'000'000, 9}) {
    const std::string odd = Level(level, "%1)");
    // Levels run from 0 to 8. The odd one is written both in the abstract and as an override, and
    // in neither place may it disturb level 0.
    const std::string numbering = Abstract(1, odd + Level(0, "%1.")) + Num(1, 1, Override(level, odd));
    EXPECT_EQ(LabelIn(numbering, 0), u"#.") << level;
    EXPECT_EQ(LabelIn(numbering, level), u"none") << level;
  }
}

}  // namespace
}  // namespace vzdocx::test::formats

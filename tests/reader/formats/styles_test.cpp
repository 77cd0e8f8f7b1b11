// The styles part: defaults, inheritance, and the records that the host gets.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "reader/formats/format_markup.h"
#include "support/zip_builder.h"

namespace vzdocx::test::formats {
namespace {

using Names = std::vector<std::u16string>;

const std::string kDefault = "w:default='1'";
const std::string kCustom = "w:customStyle='1'";
const std::string kBold = "<w:rPr><w:b/></w:rPr>";
const std::string kItalic = "<w:rPr><w:i/></w:rPr>";

std::string BasedOn(const std::string& id) { return Val("basedOn", id); }

// The default body is one paragraph that names no style, so it shows what the default style and
// the document defaults give.
BlockView WithStyles(const std::string& styles, const std::string& body = Paragraph("x")) {
  return Import(Package(body).Styles(styles));
}

// The names come in the order of the host's records, so a test that compares them checks that
// order too.
Names StyleNames(const BlockView& block) {
  Names names;
  for (const HostStyle& style : block.document().styles) names.push_back(style.name);
  return names;
}

// based_on holds the number of a record. A style without a base comes to an empty name.
std::u16string BaseOf(const BlockView& block, std::u16string_view name) {
  return block.StyleName(block.style(name).based_on);
}

TEST(Styles, DocumentDefaultsHoldWithOrWithoutStyles) {
  const std::string defaults =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault>"
      "<w:pPrDefault><w:pPr><w:spacing w:after='160'/></w:pPr></w:pPrDefault></w:docDefaults>";
  // Without a default paragraph style, one named "Normal" is added.
  const std::pair<std::string, Names> cases[] = {
      {"", {}}, {Style("paragraph", "Body", "", kDefault), {u"Body"}}, {Style("character", "C"), {u"C", u"Normal"}}};
  for (const auto& [styles, names] : cases) {
    const BlockView block = WithStyles(defaults + styles);
    EXPECT_EQ(block.font().height, -220) << styles;
    EXPECT_EQ(block.format().space_after, 160) << styles;
    EXPECT_EQ(StyleNames(block), names);
    // A block without styles leaves out both style tables, so the paragraph's style is looked up
    // only where there are some.
    const bool has_styles = !names.empty();
    EXPECT_EQ(block.block().tables.Has(OptionalTable::kRunStyles), has_styles);
    EXPECT_EQ(block.block().tables.Has(OptionalTable::kParagraphStyles), has_styles);
    if (has_styles) {
      EXPECT_EQ(block.StyleName(block.paragraph().style), names.back());
    }
  }
}

TEST(Styles, InheritFromBasesThatComeEarlierOrLater) {
  // Low is written before its base Middle, and Middle after its base Top, so bases have to be
  // found on either side. The left indent of 300 is Low's own, the right one of 200 and the bold
  // come from Top, and the shading comes from Middle.
  const BlockView block = WithStyles(
      Style("paragraph", "Top", "<w:pPr><w:ind w:left='100' w:right='200'/></w:pPr>" + kBold) +
          Style("paragraph", "Low", BasedOn("Middle") + "<w:pPr><w:ind w:left='300'/></w:pPr>") +
          Style("paragraph", "Middle", BasedOn("Top") + "<w:pPr><w:shd w:val='clear' w:fill='FFFF00'/></w:pPr>"),
      Paragraph("x", Val("pStyle", "Low")));
  EXPECT_EQ(block.StyleName(block.paragraph().style), u"Low");
  EXPECT_EQ(BaseOf(block, u"Low"), u"Middle");
  EXPECT_EQ(std::tuple(block.format().left_indent, block.format().right_indent), std::tuple(300, 200));
  EXPECT_EQ(block.font().weight, kBoldWeight);
  EXPECT_EQ(+block.style(u"Low").background_color, 0x00FFFFU);
}

TEST(Styles, ReplaceTheValuesOfTheirBasesAndInvertThoseOfOtherKinds) {
  const std::string styles =
      Style("paragraph", "Bold", kBold) + Style("paragraph", "AlsoBold", BasedOn("Bold") + kBold) +
      Style("character", "Strong", kBold) + Style("character", "Stronger", BasedOn("Strong") + kBold) +
      Style("character", "NotBold", "<w:rPr><w:b w:val='0'/></w:rPr>");
  const auto weight = [&](const std::string& paragraph_style, const std::string& character_style) {
    const std::string run = TextRun("x", character_style.empty() ? "" : Val("rStyle", character_style));
    return WithStyles(styles, "<w:p><w:pPr>" + Val("pStyle", paragraph_style) + "</w:pPr>" + run + "</w:p>")
        .font()
        .weight;
  };
  // Within a chain of one kind a second w:b keeps the text bold; between a paragraph style and a
  // character style the two cancel out. A character style that turns bold off inverts nothing, so
  // Bold with NotBold stays bold.
  const std::tuple<std::string, std::string, int16_t> cases[] = {
      {"AlsoBold", "", kBoldWeight},      {"Normal", "Stronger", kBoldWeight},
      {"Bold", "Strong", kRegularWeight}, {"AlsoBold", "Stronger", kRegularWeight},
      {"Bold", "NotBold", kBoldWeight},   {"Normal", "NotBold", kRegularWeight},
  };
  for (const auto& [paragraph_style, character_style, expected] : cases) {
    EXPECT_EQ(weight(paragraph_style, character_style), expected) << paragraph_style << " " << character_style;
  }
}

TEST(Styles, AFaceNamedLaterReplacesAThemeFontOfTheBase) {
  const std::string theme =
      "<a:fontScheme><a:majorFont><a:latin typeface='Major'/></a:majorFont><a:minorFont><a:latin typeface='Minor'/>"
      "</a:minorFont></a:fontScheme>";
  // Within one w:rFonts the theme font wins over the name beside it, as position 4 shows. A style
  // that names its own face must therefore drop the inherited theme font, or Major would win over
  // Own.
  const std::string themed = "<w:rPr><w:rFonts w:asciiTheme='majorHAnsi' w:ascii='Beside'/></w:rPr>";
  const std::string own = "<w:rPr><w:rFonts w:ascii='Own'/></w:rPr>";
  const BlockView block =
      Import(Package("<w:p><w:pPr>" + Val("pStyle", "Derived") + "</w:pPr>" + TextRun("a") +
                     TextRun("b", Val("rStyle", "Face")) + "</w:p>" + Paragraph("c", Val("pStyle", "Themed")))
                 .Theme(theme)
                 .Styles(Style("paragraph", "Themed", themed) + Style("paragraph", "Derived", BasedOn("Themed") + own) +
                         Style("character", "Face", own)));
  EXPECT_EQ(block.face(1), u"Own");
  EXPECT_EQ(block.face(2), u"Own");
  EXPECT_EQ(block.face(4), u"Major");
}

TEST(Styles, AMissingOrUnfitBaseIsDropped) {
  // The bases are a style that does not exist, a character style, a table style and the style
  // itself. Letters and Grid are bold, so a regular weight tells that nothing was taken from them.
  for (const char* base : {"Missing", "Letters", "Grid", "Own"}) {
    const BlockView block = WithStyles(Style("character", "Letters", kBold) + Style("paragraph", "Own", BasedOn(base)) +
                                       Style("table", "Grid", kBold));
    EXPECT_EQ(BaseOf(block, u"Own"), u"") << base;
    EXPECT_EQ(block.style(u"Own").font.weight, kRegularWeight) << base;
  }
}

TEST(Styles, TheOneThatClosesACycleLosesItsBase) {
  // From Outside the chain runs to A, on to B and back to A, so B closes the circle and loses its
  // base. Outside still gets bold from A and italic from B, but B no longer gets the bold of A.
  const BlockView block =
      WithStyles(Style("paragraph", "Outside", BasedOn("A")) + Style("paragraph", "A", BasedOn("B") + kBold) +
                 Style("paragraph", "B", BasedOn("A") + kItalic));
  EXPECT_EQ((Names{BaseOf(block, u"Outside"), BaseOf(block, u"A"), BaseOf(block, u"B")}), (Names{u"A", u"B", u""}));
  EXPECT_EQ(block.style(u"Outside").font.weight, kBoldWeight);
  EXPECT_TRUE(block.style(u"Outside").font.italic);
  EXPECT_EQ(block.style(u"B").font.weight, kRegularWeight);
}

// Table styles, as the host gets no records of those.
TEST(Styles, AChainOfBasesMayBeVeryLong) {
  // Style 0 is based on 1, 1 on 2 and so on, and the last leads back to 0. The paragraph must get
  // the bold from the far end, 100,000 bases away; one nested call for each base could use up the
  // stack.
  constexpr int kLength = 100'000;
  std::string styles;
  for (int i = 0; i < kLength; ++i) styles += Style("table", std::to_string(i), BasedOn(std::to_string(i + 1)));
  styles += Style("table", std::to_string(kLength), BasedOn("0") + kBold);
  EXPECT_EQ(WithStyles(styles, Paragraph("x", Val("pStyle", "0"))).font().weight, kBoldWeight);
}

TEST(Styles, AParagraphWithoutOneGetsTheLastDefault) {
  // Where a paragraph style has the default mark, the name Normal does not matter. Of A and B the
  // later one wins, and the mark on C is for characters alone.
  const BlockView block = WithStyles(Style("paragraph", "Normal") + Style("paragraph", "A", "", kDefault) +
                                     Style("paragraph", "B", kBold, kDefault) + Style("character", "C", "", kDefault));
  EXPECT_EQ(block.StyleName(block.paragraph().style), u"B");
  EXPECT_EQ(block.font().weight, kBoldWeight);
}

TEST(Styles, ANormalStyleIsAddedWhereThereIsNoneToFallBackOn) {
  // A paragraph style named Normal serves even without the default mark, so none is added.
  EXPECT_EQ(StyleNames(WithStyles(Style("paragraph", "Normal"))), Names{u"Normal"});
  EXPECT_EQ(StyleNames(WithStyles(Style("character", "C"))), (Names{u"C", u"Normal"}));

  // A custom Normal does not serve. The added style needs a free name, and as Normal1 belongs to a
  // table style, though the host gets no record of that, it becomes Normal2.
  const BlockView block = WithStyles(Style("paragraph", "Normal", "", kCustom) + Style("table", "Normal1"));
  EXPECT_EQ(StyleNames(block), (Names{u"Normal", u"Normal2"}));
  EXPECT_EQ(block.StyleName(block.paragraph().style), u"Normal2");
}

TEST(Styles, TheHostGetsOnlyThoseOfParagraphsAndCharacters) {
  const BlockView block = WithStyles(
      Style("table", "T") + Style("numbering", "N") + Style("odd", "O") + Style("character", "DefaultParagraphFont") +
          Style("paragraph", "P", Val("next", "T")) + Style("paragraph", "Normal", Val("next", "Normal")) +
          Style("character", "C", BasedOn("DefaultParagraphFont")),
      "<w:p><w:pPr>" + Val("pStyle", "P") + "</w:pPr>" + TextRun("a", Val("rStyle", "C")) +
          TextRun("b", Val("rStyle", "DefaultParagraphFont")) + TextRun("c", Val("rStyle", "O")) + "</w:p>");
  EXPECT_EQ(StyleNames(block), (Names{u"P", u"Normal", u"C"}));
  // T has no record, so Normal follows P instead.
  EXPECT_EQ(block.StyleName(block.style(u"P").next), u"Normal");
  // A style that names itself as the next one has 0 here.
  EXPECT_EQ(+block.style(u"Normal").next, 0);
  EXPECT_EQ(BaseOf(block, u"C"), u"Normal");
  // Run b names the default character style, which has no record, and takes the number of its
  // paragraph's style. Run c names a style of an unknown kind and ends up with Normal.
  const auto run_style = [&](uint32_t position) { return block.StyleName(block.run(position).style); };
  EXPECT_EQ((Names{run_style(1), run_style(2), run_style(3)}), (Names{u"C", u"P", u"Normal"}));
}

TEST(Styles, TheFirstOfTwoWithOneIdCounts) {
  const BlockView block =
      WithStyles(Style("paragraph", "A", kBold) + Style("paragraph", "A"), Paragraph("x", Val("pStyle", "A")));
  // Records are numbered from 1, so this is the bold one of the two.
  EXPECT_EQ(block.paragraph().style, 1);
  EXPECT_EQ(block.font().weight, kBoldWeight);
}

TEST(StyleRecords, CarryTheNumberOfABuiltinStyle) {
  const BlockView block =
      WithStyles(Style("paragraph", "Caption") + Style("paragraph", "Title", "", kCustom) + Style("character", "Own"));
  const auto builtin = [&](std::u16string_view name) {
    return std::tuple(+block.style(name).is_builtin, +block.style(name).builtin_number);
  };
  EXPECT_EQ(builtin(u"Caption"), std::tuple(1, 34));
  // The custom mark leaves Title without a number, whatever its name.
  EXPECT_EQ(builtin(u"Title"), std::tuple(0, 0));
  EXPECT_EQ(builtin(u"Own"), std::tuple(0, 0));
}

TEST(StyleRecords, OfACharacterStyleHoldOnlyWhatItSetsOrInherits) {
  const BlockView block = WithStyles(Style("character", "Plain") + Style("character", "Bold", kBold) +
                                     Style("character", "Both", BasedOn("Bold") + kItalic));
  const HostStyleRecord both = block.style(u"Both");
  EXPECT_TRUE(both.kind == HostStyleKind::kCharacter);
  // 0xC is bold and italic together, the first of them inherited. The height, colours and faces,
  // which neither style sets, stay zero or empty.
  EXPECT_EQ(both.char_properties.bits(), 0xCU);
  EXPECT_EQ(std::tuple(+both.font.weight, +both.font.italic, +both.font.height), std::tuple(700, 1, 0));
  EXPECT_EQ(std::tuple(+both.text_color, +both.background_color), std::tuple(0U, 0U));
  EXPECT_TRUE(both.font.face().empty() && both.font.ansi_face().empty());

  // A style that sets nothing at all gets its font and text colour filled in instead, with a
  // height of 10 points.
  const HostStyleRecord plain = block.style(u"Plain");
  EXPECT_EQ(plain.font.ansi_face(), "Times New Roman");
  EXPECT_EQ(std::tuple(+plain.font.height, +plain.text_color), std::tuple(-200, 0x40000000U));
}

TEST(StyleRecords, ShowWhiteOnDarkOnlyForParagraphs) {
  // The text colour is automatic on a dark blue ground. The record of the paragraph style turns it
  // white, while that of the character style keeps the automatic value.
  const std::string dark = "<w:rPr><w:color w:val='auto'/><w:shd w:val='clear' w:fill='000080'/></w:rPr>";
  const BlockView block = WithStyles(Style("paragraph", "P", dark) + Style("character", "C", dark));
  EXPECT_EQ(+block.style(u"P").text_color, 0xFFFFFFU);
  EXPECT_EQ(+block.style(u"C").text_color, 0x40000000U);
}

TEST(StyleRecords, HaveTheirNameCutToFit) {
  const BlockView block = WithStyles(Style("paragraph", "Normal", Val("name", std::string(40'000, 'n'))));
  // The w:name of 40,000 letters counts here, not the short id.
  EXPECT_EQ(block.StyleName(1).size(), 32'766U);
}

// Each further one would have all styles resolved again.
TEST(Styles, OnlyTheFirstRootCounts) {
  const auto root = [](const std::string& id) {
    return "<w:styles>" + Style("paragraph", id, "", kDefault) + "</w:styles>";
  };
  // A well-formed part has a single outermost element, so the two w:styles stand side by side
  // inside an mc:Fallback.
  const std::string part =
      "<mc:AlternateContent xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006' "
      "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><mc:Fallback>" +
      root("A") + root("B") + "</mc:Fallback></mc:AlternateContent>";
  EXPECT_EQ(StyleNames(Import(Package(Paragraph("x")).Styles("").Entry("word/styles.xml", part))), Names{u"A"});
}

TEST(Styles, ADamagedOrMalformedPartIsPassedOver) {
  const auto with_part = [](std::string_view content) {
    return Package(Paragraph("x")).Styles("").Entry("word/styles.xml", content);
  };
  // Another root, an element left open, no content, and a part that declares its own entity: the
  // import goes on, just without styles.
  for (const std::string_view content : {"<other/>", "<open>", "", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>"}) {
    EXPECT_TRUE(Import(with_part(content)).document().styles.empty()) << content;
  }

  // The entry's data follow its name.
  std::string bytes = AsString(Package(Paragraph("x")).Styles(Style("paragraph", "Normal")).Build());
  const std::string name = "word/styles.xml";
  // find stops at the first occurrence, ahead of the central directory that ends the archive, so
  // the list of entries stays intact.
  bytes[bytes.find(name) + name.size()] = '\xFF';
  const CallResult damaged = CallImport(AsBytes(bytes));
  // The block below can be read only after a successful import, so a failure has to end the test
  // here.
  ASSERT_EQ(damaged.code, VZ_SUCCESS);
  EXPECT_TRUE(BlockView(damaged.bytes).document().styles.empty());
}

}  // namespace
}  // namespace vzdocx::test::formats

// Characters and runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/host_calls.h"
#include "support/package_builder.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// The two breaks and the soft hyphens cut the text into runs. The leading \v makes a run of its
// own, so the text stands in the second one, which the page break of \f closes.
TEST(ExportedText, ControlCharactersBecomeElementsOrAreDropped) {
  const XmlView paragraph = Export(TextBlockOf(u"\v a\t<&\r\xD800\xFFFF \f\x0E\x1E\x1F")).body().Find("w:p");
  // The carriage return, the lone surrogate and U+FFFF vanish without splitting the text, so the
  // space after them joins the rest. The predicate on xml:space matters because XML readers may
  // otherwise trim the outer spaces.
  EXPECT_EQ(paragraph.Texts("w:r/w:t[@xml:space='preserve']"), Texts{" a\t<& "});
  EXPECT_EQ(paragraph.Texts("w:r/w:br/@w:type"), (Texts{"textWrapping", "page", "column"}));
  EXPECT_EQ(paragraph.Children("w:r[2]"), "w:rPr w:t w:br");
  // 0x1E and 0x1F each give a soft hyphen.
  EXPECT_EQ(paragraph.Count("w:r/w:softHyphen"), 2U);
}

TEST(ExportedText, ANonBreakingHyphenIsWordsOwn) {
  // U+2011 becomes an element that ends its run, while the plain hyphen stays a character inside
  // the next text.
  const XmlView paragraph = Export(TextBlockOf(u"a\u2011b-c")).body().Find("w:p");
  EXPECT_EQ(paragraph.Texts("w:r/w:t"), (Texts{"a", "b-c"}));
  EXPECT_EQ(paragraph.Children("w:r[1]"), "w:rPr w:t w:noBreakHyphen");
}

// A reader without the font still shows the symbol, which it would not for the letter of the same byte.
TEST(ExportedText, ACharacterOfASymbolFontGoesBackAsTheSymbol) {
  // With this font on the run, the letter a (0x61) is a glyph number and comes back as F061, the
  // same byte in the F000 range. U+2200 has no such byte and stays text. In the last case Arial is
  // no symbol font, so F041 turns into the letter 0x41, A.
  const std::string wingdings = "<w:rPr><w:rFonts w:ascii='Wingdings' w:hAnsi='Wingdings'/></w:rPr>";
  const struct {
    std::string runs;
    Texts symbols;  // font and code of each
    Texts texts;
  } cases[] = {
      {"<w:r><w:sym w:font='Webdings' w:char='F045'/></w:r>", {"Webdings F045"}, {}},
      {"<w:r><w:sym w:font='Symbol' w:char='F080'/><w:sym w:font='Symbol' w:char='00B7'/></w:r>",
       {"Symbol F080", "Symbol F0B7"},
       {}},
      {"<w:r>" + wingdings + "<w:t>a\u2200</w:t></w:r>", {"Wingdings F061"}, {"\u2200"}},
      {"<w:r><w:t>E</w:t><w:sym w:font='Arial' w:char='F041'/></w:r>", {}, {"E", "A"}},
  };
  for (const auto& [runs, symbols, texts] : cases) {
    const XmlView paragraph = Convert("<w:p>" + runs + "</w:p>").body().Find("w:p");
    const Texts fonts = paragraph.Texts("w:r/w:sym/@w:font");
    const Texts codes = paragraph.Texts("w:r/w:sym/@w:char");
    Texts found;
    // Stopping at the shorter list avoids reading past its end. A symbol that lacks one of its
    // attributes then shows up as a difference from the expected list.
    for (size_t i = 0; i < std::min(fonts.size(), codes.size()); ++i) found.push_back(fonts[i] + " " + codes[i]);
    EXPECT_EQ(found, symbols) << runs;
    EXPECT_EQ(paragraph.Texts("w:r/w:t"), texts) << runs;
  }
}

TEST(ExportedText, ASurrogatePairSplitBetweenRunsStaysWhole) {
  // The emoji takes two UTF-16 units, so the text has four: a, the high half, the low half and b.
  // The two lengths leave b in a run of its own or in the run that starts with the low half.
  for (const uint16_t second_length : {uint16_t{1}, uint16_t{2}}) {
    HostTextBlock text = TextBlockOf(u"a\U0001F600b");
    SplitRun(text, 1, 2);
    SplitRun(text, 3, second_length);
    EXPECT_EQ(Export(text).body().Text("w:p"), "a\U0001F600b") << second_length;
    // The whole character belongs to the run that holds its high half.
    EXPECT_EQ(Export(text).body().Text("w:p/w:r[1]/w:t"), "a\U0001F600") << second_length;
  }
}

TEST(ExportedText, TheParagraphThatClosesABlockIsNotWritten) {
  // The first block's text ends after a line end, so an empty paragraph closes it. Writing that
  // one too would put an empty text between b and c.
  const XmlView body = Export(Block{.story = {TextBlockOf(u"a\nb\n"), TextBlockOf(u"c")}}).body();
  EXPECT_EQ(body.Texts("w:p"), (Texts{"a", "b", "c"}));
  EXPECT_EQ(body.Children(), "w:p w:p w:p w:sectPr");
}

// The body's block ends with a paragraph of the host's own, which the document does not have.
TEST(ExportedText, TheBodyGetsBackItsOwnParagraphsAndNoMore) {
  const std::string table =
      "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid><w:tr><w:tc>" + Paragraph("c") + "</w:tc></w:tr></w:tbl>";
  const std::string section = "<w:sectPr><w:pgSz w:w='15840' w:h='12240'/></w:sectPr>";
  const std::string control =
      "<w:sdt><w:sdtPr><w:alias w:val='c'/></w:sdtPr><w:sdtContent>" + Paragraph("a") + "</w:sdtContent></w:sdt>";
  // The field of this link ends at the very end of the body, so dropping the last paragraph must
  // not take the field's end mark with it.
  const std::string link = "<w:p><w:hyperlink w:anchor='x'>" + TextRun("a") + "</w:hyperlink></w:p>";
  const struct {
    std::string body;
    std::string children;
  } cases[] = {
      {Paragraph("a"), "w:p w:sectPr"},
      {Paragraph("a") + "<w:p/>", "w:p w:p w:sectPr"},
      {Paragraph("a") + "<w:p/><w:p/>", "w:p w:p w:p w:sectPr"},
      {"<w:p/>", "w:p w:sectPr"},
      {"", "w:p w:sectPr"},
      {Paragraph("a") + table, "w:p w:tbl w:p w:sectPr"},
      {Paragraph("a") + table + "<w:p/>", "w:p w:tbl w:p w:sectPr"},
      {Paragraph("a") + table + "<w:p/><w:p/>", "w:p w:tbl w:p w:p w:sectPr"},
      {Paragraph("a", section) + section, "w:p w:sectPr"},
      {control, "w:sdt w:sectPr"},
      {link, "w:p w:sectPr"},
  };
  for (const auto& [body, children] : cases) EXPECT_EQ(Convert(body).body().Children(), children) << body;

  // The section break sits in the only paragraph left, so the list of children alone would not
  // show its loss.
  EXPECT_EQ(Convert(Paragraph("a", section) + section).body().Count("w:p/w:pPr/w:sectPr"), 1U);
  EXPECT_EQ(Convert(link).body().Count("w:p/w:r/w:fldChar[@w:fldCharType='end']"), 1U);
  // These two blocks differ in their last unit. Without a null there, the empty paragraph at the
  // end is text like any other and is written; with a null, it is the host's own and is left out.
  const HostTextBlock written = TextBlockOf(u"a\n\n");
  EXPECT_EQ(Export(written).body().Texts("w:p"), (Texts{"a", "", ""}));
  HostTextBlock closed = TextBlockOf(u"a\n");
  closed.text.back() = u'\0';
  EXPECT_EQ(Export(closed).body().Texts("w:p"), Texts{"a"});
}

// The mark sets the height of an empty line, and the size of what is typed there.
TEST(ExportedText, AnEmptyLastParagraphKeepsTheLookOfItsMark) {
  const std::string empty = "<w:p><w:pPr><w:rPr><w:sz w:val='32'/></w:rPr></w:pPr></w:p>";
  const std::string table =
      "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid><w:tr><w:tc>" + Paragraph("c") + "</w:tc></w:tr></w:tbl>";
  const WrittenPackage header =
      Convert(Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                  .Header("h", Paragraph("top") + empty));
  EXPECT_EQ(header.Xml("word/header1.xml").Text("w:p[2]/w:pPr/w:rPr/w:sz/@w:val"), "32");
  // A body that ends with a table gets a paragraph after it in any case, so counting paragraphs
  // would not show that the size was lost.
  EXPECT_EQ(Convert(table + empty).body().Text("w:p/w:pPr/w:rPr/w:sz/@w:val"), "32");
}

TEST(ExportedText, TheHostsClosingParagraphStaysWhereSomethingBeginsInIt) {
  // The bookmark follows the last paragraph and so begins in the host's closing one. Leaving that
  // paragraph out would lose both of its marks.
  const XmlView body =
      Convert(Paragraph("a") + "<w:bookmarkStart w:id='0' w:name='end'/><w:bookmarkEnd w:id='0'/>").body();
  EXPECT_EQ(body.Texts("w:p/w:bookmarkStart/@w:name"), Texts{"end"});
  EXPECT_EQ(body.Count("w:p/w:bookmarkEnd"), 1U);
}

TEST(ExportedText, ABlockThatContradictsItselfIsRefused) {
  const struct {
    // Lambdas without captures convert to plain function pointers, so each case can carry its own
    // damage.
    void (*damage)(HostTextBlock&);
    uint16_t code;
  } cases[] = {
      {[](HostTextBlock& text) { text.paragraphs[0].format = 2; }, 1},
      {[](HostTextBlock& text) { text.paragraphs[0].last = 99; }, 1},
      {[](HostTextBlock& text) { text.runs[0].length = 99; }, 1},
      {[](HostTextBlock& text) { text.runs[0].font = 2; }, 9},
      {[](HostTextBlock& text) { text.sections = {{.section = 1, .first = 1, .last = 2}}; }, 2},
  };
  for (const auto& [damage, code] : cases) {
    // Each case starts from a fresh block, so that the code returned belongs to one damage and not
    // to an earlier one.
    Block block = {.story = {TextBlockOf(u"x")}};
    damage(block.story[0]);
    EXPECT_EQ(CallExport(block.Build()).code, code);
  }
}

}  // namespace
}  // namespace vzdocx::test

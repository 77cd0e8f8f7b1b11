// Characters, runs and the parts around them.
#include <gtest/gtest.h>

#include "support/block_builder.h"
#include "support/host_calls.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

TEST(ExportedText, ControlCharactersBecomeElementsOrAreDropped) {
  const XmlView paragraph = Export(TextBlockOf(u"\v a\t<&\r\xD800\xFFFF \f\x0E\x1E\x1F")).body().Find("w:p");
  EXPECT_EQ(paragraph.Texts("w:r/w:t[@xml:space='preserve']"), Texts{" a\t<& "});
  EXPECT_EQ(paragraph.Texts("w:r/w:br/@w:type"), (Texts{"textWrapping", "page", "column"}));
  EXPECT_EQ(paragraph.Children("w:r[2]"), "w:rPr w:t w:br");
  EXPECT_EQ(paragraph.Count("w:r/w:softHyphen"), 2U);
}

TEST(ExportedText, ASurrogatePairSplitBetweenRunsStaysWhole) {
  HostTextBlock text = TextBlockOf(u"a\U0001F600b");
  SplitRun(text, 1, 2);
  EXPECT_EQ(Export(text).body().Texts("//w:t"), (Texts{"a\U0001F600", " b"}));
}

TEST(ExportedText, TheParagraphThatClosesABlockIsNotWritten) {
  const XmlView body = Export(Block{.story = {TextBlockOf(u"a\nb\n"), TextBlockOf(u"c")}}).body();
  EXPECT_EQ(body.Texts("w:p"), (Texts{"a", "b", "c"}));
  EXPECT_EQ(body.Children(), "w:p w:p w:p w:sectPr");
}

TEST(ExportedText, ABlockThatContradictsItselfIsRefused) {
  const struct {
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
    Block block = {.story = {TextBlockOf(u"x")}};
    damage(block.story[0]);
    EXPECT_EQ(CallExport(block.Build()).code, code);
  }
}

TEST(ExportedPackage, HoldsTheDocumentsPropertiesAndSettings) {
  Block block = {.story = {TextBlockOf(u"x")}};
  block.info.SetTitle(u"Title");
  block.info.SetPath(u"C:\\Docs\\");
  block.info.header().page_color = Rgb(1, 2, 3);

  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.names(), (Texts{"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                                    "word/_rels/document.xml.rels", "word/document.xml", "word/fontTable.xml",
                                    "word/settings.xml", "word/styles.xml"}));
  EXPECT_EQ(package.Xml("[Content_Types].xml").Count("Override"), 6U);
  EXPECT_EQ(package.Xml("word/_rels/document.xml.rels").Texts("Relationship/@Target"),
            (Texts{"styles.xml", "fontTable.xml", "settings.xml"}));
  EXPECT_EQ(package.Xml("docProps/core.xml").Text("dc:title"), "Title");
  EXPECT_EQ(package.Xml("docProps/app.xml").Text("HyperlinkBase"), "C:\\Docs\\");
  EXPECT_EQ(package.document().Text("w:background/@w:color"), "010203");
  EXPECT_EQ(package.settings().InnerMarkup(),
            "<w:defaultTabStop w:val='1134'/><w:compat><w:noExtraLineSpacing/></w:compat>");
}

}  // namespace
}  // namespace vzdocx::test

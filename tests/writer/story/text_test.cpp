// Characters and runs.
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
  for (const uint16_t second_length : {uint16_t{1}, uint16_t{2}}) {
    HostTextBlock text = TextBlockOf(u"a\U0001F600b");
    SplitRun(text, 1, 2);
    SplitRun(text, 3, second_length);
    EXPECT_EQ(Export(text).body().Text("w:p"), "a\U0001F600b") << second_length;
    EXPECT_EQ(Export(text).body().Text("w:p/w:r[1]/w:t"), "a\U0001F600") << second_length;
  }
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

}  // namespace
}  // namespace vzdocx::test

// The rules of namespaces that are enforced here rather than by Expat, checked against Expat's own verdict.
#include <expat.h>
#include <gtest/gtest.h>

#include "platform/sax_reader.h"
#include "support/package_builder.h"
#include "support/zip_builder.h"

namespace vzdocx::platform {
namespace {

// Ignores all events and gives the same token to every name, because only the reader's verdict
// matters here.
class SilentHandler final : public SaxHandler {
  int32_t NamespaceTokenOf(std::u16string_view /*uri*/) override { return 0; }
  int32_t ElementTokenOf(std::u16string_view /*name*/) override { return 0; }
  int32_t AttributeTokenOf(std::u16string_view /*name*/) override { return 0; }
  void StartElement(const SaxName& /*name*/, const SaxAttributes& /*attributes*/) override {}
  void EndElement(const SaxName& /*name*/) override {}
  void Characters(std::u16string_view /*text*/) override {}
};

bool Accepts(std::string_view markup) {
  SilentHandler handler;
  return SaxReader(handler).Parse(test::AsBytes(markup)) == SaxResult::kSuccess;
}

// The parser created with a separator applies the namespace rules itself, which makes it the
// reference. The markup is passed as one final piece, so an unfinished document is refused as
// well.
bool ExpatAccepts(std::string_view markup) {
  XML_Parser parser = XML_ParserCreateNS(nullptr, '|');
  const bool accepted = XML_Parse(parser, markup.data(), static_cast<int>(markup.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return accepted;
}

// No expected verdicts are listed: whatever Expat decides is right. Each entry is the inside of an
// empty tag, with its attributes, and a failure names the entry.
TEST(NamespaceResolver, AgreesWithExpat) {
  for (const std::string tag : {"p:a",
                                ":a",
                                "p:",
                                "p:a:b",
                                "p:1",
                                "p:-a",
                                "p:a-1",
                                "xmlns:a",
                                "xmlns",
                                "xml:a",
                                "a :x='1'",
                                "a p:='1'",
                                "a p:x='1' q:x='2'",
                                "a p:x='1' r:x='2'",
                                "a p:x='1' x='2' q:y='3'",
                                "a xmlns:s=''",
                                "a xmlns:='u:1'",
                                "a xmlns:xmlns='u:1'",
                                "a xmlns:xml='u:1'",
                                "a xmlns:xml='http://www.w3.org/XML/1998/namespace'",
                                "a xmlns:s='http://www.w3.org/XML/1998/namespace'",
                                "a xmlns='http://www.w3.org/2000/xmlns/'"}) {
    // Both p and q stand for u:1, so p:x and q:x on one tag are the same attribute twice, while
    // r:x is a different one.
    const std::string markup = "<root xmlns:p='u:1' xmlns:q='u:1' xmlns:r='u:2'><" + tag + "/></root>";
    EXPECT_EQ(Accepts(markup), ExpatAccepts(markup)) << tag;
  }
}

// Comparing each of 100,000 attributes with all the others would take about 5 billion steps, so
// duplicates have to be found in another way.
TEST(NamespaceResolver, CopesWithHugeTagsAndDeepNesting) {
  std::string tag = "<a xmlns:p='u:1' xmlns:q='u:1'";
  for (int i = 0; i < 100000; ++i) tag += (i % 2 == 0 ? " p:x" : " q:x") + std::to_string(i) + "=''";
  EXPECT_TRUE(Accepts(tag + "/>"));
  // The last number, 99999, is odd and was therefore written as q:x99999. Since p and q share a
  // namespace, p:x99999 repeats it, and the tag is refused.
  EXPECT_FALSE(Accepts(tag + " p:x99999=''/>"));
  // Each level binds p anew, so 100,000 bindings are open at once before the first end tag.
  EXPECT_TRUE(Accepts(test::Repeat("<p:a xmlns:p='u:1'>", 100000) + test::Repeat("</p:a>", 100000)));
}

}  // namespace
}  // namespace vzdocx::platform

// Fields, links, form fields and bookmarks.
#include <gtest/gtest.h>

#include "support/block_builder.h"
#include "support/host_calls.h"
#include "support/package_builder.h"

namespace vzdocx::test {
namespace {

using namespace std::string_literals;
using enum PropertyKind;
using Texts = std::vector<std::string>;

// The caller chooses the id, which must not yet be taken in this block. Each text block has its
// own properties, so a field that goes on in the next block is marked there again.
void Mark(HostTextBlock& text, uint16_t first, uint16_t length, const TextProperty& property) {
  HostCharRun& run = SplitRun(text, first, length);
  run.property_id = property.id;
  run.property_kind = property.kind;
  text.properties.push_back(property);
}

// The text with its fields as "{instruction|result}" and its bookmarks as "[id text id]".
std::string Outline(const XmlView& body) {
  std::string outline;
  for (const XmlView& child : body.FindAll("w:p/*")) {
    // Only field characters have this type. For other children no branch matches and their own
    // text is added, which is how instructions and results get in. Paragraph ends leave no trace
    // in the outline.
    const std::string type = child.Text("w:fldChar/@w:fldCharType");
    if (child.name() == "w:bookmarkStart") outline += "[" + child.Text("@w:id");
    if (child.name() == "w:bookmarkEnd") outline += child.Text("@w:id") + "]";
    outline += type == "begin" ? "{" : type == "separate" ? "|" : type == "end" ? "}" : child.Text();
  }
  return outline;
}

std::string OutlineOf(PropertyKind kind, const std::u16string& data, uint32_t value = 0,
                      std::u16string_view path = u"") {
  Block block = {.story = {TextBlockOf(u"axb")}};
  block.info.SetPath(path);
  Mark(block.story[0], 2, 1, {1, kind, value, data + u'\0'});
  return Outline(Export(block).body());
}

TEST(ExportedFields, EachKindHasItsInstruction) {
  // A URL's fragment moves into the \l switch, and a quote in the address becomes %22, since a
  // bare one would end the argument. In a location, quotes and backslashes get a backslash
  // instead. Field data is a list of words that each end in a null character, so its literals need
  // the s suffix to keep what follows the first. XE has no separator, so "x" is not marked as its
  // result. Empty links and instructions, and a bookmark name with a null inside, leave plain
  // text.
  const struct {
    PropertyKind kind;
    std::u16string data;
    const char* outline;
  } cases[] = {
      {kUrlLink, u"http://h/p?q=1#top", R"(a{HYPERLINK "http://h/p?q=1" \l "top"|x}b)"},
      {kUrlLink, u"http://h/\"x", R"(a{HYPERLINK "http://h/%22x"|x}b)"},
      {kUrlLink, u"#top", R"(a{HYPERLINK \l "top"|x}b)"},
      {kLocationLink, u"a\\\"", R"(a{HYPERLINK \l "a\\\""|x}b)"},
      {kUrlLink, u"", "axb"},
      {kField, u"REF\0bm\0\\h\0"s, R"(a{REF bm \h|x}b)"},
      {kField, u"XE\0word\0"s, "a{XE wordx}b"},
      {kField, u"EMBED\0Thing\0"s, "axb"},
      {kInstruction, u"ANY thing", "a{ANY thing|x}b"},
      {kInstruction, u"", "axb"},
      {kBookmark, u"Intro", "a[0x0]b"},
      {kBookmark, u"In\0tro"s, "axb"},
  };
  for (const auto& [kind, data, outline] : cases) EXPECT_EQ(OutlineOf(kind, data), outline);
  EXPECT_EQ(OutlineOf(kPageNumber, u"", TextProperty::PageValue(HostNumberStyle::kUpperRoman, 1)),
            R"(a{PAGE \* ROMAN \* MERGEFORMAT|x}b)");
  EXPECT_EQ(OutlineOf(kPageCount, u""), R"(a{NUMPAGES \* Arabic \* MERGEFORMAT|x}b)");
}

TEST(ExportedFields, LinksAreRelativeToTheDocumentWhereTheyCanBe) {
  // File paths and host names are compared without regard to case, but the path of a web address
  // is not: "Dir" and "dir" are different folders. A target equal to the base stays absolute
  // rather than becoming empty. %20 and %C3%BC are decoded, while %23 and %25 stay, because a
  // decoded "#" would read as the start of a fragment. Backslashes are doubled as the instruction
  // requires, except where a web base turns them into slashes; those in a query are kept.
  const struct {
    const char16_t* base;
    const char16_t* target;
    std::string written;
  } cases[] = {
      {u"C:\\Docs\\", u"c:\\docs\\a\\b.doc", R"(a\\b.doc)"},
      {u"C:\\Docs\\", u"C:\\Other\\b.doc", R"(..\\Other\\b.doc)"},
      {u"C:\\Docs\\", u"D:\\x.doc", R"(D:\\x.doc)"},
      {u"C:\\Docs\\", u"C:\\Docs\\", R"(C:\\Docs\\)"},
      {u"C:\\Docs\\", u"file:///C:/Docs/a%20b.doc", "a b.doc"},
      {u"C:\\Docs\\", u"file:///C:/Docs/M%C3%BCnchen/a%23b%25.doc", "M\u00FCnchen\\\\a%23b%25.doc"},
      {u"D:\\Docs\\", u"file:///C:/Docs/a%23b.doc", R"(C:\\Docs\\a%23b.doc)"},
      {u"C:\\Docs\\", u"file:/C:/Docs/b.doc", "b.doc"},
      {u"file://localhost/C:/Docs/", u"C:\\Docs\\b.doc", "b.doc"},
      {u"\\\\server\\share\\", u"file://///server/share/b.doc", "b.doc"},
      {u"\\\\server\\share\\", u"\\\\SERVER\\share\\b.doc", "b.doc"},
      {u"http://h/dir/", u"http://H/dir/x.html?a=/b", "x.html?a=/b"},
      {u"http://h/dir/", u"http://h/Dir/x.html", "../Dir/x.html"},
      {u"http://h/dir/", u"mailto:a@h", "mailto:a@h"},
      // A relative reference stays one; a relative path stays a path.
      {u"", u"/url/", "/url/"},
      {u"C:\\Docs\\", u"../a/b.html#c", R"(../a/b.html" \l "c)"},
      {u"", u"a\\b.doc", R"(a\\b.doc)"},
      {u"http://h/dir/", u"a\\b.html", "a/b.html"},
      {u"", u"page.html?x=a\\b", R"(page.html?x=a\\b)"},
      {u"http://h/dir/", u"a\\b.html?x=c\\d", R"(a/b.html?x=c\\d)"},
  };
  for (const auto& [base, target, written] : cases) {
    EXPECT_EQ(OutlineOf(kUrlLink, target, 0, base), "a{HYPERLINK \"" + written + "\"|x}b");
  }
}

TEST(ExportedFields, OneStaysOpenAcrossParagraphsAndBlocks) {
  // The first bookmark covers 1 to 4 in one block and 1 in the next. It must open once, at "a",
  // and close once, after "c", with the same id 0. The second covers "e" and the closing mark, and
  // gets id 1.
  Block block = {.story = {TextBlockOf(u"a\nb\n"), TextBlockOf(u"cde")}};
  const TextProperty first = {1, kBookmark, 0, u"one\0"s};
  Mark(block.story[0], 1, 4, first);
  Mark(block.story[1], 1, 1, first);
  Mark(block.story[1], 3, 2, {2, kBookmark, 0, u"two\0"s});
  EXPECT_EQ(Outline(Export(block).body()), "[0abc0]d[1e1]");
}

TEST(ExportedFields, FormFieldsComeBackWithAllTheirPropertiesInSchemaOrder) {
  const struct {
    std::string keyword;
    std::string data;
    const char* outline;
  } cases[] = {
      {"FORMTEXT",
       "<w:textInput><w:default w:val='x'/><w:maxLength w:val='9'/><w:format w:val='UPPERCASE'/></w:textInput>",
       "{FORMTEXT|x}"},
      {"FORMCHECKBOX", "<w:checkBox><w:size w:val='30'/><w:default w:val='1'/><w:checked w:val='0'/></w:checkBox>",
       "{FORMCHECKBOX}"},
      {"FORMDROPDOWN",
       "<w:ddList><w:result w:val='1'/><w:default w:val='1'/><w:listEntry w:val='a'/><w:listEntry "
       "w:val='b'/></w:ddList>",
       "{FORMDROPDOWN}"},
  };
  for (const auto& [keyword, data, outline] : cases) {
    // The same string is source and expectation, so it must already be in schema order. The source
    // gives each field the result "x", but only the text field brings it back; the other two come
    // out without separator and result.
    const std::string properties =
        "<w:name w:val='n'/><w:enabled/><w:calcOnExit w:val='0'/><w:entryMacro w:val='In'/>"
        "<w:exitMacro w:val='Out'/><w:helpText w:type='autoText' w:val='h'/><w:statusText w:val='s'/>" +
        data;
    std::string paragraph = "<w:p><w:r><w:fldChar w:fldCharType='begin'><w:ffData>";
    paragraph.append(properties).append("</w:ffData></w:fldChar></w:r><w:r><w:instrText>").append(keyword);
    paragraph.append("</w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r>").append(TextRun("x"));
    paragraph.append("<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>");
    const Package source(paragraph);
    const XmlView body = Export(CallImport(source.Build()).bytes).body();
    EXPECT_EQ(body.InnerMarkup("//w:ffData"), properties);
    EXPECT_EQ(Outline(body), outline);
  }
}

}  // namespace
}  // namespace vzdocx::test

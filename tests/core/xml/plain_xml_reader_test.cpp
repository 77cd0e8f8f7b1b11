// The plain reader gives what the SAX reader gives, and leaves to it whatever is not plain.
#include "core/xml/plain_xml_reader.h"

#include <gtest/gtest.h>

#include "core/strings.h"
#include "platform/call_scope.h"

namespace vzdocx {
namespace {

using platform::SaxAttributes;
using platform::SaxName;

// Writes the events down as "<{uri}local attribute=value></>"; a token is the length of what it stands for.
class EventLog final : public platform::SaxHandler {
 public:
  // The test clears this before each case, so that it holds the events of one document.
  std::string text;

 private:
  // With the length as token, Describe can tell from the name alone which token should have come
  // back, without a table.
  int32_t NamespaceTokenOf(std::u16string_view uri) override { return static_cast<int32_t>(uri.size()); }
  int32_t ElementTokenOf(std::u16string_view name) override { return static_cast<int32_t>(name.size()); }
  int32_t AttributeTokenOf(std::u16string_view name) override { return static_cast<int32_t>(name.size()); }

  void StartElement(const SaxName& name, const SaxAttributes& attributes) override {
    text += "<" + Describe(name);
    // Attributes are written in the order they arrive, so a reader that reorders them fails the
    // comparison.
    for (size_t i = 0; i < attributes.size(); ++i) {
      text += " " + Describe(attributes.name(i)) + "=" + ToUtf8(attributes.value(i));
    }
    text += ">";
  }
  void EndElement(const SaxName& name) override { text += "</" + Describe(name) + ">"; }
  // Pieces are joined without a mark, so two readers may split the same text differently and still
  // agree.
  void Characters(std::u16string_view piece) override { text += ToUtf8(piece); }

  static std::string Describe(const SaxName& name) {
    // The checks sit here because every element and attribute name passes through, from either
    // reader. An empty URI goes with token 0.
    EXPECT_EQ(name.namespace_token, std::ssize(name.uri));
    EXPECT_EQ(name.name_token, std::ssize(name.local));
    // The qualified name is written and not the local one, so the prefix is compared too.
    return (name.uri.empty() ? "" : "{" + ToUtf8(name.uri) + "}") + ToUtf8(name.qualified);
  }
};

// `plain` is what the plain reader should answer, `well_formed` whether the SAX reader should
// accept the same text. No row joins kRead with false: what the plain reader takes has to be good
// XML.
struct Case {
  const char* xml;
  PlainXml plain;
  bool well_formed = true;
};

TEST(PlainXmlReader, ReadsThePlainFormAsTheSaxReaderDoesAndNothingElse) {
  constexpr auto kRead = PlainXml::kRead;
  constexpr auto kNotPlain = PlainXml::kNotPlain;
  // The first two rows differ in the escape alone: `&gt;` makes a text not plain, while a bare >
  // in a value is fine. So are é and €, one UTF-16 unit each, but not the emoji, which takes two.
  // White space may stand between elements, yet a tag has exactly one space before each attribute
  // and none around the equals sign.
  const Case kCases[] = {
      // What the import stores.
      {R"(<w:sdt xmlns:r="u:r" xmlns:w="u:w" xmlns:w15="u:15"><w:sdtPr><w:alias w:val="A &gt; b > c é€"/>)"
       R"(<w15:color w:val=""/><w:text/></w:sdtPr></w:sdt>)",
       kNotPlain},
      {R"(<w:sdt xmlns:r="u:r" xmlns:w="u:w" xmlns:w15="u:15"><w:sdtPr><w:alias w:val="b > c é€"/>)"
       R"(<w15:color w:val=""/><w:text/></w:sdtPr></w:sdt>)",
       kRead},
      {R"(<a xmlns="u:d" x="1"><b.c-d_e y="2"/><f></f></a>)", kRead},
      {R"(<a/>)", kRead},
      {"<a>\n  <b/>\t<c> </c>\n</a>", kRead},
      {R"(<p:a xmlns:p="u:p" p:x="1" y="2"/>)", kRead},
      // One after the other, as the root tag of the last is remembered.
      {R"(<a xmlns:p="u:p"><p:b/></a>)", kRead},
      {R"(<a xmlns:p="u:p"><p:b p:x="1"/><c/></a>)", kRead},
      {R"(<a xmlns:p="u:p"><q:b/></a>)", kNotPlain, false},
      {R"(<a xmlns:p="u:p"/>)", kRead},
      {R"(<a xmlns:p="u:p">)", kNotPlain, false},
      // Well-formed, but not plain.
      {R"(<a x='1'/>)", kNotPlain},
      {R"(<a  x="1"/>)", kNotPlain},
      {R"(<a x = "1"/>)", kNotPlain},
      {R"(<a x="&#65;"/>)", kNotPlain},
      {"<a x=\"1\n2\"/>", kNotPlain},
      {"<a x=\"1\t2\"/>", kNotPlain},
      {R"(<a x="😀"/>)", kNotPlain},
      {R"(<a>text</a>)", kNotPlain},
      {"<a>\r\n<b/></a>", kNotPlain},
      {R"(<a>x <b/></a>)", kNotPlain},
      {R"(<a><!--no--></a>)", kNotPlain},
      {R"(<a><?pi?></a>)", kNotPlain},
      {R"(<a><![CDATA[x]]></a>)", kNotPlain},
      {R"(<a></a >)", kNotPlain},
      {R"(<a/> )", kNotPlain},
      {R"( <a/>)", kNotPlain},
      {R"(<a/><!--after-->)", kNotPlain},
      {R"(<?xml version="1.0"?><a/>)", kNotPlain},
      {R"(<a xmlns:p="u:p"><p:b xmlns:q="u:q"/></a>)", kNotPlain},
      {R"(<a xmlns:p="u:1" xmlns:q="u:2" p:x="1" q:x="2"/>)", kNotPlain},
      {R"(<a xml:space="preserve"/>)", kNotPlain},
      {R"(<a xmlns=""/>)", kNotPlain},
      {R"(<é/>)", kNotPlain},
      // Not well-formed.
      {R"(<a>)", kNotPlain, false},
      {R"(<a></b>)", kNotPlain, false},
      {R"(<a/><b/>)", kNotPlain, false},
      {R"(<a/>junk)", kNotPlain, false},
      {R"(<a x="1")", kNotPlain, false},
      {R"(<a x="<"/>)", kNotPlain, false},
      {R"(<a x="1" x="2"/>)", kNotPlain, false},
      {R"(<a xmlns:p="u:1" xmlns:q="u:1" p:x="1" q:x="2"/>)", kNotPlain, false},
      {R"(<a xmlns:p="u:1" xmlns:p="u:2"/>)", kNotPlain, false},
      {R"(<p:a/>)", kNotPlain, false},
      {R"(<a p:x="1"/>)", kNotPlain, false},
      {R"(<a xmlns:p=""/>)", kNotPlain, false},
      {R"(<a xmlns:xmlns="u:x"/>)", kNotPlain, false},
      {R"(<a xmlns:p="http://www.w3.org/2000/xmlns/"/>)", kNotPlain, false},
      {R"(<a:b:c xmlns:a="u:a"/>)", kNotPlain, false},
      {R"(<a: xmlns:a="u:a"/>)", kNotPlain, false},
      {R"(<1a/>)", kNotPlain, false},
      {"<a x=\"\x01\"/>", kNotPlain, false},
      {R"(<!DOCTYPE a><a/>)", kNotPlain, false},
      {"", kNotPlain, false},
  };
  const platform::CallScope scope;
  // The logs are declared before the readers that report to them, and so are destroyed after them.
  EventLog plain_log;
  EventLog full_log;
  // One reader serves every row, so whatever it remembers of one document meets the next. A prefix
  // left over from an earlier root, or a state spoilt by a refused text, would show in a later
  // row; the order of the rows is part of the test.
  PlainXmlReader plain(plain_log);
  platform::SaxReader full(full_log);
  for (const auto& [xml, expected, well_formed] : kCases) {
    const std::u16string text = FromUtf8(xml);
    plain_log.text.clear();
    full_log.text.clear();
    // The plain reader goes first, and its answer decides below whether the logs are compared.
    const PlainXml read = plain.Read(text);
    EXPECT_EQ(read, expected) << xml;
    // The SAX reader parses every text, refused ones included, which shows that kNotPlain covers
    // good XML as well as broken XML.
    EXPECT_EQ(full.Parse(text) == platform::SaxResult::kSuccess, well_formed) << xml;
    // After kNotPlain nothing is asked of the plain log, as the reader may have reported some
    // events before it gave up. A caller that falls back to the SAX reader has to allow for that.
    if (read == PlainXml::kRead) {
      EXPECT_EQ(plain_log.text, full_log.text) << xml;
    }
  }
}

}  // namespace
}  // namespace vzdocx

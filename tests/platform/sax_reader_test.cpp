// The contract of the SAX reader, which both systems must keep.
#include "platform/sax_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/characters.h"
#include "core/strings.h"
#include "platform/call_scope.h"
#include "support/package_builder.h"
#include "support/zip_builder.h"

namespace vzdocx::platform {
namespace {

// Writes the events down as "<{uri}local attribute=value>text</>".
class SaxReaderTest : public testing::Test, public SaxHandler {
 protected:
  // Clears the log but keeps the reader, so each test also shows whether a parse leaves something
  // behind for the next.
  SaxResult Parse(std::string_view markup) {
    log_.clear();
    return reader_.Parse(test::AsBytes(markup));
  }

  // The token of a text is its length. Describe and StartElement can therefore check that each
  // token belongs to the text it comes with, as long as the texts differ in length.
  int32_t NamespaceTokenOf(std::u16string_view uri) override { return Ask("uri " + ToUtf8(uri), uri); }
  int32_t ElementTokenOf(std::u16string_view name) override { return Ask("element " + ToUtf8(name), name); }
  int32_t AttributeTokenOf(std::u16string_view name) override { return Ask("attribute " + ToUtf8(name), name); }

  void StartElement(const SaxName& name, const SaxAttributes& attributes) override {
    // The hook runs before anything is logged. An element whose hook throws leaves no trace, and
    // whatever a hook logs stands before the element itself.
    if (on_start_) on_start_(name, attributes);
    log_ += "<" + Describe(name);
    for (const SaxDeclaration& declaration : attributes.declarations()) {
      EXPECT_EQ(declaration.namespace_token, std::ssize(declaration.uri));
      log_ += " [" + ToUtf8(declaration.prefix) + "=" + ToUtf8(declaration.uri) + "]";
    }
    // All values are fetched before the first is used, so fetching one must not invalidate the
    // views of the others.
    std::vector<std::u16string_view> values;
    for (size_t i = 0; i < attributes.size(); ++i) values.push_back(attributes.value(i));
    for (size_t i = 0; i < attributes.size(); ++i) log_ += " " + Describe(attributes.name(i)) + "=" + ToUtf8(values[i]);
    log_ += ">";
  }
  void EndElement(const SaxName& name) override { log_ += "</" + Describe(name) + ">"; }
  void Characters(std::u16string_view text) override {
    // Text must never end between the halves of a surrogate pair. It must not be empty either,
    // since back() needs a last character.
    EXPECT_FALSE(IsHighSurrogate(text.back()));
    log_ += ToUtf8(text);
  }

  // Declared before the reader, so it is set up first and taken down last.
  CallScope scope_;
  SaxReader reader_{*this};
  std::string log_;
  std::map<std::string, int> questions_;
  std::function<void(const SaxName&, const SaxAttributes&)> on_start_;

 private:
  // Counts how often each question is asked, for the test that wants every token to be asked for
  // once.
  int32_t Ask(const std::string& question, std::u16string_view text) {
    ++questions_[question];
    return static_cast<int32_t>(text.size());
  }

  static std::string Describe(const SaxName& name) {
    EXPECT_EQ(name.namespace_token, std::ssize(name.uri));
    EXPECT_EQ(name.name_token, std::ssize(name.local));
    return (name.uri.empty() ? "" : "{" + ToUtf8(name.uri) + "}") + ToUtf8(name.local);
  }
};

TEST_F(SaxReaderTest, ReportsWellFormedDocuments) {
  // The namespaces u:1 and u:22 differ in length and so in token. If the token of the inner p were
  // kept after its element ends, the check in Describe would fail.
  const std::pair<const char*, const char*> kCases[] = {
      {"<a/>", "<a></a>"},
      {"<a x='1' y='&lt;&#x41;'> <b/>\n</a>", "<a x=1 y=<A> <b></b>\n</a>"},
      {"<a>x&amp;<![CDATA[<y>]]><!--no--><?no no?>é€😀</a>", "<a>x&<y>é€😀</a>"},
      // A declaration holds for its whole tag, and the default namespace is not for attributes.
      {"<p:a p:x='1' xmlns:p='u:p' xmlns='u:d' y='2'><b/></p:a>",
       "<{u:p}a [p=u:p] [=u:d] {u:p}x=1 y=2><{u:d}b></{u:d}b></{u:p}a>"},
      {"<p:a xmlns:p='u:1'><p:a xmlns:p='u:22'/><p:a/></p:a>",
       "<{u:1}a [p=u:1]><{u:22}a [p=u:22]></{u:22}a><{u:1}a></{u:1}a></{u:1}a>"},
      {"<a xmlns='u:d'><b xmlns=''/></a>", "<{u:d}a [=u:d]><b [=]></b></{u:d}a>"},
      {"<a xml:space='preserve'/>", "<a {http://www.w3.org/XML/1998/namespace}space=preserve></a>"},
      {"<é:ü xmlns:é='u:e' é:ß='ö'/>", "<{u:e}ü [é=u:e] {u:e}ß=ö></{u:e}ü>"},
      {"\xEF\xBB\xBF<a/>", "<a></a>"},
      {"<?xml version='1.0' encoding='windows-1252'?><a>\x80\xE9</a>", "<a>€é</a>"},
  };
  for (const auto& [markup, events] : kCases) {
    EXPECT_EQ(Parse(markup), SaxResult::kSuccess) << markup;
    EXPECT_EQ(log_, events);
  }
}

// A document type is refused even if it declares nothing. A prefix is unknown again once the
// element that declares it has ended, as with p:c.
TEST_F(SaxReaderTest, RefusesMalformedDocuments) {
  for (const char* markup :
       {"", "<a>", "<a></b>", "<a/><a/>", "<a x='1' x='2'/>", "<a>&unknown;</a>", "<a>\x01</a>", "<p:a/>",
        "<a p:x='1'/>", "<a><b xmlns:p='u:p'/><p:c/></a>", "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY e 'text'>]><a>&e;</a>", "<!DOCTYPE a SYSTEM 'file:///a.dtd'><a/>"}) {
    EXPECT_EQ(Parse(markup), SaxResult::kMalformed) << markup;
  }
}

TEST_F(SaxReaderTest, ReadsUtf16BytesAndText) {
  const std::u16string_view bytes = u"\uFEFF<?xml version='1.0' encoding='UTF-16'?><a>é😀</a>";
  // The length is given in bytes, twice the number of UTF-16 units.
  EXPECT_EQ(Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size() * 2}), SaxResult::kSuccess);
  EXPECT_EQ(log_, "<a>é😀</a>");
  // Text is already decoded, so the encoding that its declaration names must be ignored.
  for (const char16_t* text : {u"<a>é😀</a>", u"<?xml version='1.0' encoding='UTF-8'?><a>é😀</a>"}) {
    log_.clear();
    EXPECT_EQ(reader_.Parse(std::u16string_view(text)), SaxResult::kSuccess);
    EXPECT_EQ(log_, "<a>é😀</a>");
  }
}

TEST_F(SaxReaderTest, NeverSplitsASurrogatePair) {
  // The x shifts every pair to an odd offset, so a buffer with an even number of units would cut
  // one in half. The check itself is made in Characters, for every piece.
  const std::string markup = "<a>x" + test::Repeat("😀", 100000) + "</a>";
  EXPECT_EQ(Parse(markup), SaxResult::kSuccess);
  EXPECT_TRUE(log_ == markup);
}

// The two documents use the same names in four start tags, yet each question comes once in the
// reader's lifetime. Elements and attributes are asked about separately, even when both are called
// "a".
TEST_F(SaxReaderTest, AsksForEachTokenOnce) {
  on_start_ = [](const SaxName& name, const SaxAttributes& /*attributes*/) {
    EXPECT_EQ(name.qualified, u"p:a");
    EXPECT_EQ(name.prefix(), u"p");
  };
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Parse("<p:a xmlns:p='u:p' p:a='1'><p:a p:a='2'/></p:a>"), SaxResult::kSuccess);
  for (const char* question : {"uri u:p", "element a", "attribute a"}) EXPECT_EQ(questions_[question], 1) << question;
}

// The exception passes through the parser and comes out of Parse unchanged. After it no more
// events arrive: neither c nor any end tag is logged.
TEST_F(SaxReaderTest, ThrowsAHandlersExceptionAgainAndStartsAfresh) {
  on_start_ = [](const SaxName& name, const SaxAttributes& /*attributes*/) {
    if (name.local == u"bad") throw std::domain_error("from the handler");
  };
  EXPECT_THROW(Parse("<a xmlns:p='u:p'><bad/><c/></a>"), std::domain_error);
  EXPECT_EQ(log_, "<a [p=u:p]>");
  // The failed parse had bound p. The prefix must be unknown now, or this document would be
  // accepted.
  EXPECT_EQ(Parse("<p:a/>"), SaxResult::kMalformed);
  EXPECT_EQ(Parse("<a/>"), SaxResult::kSuccess);
  EXPECT_EQ(log_, "<a></a>");
}

// Both readers report to the same handler while the outer one is in the middle of a start tag. The
// inner events are logged first, and the outer attributes must still be readable afterwards.
TEST_F(SaxReaderTest, AllowsASecondReaderInsideACallback) {
  on_start_ = [this](const SaxName& name, const SaxAttributes& /*attributes*/) {
    // Without this return the hook would start another reader for the inner element too, without
    // end.
    if (name.local != u"outer") return;
    EXPECT_EQ(SaxReader(*this).Parse(u"<inner y='2'/>"), SaxResult::kSuccess);
  };
  EXPECT_EQ(Parse("<outer x='1'/>"), SaxResult::kSuccess);
  EXPECT_EQ(log_, "<inner y=2></inner><outer x=1></outer>");
}

}  // namespace
}  // namespace vzdocx::platform

// Code pages and upper case give the answers of Windows.
#include "platform/code_page.h"

#include <gtest/gtest.h>

namespace vzdocx::platform {
namespace {

TEST(CodePage, ConvertsBothWays) {
  // Each case is checked in both directions, so only bytes and text that convert into each other
  // exactly can stand here. The strings with a zero in the middle need an explicit length, or they
  // would end at the zero.
  const struct {
    CodePage code_page;
    std::string bytes;
    std::u16string text;
  } kCases[] = {
      {1252, "\x80\xE9", u"€é"},
      {1251, "\xC4\xE0", u"Да"},
      {932, "a\x93\xFA\x96\x7B", u"a日本"},
      {1258,
       "a\xEC"
       "e",
       u"a\u0301e"},
      {10000, "\x8E", u"é"},
      {65001, "\xF0\x9F\x98\x80", u"😀"},
      {1250, std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {1253, std::string(1000, '\xE1'), std::u16string(1000, u'α')},
      {1252, "", u""},
  };
  for (const auto& [code_page, bytes, text] : kCases) {
    EXPECT_TRUE(IsCodePageValid(code_page)) << code_page;
    EXPECT_EQ(DecodeText(code_page, bytes), text) << code_page;
    EXPECT_EQ(EncodeText(code_page, text), bytes) << code_page;
  }
}

// Conversion does not stop at a bad character: it puts in a substitute and carries on, so the z
// behind it survives. Only an unknown code page gives an empty result.
TEST(CodePage, GoesOnPastWhatHasNoCounterpart) {
  EXPECT_EQ(EncodeText(1252, u"a日b"), "a?b");
  EXPECT_EQ(DecodeText(1252, "a\x81z"), u"a\u0081z");
  EXPECT_EQ(DecodeText(65001, "a\xFFz"), u"a\uFFFDz");
  // The letter depends on the system's ANSI code page, so the two answers are compared with each
  // other and not with a fixed text.
  EXPECT_EQ(DecodeText(kDefaultCodePage, "\xE9"), DecodeText(AnsiCodePage(), "\xE9"));
  EXPECT_FALSE(IsCodePageValid(12345));
  EXPECT_EQ(DecodeText(12345, "a"), u"");
}

TEST(CodePage, KnowsTheCodePagesOfCharacterSets) {
  EXPECT_EQ(CodePageOfCharset(204), 1251u);
  EXPECT_EQ(CodePageOfCharset(128), 932u);
  // A character set without a code page gives no value, not a default, and the caller has to
  // choose.
  EXPECT_EQ(CodePageOfCharset(77), std::nullopt);
}

TEST(CodePage, UpperCasesOneToOne) {
  // The letters ß, ı and µ stay as they are, although full Unicode rules would give "SS", "I" and
  // a Greek capital. One unit in must be one unit out, and half a surrogate pair passes through
  // unchanged.
  std::u16string text = u"az1éÿдωßıµ日\xD83D";
  for (char16_t& c : text) c = UpperCaseOf(c);
  EXPECT_EQ(text, u"AZ1ÉŸДΩßıµ日\xD83D");
}

}  // namespace
}  // namespace vzdocx::platform

// Text helpers: numbers, UTF-8, case and the Symbol font.
#include "core/strings.h"

#include <gtest/gtest.h>

namespace vzdocx {
namespace {

TEST(Strings, LeadingIntegersSaturateOrWrap) {
  // `saturated` stops at the limits of int32_t. `unclamped` keeps the low 32 bits, so 4294967294
  // gives -2 and -2147483649 gives INT32_MAX; a magnitude beyond 32 bits gives -1, whatever its
  // sign.
  const struct {
    const char16_t* text;
    int32_t saturated;
    int32_t unclamped;
  } kCases[] = {
      {u"", 0, 0},
      {u"+", 0, 0},
      {u" \t-12ab", -12, -12},
      {u"+-1", 0, 0},
      {u"4294967294", INT32_MAX, -2},
      {u"4294967296", INT32_MAX, -1},
      {u"-2147483649", INT32_MIN, INT32_MAX},
      {u"-99999999999999999999999", INT32_MIN, -1},
  };
  for (const auto& [text, saturated, unclamped] : kCases) {
    EXPECT_EQ(ParseInt(text), saturated) << ToUtf8(text);
    EXPECT_EQ(ParseIntUnclamped(text), unclamped) << ToUtf8(text);
  }
}

TEST(Strings, NumbersAreFormatted) {
  // INT64_MIN has no positive counterpart in its type, so negating it before printing would
  // overflow.
  EXPECT_EQ(ToUtf8(FormatInt(INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(ToUtf8(FormatHex(0xAB, 6)), "0000AB");
  // The width is a minimum: five digits stay five.
  EXPECT_EQ(ToUtf8(FormatHex(0x12345, 2)), "12345");
}

TEST(Strings, Utf8CoversEveryLength) {
  const std::string bytes = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
  EXPECT_EQ(ToUtf8(u"a\u00E9\u20AC\U0001F600"), bytes);
  EXPECT_TRUE(FromUtf8(bytes) == u"a\u00E9\u20AC\U0001F600");
}

TEST(Strings, MalformedTextBecomesTheReplacementCharacter) {
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
  // In turn: a stray continuation byte, an overlong slash, a cut sequence, a surrogate, a value
  // above U+10FFFF and an impossible byte. Each becomes one U+FFFD, and the x after it survives.
  for (const char* bytes : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_TRUE(FromUtf8(bytes + std::string("x")) == u"\uFFFDx") << bytes;
  }
}

TEST(Strings, OnlyAsciiIsFoldedInComparisons) {
  EXPECT_TRUE(EqualsNoCaseN(u"Symbol font", u"SYMBOLS", 6));
  EXPECT_FALSE(EqualsNoCaseN(u"Sym", u"SYMBOL", 6));
  EXPECT_FALSE(EqualsNoCase(u"\u00E9", u"\u00C9"));
  // These two differ by 0x20 just as letter pairs do, so folding by that bit alone would equate
  // them.
  EXPECT_FALSE(EqualsNoCase(u"[", u"{"));
  EXPECT_TRUE(ToUpperChar(u'\u00E9') == u'\u00C9');
}

TEST(Strings, CharactersMapIntoTheSymbolFont) {
  // Zero means that the character has no counterpart.
  const std::pair<char16_t, int> kCases[] = {{u' ', 0x20},   {u'A', 0},      {0x00B7, 0xB7},
                                             {0x2022, 0xB7}, {0x03A2, 0},    {0x03A3, 0x53},
                                             {0x03C9, 0x77}, {0x3009, 0xF1}, {0xFFFF, 0}};
  for (const auto& [character, code] : kCases) EXPECT_EQ(UnicodeToSymbolChar(character), code) << +character;
}

}  // namespace
}  // namespace vzdocx

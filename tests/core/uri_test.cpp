// Paths, URIs and part names.
#include "core/uri.h"

#include <gtest/gtest.h>

#include "core/strings.h"

namespace vzdocx {
namespace {

using enum UriKind;

// The normalised text, then its authority, path, query and fragment.
std::string Components(std::u16string_view text, const UriParts& parts) {
  std::string result = ToUtf8(text);
  // A bar goes before each component, even an empty one, so a text in the wrong component shows up
  // as a shifted bar.
  for (const auto component :
       {parts.AuthorityOf(text), parts.PathOf(text), parts.QueryOf(text), parts.FragmentOf(text)}) {
    result += '|' + ToUtf8(component);
  }
  return result;
}

// Taking the text by value gives the in-place functions a copy of their own to change.
std::string Edited(void (*edit)(std::u16string&), std::u16string text) {
  edit(text);
  return ToUtf8(text);
}

TEST(Uri, TextsAreNormalisedAndSplit) {
  const struct {
    const char16_t* text;
    UriKind kind;
    const char* components;
    UriMode mode = UriMode::kWhole;
  } kCases[] = {
      {u"#", kNone, "||||"},
      {u"#top", kRelative, "#top||||top"},
      {u"C:", kDrivePath, "C:/||||"},
      {u"C:dir\\a?b#c\\d", kDrivePath, "C:/dir/a?b#c\\d||dir/a?b||c\\d"},
      {u"\\\\server", kUncPath, "//server|server|||"},
      {u"\\\\server\\share\\x", kUncPath, "//server/share/x|server|share/x||"},
      {u"\\\\?\\x", kNone, "\\\\?\\x||||"},
      {u"http://user@host:8080/a/b?x#y", kUri, "http://user@host:8080/a/b?x#y|user@host:8080|a/b|x|y"},
      {u"http://host?a/b", kUri, "http://host?a/b|host||a/b|"},
      {u"file:///C|x?q", kUri, "file:///C:/x?q||C:/x|q|"},
      {u"mailto:someone", kUri, "mailto:someone||||"},
      {u"..\\page.html?#", kRelative, "../page.html||../page.html||"},
      {u"..\\page.html?x=a\\b#c\\d", kRelative, "../page.html?x=a\\b#c\\d||../page.html|x=a\\b|c\\d"},
      {u"/root/x", kRelative, "/root/x||root/x||"},
      {u"http://h/a/b?q", kUri, "http://h/a/b/|h|a/b/||", UriMode::kBaseDirectory},
      {u"http://h/a/b#f", kUri, "http://h/a/|h|a/||", UriMode::kBaseFile},
      {u"C:\\a.docx", kDrivePath, "C:/||||", UriMode::kBaseFile},
      {u"mailto:someone", kNone, "mailto:someone||||", UriMode::kBaseDirectory},
      {u"a/b", kNone, "a/b||||", UriMode::kBaseDirectory},
  };
  for (const auto& [source, kind, components, mode] : kCases) {
    std::u16string text = source;
    // ParseUri rewrites `text` itself, so the components have to be taken from the rewritten text
    // and not from `source`.
    const UriParts parts = ParseUri(text, mode);
    EXPECT_EQ(parts.kind, kind) << ToUtf8(source);
    EXPECT_EQ(Components(text, parts), components);
  }
}

TEST(Uri, EveryFormOfFileUriGivesItsPath) {
  // The host `localhost` is dropped, while any other host here leads to a UNC path. A path without
  // a drive, such as `/home/x`, has no counterpart, nor does another scheme; "none" stands for the
  // empty result.
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"file:///C:/a%20b/x", "C:\\a b\\x"},
      {u"FILE:/C:/x", "C:\\x"},
      {u"file://localhost/C:/x", "C:\\x"},
      {u"file://///server/x", "\\\\server\\x"},
      {u"file:///home/x", "none"},
      {u"http://h/C:/x", "none"},
      {u"file://server/a%20b/x", "\\\\server\\a b\\x"},
      {u"file://server", "\\\\server"},
  };
  for (const auto& [source, path] : kCases) {
    std::u16string text = source;
    const UriParts parts = ParseUri(text);
    EXPECT_EQ(ToUtf8(FileUriToPath(text, parts).value_or(u"none")), path);
  }
}

TEST(Uri, EscapesAreDecodedAsUtf8WhereThatKeepsTheirMeaning) {
  // `iri` keeps the escapes of reserved characters, as decoding %26 to & would change how a query
  // splits. `path` decodes &, = and the comma, but keeps the slash, backslash, ?, # and %, which
  // would alter the path or its later parsing. Control characters and malformed UTF-8 stay escaped
  // in both: in `%C3%28` the lead byte lacks its continuation, so %C3 stays and `path` turns %28
  // into a bracket.
  const struct {
    const char16_t* text;
    const char* iri;
    const char* path;
  } kCases[] = {
      {u"M%C3%BCnchen%E2%82%AC%F0%9F%98%80", "M\u00FCnchen\u20AC\U0001F600", "M\u00FCnchen\u20AC\U0001F600"},
      {u"a%41%7e%2D%20b%2", "aA~-%20b%2", "aA~- b%2"},
      {u"%26%2F%3F%23%25%3D%2C%5C", "%26%2F%3F%23%25%3D%2C%5C", "&%2F%3F%23%25=,%5C"},
      {u"%00%1F%7F%C2%85%E2%80%8F", "%00%1F%7F%C2%85%E2%80%8F", "%00%1F%7F%C2%85\u200F"},
      {u"%C3%28%C3%E2%82%C0%AF%ED%A0%80%F8%88%80%80%80%zz%", "%C3%28%C3%E2%82%C0%AF%ED%A0%80%F8%88%80%80%80%zz%",
       "%C3(%C3%E2%82%C0%AF%ED%A0%80%F8%88%80%80%80%zz%"},
      {u"%EE%80%80%EF%BF%BE%F3%A0%80%81", "%EE%80%80%EF%BF%BE%F3%A0%80%81", "\uE000%EF%BF%BE\U000E0001"},
  };
  for (const auto& [text, iri, path] : kCases) {
    for (const auto& [what, expected] : {std::pair(Unescape::kIri, iri), std::pair(Unescape::kPath, path)}) {
      // Decoding works in place, so each mode starts from a fresh copy.
      std::u16string decoded = text;
      PercentDecode(decoded, what);
      EXPECT_EQ(ToUtf8(decoded), expected) << ToUtf8(text);
    }
  }
}

TEST(Uri, WhatAUriCannotHoldIsEscapedOnce) {
  // A percent sign with two hex digits after it passes as an existing escape, so encoding twice
  // does no harm; `50%.png%4` has none and gets %25 in both places. The first # is kept as the
  // start of the fragment and the second becomes %23. A lone surrogate is written as the escaped
  // U+FFFD.
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"http://example.com/pic.png?x=1&y=[2]#f", "http://example.com/pic.png?x=1&y=[2]#f"},
      {u"M\u00FCnchen x.png", "M%C3%BCnchen%20x.png"},
      {u"M%C3%BCnchen%20x.png", "M%C3%BCnchen%20x.png"},
      {u"50%.png%4", "50%25.png%254"},
      {u"a\\b\"<>^`{|}\u0001.png#x#y", "a%5Cb%22%3C%3E%5E%60%7B%7C%7D%01.png#x%23y"},
      {u"\U0001F600\xD800", "%F0%9F%98%80%EF%BF%BD"},
  };
  for (const auto& [text, uri] : kCases) EXPECT_EQ(Edited(PercentEncode, text), uri) << ToUtf8(text);
}

TEST(Uri, DotSegmentsAreRemovedFromPartNames) {
  // A `..` removes the segment before it; with none left it stays, so `/a/../../b` gives `/../b`
  // and does not pass for `/b`. Names without a leading slash are left alone, and a dot segment at
  // the end leaves its slash.
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"/word/./media/../image1.png", "/word/image1.png"},
      {u"/a/../../b", "/../b"},
      {u"/../../a/../b", "/../../b"},
      {u"/a/b/..", "/a/"},
      {u"/a/././.", "/a/"},
      {u"a/../b", "a/../b"},
      {u"/a..b/..c", "/a..b/..c"},
      {u"", ""},
  };
  for (const auto& [name, normal] : kCases) EXPECT_EQ(Edited(NormalizePartName, name), normal);
}

}  // namespace
}  // namespace vzdocx

// The vocabulary tables and the searches over them.
#include <gtest/gtest.h>

#include "core/token_search.h"
#include "core/vocabulary/attributes.h"
#include "core/vocabulary/content_types.h"
#include "core/vocabulary/elements.h"
#include "core/vocabulary/keywords.h"
#include "core/vocabulary/namespaces.h"
#include "core/vocabulary/relationship_types.h"

namespace vzdocx {
namespace {

// `auto` and `void` are reserved in C++, and no identifier can hold a hyphen, so the enumerators
// need a spelling of their own.
VZDOCX_KEYWORDS(Sample, 3, auto_, margin_left, void_);

TEST(Vocabulary, EveryNameIsFoundAtItsRow) {
  // The loop ends at xfrm, and the next one at zOrder; a name appended after either would go
  // unchecked until its bound is moved.
  for (int row = 0; row <= static_cast<int>(Element::xfrm); ++row) {
    EXPECT_EQ(FindElement(ElementName(static_cast<Element>(row))), static_cast<Element>(row));
  }
  for (int row = 0; row <= static_cast<int>(Attribute::zOrder); ++row) {
    EXPECT_EQ(FindAttribute(AttributeName(static_cast<Attribute>(row))), static_cast<Attribute>(row));
  }
  // The round trips above hold for any order of the tables. These fixed numbers fail when a row is
  // added or removed before them.
  EXPECT_EQ(static_cast<int>(FindElement(u"p")), 274);
  EXPECT_EQ(static_cast<int>(FindAttribute(u"val")), 301);
  EXPECT_EQ(FindElement(u"inline"), Element::inline_);
}

TEST(Vocabulary, NearMissesAreUnknown) {
  // A cut name, a longer one, one in the wrong case and the enumerator's own spelling. The last is
  // U+0170, whose low byte is that of `p`, so a search that narrowed characters to bytes would
  // find it.
  for (const char16_t* name : {u"", u"tblG", u"pPrX", u"P", u"inline_", u"\u0170"}) {
    EXPECT_EQ(FindElement(name), Element::kUnknown);
  }
  EXPECT_TRUE(ElementName(Element::kUnknown).empty());
}

TEST(Vocabulary, KeywordsAreSpelledFromTheirEnumerators) {
  EXPECT_EQ(FindKeyword<Sample>(u"auto"), Sample::auto_);
  EXPECT_EQ(FindKeyword<Sample>(u"margin-left"), Sample::margin_left);
  EXPECT_EQ(FindKeyword<Sample>(u"void"), Sample::void_);
  // `margin_left` is the enumerator and not the text, which has the hyphen.
  for (const char16_t* text : {u"", u"a", u"margin", u"margin_left", u"zero"}) EXPECT_FALSE(FindKeyword<Sample>(text));
  EXPECT_TRUE(KeywordText(Sample::kUnknown).empty());
  EXPECT_EQ(KeywordOfRow<Border>(109), Border::none);
  // Row 199 has no border keyword, so the result is empty and not a cast to an enumerator that
  // does not exist.
  EXPECT_FALSE(KeywordOfRow<Border>(199));
}

TEST(Vocabulary, PackageTypesKeepTheirRows) {
  // Rows are fixed here as well, so an insertion ahead of them shows.
  EXPECT_EQ(KeywordOfRow<ContentType>(26), ContentType::kMainDocument);
  EXPECT_EQ(FindKeyword<ContentType>(u"image/x-wmf"), ContentType::kWmf);
  EXPECT_EQ(KeywordOfRow<RelationshipType>(117), RelationshipType::kOfficeDocument);
  EXPECT_EQ(FindKeyword<RelationshipType>(
                u"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"),
            RelationshipType::kCoreProperties);
  // FindRelationshipType has to agree with the general keyword search on every type in the table.
  for (const std::u16string_view type : KeywordsOf(RelationshipType{})) {
    EXPECT_EQ(FindRelationshipType(type), KeywordOrUnknown<RelationshipType>(type));
  }
  // Wrong case and a trailing slash each make another type: the whole text has to match.
  for (const char16_t* near_miss :
       {u"", u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/Hyperlink",
        u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink/"}) {
    EXPECT_EQ(FindRelationshipType(near_miss), RelationshipType::kUnknown);
  }
}

TEST(Vocabulary, StrictNamespacesMapToTheirTwins) {
  // A namespace without a strict form maps to itself, as the last two rows show.
  const std::pair<Namespace, Namespace> kTwins[] = {
      {Namespace::kStrictChart, Namespace::kChart},
      {Namespace::kStrictWordDrawing, Namespace::kWordDrawing},
      {Namespace::kStrictBibliography, Namespace::kBibliography},
      {Namespace::kStrictSharedTypes, Namespace::kSharedTypes},
      {Namespace::kStrictWord, Namespace::kWord},
      {Namespace::kDcmiType, Namespace::kDcmiType},
      {Namespace::kNone, Namespace::kNone},
  };
  for (const auto& [strict, twin] : kTwins) {
    EXPECT_EQ(ToTransitional(strict), twin);
    EXPECT_EQ(NamespacePrefix(strict), NamespacePrefix(twin));
  }
  EXPECT_EQ(FindNamespace(u"http://purl.oclc.org/ooxml/wordprocessingml/main"), Namespace::kStrictWord);
  EXPECT_EQ(FindNamespace(u"urn:other"), Namespace::kUnknown);
  // An empty URI means no namespace, which is not the same as one that is unknown.
  EXPECT_EQ(FindNamespace(u""), Namespace::kNone);
}

TEST(TokenSearch, AnIndexGivesTheRowOfTheUnsortedTable) {
  static constexpr std::u16string_view kNames[] = {u"PAGE", u"DATE", u"TOC", u"IF"};
  // In sorted order the names are DATE, IF, PAGE and TOC, from rows 1, 3, 0 and 2. The search has
  // to return those rows and not the sorted places, so PAGE gives 0 and not 2.
  constexpr auto kIndex = SortedIndexOf(std::span(kNames));
  for (size_t row = 0; row < std::size(kNames); ++row) EXPECT_EQ(FindTokenByIndex(kNames[row], kNames, kIndex), row);
  EXPECT_FALSE(FindTokenByIndex(u"PAG", kNames, kIndex));
  // Z sorts after every name, so the search ends past the last entry and must not read there.
  EXPECT_FALSE(FindTokenByIndex(u"Z", kNames, kIndex));
}

}  // namespace
}  // namespace vzdocx

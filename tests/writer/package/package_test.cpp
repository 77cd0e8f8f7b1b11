// The parts of a package, what ties them together, and the document's properties and settings.
#include <gtest/gtest.h>

#include "support/block_builder.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// Positions count from 1 and a range includes both ends: the letter is at 1, the closing mark at
// 2. Section 1 is entry 0 of `sections`.
Block OneSection() {
  Block block = {.story = {TextBlockOf(u"x")}, .sections = {HostSectionInfo()}};
  block.story[0].sections = {{.section = 1, .first = 1, .last = 2}};
  return block;
}

TEST(ExportedPackage, HoldsTheDocumentsPropertiesAndSettings) {
  Block block = {.story = {TextBlockOf(u"x")}};
  block.info.SetTitle(u"Title");
  block.info.SetPath(u"C:\\Docs\\");
  block.info.header().page_color = Rgb(1, 2, 3);

  const WrittenPackage package = Export(block);
  // The names are expected in byte order, with "[" before "_" before the letters. The block has no
  // lists and no headers, so the comparison also shows that no numbering, header or footer part is
  // written without need.
  EXPECT_EQ(package.names(), (Texts{"[Content_Types].xml", "_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                                    "word/_rels/document.xml.rels", "word/document.xml", "word/fontTable.xml",
                                    "word/settings.xml", "word/styles.xml"}));
  // The type list and the two .rels parts have no override, which leaves six of the nine names
  // above.
  EXPECT_EQ(package.Xml("[Content_Types].xml").Count("Override"), 6U);
  EXPECT_EQ(package.Xml("word/_rels/document.xml.rels").Texts("Relationship/@Target"),
            (Texts{"styles.xml", "fontTable.xml", "settings.xml"}));
  EXPECT_EQ(package.Xml("docProps/core.xml").Text("dc:title"), "Title");
  EXPECT_EQ(package.Xml("docProps/app.xml").Text("HyperlinkBase"), "C:\\Docs\\");
  EXPECT_EQ(package.document().Text("w:background/@w:color"), "010203");
  // Word shows a document's background only when displayBackgroundShape is on, so the page colour
  // has to bring this setting with it.
  EXPECT_EQ(package.settings().InnerMarkup(),
            "<w:displayBackgroundShape/><w:defaultTabStop w:val='1134'/><w:compat><w:noExtraLineSpacing/></w:compat>");
}

TEST(ExportedPackage, EveryPartHasItsTypeAndIsRelatedFromItsOwner) {
  const std::string office = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  const std::string word = "application/vnd.openxmlformats-officedocument.wordprocessingml.";
  // An empty owner stands for the package itself, whose links are in _rels/.rels. The targets of
  // the document's links are relative to word/, so owner and name together give the path of the
  // part.
  const struct {
    std::string owner;
    std::string name;
    std::string relationship;
    std::string type;
  } parts[] = {
      {"", "word/document.xml", office + "officeDocument", word + "document.main+xml"},
      {"", "docProps/core.xml", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
       "application/vnd.openxmlformats-package.core-properties+xml"},
      {"", "docProps/app.xml", office + "extended-properties",
       "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
      {"word/", "styles.xml", office + "styles", word + "styles+xml"},
      {"word/", "numbering.xml", office + "numbering", word + "numbering+xml"},
      {"word/", "fontTable.xml", office + "fontTable", word + "fontTable+xml"},
      {"word/", "settings.xml", office + "settings", word + "settings+xml"},
      {"word/", "header1_first.xml", office + "header", word + "header+xml"},
      {"word/", "footer1_even.xml", office + "footer", word + "footer+xml"},
  };
  Block block = OneSection();
  block.story[0].formats[0].list.style = HostNumberStyle::kBullet;
  block.story[0].tables = OptionalTable::kListFormats;
  const ByteBuffer story = TextBlockOf(u"s").Serialize();
  block.sections[0].stories[HeaderFooterKind::kFirstHeader].text_block = story;
  block.sections[0].stories[HeaderFooterKind::kEvenFooter].text_block = story;

  const WrittenPackage package = Export(block);
  const XmlView types = package.Xml("[Content_Types].xml");
  // The equal count makes the list exact: the loop finds a type for each expected part, and no
  // type is left over for another part.
  EXPECT_EQ(types.Count("Override"), std::size(parts));
  for (const auto& [owner, name, relationship, type] : parts) {
    const XmlView links = package.Xml(owner.empty() ? "_rels/.rels" : "word/_rels/document.xml.rels");
    EXPECT_TRUE(package.Has(owner + name)) << name;
    EXPECT_EQ(links.Text("Relationship[@Target='" + name + "']/@Type"), relationship);
    EXPECT_EQ(types.Text("Override[@PartName='/" + owner + name + "']/@ContentType"), type);
  }
  EXPECT_TRUE(package.settings().Has("w:evenAndOddHeaders"));
  EXPECT_EQ(package.Xml("word/footer1_even.xml").Text("@mc:Ignorable"), "w14 w15 vz19");
  EXPECT_EQ(package.Xml("docProps/app.xml").InnerMarkup(), "<Application>VZ_WDF 19.0.142.501</Application>");
  EXPECT_EQ(package.Xml("docProps/core.xml").InnerMarkup(), "<dc:title/>");
}

// Ids go on counting within the process instead of starting again for each package. A plain export
// makes six relationships, three from the package and three from the document, so the next
// export's first id is six higher. Another export between the two calls would widen the gap.
TEST(ExportedPackage, RelationshipIdsRunOnAcrossExports) {
  const auto first_id = [] { return Export(TextBlockOf(u"x")).Xml("_rels/.rels").Text("Relationship/@Id"); };
  const std::string earlier = first_id();
  ASSERT_TRUE(earlier.starts_with("rId") && earlier.size() >= 8) << earlier;
  EXPECT_EQ(std::stoi(first_id().substr(3)), std::stoi(earlier.substr(3)) + 6);
}

TEST(ExportedSettings, AFormatWithoutTabStopsSwitchesTheDefaultOnesOff) {
  // What matters is the first slot of the second format. A left stop at 500 counts as a tab stop,
  // and so does a right-margin stop without a position; both leave the width at 1134. An empty
  // slot makes a format without stops, and that one format sets the width to 0 for the whole
  // document.
  const std::pair<HostTabSlot, const char*> cases[] = {
      {{HostTabKind::kLeft, 500}, "1134"}, {{HostTabKind::kRightMargin, kNoTabPosition}, "1134"}, {{}, "0"}};
  for (const auto& [slot, width] : cases) {
    HostTextBlock text = TextBlockOf(u"x");
    text.formats[0].format.tabs = DefaultTabStops(1134);
    text.formats.emplace_back().format.tabs[0] = slot;
    EXPECT_EQ(Export(text).settings().Text("w:defaultTabStop/@w:val"), width);
  }
}

TEST(ExportedSettings, PageBordersMaySpareTheHeader) {
  Block block = OneSection();
  // The header's flag is absent while the footer's is set, so the settings name the header alone
  // as not surrounded.
  block.sections[0].page_borders = {.widths = Sides<int16_t>::All(20),
                                    .flags = {PageBorderFlag::kFromText, PageBorderFlag::kSurroundFooter}};
  EXPECT_EQ(Export(block).settings().Children(), "w:bordersDoNotSurroundHeader w:defaultTabStop w:compat");
}

}  // namespace
}  // namespace vzdocx::test

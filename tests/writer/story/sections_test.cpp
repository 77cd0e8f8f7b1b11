// Where sections end, their page setup, and their headers and footers.
#include <gtest/gtest.h>

#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/package_builder.h"

namespace vzdocx::test {
namespace {

using enum HeaderFooterKind;
using Texts = std::vector<std::string>;

// Section n ends at the n-th position and has the page width 10000 + n.
Block Sectioned(std::u16string_view text, const std::vector<uint16_t>& ends) {
  Block block = {.story = {TextBlockOf(text)}};
  uint16_t first = 1;
  // Each section starts right after the one before. A repeated end gives an empty section whose
  // first position lies behind its last: ends 2 and 2 make the second one run from 3 to 2.
  for (const uint16_t last : ends) {
    const auto number = static_cast<uint16_t>(block.sections.size() + 1);
    block.sections.emplace_back().head.page_width = 10000U + number;
    block.story[0].sections.push_back({.section = number, .first = first, .last = last});
    first = static_cast<uint16_t>(last + 1);
  }
  return block;
}

// For each section, the text of its header or footer of that type.
Texts Stories(const WrittenPackage& package, const std::string& reference) {
  Texts stories;
  for (const XmlView& section : package.body().FindAll("//w:sectPr")) {
    const XmlView found = section.Find(reference);
    // A missing reference and an empty story differ: the first lets Word show the earlier
    // section's story, the second shows nothing.
    stories.push_back(found ? package.Xml(package.Target(found.Text("@r:id"))).Text() : "(inherited)");
  }
  return stories;
}

TEST(ExportedSections, EveryOneGetsItsBreakEvenWhenEmpty) {
  // Section 1 ends at the mark of "a". Section 2 ends there too and has no text, so an empty
  // paragraph is added to carry its break. The last section has its setup at the end of the body,
  // not in a paragraph.
  const XmlView body = Export(Sectioned(u"a\nb\nc", {2, 2, 4, 6})).body();
  EXPECT_EQ(body.Texts("w:p"), (Texts{"a", "", "b", "c"}));
  EXPECT_EQ(body.Children("w:p/w:pPr"), "w:pStyle w:rPr w:sectPr");
  EXPECT_EQ(body.Texts("w:p/w:pPr/w:sectPr/w:pgSz/@w:w"), (Texts{"10001", "10002", "10003"}));
  EXPECT_EQ(body.Text("w:sectPr/w:pgSz/@w:w"), "10004");
}

// As it does in a document: an empty paragraph for the break alone is what a section's last empty line comes from.
TEST(ExportedSections, AnEmptyLastLineCarriesTheBreak) {
  // The marks are at 2 and 3, so section 1 ends with an empty line that can carry the break
  // itself. A paragraph added for it would make four.
  const XmlView body = Export(Sectioned(u"a\n\nb", {3, 5})).body();
  EXPECT_EQ(body.Texts("w:p"), (Texts{"a", "", "b"}));
  EXPECT_EQ(body.Children("w:p[2]/w:pPr"), "w:pStyle w:rPr w:sectPr");
}

Block NumberedEmptyLine() {
  Block block = Sectioned(u"\nb", {1, 3});
  block.story[0].formats[0].list.style = HostNumberStyle::kDecimal;
  block.story[0].tables.Set(OptionalTable::kListFormats);
  return block;
}

TEST(ExportedSections, ANumberedEmptyLastLineIsFollowedByAnUnnumberedBreak) {
  Block block = NumberedEmptyLine();
  // A right-margin stop shows which section a paragraph was laid out for. With margins of 1800 on
  // both sides, section 1 gives 10001 - 3600 = 6401 and section 2 gives 6402. The numbered line
  // and the added break paragraph must both have 6401, and the added one has no number.
  block.story[0].formats[0].format.tabs[0].kind = HostTabKind::kRightMargin;
  const XmlView body = Export(block).body();
  EXPECT_EQ(body.Children("w:p[1]/w:pPr"), "w:pStyle w:numPr w:tabs w:rPr");
  EXPECT_EQ(body.Children("w:p[2]/w:pPr"), "w:pStyle w:tabs w:rPr w:sectPr");
  // The break still lies in the section that it ends.
  EXPECT_EQ(body.Texts("w:p/w:pPr/w:tabs/w:tab/@w:pos"), (Texts{"6401", "6401", "6402"}));
}

TEST(ExportedSections, TheBreakBehindANumberedEmptyLineAlwaysGivesItsSize) {
  Block block = NumberedEmptyLine();
  // A negative height is the letter size in twips: 240 are 12 points, or 24 half-points. The line
  // itself leaves out a size equal to the style's, but the added paragraph has to state it.
  block.story[0].fonts[0].height = -240;  // that of the style
  const XmlView body = Export(block).body();
  EXPECT_FALSE(body.Has("w:p[1]/w:pPr/w:rPr/w:sz"));
  EXPECT_EQ(body.Text("w:p[2]/w:pPr/w:rPr/w:sz/@w:val"), "24");
}

TEST(ExportedSections, OneRunsOnIntoTheNextBlock) {
  Block block = Sectioned(u"a\nb\n", {2, 5});
  HostTextBlock& next = block.story.emplace_back(TextBlockOf(u"c"));
  // Section 2 goes on under the same number, so no break may come between "b" and "c". The stop at
  // 6402 shows that the second block is measured with section 2's width of 10002.
  next.sections = {{.section = 2, .first = 1, .last = 2}};
  next.formats[0].format.tabs[0].kind = HostTabKind::kRightMargin;
  const XmlView body = Export(block).body();
  EXPECT_EQ(body.Count("//w:sectPr"), 2U);
  EXPECT_EQ(body.Text("w:p[3]/w:pPr/w:tabs/w:tab/@w:pos"), "6402");
}

TEST(ExportedSections, PageSetup) {
  Block block = Sectioned(u"a", {2});
  HostSectionInfo& section = block.sections[0];
  section.head.flags = {SectionFlag::kContinuous, SectionFlag::kLandscape, SectionFlag::kRestartPageNumbers};
  section.head.margins.left = 100;
  // Widths go from twips to eighths of a point, so 100 twips are 5 points and are written as 40.
  // Distances go to whole points, so 40 twips are written as 2. With the footer flag alone, the
  // settings say that the borders leave out the header.
  section.page_borders = {.widths = {.top = 100}, .distances = {.top = 40}, .flags = PageBorderFlag::kSurroundFooter};
  section.columns = {.count = 2, .separator = kColumnSeparatorWidth};
  section.column_widths = {3000, 4000};
  // A negative spacing is written as 0. There is one spacing for two columns, and the last column
  // gets 0 as well.
  section.column_spacings = {-1};

  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.body().InnerMarkup("w:sectPr"),
            "<w:type w:val='continuous'/><w:pgSz w:w='10001' w:h='15840' w:orient='landscape'/>"
            "<w:pgMar w:top='1440' w:right='1800' w:bottom='1440' w:left='100' w:header='720' w:footer='720' "
            "w:gutter='0'/><w:pgBorders w:display='allPages' w:offsetFrom='page'>"
            "<w:top w:val='single' w:sz='40' w:space='2' w:color='auto'/></w:pgBorders><w:pgNumType w:start='1'/>"
            "<w:cols w:equalWidth='0' w:num='2' w:sep='1'><w:col w:w='3000' w:space='0'/>"
            "<w:col w:w='4000' w:space='0'/></w:cols>");
  EXPECT_EQ(package.settings().Children(), "w:bordersDoNotSurroundHeader w:defaultTabStop w:compat");

  // `section` refers into the block, so the second export sees the change. Without widths the
  // columns count as equal, and one spacing for all replaces the single columns.
  section.column_widths.clear();
  EXPECT_EQ(Export(block).body().Markup("//w:cols"), "<w:cols w:space='0' w:num='2' w:sep='1'/>");
}

TEST(ExportedSections, WordInheritsOnlyTheHeadersThatTheHostShows) {
  const ByteBuffer top = TextBlockOf(u"top").Serialize();
  Block block = Sectioned(u"a\nb\nc\nd", {2, 4, 6, 8});
  block.sections[0].stories[kHeader].text_block = top;
  // A source is a section number counted from 1. Section 2 names section 1, just what Word
  // inherits, so it needs no reference. Sections 3 and 4 name each other and reach no text.
  // Section 3 therefore gets an empty header, or Word would show "top" there, and section 4
  // inherits the empty one.
  block.sections[1].stories[kHeader].source = 1;
  block.sections[2].stories[kHeader].source = 4;
  block.sections[3].stories[kHeader].source = 3;
  EXPECT_EQ(Stories(Export(block), "w:headerReference[@w:type='default']"),
            (Texts{"top", "(inherited)", "", "(inherited)"}));
}

TEST(ExportedSections, ATitlePageShowsNoFirstPageStoryOfAnEarlierSection) {
  const ByteBuffer one = TextBlockOf(u"one").Serialize();
  const ByteBuffer three = TextBlockOf(u"three").Serialize();
  Block block = Sectioned(u"a\nb\nc", {2, 4, 6});
  // The first-page footer makes section 3 a title page, on which Word would show "one" from
  // section 1. An empty first-page header prevents that. Section 2 has no title page and needs
  // none. Section 1 lacks a first-page footer, but there is no earlier one to inherit.
  block.sections[0].stories[kFirstHeader].text_block = one;
  block.sections[2].stories[kFirstFooter].text_block = three;
  const WrittenPackage package = Export(block);
  EXPECT_EQ(Stories(package, "w:headerReference[@w:type='first']"), (Texts{"one", "(inherited)", ""}));
  EXPECT_EQ(Stories(package, "w:footerReference[@w:type='first']"), (Texts{"(inherited)", "(inherited)", "three"}));
}

TEST(ExportedSections, StoriesStandAtTheDistancesOfTheirSection) {
  const ByteBuffer top = TextBlockOf(u"top").Serialize();
  Block block = Sectioned(u"a\nb\nc", {2, 4, 6});
  block.sections[0].stories[kHeader].text_block = top;
  block.sections[0].head.header_distance = 500;
  block.sections[1].stories[kHeader].source = 1;
  // Section 2 shows the header of section 1 but places it at its own 600. Distances are never
  // taken over with the story, and section 3 keeps the default 720.
  block.sections[1].head.header_distance = 600;
  block.sections[1].head.footer_distance = 300;
  const XmlView body = Export(block).body();
  EXPECT_EQ(body.Texts("//w:sectPr/w:pgMar/@w:header"), (Texts{"500", "600", "720"}));
  EXPECT_EQ(body.Texts("//w:sectPr/w:pgMar/@w:footer"), (Texts{"720", "300", "720"}));
}

TEST(ExportedSections, TheUsualStoryStandsInForAMissingSpecialOne) {
  HostTextBlock numbered = TextBlockOf(u"foot");
  numbered.properties = {{1, PropertyKind::kPageNumber, TextProperty::PageValue(HostNumberStyle::kDecimal, 5), {}}};
  const ByteBuffer foot = numbered.Serialize();
  const ByteBuffer top = TextBlockOf(u"top").Serialize();
  Block block = Sectioned(u"a", {2});
  block.sections[0].stories[kFooter].text_block = foot;
  // The special headers turn on first and even pages for the footers too. The usual footer must
  // then be written again for both, or those pages would lose it. The page number in it also
  // supplies the section's start, 5.
  block.sections[0].stories[kFirstHeader].text_block = top;
  block.sections[0].stories[kEvenHeader].text_block = top;

  const WrittenPackage package = Export(block);
  EXPECT_EQ(Stories(package, "w:footerReference[@w:type='even']"), Texts{"foot"});
  EXPECT_EQ(package.Xml("word/footer1_first.xml").Text(), "foot");
  EXPECT_EQ(package.body().Text("w:sectPr/w:pgNumType/@w:start"), "5");
  EXPECT_TRUE(package.body().Has("w:sectPr/w:titlePg"));
  EXPECT_TRUE(package.settings().Has("w:evenAndOddHeaders"));
}

// The empty story that stands for a page edge which shows nothing has the host's stops, not the document's.
TEST(ExportedSections, AnEmptyStoryInTheirPlaceSetsNoTabStops) {
  const WrittenPackage package =
      Convert(Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:titlePg/></w:sectPr>")
                  .Header("h", Paragraph("top")));
  // The source has a title page but only a default header, so the first page needs an empty story
  // of its own.
  const XmlView first = package.Xml("word/header1_first.xml");
  EXPECT_EQ(first.Count("w:p"), 1U);
  EXPECT_FALSE(first.Has("//w:tabs"));
}

// Word keeps the style of the page numbers in the section, the host in the page numbers that the section shows.
TEST(ExportedSections, TakeTheStyleOfThePageNumbersThatTheyShow) {
  const auto footer = [](HostNumberStyle style) {
    HostTextBlock numbered = TextBlockOf(u"foot");
    numbered.properties = {{1, PropertyKind::kPageNumber, TextProperty::PageValue(style, 1), {}}};
    return numbered.Serialize();
  };
  const ByteBuffer roman = footer(HostNumberStyle::kUpperRoman);
  const ByteBuffer decimal = footer(HostNumberStyle::kDecimal);
  const ByteBuffer plain = TextBlockOf(u"plain").Serialize();
  // Section 1 has the Roman footer. Sections 2 and 3 share it through their flags, and the plain
  // header that section 2 has of its own does not change that. Section 4 has a footer without a
  // page number, and section 5 has decimal numbers, the default; both leave the format out.
  Block block = Sectioned(u"a\nb\nc\nd\ne", {2, 4, 6, 8, 10});
  block.sections[0].stories[kFooter].text_block = roman;
  block.sections[1].stories[kHeader].text_block = plain;
  block.sections[1].head.flags.Set(SectionFlag::kSameFooter);
  block.sections[2].head.flags.Set(SectionFlag::kSameFooter);
  block.sections[3].stories[kFooter].text_block = plain;
  block.sections[4].stories[kFooter].text_block = decimal;
  Texts styles;
  for (const XmlView& section : Export(block).body().FindAll("//w:sectPr")) {
    styles.push_back(section.Text("w:pgNumType/@w:fmt"));
  }
  EXPECT_EQ(styles, (Texts{"upperRoman", "upperRoman", "upperRoman", XmlView::kMissing, XmlView::kMissing}));
}

// The import marks the numbering that a section states; a page number in a story of the section's own still tells it,
// since a host changes the numbering there.
TEST(ExportedSections, TakeTheNumberingThatTheImportMarkedWhereNoPageNumberTellsIt) {
  HostTextBlock numbered = TextBlockOf(u"foot");
  numbered.properties = {{1, PropertyKind::kPageNumber, TextProperty::PageValue(HostNumberStyle::kUpperRoman, 9), {}}};
  const ByteBuffer footer = numbered.Serialize();
  Block block = Sectioned(u"a\nb\nc\nd", {2, 4, 6, 8});
  // Section 1 has no story, so its mark counts, and 0 is a valid start. Section 2's own footer
  // says upper Roman from 9 and overrules the mark of lower Roman from 2. Section 3 only shares
  // that footer, so its mark of decimal from 5 counts, and decimal is not written out. Section 4
  // has neither and starts at 1.
  block.sections[0].head.page_numbering = {.first_page = 0, .style = HostNumberStyle::kLowerLetter};
  block.sections[1].head.page_numbering = {.first_page = 2, .style = HostNumberStyle::kLowerRoman};
  block.sections[1].stories[kFooter].text_block = footer;
  block.sections[2].head.page_numbering = {.first_page = 5, .style = HostNumberStyle::kDecimal};
  block.sections[2].head.flags.Set(SectionFlag::kSameFooter);
  // The starts are expected in every section, so each one has to restart its numbering.
  for (HostSectionInfo& section : block.sections) section.head.flags.Set(SectionFlag::kRestartPageNumbers);
  Texts formats;
  Texts starts;
  for (const XmlView& section : Export(block).body().FindAll("//w:sectPr")) {
    formats.push_back(section.Text("w:pgNumType/@w:fmt"));
    starts.push_back(section.Text("w:pgNumType/@w:start"));
  }
  EXPECT_EQ(formats, (Texts{"lowerLetter", "upperRoman", XmlView::kMissing, XmlView::kMissing}));
  EXPECT_EQ(starts, (Texts{"0", "9", "5", "1"}));
}

}  // namespace
}  // namespace vzdocx::test

// Sections, their page setup, and their headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// Put in a paragraph's properties, this ends a section with that paragraph; put last in the body,
// it describes the final section.
std::string SectPr(const std::string& children) { return "<w:sectPr>" + children + "</w:sectPr>"; }
// The id must be one that the package gives to a header part. Types other than "default" take
// effect only with titlePg for "first" or the evenAndOddHeaders setting for "even".
std::string HeaderOf(const std::string& id, const std::string& type = "default") {
  return "<w:headerReference w:type='" + type + "' r:id='" + id + "'/>";
}

TEST(StorySections, BreaksDivideTheText) {
  const BlockView view = ImportBody(Paragraph("a", SectPr("")) + Paragraph("b") + SectPr(""));
  // An entry holds the section's number and its first and last position. "a" and its paragraph
  // mark take 1 and 2, "b" and its mark 3 and 4, and the last section runs on to 5.
  EXPECT_EQ(view.block().sections, (std::vector<HostSectionEntry>{{1, 1, 2}, {2, 3, 5}}));

  const BlockView open_ended = ImportBody(Paragraph("a", SectPr("")) + Paragraph("b"));
  // Without a sectPr at the end of the body, the break after "a" divides nothing and a single
  // section covers the whole text.
  EXPECT_EQ(open_ended.block().sections, (std::vector<HostSectionEntry>{{1, 1, 5}}));
}

// An empty paragraph that ends a section is its last line, even where it is the section's only one.
TEST(StorySections, AnEmptyParagraphThatEndsASectionIsItsLastLine) {
  // A bookmark gives the paragraph content without giving it text, so the marked round checks that
  // it is still treated as empty and that the bookmark survives.
  const auto bookmark = [](const char* name) {
    return std::string("<w:bookmarkStart w:id='") + name + "' w:name='" + name + "'/><w:bookmarkEnd w:id='" + name +
           "'/>";
  };
  for (const bool marked : {false, true}) {
    const auto empty_end = [&](const char* name) {
      return "<w:p><w:pPr>" + SectPr("") + "</w:pPr>" + (marked ? bookmark(name) : "") + "</w:p>";
    };
    const std::string body =
        Paragraph("a") + empty_end("1") + Paragraph("b", SectPr("")) + empty_end("2") + Paragraph("c") + SectPr("");
    const BlockView view = ImportBody(body);
    // The empty paragraphs are just their marks, at 3 and 6. The first ends the section that began
    // at 1; the second is a whole section, from 6 to 6.
    EXPECT_EQ(view.block().sections, (std::vector<HostSectionEntry>{{1, 1, 3}, {2, 4, 5}, {3, 6, 6}, {4, 7, 9}}));

    const XmlView written = Convert(body).body();
    EXPECT_EQ(written.Texts("w:p"), (Texts{"a", "", "b", "", "c"}));
    // There are four sections, but the last is described at the end of the body and not in a
    // paragraph.
    EXPECT_EQ(written.Count("w:p/w:pPr/w:sectPr"), 3U);
    EXPECT_EQ(written.Count("w:p[4]/w:pPr/w:sectPr"), 1U);
    EXPECT_EQ(written.Texts("w:p[2]/w:bookmarkStart/@w:name"), marked ? Texts{"1"} : Texts{});
    EXPECT_EQ(written.Texts("w:p[4]/w:bookmarkStart/@w:name"), marked ? Texts{"2"} : Texts{});
  }
}

TEST(StorySections, ABreakInsideARowMovesToItsEnd) {
  const auto cell = [](const std::string& properties) { return "<w:tc>" + Paragraph("a", properties) + "</w:tc>"; };
  const std::string body =
      "<w:tbl><w:tr>" + cell(SectPr("")) + cell("") + "</w:tr><w:tr>" + cell("") + "</w:tr></w:tbl><w:p/>" + SectPr("");
  // Each cell holds "a" and one mark, so the first row covers 1 to 4. The break stands in its
  // first cell, which ends at 2, but the section ends with the row at 4.
  EXPECT_EQ(ImportBody(body).block().sections, (std::vector<HostSectionEntry>{{1, 1, 4}, {2, 5, 7}}));
  EXPECT_EQ(Convert(body).body().Count("//w:sectPr"), 2U);
}

TEST(StorySections, ABreakOutlivesAParagraphThatItsTableDeletes) {
  const auto table = [](const std::string& cell) { return "<w:tbl><w:tr><w:tc>" + cell + "</w:tc></w:tr></w:tbl>"; };
  // The paragraph that carries the break follows a nested table and gets no position in the text.
  // Its break must then hold at the end of what is left, position 2.
  const BlockView view = ImportBody(table(table(Paragraph("a")) + Paragraph("", SectPr(""))) + "<w:p/>" + SectPr(""));
  EXPECT_EQ(view.block().sections, (std::vector<HostSectionEntry>{{1, 1, 2}, {2, 3, 3}}));
}

TEST(StorySections, ThePageSetupLeavesRoomForText) {
  const auto section = [](const char* children) { return ImportBody("<w:p/>" + SectPr(children)).section(); };
  const HostSectionRecord head = section("<w:pgMar w:left='7000' w:right='6000' w:header='9000'/>").head;
  // The sides are in the order left, top, right, bottom. Margins of 7000 and 6000 leave no width
  // for text, so both become 0, while the vertical ones keep their default of 1440.
  EXPECT_EQ(head.margins, (Sides<int16_t>{0, 1440, 0, 1440}));
  // A header distance of 9000 is too large as well, and is replaced by 720.
  EXPECT_EQ(+head.header_distance, 720);
  // More columns than 45 are cut to that number.
  EXPECT_EQ(section("<w:cols w:num='60'/>").columns.count, 45);

  const HostSectionInfo unequal =
      section("<w:cols w:num='3' w:equalWidth='0'><w:col w:w='3000' w:space='100'/><w:col w:w='4000'/></w:cols>");
  // The columns listed decide, not the count of 3 that is stated. There is one spacing fewer than
  // widths, since nothing follows the last column.
  EXPECT_EQ(unequal.column_widths, (std::vector<int32_t>{3000, 4000}));
  EXPECT_EQ(unequal.column_spacings, std::vector<int32_t>{100});
}

TEST(StorySections, ANegativeTopOrBottomMarginKeepsItsDistanceFromTheEdge) {
  const auto margins = [](const char* page) { return ImportBody("<w:p/>" + SectPr(page)).section().head.margins; };
  // The sign is dropped and the distance kept: -2880 becomes 2880.
  EXPECT_EQ(margins("<w:pgMar w:top='-2880' w:bottom='-720'/>"), (Sides<int16_t>{1440, 2880, 1440, 720}));
  // Together these come to 18000, more than the default page height of 15840, so both fall to 0.
  EXPECT_EQ(margins("<w:pgMar w:top='-9000' w:bottom='-9000'/>"), (Sides<int16_t>{1440, 0, 1440, 0}));
  // The left and right sides follow another rule: a negative value there becomes 0.
  EXPECT_EQ(margins("<w:pgMar w:left='-500' w:right='-500'/>"), (Sides<int16_t>{0, 1440, 0, 1440}));
  const Package gutter =
      Package("<w:p/>" + SectPr("<w:pgMar w:top='-900' w:gutter='500'/>")).Settings("<w:gutterAtTop/>");
  // The sign is dropped before the gutter is added, so -900 gives 900 + 500 = 1400 and not -400.
  EXPECT_EQ(Import(gutter).section().head.margins.top, 1400);

  const std::string back =
      Convert("<w:p/>" + SectPr("<w:pgMar w:top='-2880' w:bottom='-1000'/>")).body().Text("//w:sectPr/w:pgMar/@w:top");
  // The host's record does not keep the sign, so the export writes a positive margin.
  EXPECT_EQ(back, "2880");
}

TEST(StorySections, TheGutterWidensTheMarginAtTheBinding) {
  const auto margins = [](const std::string& children, const std::string& settings) {
    const std::string page = "<w:pgMar w:left='1000' w:top='900' w:right='800' w:bottom='700' w:gutter='500'/>";
    return Import(Package("<w:p/>" + SectPr(page + children)).Settings(settings)).section().head.margins;
  };
  // The gutter goes to the left by default: 1000 + 500 = 1500.
  EXPECT_EQ(margins("", ""), (Sides<int16_t>{1500, 900, 800, 700}));
  // With the binding on the right, 800 + 500 = 1300, and the left margin stays as stated.
  EXPECT_EQ(margins("<w:rtlGutter/>", ""), (Sides<int16_t>{1000, 900, 1300, 700}));
  EXPECT_EQ(margins("<w:rtlGutter w:val='0'/>", ""), (Sides<int16_t>{1500, 900, 800, 700}));
  // A gutter at the top overrides rtlGutter: the top becomes 900 + 500 = 1400 and neither side is
  // widened.
  EXPECT_EQ(margins("<w:rtlGutter/>", "<w:gutterAtTop/>"), (Sides<int16_t>{1000, 1400, 800, 700}));
}

TEST(StorySections, AHeaderPartIsHeldOnce) {
  std::string body;
  for (const char* id : {"one", "one", "two"}) body += Paragraph("a", SectPr(HeaderOf(id)));
  const BlockView view = Import(Package(body + Paragraph("a") + SectPr(HeaderOf("one")))
                                    .Header("one", Paragraph("1"))
                                    .Header("two", Paragraph("2")));
  EXPECT_EQ(view.header(0).text(), u"1");
  // The second section names the same part as the first, so it holds no story and is flagged as
  // the same as the previous one.
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kHeader, 1));
  EXPECT_TRUE(view.section(1).head.flags.Has(SectionFlag::kSameHeader));
  EXPECT_EQ(view.header(2).text(), u"2");
  // The flag cannot serve here, because the section before shows "2". The section refers to the
  // first section's story instead, counting from 1.
  EXPECT_EQ(view.section(3).stories[HeaderFooterKind::kHeader].source, 1);
}

TEST(StorySections, AnEvenPageHeaderIsSharedLikeAnyOther) {
  using enum HeaderFooterKind;
  std::string body;
  for (const char* id : {"one", "one", "one", "two"}) body += Paragraph("a", SectPr(HeaderOf(id, "even")));
  const BlockView view = Import(Package(body + Paragraph("a") + SectPr(HeaderOf("one", "even")))
                                    .Header("one", Paragraph("1"))
                                    .Header("two", Paragraph("2"))
                                    .Settings("<w:evenAndOddHeaders/>"));
  // Even headers exist only because of the evenAndOddHeaders setting. The first section also gets
  // an ordinary header, which is empty, as no reference names one.
  EXPECT_EQ(view.Story(kEvenHeader, 0).text(), u"1");
  EXPECT_EQ(view.header(0).text(), u"");
  EXPECT_TRUE(view.section(2).head.flags.Has(SameAsPreviousFlag(kEvenHeader)));
  EXPECT_EQ(view.section(4).stories[kEvenHeader].source, 1);
}

TEST(StorySections, AFirstPageHeaderWaitsForATitlePage) {
  const std::string unused = Paragraph("a", SectPr(HeaderOf("h", "first") + HeaderOf("h", "even")));
  const BlockView view = Import(Package(unused + Paragraph("b") + SectPr("<w:titlePg/>")).Header("h", Paragraph("1")));
  // The references are there, but the first section has no titlePg and the package no setting for
  // even pages, so neither header is imported.
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kFirstHeader, 0));
  EXPECT_FALSE(view.HasStory(HeaderFooterKind::kEvenHeader, 0));
  // The second section has no reference of its own and takes the header that the first one named
  // but did not show.
  EXPECT_EQ(view.Story(HeaderFooterKind::kFirstHeader, 1).text(), u"1");
}

TEST(StorySections, ASectionInheritsTheFirstPageHeaderThatTheLastOneShowed) {
  std::string body;
  for (const char* id : {"one", "two", "one"}) body += Paragraph("a", SectPr(HeaderOf(id, "first") + "<w:titlePg/>"));
  const BlockView view = Import(Package(body + Paragraph("a") + SectPr("<w:titlePg/>"))
                                    .Header("one", Paragraph("1"))
                                    .Header("two", Paragraph("2")));
  // The third section itself refers back to the first for "one". The fourth inherits from the
  // third, and its source must be the section that holds the story, 1, not the one in between.
  EXPECT_EQ(view.section(3).stories[HeaderFooterKind::kFirstHeader].source, 1);
}

TEST(StorySections, EveryKindOfPageGetsAHeaderOnceOneHasOne) {
  using enum HeaderFooterKind;
  Package package(Paragraph("a", SectPr(HeaderOf("h") + "<w:titlePg/>")) + Paragraph("b") + SectPr("<w:titlePg/>"));
  const BlockView view = Import(package.Header("h", Paragraph("1")).Settings("<w:evenAndOddHeaders/>"));
  for (const HeaderFooterKind kind : {kEvenHeader, kFirstHeader, kFirstFooter}) {
    // Only the ordinary header was given. The first-page footer is filled in along with the other
    // headers, though there is no footer at all, while the ordinary and even footers stay absent.
    EXPECT_EQ(view.section(0).stories[kind].text_block.size(), 246U);
  }
  EXPECT_FALSE(view.HasStory(kFooter));
  EXPECT_FALSE(view.HasStory(kEvenFooter));
  // The second has no story of its own, and the same-as-previous flags of those four.
  EXPECT_EQ(+view.section(1).head.record_size, 122U);
  EXPECT_EQ(view.section(1).head.flags.bits(), 0x801B0A20U);
}

TEST(StorySections, AHeaderThatCannotBeUsedIsPassedOver) {
  // The first target has no part behind it. The second is a footer part reached through a header
  // relationship, and is not taken as a header either.
  for (const char* target : {"missing.xml", "f.xml"}) {
    Package package(Paragraph("a") + SectPr(HeaderOf("h")));
    package.Relationship("h", "header", target).Footer("f", Paragraph("1"));
    EXPECT_FALSE(Import(package).HasStory(HeaderFooterKind::kHeader)) << target;
  }
}

// The host keeps a section's first page number and style in the page numbers of the stories that the section shows.
TEST(StorySections, EachKeepsItsPageNumberingWithAStoryOfItsOwn) {
  using enum HeaderFooterKind;
  const std::string footer_reference = "<w:footerReference w:type='default' r:id='f'/>";
  // Only the first section names the footer. The second inherits it but restarts at 7, and the
  // third changes nothing.
  const std::string body = Paragraph("a", SectPr(footer_reference + "<w:pgNumType w:fmt='lowerRoman'/>")) +
                           Paragraph("b", SectPr("<w:pgNumType w:start='7'/>")) + Paragraph("c") + SectPr("");
  const Package package = Package(body).Footer(
      "f", "<w:p>" + TextRun("p") + "<w:fldSimple w:instr=' PAGE '>" + TextRun("1") + "</w:fldSimple></w:p>");
  const BlockView view = Import(package);
  // Position 1 is the "p" of the footer, so the page number is at 2.
  EXPECT_EQ(view.footer(0).property(2).value, TextProperty::PageValue(HostNumberStyle::kLowerRoman, 1));
  // The second section needs a copy of the inherited story, because the start of 7 and the decimal
  // style are kept inside the page number itself.
  EXPECT_EQ(view.footer(1).property(2).value, TextProperty::PageValue(HostNumberStyle::kDecimal, 7));
  EXPECT_FALSE(view.HasStory(kFooter, 2));
  EXPECT_TRUE(view.section(2).head.flags.Has(SectionFlag::kSameFooter));

  const WrittenPackage written = Convert(package);
  const std::vector<XmlView> sections = written.body().FindAll("//w:sectPr");
  ASSERT_EQ(sections.size(), 3U);
  // A footer is found by the relationship id in its section, so this reads the field from the part
  // that the section really uses.
  const auto page_field = [&](const XmlView& section) {
    return written.Xml(written.Target(section.Text("w:footerReference/@r:id"))).Text("//w:instrText");
  };
  EXPECT_EQ(page_field(sections[0]), "PAGE \\* roman \\* MERGEFORMAT");
  EXPECT_EQ(page_field(sections[1]), "PAGE \\* Arabic \\* MERGEFORMAT");
  EXPECT_EQ(sections[0].Text("w:pgNumType/@w:fmt"), "lowerRoman");
  // Decimal is the default format and is not written out, although the start value beside it is.
  EXPECT_EQ(sections[1].Text("w:pgNumType/@w:fmt"), XmlView::kMissing);
  EXPECT_EQ(sections[1].Text("w:pgNumType/@w:start"), "7");
  EXPECT_FALSE(sections[2].Has("w:footerReference"));
  EXPECT_FALSE(sections[2].Has("w:pgNumType"));
}

// No switch of a page field selects bullets, so the field is written without one, and shows what its section states.
TEST(StorySections, APageNumberInBulletsFollowsItsSection) {
  const Package package =
      Package(Paragraph("a") + SectPr("<w:footerReference w:type='default' r:id='f'/><w:pgNumType w:fmt='bullet'/>"))
          .Footer("f", "<w:p><w:fldSimple w:instr=' PAGE '>" + TextRun("1") + "</w:fldSimple></w:p>");
  // The section states a format but no start, and the value then starts at 1.
  EXPECT_EQ(Import(package).footer().property(1).value, TextProperty::PageValue(HostNumberStyle::kBullet, 1));

  const WrittenPackage written = Convert(package);
  const XmlView section = written.body().Find("w:sectPr");
  EXPECT_EQ(section.Text("w:pgNumType/@w:fmt"), "bullet");
  EXPECT_EQ(written.Xml(written.Target(section.Text("w:footerReference/@r:id"))).Text("//w:instrText"),
            "PAGE \\* MERGEFORMAT");
}

// A section that shows no page number keeps the numbering that it states in the import's mark.
TEST(StorySections, EachKeepsItsPageNumberingWithoutAPageNumberToShowIt) {
  using Bytes = std::array<uint8_t, 4>;
  // The mark is compared as raw bytes of the host's record, which pins its place there as well as
  // its content.
  const auto mark = [](const HostSectionInfo& section) {
    constexpr size_t kMarkOffset = 10;  // the first page as a u16, then the style
    std::array<uint8_t, sizeof(HostSectionRecord)> record = {};
    std::memcpy(record.data(), &section.head, record.size());
    Bytes bytes = {};
    std::copy_n(record.begin() + kMarkOffset, bytes.size(), bytes.begin());
    return bytes;
  };
  const struct {
    // The second document has a footer without a page number, which the later sections inherit.
    // The marks must be the same as with no footer at all.
    std::string footer;  // of the first section
    Texts sections;
  } documents[] = {
      {"",
       {"<w:pgNumType w:fmt='lowerRoman' w:start='3'/>", "<w:pgNumType w:fmt='upperLetter' w:start='4'/>",
        "<w:pgNumType w:start='0'/>", "<w:pgNumType w:fmt='bullet' w:start='2'/>", ""}},
      {"<w:footerReference w:type='default' r:id='g'/>",
       {"<w:pgNumType w:fmt='lowerRoman' w:start='3'/>", "<w:pgNumType w:fmt='upperLetter' w:start='4'/>",
        "<w:pgNumType w:start='0'/>", "<w:pgNumType w:fmt='bullet' w:start='2'/>", ""}},
  };
  for (const auto& [footer, sections] : documents) {
    SCOPED_TRACE(footer);
    std::string body;
    // The last section is left out of the loop, since its sectPr belongs at the end of the body.
    for (size_t index = 0; index + 1 < sections.size(); ++index) {
      body += Paragraph("a", SectPr((index == 0 ? footer : "") + sections[index]));
    }
    const Package package = Package(body + Paragraph("b") + SectPr(sections.back())).Footer("g", Paragraph("g"));
    const BlockView view = Import(package);
    ASSERT_EQ(view.sections().size(), 5U);
    // The start of 3 comes low byte first, and 7 is the lower Roman style.
    EXPECT_EQ(mark(view.section(0)), (Bytes{3, 0, 7, 0}));
    EXPECT_EQ(mark(view.section(1)), (Bytes{4, 0, 5, 0}));
    // A stated start of 0 differs from no numbering at all, because the decimal style, 3, is set
    // beside it. The last section states nothing and has four zero bytes.
    EXPECT_EQ(mark(view.section(2)), (Bytes{0, 0, 3, 0}));
    EXPECT_EQ(mark(view.section(3)), (Bytes{2, 0, 2, 0}));
    EXPECT_EQ(mark(view.section(4)), (Bytes{0, 0, 0, 0}));

    Texts formats;
    Texts starts;
    for (const XmlView& section : Convert(package).body().FindAll("//w:sectPr")) {
      formats.push_back(section.Text("w:pgNumType/@w:fmt"));
      starts.push_back(section.Text("w:pgNumType/@w:start"));
    }
    EXPECT_EQ(formats, (Texts{"lowerRoman", "upperLetter", XmlView::kMissing, "bullet", XmlView::kMissing}));
    // The 0 comes back as a start value, and the section without numbering gets none.
    EXPECT_EQ(starts, (Texts{"3", "4", "0", "2", XmlView::kMissing}));
  }
}

// A section that goes on counting shows the numbers of the last restart, and the export gives that back to the section
// that restarted.
TEST(StorySections, ARestartReachesTheSectionsThatGoOnCounting) {
  const std::string page_footer = "<w:footerReference w:type='default' r:id='f'/>";
  const std::string plain_footer = "<w:footerReference w:type='default' r:id='g'/>";
  const struct {
    Texts sections;
    // In the second case the first section has no numbering, the second restarts at 5 under a
    // footer without a page number, and the third shows 5 in its own page number, though it states
    // no start.
    uint16_t shown;  // the first page number that the last section's page numbers have
    // The last section's record carries the restart value too, so writing it out as found would
    // make that section restart. The value is expected in the restarting section alone.
    Texts starts;
  } cases[] = {
      {{"<w:pgNumType w:start='3'/>", page_footer}, 3, {"3", XmlView::kMissing}},
      {{"", plain_footer + "<w:pgNumType w:start='5'/>", page_footer}, 5, {XmlView::kMissing, "5", XmlView::kMissing}},
  };
  for (const auto& [sections, shown, starts] : cases) {
    std::string body;
    for (size_t index = 0; index + 1 < sections.size(); ++index) body += Paragraph("a", SectPr(sections[index]));
    const Package package =
        Package(body + Paragraph("b") + SectPr(sections.back()))
            .Footer("f", "<w:p><w:fldSimple w:instr=' PAGE '>" + TextRun("1") + "</w:fldSimple></w:p>")
            .Footer("g", Paragraph("g"));
    SCOPED_TRACE(sections.size());
    const BlockView view = Import(package);
    // The last section brings the footer with the page field, so its story has the number at
    // position 1.
    EXPECT_EQ(view.Story(HeaderFooterKind::kFooter, sections.size() - 1).property(1).value,
              TextProperty::PageValue(HostNumberStyle::kDecimal, shown));
    Texts written;
    for (const XmlView& section : Convert(package).body().FindAll("//w:sectPr")) {
      written.push_back(section.Text("w:pgNumType/@w:start"));
    }
    EXPECT_EQ(written, starts);
  }
}

TEST(StorySections, ThePageSetupIsPutInTheHostsTerms) {
  const HostSectionInfo section =
      ImportBody(
          SectPr("<w:type w:val='continuous'/><w:pgSz w:w='99000' w:h='0' w:orient='landscape'/>"
                 "<w:pgMar w:left='40000' w:top='-5'/><w:pgNumType w:start='2'/>"
                 "<w:cols w:num='2' w:space='300' w:sep='1'/><w:pgBorders w:display='firstPage' "
                 "w:offsetFrom='page'><w:top w:val='single' w:sz='8' w:space='3' w:color='FF0000'/></w:pgBorders>"))
          .section();
  // Of these bits, 0x100 is the continuous start, which the test of column breaks below picks out
  // with the mask 0x300.
  EXPECT_EQ(section.head.flags.bits(), 0x40000520U);
  // A height of 0 is not usable and gives way to the default.
  EXPECT_EQ(+section.head.page_height, 15840U);
  // The left margin of 40000 is cut to 32767, the largest signed 16-bit value, and the top's -5
  // becomes 5.
  EXPECT_EQ(section.head.margins, (Sides<int16_t>{32767, 5, 1440, 1440}));
  EXPECT_EQ(section.columns.spacing, 300U);
  EXPECT_EQ(section.columns.separator, 15);
  const HostPageBorders borders = section.page_borders.value();
  // The width is stated in eighths of a point and kept in twentieths: 8 is one point, so 20. The
  // distance below is in whole points, so 3 becomes 60.
  EXPECT_EQ(borders.widths, (Sides<int16_t>{0, 20, 0, 0}));
  EXPECT_EQ(borders.distances, (Sides<int16_t>{0, 60, 0, 0}));
  // The host keeps red in the lowest byte, so FF0000 becomes 0xFF.
  EXPECT_EQ(+borders.colors.top, 0xFFU);
  EXPECT_EQ(borders.flags.bits(), 0xEU);
}

// A page of one column has no next column on it: such a break starts a new page, as the other breaks of pages do.
TEST(StorySections, ABreakToTheNextColumnOfASingleColumnGoesToTheNextPage) {
  struct Case {
    // These are the columns of the section before the break, not of the one whose type is tested.
    const char* columns_before;
    const char* type;
    // A new page is 0x200 and a start on the same page 0x100. After two columns, a break to the
    // next column counts as the latter.
    uint32_t start;
  };
  const Case cases[] = {{"", "nextColumn", 0x200},
                        {"<w:cols w:num='2'/>", "nextColumn", 0x100},
                        {"", "continuous", 0x100},
                        {"", "oddPage", 0x200},
                        {"", "evenPage", 0x200}};
  for (const auto& [columns_before, type, start] : cases) {
    const std::string body =
        Paragraph("a", SectPr(columns_before)) + Paragraph("b") + SectPr("<w:type w:val='" + std::string(type) + "'/>");
    const BlockView view = ImportBody(body);
    EXPECT_EQ(view.section(1).head.flags.bits() & 0x300U, start) << type << columns_before;
    // A continuous start is written as such. The breaks that start a new page are written without
    // a type, so an odd or even page is not told apart after the round trip.
    EXPECT_EQ(Convert(body).body().Texts("w:sectPr/w:type/@w:val"), start == 0x100 ? Texts{"continuous"} : Texts{})
        << type << columns_before;
  }
}

// The host draws one plain line, as wide as all the strokes of the line that it stands for.
TEST(StorySections, APageBorderIsNoHeavierThanItsLines) {
  // A double line of 4 eighths has two strokes of 10 twentieths, so it becomes one line of 20. The
  // two picture borders get 15 whatever size they state.
  const std::pair<const char*, int> cases[] = {{"w:val='single' w:sz='8'", 20},
                                               {"w:val='double' w:sz='4'", 20},
                                               {"w:val='handmade2' w:sz='16'", 15},
                                               {"w:val='apples' w:sz='31'", 15},
                                               {"w:val='none' w:sz='8'", 0}};
  for (const auto& [attributes, width] : cases) {
    const std::string borders = "<w:pgBorders><w:left " + std::string(attributes) + "/></w:pgBorders>";
    // The call to value() needs a borders record to exist, so even a border of "none" has to
    // produce one, with a width of 0.
    EXPECT_EQ(ImportBody(SectPr(borders)).section().page_borders.value().widths.left, width) << attributes;
  }
}

TEST(StorySections, MoreThanTheHostCanCountFailTheImport) {
  // The breaks number one more than a 16-bit count can hold, and the import must end with an error
  // code and not with a count that has wrapped round.
  EXPECT_EQ(CallImport(Package(Repeat(Paragraph("", SectPr("")), 65536)).Build()).code, VZ_INTERNAL_ERROR);
}

}  // namespace
}  // namespace vzdocx::test

// What the settings and the document properties change.
#include <gtest/gtest.h>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

// Imports a single paragraph under the given settings and returns its format.
HostParaFormat FormatUnder(const std::string& settings, const std::string& properties = "") {
  return Import(Package(Paragraph("a", properties)).Settings(settings)).format();
}

TEST(Settings, TheDefaultTabWidthFillsTheFreeSlots) {
  // The second stop is read because it stands at twice the default width, which shows that the
  // width repeats: 1in is 1440 twips and gives 2880. The largest width taken is 16383, whose
  // second stop at 32766 still fits a signed 16-bit number, while 16384 would need 32768. Zero,
  // negative, unreadable and larger widths, and an attribute from another namespace, leave the
  // default of 720 and so a stop at 1440.
  const std::pair<std::string, int> cases[] = {
      {"w:val='1in'", 2880},    {"w:val='0'", 1440},     {"w:val='40000'", 1440},
      {"w:val='16383'", 32766}, {"w:val='16384'", 1440}, {"w:val='32766'", 1440},
      {"w:val='-100'", 1440},   {"w:val='wide'", 1440},  {"w14:val='5'", 1440}};
  for (const auto& [value, second_stop] : cases) {
    EXPECT_EQ(+FormatUnder("<w:defaultTabStop " + value + "/>").tabs[1].position, second_stop) << value;
  }
}

TEST(Settings, CompatibilityOptionsChangeParagraphs) {
  const std::string properties = "<w:ind w:left='1000'/><w:spacing w:after='50' w:afterAutospacing='1'/>";
  const auto under = [&](const std::string& value) {
    // Both options get the same value, which must begin with a space because it is joined straight
    // onto the element's name.
    const std::string options = "<w:noTabHangInd" + value + "/><w:doNotUseHTMLParagraphAutoSpacing" + value + "/>";
    const HostParaFormat format = FormatUnder("<w:compat>" + options + "</w:compat>", properties);
    return std::pair(+format.tabs[0].position, +format.space_after);
  };
  // An option without a value is on. With noTabHangInd on, the first stop is the default 720, and
  // with it off the left indent of 1000 is a stop too. Likewise the automatic spacing gives way to
  // the written 50 when its option is on, and replaces it with 280 twips when it is off.
  EXPECT_EQ(under(""), std::pair(720, 50));
  EXPECT_EQ(under(" w:val='0'"), std::pair(1000, 280));
}

TEST(Settings, PageBordersMayLeaveOutTheHeaderOrTheFooter) {
  const auto flags = [](const char* settings) {
    return Import(Package().Settings(settings)).section().page_borders.value().flags.bits();
  };
  // Leaving out the header clears bit 0x2 and leaving out the footer clears bit 0x4: 7 becomes 5
  // or 3. A value of 0 switches the option off, but one that cannot be read counts as on.
  EXPECT_EQ(flags(""), 0x7U);
  EXPECT_EQ(flags("<w:bordersDoNotSurroundHeader/><w:bordersDoNotSurroundFooter w:val='0'/>"), 0x5U);
  EXPECT_EQ(flags("<w:bordersDoNotSurroundFooter w:val='maybe'/>"), 0x3U);
}

TEST(Settings, TheColorMappingCopiesThemeColorsOneAfterAnother) {
  const auto color = [](const std::string& mapping, const std::string& name) {
    Package package("<w:p>" + TextRun("a", "<w:shd w:val='clear' w:themeFill='" + name + "'/>") + "</w:p>");
    package.Theme(
        "<a:clrScheme><a:lt1><a:srgbClr val='030000'/></a:lt1><a:accent1><a:srgbClr val='010000'/></a:accent1>"
        "<a:accent2><a:srgbClr val='020000'/></a:accent2></a:clrScheme>");
    return Import(package.Settings("<w:clrSchemeMapping " + mapping + "/>")).run().background_color;
  };
  // Each theme colour has a red of its own, and red is the lowest byte of the stored colour, so
  // the number tells which one was copied.
  EXPECT_EQ(color("w:t1='light1'", "text1"), 3U);
  // This is not a swap: accent1 first takes accent2's 2, and accent2 then copies the accent1 that
  // has just been changed, so it stays 2. Reading both from the untouched scheme would give 1.
  EXPECT_EQ(color("w:accent1='accent2' w:accent2='accent1'", "accent2"), 2U);
  // The scheme has no dark colour for text1 to stand for, so accent1 keeps its own 1.
  EXPECT_EQ(color("w:accent1='text1'", "accent1"), 1U);
}

TEST(DocumentProperties, TheLastTitleIsKeptAsItIs) {
  const char* properties = "<dc:title>old</dc:title><dc:title> a &amp; b </dc:title><dc:creator>c</dc:creator>";
  // The spaces around the title are part of it and are not trimmed.
  EXPECT_EQ(Import(Package().CoreProperties(properties)).document().title, u" a & b ");
}

TEST(DocumentProperties, TheLinkBaseRanksBeforeTheHostsPathAndItsFallback) {
  const auto target = [](const char16_t* path, const std::string& base) {
    Package package("<w:p><w:hyperlink r:id='l'>" + TextRun("a") + "</w:hyperlink></w:p>");
    package.Hyperlink("l", "../x%20y").AppProperties("<HyperlinkBase>" + base + "</HyperlinkBase>").Strict();
    HostFilterParams params = MakeParams();
    params.document_path = path;
    // The fallback is set in all four cases, so the first three also show that it yields to the
    // other two bases.
    params.fallback_base = u"C:\\a\\b\\file.docx";
    return std::u16string(BlockView(CallImport(package.Build(), &params).bytes).property().text());
  };
  // The link climbs one folder from the base, from a/b/ to a/. A base that is itself relative is
  // passed over in favour of the host's path.
  EXPECT_EQ(target(u"http://host.example/a/", "http://base.example/a/b/"), u"http://base.example/a/x%20y");
  EXPECT_EQ(target(u"http://host.example/a/", "relative/"), u"http://host.example/x%20y");
  EXPECT_EQ(target(nullptr, "http://base.example/a/b/"), u"http://base.example/a/x%20y");
  // The fallback names a file, so file.docx is dropped before the link climbs from C:\a\b to C:\a.
  // The result is a file path and no longer a URI, so %20 becomes a space.
  EXPECT_EQ(target(nullptr, ""), u"C:\\a\\x y");
}

// The place that the host opened the document from is no base of the document's, and the document saved elsewhere
// has its links made relative to where it is saved.
TEST(DocumentProperties, OnlyTheDocumentsOwnLinkBaseGoesWithIt) {
  const struct {
    std::string own;
    std::u16string kept;
    const char* base;
    const char* instruction;
  } cases[] = {
      {"", u"", "C:\\new\\", R"(HYPERLINK "..\\docs\\x.doc")"},
      {"<HyperlinkBase>C:\\own\\</HyperlinkBase>", u"C:\\own\\", "C:\\own\\", R"(HYPERLINK "x.doc")"},
  };
  for (const auto& [own, kept, base, instruction] : cases) {
    Package package("<w:p><w:hyperlink r:id='l'>" + TextRun("a") + "</w:hyperlink></w:p>");
    // The same params serve the import and the export, and between the two just the path changes,
    // as when a document is opened in one folder and saved in another.
    HostFilterParams params = MakeParams();
    params.document_path = u"C:\\docs\\";
    const CallResult imported = CallImport(package.Hyperlink("l", "x.doc").AppProperties(own).Build(), &params);
    EXPECT_EQ(BlockView(imported.bytes).document().path, kept) << own;

    params.document_path = u"C:\\new\\";
    const WrittenPackage written(CallExport(imported.bytes, &params).bytes);
    EXPECT_EQ(written.Xml("docProps/app.xml").Text("HyperlinkBase"), base) << own;
    EXPECT_EQ(written.body().Text("//w:instrText"), instruction) << own;
  }
}

// A relative path is written with backslashes; a relative URI reference keeps its slashes.
TEST(DocumentProperties, WithoutABaseARelativeLinkStaysAsItIsWritten) {
  const std::pair<const char*, const char16_t*> kCases[] = {
      {"/url/", u"/url/"}, {"../a/b.docx#c", u"../a/b.docx#c"}, {"a\\b.docx", u"a\\b.docx"}};
  // No host path is passed along, so nothing is there to join the link to and the text must come
  // back unchanged.
  for (const auto& [link, target] : kCases) {
    Package package("<w:p><w:hyperlink r:id='l'>" + TextRun("a") + "</w:hyperlink></w:p>");
    EXPECT_EQ(Import(package.Hyperlink("l", link)).property().text(), target) << link;
  }
}

TEST(DocumentProperties, OnlyARelativeLinkIsJoinedToTheBase) {
  // Links with a scheme and bare bookmarks are not joined. Escapes are decoded where that keeps
  // the meaning: %C3%BC becomes a letter, but %26, %3D, %2F and %23 stay, as they would otherwise
  // act as separators, and so do %00, %25 and bytes that are not valid UTF-8. A file URI becomes a
  // Windows path, in which %20 turns into a space.
  const std::pair<const char*, const char16_t*> kCases[] = {
      {"http://www.example.com", u"http://www.example.com"},
      {"http://old.example/b/c", u"http://old.example/b/c"},
      {"#_Toc123", u"#_Toc123"},
      {"c/d.html#e", u"http://host.example/a/c/d.html#e"},
      {"http://x.example/M%C3%BCnchen?a=%26b%3Dc%2F#%23x", u"http://x.example/M\u00FCnchen?a=%26b%3Dc%2F#%23x"},
      {"http://x.example/%00%C3%28%25", u"http://x.example/%00%C3%28%25"},
      {"file:///C:/M%C3%BCnchen/a%23b%20(1).doc", u"C:\\M\u00FCnchen\\a%23b (1).doc"},
  };
  for (const auto& [link, target] : kCases) {
    Package package("<w:p><w:hyperlink r:id='l'>" + TextRun("a") + "</w:hyperlink></w:p>");
    HostFilterParams params = MakeParams();
    // The URI and the path differ in their last folder, so the joined link shows that the path is
    // the base: it holds a/ and not doc/.
    params.document_uri = u"http://host.example/doc/";
    params.document_path = u"http://host.example/a/";
    const BlockView view(CallImport(package.Hyperlink("l", link).Build(), &params).bytes);
    EXPECT_EQ(view.property().text(), target) << link;
  }
}

TEST(DocumentProperties, OneVersionOfThisFilterWroteTablesWithoutABorderInset) {
  const auto cell_left = [](const std::string& application) {
    Package package(
        "<w:tbl><w:tblPr><w:tblInd w:w='500' w:type='dxa'/>"
        "<w:tblBorders><w:left w:val='single' w:sz='48'/></w:tblBorders>"
        "<w:tblCellMar><w:left w:w='0' w:type='dxa'/></w:tblCellMar></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w='2000'/></w:tblGrid><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>");
    // A border of size 48 is 6 points or 120 twips wide, and half of it, 60, is normally taken off
    // the indent: 500 - 60 = 440. For files of the one version the indent is used as it stands,
    // which gives 500. The cell margin is zero so that it does not shift the edge as well.
    return +Import(package.AppProperties("<Application>" + application + "</Application>")).cell(0, 0).left;
  };
  // Spaces around the name and further numbers after the fourth do not matter. A missing fourth
  // number, another version, other letter case or no space before the version does, and the usual
  // inset then applies.
  for (const char* name : {" VZ_WDF 14.0.100.500 ", "VZ_WDF 14.0.100.500.7"}) EXPECT_EQ(cell_left(name), 500) << name;
  for (const char* name : {"VZ_WDF 14.0.100", "VZ_WDF 19.0.142.501", "vz_wdf 14.0.100.500", "VZ_WDF14.0.100.500"}) {
    EXPECT_EQ(cell_left(name), 440) << name;
  }
}

}  // namespace
}  // namespace vzdocx::test

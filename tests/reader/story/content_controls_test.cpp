// Content controls become fields that hold their properties as XML, and come back from them in every story.
#include <gtest/gtest.h>

#include <algorithm>

#include "hostdoc/field_data.h"
#include "support/block_view.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// Two tests compare this string as a whole with the XML that comes back, so the order of elements
// and attributes and the single quotes matter here. Its lock also reaches each control that is
// built with the default properties.
const std::string kProperties =
    "<w:alias w:val='Name'/><w:tag w:val='t'/><w:lock w:val='sdtLocked'/>"
    "<w:dropDownList><w:listItem w:displayText='A' w:value='1'/></w:dropDownList>";

// The content decides the level: the same wrapper holds runs, paragraphs, rows or cells. Tests
// that must tell two controls apart pass properties of their own, often a single tag.
std::string Control(const std::string& content, const std::string& properties = kProperties) {
  return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr><w:sdtContent>" + content + "</w:sdtContent></w:sdt>";
}
std::string InParagraph(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }
std::string CellOf(const std::string& text) { return "<w:tc>" + Paragraph(text) + "</w:tc>"; }
std::string RowOf(const std::string& cells) { return "<w:tr>" + cells + "</w:tr>"; }
std::string TableOf(const std::string& rows) {
  return "<w:tbl><w:tblGrid><w:gridCol w:w='900'/><w:gridCol w:w='900'/></w:tblGrid>" + rows + "</w:tbl>";
}

// Each path starts at the element that holds a story's content, so one entry serves for a body, a
// header and a text box. The text counts a line end for each paragraph inside the control, which
// is why the control of runs has none. In each entry the characters inside the control are a and
// b, and later checks rely on that.
const struct {
  std::u16string keyword;
  std::string xml;
  std::u16string text;
  std::string path;
} kLevels[] = {
    {u"SDTRUN", InParagraph(TextRun("x") + Control(TextRun("ab")) + TextRun("y")), u"ab", "w:p/w:sdt"},
    {u"SDTBLOCK", Control(Paragraph("a") + Paragraph("b")), u"a\nb\n", "w:sdt"},
    {u"SDTROW", TableOf(RowOf(CellOf("x")) + Control(RowOf(CellOf("a") + CellOf("b")))), u"a\nb\n", "w:tbl/w:sdt"},
    {u"SDTCELL", TableOf(RowOf(CellOf("x") + Control(CellOf("ab")))), u"ab\n", "w:tbl/w:tr/w:sdt"},
};

TEST(ContentControls, EachLevelIsAFieldIfTheHostListsIt) {
  for (const auto& [keyword, xml, text, path] : kLevels) {
    SCOPED_TRACE(path);
    // The host's list is a row of null-terminated keywords closed by an empty one. The null added
    // here ends the keyword and the one from c_str() ends the list. The string must outlive both
    // imports, as the parameters hold a bare pointer into it.
    const std::u16string wanted = keyword + u'\0';
    HostFilterParams params = MakeParams();
    params.field_keywords = wanted.c_str();
    const ByteBuffer package = Package(xml + Paragraph("end")).Build();
    const std::vector<MarkedText> marks = BlockView(CallImport(package, &params).bytes).marked();
    // One mark with exactly the control's text shows that neither x and y beside it nor the
    // closing paragraph were drawn into the field.
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_TRUE(marks[0].data.starts_with(keyword + u"|<w:sdt "));
    EXPECT_EQ(marks[0].text, text);

    // The same package is imported for a host that lists another field. The control must then
    // vanish without a mark. The literal has the same double null, one written and one implied.
    params.field_keywords = u"AUTHOR\0";
    EXPECT_TRUE(BlockView(CallImport(package, &params).bytes).marked().empty());
  }
}

TEST(ContentControls, TheStoredXmlStandsAloneInTransitionalNamespaces) {
  // The package is in the strict form, whose namespaces differ from the transitional ones, so the
  // stored XML can pass the checks below only if the names were translated on import.
  const BlockView view = Import(Package(InParagraph(Control(TextRun("a")))).Strict());
  const std::string stored = ToUtf8(FirstFieldToken(view.property().data));
  // Parsing the token by itself needs the namespace declared inside it. The content is absent from
  // the markup, since the text lies in the block and a copy here could disagree with it after an
  // edit.
  EXPECT_EQ(XmlView::Parse(stored).Markup(), "<w:sdt><w:sdtPr>" + kProperties + "</w:sdtPr></w:sdt>");
  EXPECT_NE(stored.find("http://schemas.openxmlformats.org/wordprocessingml/2006/main"), std::string::npos);
  EXPECT_EQ(stored.find("purl.oclc.org"), std::string::npos);
}

TEST(ContentControls, TheLockGoesToTheRuns) {
  // The values add up: 1 locks the control, 2 locks its content, and 3 is both. A value that is
  // not known counts as no lock.
  const std::pair<std::string, int> cases[] = {
      {"sdtLocked", 1}, {"contentLocked", 2}, {"sdtContentLocked", 3}, {"unlocked", 0}, {"unknown", 0}};
  for (const auto& [lock, mode] : cases) {
    // The first control has sdtLocked from the default properties and the second has the lock of
    // the case. A lock carried over from one to the next would show as 1 where the last two cases
    // expect 0.
    const BlockView view =
        ImportParagraph(Control(TextRun("a")) + Control(TextRun("b"), "<w:lock w:val='" + lock + "'/>"));
    EXPECT_EQ(view.run(2).lock_mode, mode) << lock;
  }
}

TEST(ContentControls, OneInsideALinkLeavesNoProperty) {
  const BlockView view = ImportParagraph(TextRun("a") + "<w:hyperlink w:anchor='b'>" + Control(TextRun("c")) +
                                         TextRun("d") + "</w:hyperlink>");
  // The link's mark runs on from c to d unbroken, so the control's end must not split it.
  EXPECT_EQ(view.marked(), (std::vector<MarkedText>{{PropertyKind::kLocationLink, u"b", u"cd"}}));
  // Counting the properties as well catches an entry for the control that no run uses, which the
  // marks alone would not show.
  EXPECT_EQ(view.block().properties.size(), 1U);
}

TEST(ContentControls, ABookmarkInsideOneKeepsItsPlace) {
  // The link gives the bookmark something that leads to it, and its paragraph puts the control
  // behind other text.
  const std::string link = "<w:p><w:hyperlink w:anchor='x'>" + TextRun("go") + "</w:hyperlink></w:p>";
  // The bookmark is empty and stands at the very start of the control's content, so its position
  // is also where the control begins. Written in the wrong order, it would land before the control
  // instead of inside.
  const std::string bookmark = "<w:bookmarkStart w:id='1' w:name='x'/><w:bookmarkEnd w:id='1'/>";
  const std::pair<std::string, std::string> cases[] = {
      {Control(InParagraph(bookmark + TextRun("c"))), "w:sdt/w:sdtContent/w:p"},
      {InParagraph(TextRun("a") + Control(bookmark + TextRun("c"))), "w:p/w:sdt/w:sdtContent"},
  };
  for (const auto& [body, path] : cases) {
    // The link's paragraph comes first in the body, yet the path w:p/w:sdt still finds the right
    // paragraph, as the link's own has no control.
    const XmlView written = Convert(link + body).body();
    EXPECT_EQ(written.Text(path + "/w:bookmarkStart/@w:name"), "x") << body;
    EXPECT_EQ(written.Text(path), "c") << body;
  }
}

TEST(ContentControls, AnEmptyOneKeepsItsPlace) {
  // The content is a whole empty content element or nothing at all. Both forms are valid input,
  // and both must come back with an empty content element.
  const auto empty = [](const std::string& tag, const std::string& content) {
    return "<w:sdt><w:sdtPr><w:tag w:val='" + tag + "'/></w:sdtPr>" + content + "</w:sdt>";
  };
  const std::string body =
      Paragraph("x") + empty("block", "<w:sdtContent/>") + InParagraph(TextRun("y") + empty("run", "") + TextRun("z"));

  const BlockView view = ImportBody(body);
  const std::vector<MarkedText> marks = view.marked();
  // With no characters to carry it, each control needs a run of length 0, or it would be lost in
  // the block. The text below shows that no placeholder character is added.
  ASSERT_EQ(marks.size(), 2U);
  for (const MarkedText& mark : marks) EXPECT_EQ(mark.text, u"");
  EXPECT_EQ(view.text(), u"x\nyz\n");

  // Each at its own level: the control of paragraphs between the two paragraphs, that of runs inside the second.
  const XmlView written = Convert(body).body();
  EXPECT_EQ(written.Children(), "w:p w:sdt w:p w:sectPr");
  EXPECT_EQ(written.Text("w:sdt/w:sdtPr/w:tag/@w:val"), "block");
  EXPECT_EQ(written.Texts("w:p[2]/w:sdt/w:sdtPr/w:tag/@w:val"), Texts{"run"});
  EXPECT_EQ(written.Texts("//w:sdtContent"), (Texts{"", ""}));
  EXPECT_EQ(written.Text(), "xyz");

  // Rows and cells are tried apart from paragraphs and runs, because an empty control here has no
  // row or cell of its own: it must be placed between its neighbours without adding one to the
  // table.
  const XmlView table = Convert(TableOf(RowOf(CellOf("a") + CellOf("b")) + empty("row", "<w:sdtContent/>") +
                                        RowOf(CellOf("c") + empty("cell", "") + CellOf("d"))))
                            .body();
  EXPECT_EQ(table.Texts("w:tbl/w:sdt/w:sdtPr/w:tag/@w:val"), Texts{"row"});
  EXPECT_EQ(table.Texts("w:tbl/w:tr/w:sdt/w:sdtPr/w:tag/@w:val"), Texts{"cell"});
  EXPECT_EQ(table.Text(), "abcd");
}

TEST(ContentControls, ANestedOneSurvivesConversionInsideTheOther) {
  // The two tags are what tells the controls apart after conversion, so a swap of the two would be
  // noticed.
  const auto outer = [](const std::string& content) { return Control(content, "<w:tag w:val='outer'/>"); };
  const std::string inner = Control(TextRun("b"), "<w:tag w:val='inner'/>");
  const std::string inner_block = Control(Paragraph("b"), "<w:tag w:val='inner'/>");
  // The cases vary where the controls meet: the inner one in the middle, at the outer one's start,
  // where both begin at one position, or at its end, where both end at one. The inner path is
  // relative to the outer control, and the inner text is b in each case.
  const struct {
    std::string body;
    std::string outer;
    std::string inner;  // inside the outer one
    std::string outer_text;
  } kCases[] = {
      {InParagraph(outer(TextRun("a") + inner + TextRun("c"))), "w:p/w:sdt", "w:sdtContent/w:sdt", "abc"},
      {InParagraph(outer(inner + TextRun("c"))), "w:p/w:sdt", "w:sdtContent/w:sdt", "bc"},
      {outer(InParagraph(inner) + Paragraph("c")), "w:sdt", "w:sdtContent/w:p[1]/w:sdt", "bc"},
      {outer(inner_block + Paragraph("c")), "w:sdt", "w:sdtContent/w:sdt", "bc"},
      {outer(Paragraph("a") + inner_block), "w:sdt", "w:sdtContent/w:sdt", "ab"},
      {TableOf(RowOf("<w:tc>" + outer(InParagraph(inner)) + "</w:tc>")), "w:tbl/w:tr/w:tc/w:sdt",
       "w:sdtContent/w:p/w:sdt", "b"},
  };
  for (const auto& [body, outer_path, inner_path, outer_text] : kCases) {
    SCOPED_TRACE(outer_path + "/" + inner_path);
    const XmlView written = Convert(Paragraph("x") + body + Paragraph("y")).body();
    // The inner control interrupts the outer one's runs, so the writer has to join the stretches
    // again. For a, b, c, a stretch written on its own would make a third control.
    EXPECT_EQ(written.Count("//w:sdt"), 2U);
    EXPECT_EQ(written.Text(outer_path + "/w:sdtPr/w:tag/@w:val"), "outer");
    EXPECT_EQ(written.Text(outer_path + "/w:sdtContent"), outer_text);
    EXPECT_EQ(written.Text(outer_path + "/" + inner_path + "/w:sdtPr/w:tag/@w:val"), "inner");
    EXPECT_EQ(written.Text(outer_path + "/" + inner_path + "/w:sdtContent"), "b");
  }
}

// An empty run takes a position that a page number or another control may need, and the format of a paragraph start.
TEST(ContentControls, OneAroundOthersBeginsWithOneEmptyRunAtMost) {
  // Four cells each hold a control of one paragraph, and a fifth control surrounds the table. The
  // outer one has no text before the first inner one, so it needs an empty run to mark its start.
  const auto inner = [](const std::string& text) { return Control(Paragraph(text), "<w:tag w:val='inner'/>"); };
  const std::string table = TableOf(RowOf("<w:tc>" + inner("a") + "</w:tc><w:tc>" + inner("b") + "</w:tc>") +
                                    RowOf("<w:tc>" + inner("c") + "</w:tc><w:tc>" + inner("d") + "</w:tc>"));
  const BlockView view = ImportBody(Control(table, "<w:tag w:val='outer'/>") + Paragraph("y"));
  const auto& runs = view.block().runs;
  // The type is named in full because TextRun alone is the helper in the test namespace that
  // builds a run's XML.
  EXPECT_EQ(std::ranges::count(runs, uint16_t{0}, &vzdocx::TextRun::length), 2);  // the outer one's start and end
  // One property for the outer control and four for the inner ones. The outer control must keep
  // one id however often it is interrupted.
  EXPECT_EQ(view.block().properties.size(), 5U);
  EXPECT_EQ(Convert(Control(table, "<w:tag w:val='outer'/>") + Paragraph("y")).body().Count("w:sdt/w:sdtContent/w:tbl"),
            1U);
}

TEST(ContentControls, EachLevelSurvivesConversionInEveryStory) {
  for (const auto& [keyword, xml, text, path] : kLevels) {
    SCOPED_TRACE(path);
    // The text box hangs on a run of the body's last paragraph, so the body holds the control
    // twice. The paths below go down by direct children and therefore do not count the box's copy
    // in the body.
    const std::string box =
        "<w:r><w:pict><v:rect style='position:absolute;width:200pt;height:90pt'><v:textbox>"
        "<w:txbxContent>" +
        xml + "</w:txbxContent></v:textbox></v:rect></w:pict></w:r>";
    Package package(xml + InParagraph(box + TextRun("end")) +
                    "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    const WrittenPackage written = Convert(package.Header("h", xml));
    // The header is found through the reference in the written section, since the output need not
    // keep the id h or the part's name.
    const XmlView header = written.Xml(written.Target(written.body().Text("w:sectPr/w:headerReference/@r:id")));
    for (const XmlView& story : {written.body(), header, written.body().Find("//w:txbxContent")}) {
      EXPECT_EQ(story.InnerMarkup(path + "/w:sdtPr"), kProperties) << story.name();
      // A list with the single entry ab also fails when the control is split in two or written
      // twice, which a comparison of joined text would let pass.
      EXPECT_EQ(story.Texts(path + "/w:sdtContent"), Texts{"ab"}) << story.name();
    }
  }
}

TEST(ContentControls, APageNumberInsideOneStaysInside) {
  // The result 9 is a cached value. It does not appear in the expected texts, because a page
  // number in a header becomes a marker and its old result is dropped.
  const auto field = [](const std::string& instruction) {
    return "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>" + instruction +
           "</w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r>" + TextRun("9") +
           "<w:r><w:fldChar w:fldCharType='end'/></w:r>";
  };
  const std::string count = TextRun("Page ") + field("PAGE") + TextRun(" of ") + field("NUMPAGES");
  // In the first case the paragraph's end follows NUMPAGES inside the control, so both fields
  // stay. In the second nothing of the control follows it, and just PAGE is counted inside.
  const struct {
    std::string header;
    std::string path;
    Texts inside;
    size_t fields_inside;
  } cases[] = {
      {Control(InParagraph(count)), "w:sdt", {"Page ", " of "}, 2},
      // Nothing tells the host that a page number at its end belongs to the control.
      {InParagraph(Control(count) + TextRun(".")), "w:p/w:sdt", {"Page ", " of "}, 1},
      {InParagraph(Control(TextRun("p") + field("PAGE") + TextRun("q")) + TextRun(".")), "w:p/w:sdt", {"p", "q"}, 1},
  };
  for (const auto& [xml, path, inside, fields_inside] : cases) {
    SCOPED_TRACE(xml);
    Package package(Paragraph("a") + "<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    const WrittenPackage written = Convert(package.Header("h", xml));
    const XmlView header = written.Xml(written.Target(written.body().Text("w:sectPr/w:headerReference/@r:id")));
    EXPECT_EQ(header.Count("//w:sdt"), 1U);
    EXPECT_EQ(header.Texts(path + "/w:sdtContent//w:t"), inside);
    EXPECT_EQ(header.Count(path + "//w:instrText"), fields_inside);
    // A complete field has three of these characters: begin, separate and end. Two fields inside
    // make 6, and a field cut by the control's edge would break the ratio.
    EXPECT_EQ(header.Count(path + "//w:fldChar"), 3 * fields_inside);
  }
}

TEST(ContentControls, ASectionBreakAfterOneStaysOutsideIt) {
  // The break sits in an empty paragraph directly behind the control. The first direct paragraph
  // of the body is that one, as the paragraph with a is a child of the control.
  const XmlView body =
      Convert(Control(Paragraph("a")) + Paragraph("", "<w:sectPr/>") + Paragraph("b") + "<w:sectPr/>").body();
  EXPECT_FALSE(body.Has("w:sdt//w:sectPr"));
  EXPECT_TRUE(body.Has("w:p[1]/w:pPr/w:sectPr"));
}

TEST(ContentControls, OneThatSpansTextBlocksComesBackWhole) {
  const std::string line(1000, 'a');
  // Both forms hold 150 lines of 1000 characters, 150000 in all, once as paragraphs and once as
  // rows of one cell, so that the joining is tried for plain text and inside a table.
  for (const std::string& content : {Repeat(Paragraph(line), 150), TableOf(Repeat(RowOf(CellOf(line)), 150))}) {
    const XmlView body = Convert(Paragraph("x") + Control(content) + Paragraph("y")).body();
    EXPECT_EQ(body.Count("//w:sdt"), 1U);
    // The size shows that no text was lost or repeated where the pieces were joined, and that x
    // and y stayed outside.
    EXPECT_EQ(body.Text("w:sdt").size(), 150 * line.size());
  }
}

}  // namespace
}  // namespace vzdocx::test

// Which elements and attributes reach the handlers: unknown markup, markup compatibility, and captured subtrees.
#include <gtest/gtest.h>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

// The single quotes are part of the value, so it can be appended straight after "xmlns=" or a
// prefixed declaration.
const std::string kWordUri = "'http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

std::string Text(const std::string& text) { return "<w:t>" + text + "</w:t>"; }
std::string Alternate(const std::string& branches) {
  return "<mc:AlternateContent>" + branches + "</mc:AlternateContent>";
}
// The declarations stand on the Choice itself, which is how a case gives a prefix a meaning that
// its sibling choices do not share.
std::string Choice(const std::string& needs, const std::string& content, const std::string& declarations = "") {
  return "<mc:Choice " + declarations + " Requires='" + needs + "'>" + content + "</mc:Choice>";
}
std::string Fallback(const std::string& content) { return "<mc:Fallback>" + content + "</mc:Fallback>"; }

TEST(Dispatch, UnknownMarkupIsSkippedWhateverIsSaidAboutIt) {
  // Three kinds of text that must not surface: a run inside an element of an unknown namespace,
  // one inside an unknown element of Word's own, and bare characters outside any w:t. The mc
  // attributes on the paragraph ask for different treatment, ProcessContent even for keeping what
  // x:r holds, and change nothing.
  const std::string unknown = "<x:r>" + TextRun("x") + "</x:r><w:unknown>" + TextRun("x") + "</w:unknown>stray";
  const std::string body =
      "<w:p mc:Ignorable='x w' mc:ProcessContent='x:r' mc:MustUnderstand='x'>" + unknown + TextRun("a") + "</w:p>";
  EXPECT_EQ(ImportBody(body).text(), u"a\n");
}

TEST(Dispatch, NoAttributeHidesThoseAfterIt) {
  for (const std::string first : {"xmlns:y='urn:y'", "xmlns='urn:y'", "mc:Ignorable='x'", "x:val='1'", "w:new='1'"}) {
    // w:sz counts half points, so 30 is 15 pt or 300 twips, and the font stores that height as a
    // negative number. The extra attribute comes before w:val, so a reader that stopped at it
    // would miss the size.
    EXPECT_EQ(ImportParagraph(TextRun("a", "<w:sz " + first + " w:val='30'/>")).font().height, -300) << first;
  }
}

TEST(Dispatch, NamesCountByTheirNamespaceNotByTheirPrefix) {
  // The first run has no prefixes at all but lies in Word's namespace. The second is spelled w:r,
  // yet its prefix is rebound on the element itself, so its "x" is dropped.
  const BlockView view = ImportBody("<p xmlns=" + kWordUri + "><r><rPr><sz val='30'/></rPr><t>a</t></r>" +
                                    "<w:r xmlns:w='urn:y'><t>x</t></w:r></p>");
  EXPECT_EQ(view.text(), u"a\n");
  EXPECT_EQ(view.font().height, -300);
}

TEST(Dispatch, ATagMayHaveAnySizeAndAnyNumberOfNames) {
  std::string many;
  for (int i = 0; i < 10000; ++i) many += " x:a" + std::to_string(i) + "='1'";
  const std::string huge = " x:b='" + Repeat("b", 100000) + "'";
  // The w:vanish that follows the huge tag belongs to the same run properties, so reading has to
  // pick up at the right place after it for the text to stay visible.
  const BlockView view = ImportParagraph(TextRun("a", "<w:sz w:val='30'" + huge + many + "/><w:vanish w:val='0'/>"));
  EXPECT_EQ(view.text(), u"a\n");
  EXPECT_EQ(view.font().height, -300);
}

TEST(Dispatch, NestingHasNoLimit) {
  // Deep enough that a reader calling itself once for each level would be likely to run out of
  // stack.
  constexpr size_t kDepth = 50000;
  EXPECT_EQ(ImportParagraph(Repeat("<w:smartTag>", kDepth) + TextRun("a") + Repeat("</w:smartTag>", kDepth)).text(),
            u"a\n");
}

TEST(MarkupCompatibility, ARunTakesTheFirstChoiceThatNeedsOnlyShapes) {
  const std::string shapes = "'http://schemas.microsoft.com/office/word/2010/wordprocessingShape'";
  const std::string a = Text("a");
  const std::string b = Text("b");
  // A choice counts when its one prefix resolves to a shape namespace where it is used. Thus "s"
  // works when its own Choice declares it and not when a sibling does, and "wps wpg", which needs
  // two, goes to the fallback.
  const std::pair<std::string, std::u16string> cases[] = {
      {Choice("wps", a), u"a"},
      {Choice("wpc", a), u"a"},
      {Choice("w14", a) + Choice("wpg", b) + Choice("wps", a), u"b"},
      {Choice("s", a, "xmlns:s=" + shapes), u"a"},
      {Choice("w14", a, "xmlns:s=" + shapes) + Choice("s", a), u"f"},
      {Choice("wps", a, "xmlns:wps='urn:y'") + Choice("wps", b), u"b"},
      {Choice("wps wpg", a), u"f"},
      {Choice("v", a), u""},  // of which only shapes are read
      {Choice("wps", Alternate(Choice("w14", a)) + Alternate(Choice("wps", b) + Fallback(a))), u"b"},
  };
  for (const auto& [choices, text] : cases) {
    // The "." after the alternatives shows that reading goes on behind them, whichever branch was
    // taken.
    EXPECT_EQ(ImportRun(Alternate(choices + Fallback(Text("f"))) + Text(".")).text(), text + u".\n") << choices;
  }
  // Outside an AlternateContent neither element is a branch, so the text of both is skipped.
  EXPECT_EQ(ImportRun(Choice("wps", a) + Fallback(b) + Text(".")).text(), u".\n");
}

TEST(MarkupCompatibility, ElsewhereBothPassesTakeTheFallback) {
  const auto table = [](const char* text) {
    return "<w:tbl><w:tr><w:tc>" + Paragraph(text) + "</w:tc></w:tr></w:tbl>";
  };
  // The same wps choice that a run accepts stands here at body level around a table, and the cell
  // holds the fallback's text.
  EXPECT_EQ(ImportBody(Alternate(Choice("wps", table("a")) + Fallback(table("f"))) + "<w:p/>").cell_text(0, 0), u"f");
}

TEST(MarkupCompatibility, OfSeveralRootsTheFirstCounts) {
  // Header sets up the reference to the part, and Entry then gives the part's complete markup,
  // whose root is an AlternateContent with two headers in its fallback.
  const std::string roots = "<w:hdr>" + Paragraph("a") + "</w:hdr><w:hdr>" + Paragraph("b") + "</w:hdr>";
  Package package("<w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
  package.Header("h", "").Entry(
      "word/h.xml",
      "<mc:AlternateContent xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006' "
      "xmlns:w=" +
          kWordUri + ">" + Fallback(roots) + "</mc:AlternateContent>");
  EXPECT_EQ(Import(package).header().text(), u"a");
}

TEST(XmlCapture, ATextBoxKeepsEveryDeclarationInScopeAndItsSpecialCharacters) {
  // The markup leans on the default namespace and the prefix n, both declared outside the text
  // box, so it can be read by itself later only if those declarations travel with it. The CDATA
  // section holds "]]", which with the &gt; behind it makes "]]>", a sequence that has to be
  // escaped again when written as text. The &#9; must stay a reference too, because a raw tab in
  // an attribute is read back as a space.
  const std::string content =
      "<txbxContent><n:p xmlns:y='urn:y' y:z='&lt;&quot;'><n:hyperlink anchor='a&amp;&quot;&#9;b'>"
      "<r><t>&lt;&amp;<![CDATA[]]]]>&gt;</t></r></n:hyperlink></n:p></txbxContent>";
  const BlockView view = ImportParagraph("<w:r xmlns=" + kWordUri + "><w:pict xmlns:n=" + kWordUri +
                                         "><v:rect style='position:absolute;width:90pt;height:90pt'><v:textbox>" +
                                         content + "</v:textbox></v:rect></w:pict></w:r>");
  EXPECT_EQ(view.floating().frame().marked(),
            (std::vector<MarkedText>{{PropertyKind::kLocationLink, u"a&\"\tb", u"<&]]>"}}));
}

}  // namespace
}  // namespace vzdocx::test

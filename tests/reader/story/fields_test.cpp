// Fields, links, bookmarks, form fields and content controls: which text carries which property.
#include <gmock/gmock.h>

#include <algorithm>
#include <span>
#include <string>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

using Marks = std::vector<MarkedText>;
using enum PropertyKind;

// The children take the form data, which belongs inside the begin character of a form field.
std::string Char(const std::string& type, const std::string& children = "") {
  return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + children + "</w:fldChar></w:r>";
}
// Leaves the field open after its separator: the caller adds the result and the end character.
// Some tests put the end into another paragraph or leave it out. The instruction goes in as XML,
// so an angle bracket in it must be escaped by the caller.
std::string Open(const std::string& instruction, const std::string& form_data = "") {
  return Char("begin", form_data) + "<w:r><w:instrText>" + instruction + "</w:instrText></w:r>" + Char("separate");
}
// An empty result still leaves a separator in the field. Tests that need a field without one build
// it from the single characters.
std::string Field(const std::string& instruction, const std::string& result = TextRun("r")) {
  return Open(instruction) + result + Char("end");
}
// The attributes are inserted as they stand. A link with the id out resolves in the tests whose
// package registers that relationship, and the id is used for both a known and an unknown target.
std::string Link(const std::string& attributes, const std::string& content = TextRun("r")) {
  return "<w:hyperlink " + attributes + ">" + content + "</w:hyperlink>";
}
// Writes the start alone. Without an end of the same id the bookmark covers no text and is
// imported as a mark at one position.
std::string Bookmark(int id, const std::string& name) {
  return "<w:bookmarkStart w:id='" + std::to_string(id) + "' w:name='" + name + "'/>";
}
std::string BookmarkEnd(int id) { return "<w:bookmarkEnd w:id='" + std::to_string(id) + "'/>"; }
// Takes the properties first and the content second, the reverse of the helper of the same name in
// the tests of content controls.
std::string Control(const std::string& properties, const std::string& content) {
  return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr><w:sdtContent>" + content + "</w:sdtContent></w:sdt>";
}
// The first token of each mark's data, and its text.
using Keywords = std::vector<std::pair<std::u16string, std::u16string>>;
// Data without a separator stays whole: find() then returns npos, and substr() takes everything. A
// link to b is therefore listed as b, while a control is cut to its keyword and loses its XML.
Keywords FirstTokensAndTexts(const BlockView& view) {
  Keywords found;
  for (const MarkedText& mark : view.marked()) found.emplace_back(mark.data.substr(0, mark.data.find(u'|')), mark.text);
  return found;
}

// The body and the header are the content of one paragraph each, so the header's text may begin
// with paragraph properties. The section's extra settings follow the header reference.
TextView ImportWithHeader(const std::string& body, const std::string& header, const std::string& section = "") {
  return Import(Package("<w:p>" + body + "</w:p><w:sectPr><w:headerReference w:type='default' r:id='h'/>" + section +
                        "</w:sectPr>")
                    .Header("h", "<w:p>" + header + "</w:p>"))
      .header();
}

TEST(StoryFields, PropertiesCoverTheirText) {
  // The data of a field is its keyword in capitals and its arguments, joined by bars. SET shows
  // nothing, so its result r is dropped. A field inside a result gives just its text, as PAGEREF
  // does in TOC. A link whose relationship is unknown leaves its text unmarked, even with an
  // anchor. Of two bookmarks with one name the first stays, and _Ref1 goes because nothing leads
  // to it.
  const struct {
    std::string xml;
    std::u16string text;
    Marks marks;
  } cases[] = {
      {Field(" ref a \\h "), u"r", {{kField, u"REF|a|\\h", u"r"}}},
      {"<w:fldSimple w:instr='AUTHOR'>" + TextRun("r") + "</w:fldSimple>", u"r", {{kField, u"AUTHOR", u"r"}}},
      // Without a keyword, the instruction is kept as it is written: a bookmark's name, or another language's word.
      {Field("myMark"), u"r", {{kInstruction, u"myMark", u"r"}}},
      {Field(" TM \\o &quot;1-3&quot; "), u"r", {{kInstruction, u"TM \\o \"1-3\"", u"r"}}},
      {Field("  "), u"r", {}},
      {Field("PAGE \\* roman"), u"r", {{kField, u"PAGE|\\* roman", u"r"}}},
      {Field("SET a 1"), u"", {{kField, u"SET|a|1", u""}}},
      {Field("TOC", TextRun("a") + Field("PAGEREF b")), u"ar", {{kField, u"TOC", u"ar"}}},
      {Field("HYPERLINK \"http://a.example/\" \\l \"b\""), u"r", {{kUrlLink, u"http://a.example/#b", u"r"}}},
      {Field("HYPERLINK \\l b"), u"r", {{kLocationLink, u"b", u"r"}}},
      {Link("r:id='out' w:anchor='b'"), u"r", {{kUrlLink, u"http://a.example/#b", u"r"}}},
      {Link("w:anchor='b'", ""), u"", {{kLocationLink, u"b", u""}}},
      {Bookmark(1, "a") + Link("w:anchor='b'", ""), u"", {{kBookmark, u"a", u""}, {kLocationLink, u"b", u""}}},
      {Link("w:anchor='_Toc1'"), u"r", {{kLocationLink, u"_Toc1", u"r"}}},
      {Link("r:id='missing' w:anchor='b'"), u"r", {}},
      {Bookmark(1, "a") + TextRun("r") + Bookmark(2, "a") + Bookmark(3, "_Ref1"), u"r", {{kBookmark, u"a", u""}}},
      // A bookmark in a link keeps its place; the link goes on after it.
      {Link("w:anchor='b'", Bookmark(1, "a") + TextRun("r")),
       u"r",
       {{kBookmark, u"a", u""}, {kLocationLink, u"b", u"r"}}},
      {Link("r:id='out'", TextRun("r") + Bookmark(1, "a") + TextRun("s")),
       u"rs",
       {{kUrlLink, u"http://a.example/", u"r"}, {kBookmark, u"a", u""}, {kUrlLink, u"http://a.example/", u"s"}}},
      // One in a field's result stands after the field.
      {Field("AUTHOR", Bookmark(1, "a") + TextRun("r")), u"r", {{kField, u"AUTHOR", u"r"}, {kBookmark, u"a", u""}}},
      {"<w:fldSimple w:instr='DATE'>" + Bookmark(1, "a") + TextRun("r") + BookmarkEnd(1) + "</w:fldSimple>",
       u"r",
       {{kField, u"DATE", u"r"}, {kBookmark, u"a", u""}}},
  };
  for (const auto& [xml, text, marks] : cases) {
    // The full stop behind each case shows that the property ends with its own text and does not
    // run on to what follows.
    const BlockView view =
        Import(Package("<w:p>" + xml + TextRun(".") + "</w:p>").Hyperlink("out", "http://a.example/"));
    EXPECT_EQ(view.text(), text + u".\n") << xml;
    EXPECT_EQ(view.marked(), marks) << xml;
  }
}

// What leads to a bookmark stands in one paragraph, the bookmark in the next, as in a table of contents.
struct LeadCase {
  // Fills the first paragraph; the other string follows the letter a in the second. The pair can
  // hold the reference first and the bookmark second, or the reverse.
  std::string before;
  std::string after;
  Marks marks;
};
void ExpectMarksOfLeadCases(std::span<const LeadCase> cases) {
  for (const auto& [before, after, marks] : cases) {
    std::string body = "<w:p>";
    // The letter a keeps the bookmark's position apart from the start of its paragraph, so a mark
    // that ends the first paragraph cannot take the same place.
    body.append(before).append("</w:p><w:p>").append(TextRun("a")).append(after).append("</w:p>");
    const BlockView view = ImportBody(body);
    EXPECT_EQ(view.marked(), marks) << before << after;
  }
}

// Names such as _Toc1, _Ref2 and _Hlk3 are kept when something leads to them. The reference may
// come after the bookmark, so the choice needs all references of the story. The whole name has to
// match: REF _Ref2 does not keep _Ref22. A TOC field keeps _Toc2 without naming it, but not _Ref2.
TEST(StoryFields, AHiddenBookmarkStaysWhereALinkOrFieldLeadsToIt) {
  // The name is cut between two instruction runs, _Hl and k3, and the field has no separator. The
  // reference can be recognised once the pieces are joined, not run by run.
  const std::string split_reference = Char("begin") + "<w:r><w:instrText>PAGEREF _Hl</w:instrText></w:r>" +
                                      "<w:r><w:instrText>k3 \\h</w:instrText></w:r>" + Char("end");
  const LeadCase cases[] = {
      {Link("w:anchor='_Toc1'", ""),
       Bookmark(1, "_Toc1"),
       {{kLocationLink, u"_Toc1", u""}, {kBookmark, u"_Toc1", u""}}},
      {Bookmark(1, "_Ref2"), Field("REF _Ref2 \\h", ""), {{kBookmark, u"_Ref2", u""}, {kField, u"REF|_Ref2|\\h", u""}}},
      {"<w:fldSimple w:instr='HYPERLINK \\l \"_Ref2\"'/>",
       Bookmark(1, "_Ref2"),
       {{kLocationLink, u"_Ref2", u""}, {kBookmark, u"_Ref2", u""}}},
      {split_reference, Bookmark(1, "_Hlk3"), {{kField, u"PAGEREF|_Hlk3|\\h", u""}, {kBookmark, u"_Hlk3", u""}}},
      {Field("REF _Ref2"), Bookmark(1, "_Ref22") + Bookmark(2, "_Toc2"), {{kField, u"REF|_Ref2", u"r"}}},
      // A table of contents is built on its headings' bookmarks, even where its entries no longer lead to them.
      {Field("TOC \\o &quot;1-3&quot; \\h"),
       Bookmark(1, "_Ref2") + Bookmark(2, "_Toc2"),
       {{kField, u"TOC|\\o \"1-3\"|\\h", u"r"}, {kBookmark, u"_Toc2", u""}}},
  };
  ExpectMarksOfLeadCases(cases);
}

TEST(StoryFields, EveryBookmarkAtOnePositionIsKept) {
  // Here _Executive_summary stays although nothing leads to it, so an underscore alone does not
  // make a bookmark droppable. Names match without regard to case: plain leads to PLAIN, and
  // _REF888 to _Ref888, and each mark keeps the spelling of its own source.
  const LeadCase cases[] = {
      {Link("w:anchor='_Toc9'", ""),
       Bookmark(1, "_Executive_summary") + Bookmark(2, "_Toc9"),
       {{kLocationLink, u"_Toc9", u""}, {kBookmark, u"_Executive_summary", u""}, {kBookmark, u"_Toc9", u""}}},
      {Field("PAGEREF plain \\h", ""),
       Bookmark(1, "other") + Bookmark(2, "PLAIN"),
       {{kField, u"PAGEREF|plain|\\h", u""}, {kBookmark, u"other", u""}, {kBookmark, u"PLAIN", u""}}},
      {Link("w:anchor='a'") + Link("w:anchor='_Toc9'"),
       Bookmark(1, "a") + Bookmark(2, "_Toc9"),
       {{kLocationLink, u"a", u"r"},
        {kLocationLink, u"_Toc9", u"r"},
        {kBookmark, u"a", u""},
        {kBookmark, u"_Toc9", u""}}},
      {"", Bookmark(1, "a") + Bookmark(2, "b"), {{kBookmark, u"a", u""}, {kBookmark, u"b", u""}}},
      // The end of a field in other formatting leaves the position to the bookmark.
      {"",
       Field("AUTHOR", TextRun("x", "<w:b/>")) + Bookmark(1, "a"),
       {{kField, u"AUTHOR", u"x"}, {kBookmark, u"a", u""}}},
      {Field("REF _REF888 \\h", ""),
       Bookmark(1, "_Ref888"),
       {{kField, u"REF|_REF888|\\h", u""}, {kBookmark, u"_Ref888", u""}}},
  };
  ExpectMarksOfLeadCases(cases);

  const XmlView written =
      Convert("<w:p>" + TextRun("a") + Bookmark(1, "x1") + Bookmark(2, "x2") + TextRun("b") + "</w:p>").body();
  // Each bookmark closes before the next one opens, and both stand between the runs of a and b in
  // their old order. Two marks at one position must not be merged on the way back.
  EXPECT_EQ(written.Children("w:p"), "w:pPr w:r w:bookmarkStart w:bookmarkEnd w:bookmarkStart w:bookmarkEnd w:r");
  EXPECT_EQ(written.Text("w:p/w:bookmarkStart[1]/@w:name"), "x1");
  EXPECT_EQ(written.Text("w:p/w:bookmarkStart[2]/@w:name"), "x2");
}

// Templates put a bookmark into the instruction of each placeholder, and often one before it too.
TEST(StoryFields, ABookmarkAtAFieldWithoutResultStandsBeforeIt) {
  // The instruction is spread over three runs with the bookmark around the middle one. The pieces
  // must still join to [Name] without a gap, and the bookmark has to leave the instruction, where
  // it would have no text of its own.
  const std::string in_instruction = Char("begin") + "<w:r><w:instrText>MACROBUTTON NN [</w:instrText></w:r>" +
                                     Bookmark(1, "n") + "<w:r><w:instrText>Name</w:instrText></w:r>" +
                                     "<w:bookmarkEnd w:id='1'/><w:r><w:instrText>]</w:instrText></w:r>" + Char("end");
  // Both sources must give the same marks and the same output, so the writer needs no knowledge of
  // which form was read.
  for (const std::string& field : {in_instruction, Bookmark(1, "n") + Field("MACROBUTTON NN [Name]", "")}) {
    EXPECT_EQ(ImportParagraph(field + TextRun(".")).marked(),
              (Marks{{kBookmark, u"n", u""}, {kField, u"MACROBUTTON|NN|[Name]", u""}}))
        << field;
    const XmlView written = Convert("<w:p>" + field + TextRun(".") + "</w:p>").body();
    // Four of the five runs belong to the field and the last is the full stop. The bookmark comes
    // before the first of them, so it does not cut the field.
    EXPECT_EQ(written.Children("w:p"), "w:pPr w:bookmarkStart w:bookmarkEnd w:r w:r w:r w:r w:r") << field;
    EXPECT_EQ(written.Text("w:p/w:bookmarkStart/@w:name"), "n");
    EXPECT_EQ(written.Text("w:p/w:r[2]/w:instrText"), "MACROBUTTON NN [Name]");
  }
}

// A field in another's instruction stands there for its result, which Word writes as w:instrText or w:t.
TEST(StoryFields, AFieldInAnInstructionGivesItsResultToThatInstruction) {
  // The spaces at the ends separate the arguments: without them IF and Bob would run together into
  // one word. The attribute keeps them significant in the XML.
  const auto instr = [](const std::string& text) {
    return "<w:r><w:instrText xml:space='preserve'>" + text + "</w:instrText></w:r>";
  };
  // Builds a field whose result is itself written as instruction text, the form that a field takes
  // inside another's instruction.
  const auto in_instruction = [&](const std::string& instruction, const std::string& result) {
    return Open(instruction) + instr(result) + Char("end");
  };
  // The outer field is open but has no separator yet, so whatever the cases put between these two
  // strings still belongs to its instruction.
  const std::string if_begin = Char("begin") + instr("IF ");
  const std::string if_end = instr(" = \"\" \"none\" \"some\"") + Char("separate") + TextRun("some") + Char("end");
  // The inner result Bob stands as an argument of its own, and nothing of MERGEFIELD is left.
  const std::u16string if_data = u"IF|Bob|=|\"\"|\"none\"|\"some\"";
  // In the formula the results join without a space: 3 and +1 become the one argument 3+1. In the
  // last case the inner IF has the results 0 and 2 in its own instruction, and these vanish with
  // it. Its result 2 goes to the outer instruction, which ends as IF Wed = "Wed" 1 2.
  const struct {
    std::string xml;
    Marks marks;
  } cases[] = {
      {if_begin + Field("MERGEFIELD Name", TextRun("Bob")) + if_end, {{kField, if_data, u"some"}}},
      {if_begin + in_instruction("MERGEFIELD Name", "Bob") + if_end, {{kField, if_data, u"some"}}},
      {if_begin + "<w:fldSimple w:instr='MERGEFIELD Name'>" + TextRun("Bob") + "</w:fldSimple>" + if_end,
       {{kField, if_data, u"some"}}},
      {Char("begin") + instr("HYPERLINK ") + in_instruction("DOCPROPERTY Url", "http://a.example/") + Char("separate") +
           TextRun("link") + Char("end"),
       {{kUrlLink, u"http://a.example/", u"link"}}},
      {Char("begin") + instr("SET x ") + in_instruction("DATE", "1/2/2020") + Char("end"),
       {{kField, u"SET|x|1/2/2020", u""}}},
      {Char("begin") + instr("=") + in_instruction("PAGE", "3") + instr("+1") + Char("separate") + TextRun("4") +
           Char("end"),
       {{kField, u"=|3+1", u"4"}}},
      // The result of a field in a field in an instruction goes to the instruction that holds it.
      {Char("begin") + instr("IF ") + in_instruction("DOCVARIABLE d", "Wed") + instr(" = \"Wed\" 1 ") + Char("begin") +
           instr("IF ") + in_instruction("=A2", "0") + instr(" &lt;&gt; 0 ") + in_instruction("=A2+1", "2") +
           instr(" \"\"") + Char("separate") + instr("2") + Char("end") + Char("separate") + TextRun("1") + Char("end"),
       {{kField, u"IF|Wed|=|\"Wed\"|1|2", u"1"}}},
  };
  for (const auto& [xml, marks] : cases) {
    const BlockView view = ImportParagraph(xml + TextRun("."));
    // The first mark's text is the whole visible result, so an inner result that slipped into the
    // paragraph, such as Bob before some, would fail here.
    EXPECT_EQ(view.text(), marks.at(0).text + u".\n") << xml;
    EXPECT_EQ(view.marked(), marks) << xml;
    // A host that takes no fields gets the same text, so inner results must be withheld from it
    // too, although it never sees the instruction they belong to.
    EXPECT_EQ(ImportParagraph(xml + TextRun("."), 0).text(), marks.at(0).text + u".\n") << xml;
  }

  // Uses the second case, where the inner result is instruction text. The output has one
  // instruction with Bob as plain text, and the inner field is not rebuilt. A case added before it
  // would change which one is converted.
  const XmlView written = Convert("<w:p>" + cases[1].xml + "</w:p>").body();
  EXPECT_EQ(written.Texts("w:p/w:r/w:instrText"), std::vector<std::string>{"IF Bob = \"\" \"none\" \"some\""});
  EXPECT_EQ(written.Texts("w:p/w:r/w:t"), std::vector<std::string>{"some"});
}

// Word, LibreOffice and pandoc put a table of contents into a control of the gallery of document parts.
TEST(StoryFields, AFieldOrLinkInsideAContentControlInterruptsIt) {
  // Takes whole paragraphs, so the control is one of blocks. It has no tag or lock, just the
  // reference to the gallery.
  const auto toc = [](const std::string& paragraphs) {
    return "<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val='Table of Contents'/></w:docPartObj></w:sdtPr>"
           "<w:sdtContent>" +
           paragraphs + "</w:sdtContent></w:sdt>";
  };
  // A run carries one property, so the control stops where the field begins and goes on after it.
  // That gives the order control, field, control. Where the field comes first, the control still
  // opens with an empty mark, or its start would be lost.
  const struct {
    std::string body;
    Keywords marks;  // the first token of each one's data, and its text
    std::string field_path;
  } cases[] = {
      // Not built yet: the field has no result.
      {toc(Paragraph("Contents") + "<w:p>" + Field("TOC \\o", "") + "</w:p>"),
       {{u"SDTBLOCK", u"Contents\n"}, {u"TOC", u""}, {u"SDTBLOCK", u"\n"}},
       "w:sdt/w:sdtContent/w:p[2]"},
      // Built, with its end in a paragraph of its own.
      {toc("<w:p>" + Open("TOC \\o") + TextRun("a") + "</w:p><w:p>" + Char("end") + "</w:p>"),
       {{u"SDTBLOCK", u""}, {u"TOC", u"a\n"}, {u"SDTBLOCK", u"\n"}},
       "w:sdt/w:sdtContent/w:p[1]"},
      {"<w:p>" + Control("", TextRun("a") + Link("w:anchor='b'") + TextRun("c")) + "</w:p>",
       {{u"SDTRUN", u"a"}, {u"b", u"r"}, {u"SDTRUN", u"c"}},
       "w:p/w:sdt/w:sdtContent"},
  };
  for (const auto& [body, marks, field_path] : cases) {
    // The extra paragraph x follows the control and must not appear in its last mark.
    EXPECT_EQ(FirstTokensAndTexts(ImportBody(body + Paragraph("x"))), marks) << body;

    const XmlView written = Convert(body + Paragraph("x")).body();
    // The two stretches of the control must be joined to one again, with the field between them
    // inside it.
    EXPECT_EQ(written.Count("//w:sdt"), 1U) << body;
    // The link of the third case is counted in the same way, since it is written back as a field
    // with an instruction.
    EXPECT_EQ(written.Count(field_path + "/w:r/w:instrText"), 1U) << body;
    EXPECT_EQ(written.Count("//w:sdtContent//w:fldChar"), 3U) << body;
  }
}

// Some producers end the field of a table of contents only after the control that holds the table.
TEST(StoryFields, AFieldThatEndsAfterItsContentControlStaysInIt) {
  // Left open on purpose: each case adds the field's paragraphs and then the closing string, so
  // that the field's end can come after the control.
  const std::string toc_control =
      "<w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val='Table of Contents'/></w:docPartObj></w:sdtPr>"
      "<w:sdtContent>" +
      Paragraph("Contents");
  const std::string close = "</w:sdtContent></w:sdt>";
  const struct {
    std::string body;
    Keywords marks;  // the first token of each one's data, and its text
    std::string control_path;
    // Counts the field characters inside the control, not its text. Begin and separate make 2, and
    // the end makes it 3 where it is written inside too.
    size_t characters_in_control;
    // The parent of the run that is to hold the end character. The first paragraph directly under
    // the body is the one after the control, as those inside it are not direct children.
    std::string end_path;
  } cases[] = {
      {toc_control + "<w:p>" + Open("TOC \\o") + TextRun("one") + "</w:p>" + Paragraph("two") + close + "<w:p>" +
           Char("end") + "</w:p>",
       {{u"SDTBLOCK", u"Contents\n"}, {u"TOC", u"one\ntwo\n"}, {u"SDTBLOCK", u""}},
       "w:sdt",
       2,
       "w:p[1]"},
      {toc_control + "<w:p>" + Open("TOC \\o") + "</w:p>" + close + "<w:p>" + Char("end") + TextRun("x") + "</w:p>",
       {{u"SDTBLOCK", u"Contents\n"}, {u"TOC", u"\n"}, {u"SDTBLOCK", u""}},
       "w:sdt",
       2,
       "w:p[1]"},
      {"<w:p>" + Control("", TextRun("a") + Open("AUTHOR") + TextRun("r")) + Char("end") + TextRun("x") + "</w:p>",
       {{u"SDTRUN", u"a"}, {u"AUTHOR", u"r"}, {u"SDTRUN", u""}},
       "w:p[1]/w:sdt",
       3,
       "w:p[1]/w:sdt/w:sdtContent"},
  };
  for (const auto& [body, marks, control_path, characters_in_control, end_path] : cases) {
    EXPECT_EQ(FirstTokensAndTexts(ImportBody(body + Paragraph("x"))), marks) << body;

    const XmlView written = Convert(body + Paragraph("x")).body();
    EXPECT_EQ(written.Count("//w:sdt"), 1U) << body;
    EXPECT_EQ(written.Count(control_path + "/w:sdtContent//w:instrText"), 1U) << body;
    EXPECT_EQ(written.Count(control_path + "/w:sdtContent//w:fldChar"), characters_in_control) << body;
    // Other field characters may share the path, as all three kinds do in the last case when the
    // field is inside the control, so the end is looked for among them.
    EXPECT_THAT(written.Texts(end_path + "/w:r/w:fldChar/@w:fldCharType"), testing::Contains("end")) << body;
  }
}

// The host's runs carry one property each, so a bookmark covers its text only where nothing else marks any of it.
TEST(StoryFields, ABookmarkCoversItsTextWhereNothingElseMarksIt) {
  // A bookmark that cannot have all its text falls back to an empty mark at its start, as around a
  // link or another bookmark. The same holds when its end is not found. Where _Ref1 is the only
  // one of three that a field leads to, it is moved behind x and y so that it can cover b. With
  // references to two, the order stays and the last one covers.
  const struct {
    std::string xml;
    Marks marks;
  } cases[] = {
      {Bookmark(1, "a") + TextRun("b") + BookmarkEnd(1), {{kBookmark, u"a", u"b"}}},
      {Bookmark(1, "a") + TextRun("b") + Link("w:anchor='c'") + BookmarkEnd(1),
       {{kBookmark, u"a", u""}, {kLocationLink, u"c", u"r"}}},
      {Bookmark(1, "o") + TextRun("b") + Bookmark(2, "i") + TextRun("c") + BookmarkEnd(2) + BookmarkEnd(1),
       {{kBookmark, u"o", u""}, {kBookmark, u"i", u"c"}}},
      // Of several at one position, the last covers its text, unless something leads to one before it alone.
      {Bookmark(1, "x") + Bookmark(2, "_Ref1") + TextRun("b") + BookmarkEnd(2) + TextRun("c") + BookmarkEnd(1) +
           Field("REF _Ref1"),
       {{kBookmark, u"x", u""}, {kBookmark, u"_Ref1", u"b"}, {kField, u"REF|_Ref1", u"r"}}},
      {Bookmark(1, "_Ref1") + Bookmark(2, "x") + Bookmark(3, "y") + TextRun("b") + BookmarkEnd(1) + TextRun("c") +
           BookmarkEnd(2) + BookmarkEnd(3) + Field("REF _Ref1"),
       {{kBookmark, u"x", u""}, {kBookmark, u"y", u""}, {kBookmark, u"_Ref1", u"b"}, {kField, u"REF|_Ref1", u"r"}}},
      {Bookmark(1, "_Toc1") + Bookmark(2, "_Ref2") + TextRun("b") + BookmarkEnd(1) + BookmarkEnd(2) +
           Field("REF _Ref2") + Field("PAGEREF _Toc1"),
       {{kBookmark, u"_Toc1", u""},
        {kBookmark, u"_Ref2", u"b"},
        {kField, u"REF|_Ref2", u"r"},
        {kField, u"PAGEREF|_Toc1", u"r"}}},
      {Bookmark(1, "a") + TextRun("b"), {{kBookmark, u"a", u""}}},
  };
  for (const auto& [xml, marks] : cases) EXPECT_EQ(ImportParagraph(xml + TextRun(".")).marked(), marks) << xml;

  // The bookmark opens and closes between paragraphs, so its text includes both paragraph ends, x
  // and y each with a line end, and stops before z.
  const std::string body = Bookmark(1, "s") + Paragraph("x") + Paragraph("y") + BookmarkEnd(1) + Paragraph("z");
  EXPECT_EQ(ImportBody(body).marked(), (Marks{{kBookmark, u"s", u"x\ny\n"}}));
  const XmlView written =
      Convert("<w:p>" + TextRun("a") + Bookmark(1, "b") + TextRun("c") + BookmarkEnd(1) + TextRun("d") + "</w:p>")
          .body();
  // The end comes after the run with c, while a bookmark without text would have its end directly
  // behind its start.
  EXPECT_EQ(written.Children("w:p"), "w:pPr w:r w:bookmarkStart w:r w:bookmarkEnd w:r");
  EXPECT_EQ(written.Text("w:p/w:r[2]"), "c");
}

TEST(StoryFields, ABookmarkBehindAnEmptyStoryTakesItsOnlyRun) {
  // The bookmark stands after the last paragraph, where no text follows to carry it. It must use
  // the empty run that the story already has, and a second run of length 0 would be counted below.
  const BlockView view = ImportBody("<w:p/>" + Bookmark(1, "a"));
  EXPECT_EQ(view.marked(), (Marks{{kBookmark, u"a", u""}}));
  EXPECT_EQ(view.block().runs.size(), 1U);
}

TEST(StoryFields, AHostThatWantsNoneGetsTheResults) {
  // The 0 stands for a host that takes no properties. A field, a link and a control each leave
  // their visible text, r, r and c, and none of their data.
  const BlockView view = ImportParagraph(Field("AUTHOR") + Field("HYPERLINK \\l b") + Control("", TextRun("c")), 0);
  EXPECT_EQ(view.text(), u"rrc\n");
  EXPECT_EQ(view.marked(), Marks());
}

TEST(StoryFields, ASymbolFieldInsertsItsCharacter) {
  const BlockView view = ImportParagraph(Field("SYMBOL 0x41 \\f \"Courier\" \\s 10.5", ""));
  EXPECT_EQ(view.face(), u"Courier");
  // The size is kept in twentieths of a point with a minus sign: 10.5 times 20 is 210. The half
  // point must survive, which whole points would not allow.
  EXPECT_EQ(view.font().height, -210);
  // The number is larger than any character code and does not fit into 32 bits. No character is
  // inserted, and the text after the field is untouched.
  EXPECT_EQ(ImportParagraph(Field("SYMBOL 99999999999", "") + TextRun("a")).text(), u"a\n");
  // Its result is the character as it was last shown: the field gives it once.
  EXPECT_EQ(ImportParagraph(Field("SYMBOL 66", TextRun("B")) + TextRun("a")).text(), u"Ba\n");
  EXPECT_EQ(ImportParagraph("<w:fldSimple w:instr='SYMBOL 66'>" + TextRun("B") + "</w:fldSimple>").text(), u"B\n");
  // Code 0 gives no character to insert, so the stored result is what remains visible.
  EXPECT_EQ(ImportParagraph(Field("SYMBOL 0", TextRun("B"))).text(), u"B\n");
}

TEST(StoryFields, APageMarkerStandsForTheResultInItsFormat) {
  // Bold is set on the result alone, so the marker can take it from nowhere but the run that it
  // replaces.
  const std::string result = TextRun("9", "<w:b/>");
  for (const std::string& page :
       {Field("PAGE", result), "<w:fldSimple w:instr=' PAGE '>" + result + "</w:fldSimple>"}) {
    const TextView header =
        ImportWithHeader("", page + TextRun("/") + Field("NUMPAGES"), "<w:pgNumType w:fmt='upperRoman' w:start='4'/>");
    // Just the slash between the fields is left: the results 9 and r must not stand beside the
    // markers.
    EXPECT_EQ(header.text(), u"/") << page;
    ASSERT_EQ(header.marked(), (Marks{{kPageNumber, u"", u""}, {kPageCount, u"", u""}})) << page;
    // The low half is the section's start number 4, and the high half, 6, goes with upperRoman.
    // The page count has 3 there and a low half of 0, so the section's format and start do not
    // reach it.
    EXPECT_EQ(header.block().properties[0].value, 0x60004U);
    EXPECT_EQ(header.block().properties[1].value, 0x30000U);
    // Fonts are numbered from 1 in a run, hence the subtraction before the lookup. A run with font
    // 0 would wrap to a huge index, which at() does not accept.
    EXPECT_EQ(header.block().fonts.at(header.block().runs[0].font - 1U).weight, kBoldWeight) << page;
  }
}

TEST(StoryFields, AFieldLeftOpenDoesNotReachTheNextStory) {
  // The body's paragraph ends with AUTHOR still open. If the state of open fields were shared
  // between stories, the header's text would be taken for its result and marked.
  const TextView header = ImportWithHeader(Open("AUTHOR") + TextRun("r"), TextRun("top"));
  EXPECT_EQ(header.text(), u"top");
  EXPECT_EQ(header.marked(), Marks());
}

TEST(StoryFields, AFormFieldHasItsOwnDataAndReplacesItsBookmark) {
  // The check box's default has no value, which in this format means true. There is no size
  // either, so the size is automatic.
  const std::string data = "<w:ffData><w:name w:val='Box'/><w:checkBox><w:default/></w:checkBox></w:ffData>";
  // The bookmark is box and the field's name is Box: they match without regard to case, and the
  // bookmark gives way to the field. FORMTEXT comes without form data, so its properties are the
  // defaults.
  Package package("<w:p>" + Bookmark(1, "box") + Open("FORMCHECKBOX", data) + Char("end") + TextRun(".") +
                  Field("FORMTEXT") + "</w:p>");
  // Both settings are written out for each form field, even though neither source states them.
  const std::u16string common = u"w:enabled w:val=\"true\"|w:calcOnExit w:val=\"false\"|";
  const Marks marks = {
      {kField, u"FORMCHECKBOX|w:name w:val=\"Box\"|" + common + u"w:default w:val=\"true\"|w:sizeAuto w:val=\"true\"",
       u""},
      {kField, u"FORMTEXT|" + common + u"w:type w:val=\"regular\"", u"r"}};
  EXPECT_EQ(Import(package).marked(), marks);
  // The strict form of the same package must give equal data, so nothing of its other namespaces
  // may reach the host.
  EXPECT_EQ(Import(package.Strict()).marked(), marks);
}

TEST(StoryFields, EachKindOfFormFieldKeepsItsProperties) {
  // Builds one form field without a result and returns its data. The check for a single mark also
  // proves that the bookmark n is gone.
  const auto data_of = [](const std::string& keyword, const std::string& properties) {
    const std::string field = Open(keyword, "<w:ffData>" + properties + "</w:ffData>") + Char("end");
    // The bookmark goes, even where text stands between it and the field.
    const Marks marks = ImportParagraph(Bookmark(1, "n") + TextRun("a") + field).marked();
    EXPECT_EQ(marks.size(), 1U) << keyword;
    // at() throws on an empty list, so an import without marks fails here instead of reading past
    // the end.
    std::string data = ToUtf8(marks.at(0).data);
    // Single quotes let the expected strings below stand without escapes. The data itself has
    // double ones.
    std::ranges::replace(data, '"', '\'');
    return data;
  };
  const std::string name = "<w:name w:val='n'/>";
  // What the host gets when the form data states no more than the name.
  const std::string usual = "|w:name w:val='n'|w:enabled w:val='true'|w:calcOnExit w:val='false'|";

  // The output has an order of its own: the text field's default, format, length and type come in
  // that order, though the source has them otherwise. Of two status texts the first counts, and
  // the type autoText is written in small letters.
  EXPECT_EQ(data_of("FORMTEXT", name + "<w:enabled w:val='0'/><w:calcOnExit/><w:entryMacro w:val='in'/>"
                                       "<w:exitMacro w:val='out'/><w:helpText w:type='autoText' w:val='h'/>"
                                       "<w:statusText w:val='s'/><w:statusText w:type='other' w:val='x'/>"
                                       "<w:textInput><w:type w:val='date'/><w:default w:val='d'/>"
                                       "<w:maxLength w:val='9'/><w:format w:val='f'/></w:textInput>"),
            "FORMTEXT|w:name w:val='n'|w:enabled w:val='false'|w:calcOnExit w:val='true'|w:entryMacro w:val='in'|"
            "w:exitMacro w:val='out'|w:helpText w:type='autotext' w:val='h'|w:statusText w:val='s'|"
            "w:default w:val='d'|w:format w:val='f'|w:maxLength w:val='9'|w:type w:val='date'");
  // The size is given in half points: 10pt becomes 20. A stated size turns the automatic one off,
  // and a checked element with the value 0 is kept as false instead of being dropped.
  EXPECT_EQ(data_of("FORMCHECKBOX", name + "<w:checkBox><w:size w:val='10pt'/><w:checked w:val='0'/></w:checkBox>"),
            "FORMCHECKBOX" + usual + "w:checked w:val='false'|w:size w:val='20'|w:sizeAuto w:val='false'");
  // The entries come first and then the two indexes. The result 0 is written although it is the
  // first entry, since the default is 1 and the choice would otherwise be unclear.
  EXPECT_EQ(
      data_of("FORMDROPDOWN", name + "<w:ddList><w:result w:val='0'/><w:default w:val='1'/>"
                                     "<w:listEntry w:val='a'/><w:listEntry w:val='b'/></w:ddList>"),
      "FORMDROPDOWN" + usual + "w:listEntry w:val='a'|w:listEntry w:val='b'|w:default w:val='1'|w:result w:val='0'");
}

TEST(StoryFields, ANestedContentControlIsAFieldOfItsOwn) {
  const std::string inner = Control("<w:tag w:val='inner'/>", TextRun("b"));
  const BlockView view = ImportParagraph(
      Control("<w:tag w:val='outer'/><w:lock w:val='contentLocked'/>", TextRun("a") + inner + TextRun("c")) +
      TextRun("d"));
  const Marks marks = view.marked();
  ASSERT_EQ(marks.size(), 3U);  // the outer control goes on after the inner one
  // Joined, the three marks give abc, so d after the outer control is unmarked.
  EXPECT_EQ(marks[0].text + marks[1].text + marks[2].text, u"abc");
  // Equal data on both sides lets the writer see that the two stretches are one control.
  EXPECT_EQ(marks[2].data, marks[0].data);
  EXPECT_EQ(view.block().properties.size(), 2U);  // the outer one keeps its id on both sides of the inner one
  using testing::HasSubstr;
  EXPECT_THAT(ToUtf8(marks[0].data), testing::AllOf(testing::StartsWith("SDTRUN|<w:sdt"), HasSubstr("outer"),
                                                    testing::Not(HasSubstr("inner"))));
  EXPECT_THAT(ToUtf8(marks[1].data), testing::AllOf(HasSubstr("inner"), testing::Not(HasSubstr("outer"))));
  std::vector<uint8_t> locks;
  for (const auto& run : view.block().runs) {
    // Empty runs may mark where a control starts or ends. They are left out so that the list has
    // one lock for each of the letters a, b, c and d.
    if (run.length != 0) locks.push_back(run.lock_mode);
  }
  // The outer lock gives 2 for a and c. The inner control has no lock of its own and does not
  // inherit it, and d lies outside both.
  EXPECT_EQ(locks, (std::vector<uint8_t>{2, 0, 2, 0}));
}

TEST(StoryFields, APageFieldInAHeaderIsAMarkerAfterOtherMarksAndInsideItsControlOrTextBox) {
  using Kinds = std::vector<std::pair<PropertyKind, std::u16string>>;
  // Compares kind and text and leaves the data out, which keeps the cases short where just the
  // order of the marks matters.
  const auto kinds = [](const TextView& view) {
    Kinds found;
    for (const MarkedText& mark : view.marked()) found.emplace_back(mark.kind, mark.text);
    return found;
  };
  // Takes whole blocks for the header, unlike ImportWithHeader, so a control can stand around
  // paragraphs.
  const auto header = [](const std::string& children) {
    Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
    return Import(package.Header("h", children)).header();
  };
  const std::string page = Field("PAGE");
  // A marker has no text, so it can compete for a position with another mark that has none. Both
  // must be kept in the order of the source. Inside a control the marker interrupts it: p, marker,
  // q. A control of blocks that opens with a marker gets no empty mark before it, just one after.
  const struct {
    std::string xml;
    Kinds marks;
  } cases[] = {
      {"<w:p>" + Control("", TextRun("p") + page + TextRun("q")) + "</w:p>",
       {{kField, u"p"}, {kPageNumber, u""}, {kField, u"q"}}},
      {"<w:sdt><w:sdtContent><w:p>" + page + "</w:p></w:sdtContent></w:sdt>", {{kPageNumber, u""}, {kField, u""}}},
      {"<w:p>" + Bookmark(1, "a") + page + "</w:p>", {{kBookmark, u""}, {kPageNumber, u""}}},
      {"<w:p>" + Link("w:anchor='b'", "") + Field("NUMPAGES") + "</w:p>", {{kLocationLink, u""}, {kPageCount, u""}}},
      {"<w:p>" + page + Bookmark(1, "a") + "</w:p>", {{kPageNumber, u""}, {kBookmark, u""}}},
      {"<w:p>" + page + Field("NUMPAGES") + "</w:p>", {{kPageNumber, u""}, {kPageCount, u""}}},
  };
  for (const auto& [xml, marks] : cases) {
    const TextView view = header(xml);
    EXPECT_EQ(kinds(view), marks) << xml;
    // Each page field's result is the letter r, and no other text of the cases has one, so finding
    // it would mean that a result was left beside its marker.
    EXPECT_EQ(view.text().find(u'r'), std::u16string::npos) << xml;
  }

  // The text box is a story of its own within the header, and the page field in it must still be
  // seen as one in a header.
  const std::string box =
      "<w:r><w:pict><v:rect style='position:absolute;width:200pt;height:90pt'><v:textbox>"
      "<w:txbxContent><w:p>" +
      page + "</w:p></w:txbxContent></v:textbox></v:rect></w:pict></w:r>";
  const TextView in_box = header("<w:p>" + box + "</w:p>").floating().frame();
  EXPECT_EQ(kinds(in_box), (Kinds{{kPageNumber, u""}}));

  Package package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>");
  const WrittenPackage written = Convert(package.Header("h", "<w:p>" + Bookmark(1, "a") + page + "</w:p>"));
  const XmlView written_header = written.Xml(written.Target(written.body().Text("w:sectPr/w:headerReference/@r:id")));
  // Behind the empty bookmark come the four runs of the field: begin, instruction, separate and
  // end. No run for a result follows, as the marker holds none.
  EXPECT_EQ(written_header.Children("w:p"), "w:pPr w:bookmarkStart w:bookmarkEnd w:r w:r w:r w:r");
  EXPECT_EQ(written_header.Text("w:p/w:bookmarkStart/@w:name"), "a");
  // The marker keeps the number style but not the instruction, so PAGE is written anew and gains
  // switches that the source did not have.
  EXPECT_EQ(written_header.Text("w:p/w:r[2]/w:instrText"), "PAGE \\* Arabic \\* MERGEFORMAT");
}

TEST(StoryFields, APageFieldThatGetsNoMarkerKeepsItsResult) {
  // A run inside the link already carries the link's property, so there is no room for a marker,
  // and both results stay as plain text.
  EXPECT_EQ(ImportWithHeader("", Link("w:anchor='b'", Field("PAGE") + Field("NUMPAGES"))).text(), u"rr");
  // Here the host takes no properties at all, so the result is what it can show.
  EXPECT_EQ(ImportParagraph(Field("NUMPAGES"), 0).text(), u"r\n");
}

TEST(StoryFields, APageFieldOutsideHeadersAndFootersStaysAField) {
  const XmlView written = Convert("<w:p>" + Field("PAGE \\* roman", TextRun("ii")) + "</w:p>").body();
  // A page field in the body passes through as it is, with its switch and its result ii. In a
  // header it would become a marker and lose both texts.
  EXPECT_EQ(written.Text("w:p/w:r[2]/w:instrText"), "PAGE \\* roman");
  EXPECT_EQ(written.Texts("w:p/w:r/w:t"), std::vector<std::string>{"ii"});
}

// pandoc leaves its table of contents without a result, for the reader to build on opening.
TEST(StoryFields, AFieldWithoutResultIsLeftForTheReaderToBuild) {
  // A field is flagged when its result is empty and a reader can work it out, as for TOC and
  // AUTHOR. A form field may rightly be empty, and a link has nothing to compute, so those must
  // not be flagged. The constant kMissing stands for an absent attribute, not for a false one.
  const struct {
    std::string xml;
    std::string dirty;
  } cases[] = {
      {Field("TOC \\o \"1-3\"", ""), "true"},
      {"<w:fldSimple w:instr='AUTHOR'/>", "true"},
      {Field("TOC \\o \"1-3\""), XmlView::kMissing},
      {Open("FORMTEXT") + Char("end"), XmlView::kMissing},
      {Field("HYPERLINK \\l b", ""), XmlView::kMissing},
  };
  for (const auto& [xml, dirty] : cases) {
    const XmlView written = Convert("<w:p>" + xml + TextRun(".") + "</w:p>").body();
    // Confirms that the first run holds the begin character, where the flag belongs. Otherwise the
    // expectation of an absent flag could pass on the wrong run.
    EXPECT_EQ(written.Text("w:p/w:r[1]/w:fldChar/@w:fldCharType"), "begin") << xml;
    EXPECT_EQ(written.Text("w:p/w:r[1]/w:fldChar/@w:dirty"), dirty) << xml;
  }
}

TEST(StoryFields, AFramedPageNumberIsAFrameOfTheHeaderAndASwitchGivesItsStyle) {
  const TextView header =
      ImportWithHeader("", "<w:pPr><w:framePr w:xAlign='center'/></w:pPr>" + Field("PAGE \\* roman"));
  EXPECT_EQ(header.text(), u"");
  // The framed paragraph leaves the header's text and becomes a floating object, so the header
  // itself is empty.
  ASSERT_EQ(header.floating_count(), 1U);
  const BlockView frame = header.floating().frame();
  EXPECT_EQ(frame.format().alignment(), HostAlignment::kCenter);
  // The high half, 7, comes from the switch for small roman numbers, as the section sets no number
  // format. The low half is 1, again without a start number in the section.
  EXPECT_EQ(frame.block().properties.at(0).value, 0x70001U);
}

TEST(StoryFields, ALinkIsAFieldForAHostThatListsTheKeyword) {
  Package package("<w:p>" + Link("r:id='out' w:anchor='b' w:tooltip='a\\b\"c' w:tgtFrame='f'") + "</w:p>");
  HostFilterParams params = MakeParams();
  // The keyword is listed in small letters and still matches the HYPERLINK in the data. The
  // written null and the implied one close the keyword and the list.
  params.field_keywords = u"hyperlink\0";
  // The attributes turn into the switches of the field: anchor to \l, tooltip to \o and target
  // frame to \t, with \h at the end. In the tooltip a\b"c the backslash and the quote each get a
  // backslash, or the quote would end the argument early.
  EXPECT_EQ(BlockView(CallImport(package.Hyperlink("out", "http://a.example/").Build(), &params).bytes).marked(),
            (Marks{{kField, u"HYPERLINK|\"http://a.example/\"|\\l \"b\"|\\o \"a\\\\b\\\"c\"|\\t \"f\"|\\h", u"r"}}));
}

// Word reads it as a reference to the bookmark that it names.
TEST(StoryFields, AnInstructionWithoutKeywordGoesToAHostThatTakesReferences) {
  // The first host lists REF and gets the instruction as written. The second lists another field,
  // so the instruction is dropped and no mark is left.
  const struct {
    const char16_t* keywords;
    Marks marks;
  } cases[] = {
      {u"ref\0", {{kInstruction, u"myMark", u"r"}}},
      {u"author\0", {}},
  };
  for (const auto& [keywords, marks] : cases) {
    HostFilterParams params = MakeParams();
    params.field_keywords = keywords;
    const CallResult block = CallImport(Package("<w:p>" + Field("myMark") + "</w:p>").Build(), &params);
    EXPECT_EQ(BlockView(block.bytes).marked(), marks) << marks.size();
  }
}

}  // namespace
}  // namespace vzdocx::test

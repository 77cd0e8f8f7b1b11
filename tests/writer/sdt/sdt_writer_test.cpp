// Content controls keep their level, their extent and the properties that can be written.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/strings.h"
#include "hostdoc/field_data.h"
#include "support/block_builder.h"
#include "support/block_view.h"
#include "support/package_builder.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;

// Serves both as input and as expected output, so it has to keep the order and the single quotes
// in which the written markup is compared.
const std::string kIdentity = "<w:alias w:val='Name'/><w:tag w:val='t'/><w:lock w:val='sdtLocked'/>";

std::string Control(const std::string& content, const std::string& properties = kIdentity) {
  return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr><w:sdtContent>" + content + "</w:sdtContent></w:sdt>";
}
std::string CellOf(const std::string& content) { return "<w:tc>" + content + "</w:tc>"; }
std::string RowOf(const std::string& cells) { return "<w:tr>" + cells + "</w:tr>"; }
std::string TableOf(const std::string& rows) {
  return "<w:tbl><w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>" + rows + "</w:tbl>";
}

// A stored control holds its properties alone, because its content is the text that its runs
// cover. Only w and w15 are declared here, so properties in any other namespace would need a
// declaration of their own.
std::string Stored(const std::string& properties) {
  return "<w:sdt xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
         " xmlns:w15='http://schemas.microsoft.com/office/word/2012/wordml'><w:sdtPr>" +
         properties + "</w:sdtPr></w:sdt>";
}

// Replaces every apostrophe, so the XML passed in must not have one inside a value.
std::string WithDoubleQuotes(std::string xml) {
  std::ranges::replace(xml, '\'', '"');
  return xml;
}

// Appends the control's XML as a field property and ties the text from `first` on, `length`
// positions long, to it. The id is one more than the number of properties, which is unique only
// while a block's properties are numbered 1, 2, 3 without gaps. A later call on the same range
// takes the run over from the earlier control.
void AddControl(HostTextBlock& block, FieldKind kind, uint16_t first, uint16_t length,
                const std::string& xml = Stored(kIdentity)) {
  const auto id = static_cast<uint16_t>(block.properties.size() + 1);
  block.properties.push_back({id, PropertyKind::kField, 0, BuildContentControlData(kind, FromUtf8(xml))});
  auto& run = SplitRun(block, first, length);
  run.property_id = id;
  run.property_kind = PropertyKind::kField;
}

XmlView ExportStored(const std::string& xml) {
  HostTextBlock block = TextBlockOf(u"ab");
  AddControl(block, FieldKind::kSdtRun, 1, 1, xml);
  return Export(block).body().Find("w:p/w:sdt");
}

TEST(SdtWriter, EveryLevelSurvivesConversion) {
  const std::string a = Paragraph("a");
  const std::string b = Paragraph("b");
  const std::string row = RowOf(CellOf(a) + CellOf(b));
  // The first row opens a vertical merge that the second row goes on with. The continued cell
  // holds only an empty paragraph, so the text of the control is "a", "b", nothing and "b", hence
  // "abb" in the case below.
  const std::string merged = RowOf(CellOf("<w:tcPr><w:vMerge w:val='restart'/></w:tcPr>" + a) + CellOf(b));
  const struct {
    std::string body;
    std::string path;
    std::string text;
  } cases[] = {
      {"<w:p>" + TextRun("x") + Control(TextRun("a")) + TextRun("y") + "</w:p>", "w:p/w:sdt", "a"},
      {Control(a + b), "w:sdt", "ab"},
      {Control(a + TableOf(row)), "w:sdt", "aab"},
      {Control(TableOf(row + row)), "w:sdt", "abab"},
      {TableOf(Control(row) + row), "w:tbl/w:sdt", "ab"},
      {TableOf(row + Control(row + row) + row), "w:tbl/w:sdt", "abab"},
      {TableOf(Control(merged + RowOf(CellOf("<w:tcPr><w:vMerge/></w:tcPr><w:p/>") + CellOf(b))) + row), "w:tbl/w:sdt",
       "abb"},
      {TableOf(RowOf(CellOf(a) + Control(CellOf(b)))), "w:tbl/w:tr/w:sdt", "b"},
      {TableOf(RowOf(CellOf(Control(a)) + CellOf(b))), "w:tbl/w:tr/w:tc/w:sdt", "a"},
      {TableOf(RowOf(CellOf(a + Control(b) + a) + CellOf(a))), "w:tbl/w:tr/w:tc/w:sdt", "b"},
      {TableOf(RowOf(CellOf(TableOf(Control(row) + row) + a))), "w:tbl/w:tr/w:tc/w:tbl/w:sdt", "ab"},
      {TableOf(RowOf(CellOf(Control(TableOf(row)) + a))), "w:tbl/w:tr/w:tc/w:sdt", "ab"},
  };
  for (const auto& [source, path, text] : cases) {
    SCOPED_TRACE(source);
    // The added paragraph gives the body an end that lies outside the control. The count on the
    // next line then catches a control that was split into several, which a check of the path
    // alone could miss.
    const XmlView body = Convert(source + Paragraph("end")).body();
    EXPECT_EQ(body.Count("//w:sdt"), 1U);
    EXPECT_EQ(body.InnerMarkup(path + "/w:sdtPr"), kIdentity);
    EXPECT_EQ(body.Text(path + "/w:sdtContent"), text);
  }
}

TEST(SdtWriter, EveryKindSurvivesConversion) {
  const std::string items = "<w:listItem w:displayText='B' w:value='2'/><w:listItem w:displayText='A' w:value=''/>";
  const std::string gallery = "<w:docPartGallery w:val='G'/><w:docPartUnique w:val='0'/>";
  // Each entry is written just as the export gives it back, default values and empty list values
  // included, since the test compares the markup unchanged. The kind comes after the identity
  // properties.
  const std::string kinds[] = {
      "<w:bibliography/>",
      "<w:citation/>",
      "<w:equation/>",
      "<w:group/>",
      "<w:picture/>",
      "<w:richText/>",
      "<w:text w:multiLine='1'/>",
      "<w:comboBox w:lastValue='2'>" + items + "</w:comboBox>",
      "<w:dropDownList>" + items + "</w:dropDownList>",
      "<w:date w:fullDate='2020-01-02T00:00:00Z'><w:dateFormat w:val='d'/><w:calendar w:val='thai'/></w:date>",
      "<w:docPartList>" + gallery + "</w:docPartList>",
      "<w:docPartObj>" + gallery + "</w:docPartObj>",
      "<w14:checkbox><w14:checked w14:val='1'/><w14:checkedState w14:val='2612' w14:font='F'/></w14:checkbox>",
      "<w14:entityPicker/>",
      "<w15:repeatingSection><w15:sectionTitle w:val='S'/><w15:doNotAllowInsertDeleteSection w:val='false'/>" +
          std::string("</w15:repeatingSection>"),
      "<w15:repeatingSectionItem/>",
  };
  for (const std::string& kind : kinds) {
    const XmlView body = Convert(Control(Paragraph("a"), kIdentity + kind) + Paragraph("end")).body();
    EXPECT_EQ(body.InnerMarkup("w:sdt/w:sdtPr"), kIdentity + kind);
  }
}

TEST(SdtWriter, EveryStoryHasControlsOfItsOwn) {
  // The name is both tag and text, so a control that lands in the wrong story, or takes the
  // content of another one, shows up by name.
  const auto tagged = [](const std::string& name) { return Control(Paragraph(name), "<w:tag w:val='" + name + "'/>"); };
  const std::string box =
      "<w:p><w:r><w:pict><v:rect style='position:absolute;width:50pt;height:50pt'><v:textbox>"
      "<w:txbxContent>" +
      tagged("box") + "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>";
  const WrittenPackage written = Convert(Package(box + tagged("body") +
                                                 "<w:sectPr><w:headerReference w:type='default' r:id='h'/>"
                                                 "<w:footerReference w:type='default' r:id='f'/></w:sectPr>")
                                             .Header("h", tagged("top"))
                                             .Footer("f", tagged("bottom")));
  const auto part = [&](const std::string& reference) {
    return written.Xml(written.Target(written.body().Text("w:sectPr/" + reference + "/@r:id")));
  };
  const std::pair<XmlView, std::string> stories[] = {{written.body(), "body"},
                                                     {written.body().Find("//w:txbxContent"), "box"},
                                                     {part("w:headerReference"), "top"},
                                                     {part("w:footerReference"), "bottom"}};
  // The paths start at a direct child of the story. The body therefore lists only its own control,
  // although the text box's control lies deeper in the same part.
  for (const auto& [story, name] : stories) {
    EXPECT_EQ(story.Texts("w:sdt/w:sdtPr/w:tag/@w:val"), Texts{name});
    EXPECT_EQ(story.Text("w:sdt/w:sdtContent"), name);
  }
}

TEST(SdtWriter, ALongControlStaysOneAcrossTextBlocks) {
  const std::string paragraph = Paragraph(std::string(999, 'a'));
  // A paragraph takes 1000 positions with its mark. There are 15 before the table and 60 in its
  // cells, together 75,000, which is more than 16-bit positions can number. The content has to be
  // divided among text blocks, and the two controls must still come out as exactly two.
  const std::string content = Repeat(paragraph, 15) + TableOf(Repeat(RowOf(CellOf(paragraph) + CellOf(paragraph)), 30));
  const XmlView body = Convert(Control(content) + Control(Paragraph("next")) + "<w:p/>").body();
  EXPECT_EQ(body.Children(), "w:sdt w:sdt w:p w:sectPr");
  EXPECT_EQ(body.Text("w:sdt[1]").size(), 75U * 999);
  EXPECT_EQ(body.Text("w:sdt[2]"), "next");
}

TEST(SdtWriter, AControlOfRowsStaysOneAcrossTextBlocks) {
  const std::string row = RowOf(CellOf(Paragraph("a long row")) + CellOf(Paragraph("of the table")));
  // The 3000 rows have 22 letters each, so the 66,000 letters alone are too many for one text
  // block with 16-bit positions. The table must come back as one, with 2000 rows inside the
  // control and 1000 outside it.
  const std::string table = TableOf(Repeat(row, 500) + Control(Repeat(row, 2000)) + Repeat(row, 500));
  const XmlView body = Convert(table + "<w:p/>").body();
  ASSERT_EQ(body.Children(), "w:tbl w:p w:sectPr");
  EXPECT_EQ(body.Count("w:tbl/w:sdt"), 1U);
  EXPECT_EQ(body.Count("w:tbl/w:sdt/w:sdtContent/w:tr"), 2000U);
  EXPECT_EQ(body.Count("w:tbl/w:tr"), 1000U);
}

TEST(SdtWriter, PropertiesAreFiltered) {
  // An unknown element goes with all that is inside it, so its nested tag does not surface. An
  // invalid lock value is lost but the element stays. Of two kinds the first wins, and the id
  // moves in front of it. "off" becomes "false" and "on" becomes "true", while "0" stays as it is.
  // An empty id is dropped, an empty tag kept. The alias of 65,534 letters is dropped without harm
  // to the kind beside it. A tracked format change keeps its old properties, but not a second
  // change nested in them.
  const std::pair<std::string, std::string> cases[] = {
      {"<w:lock w:val='x'/> <w:unknown><w:tag w:val='t'/></w:unknown>", "<w:lock/>"},
      {"<w:richText/><w:text/><w:id w:val='1'/>", "<w:id w:val='1'/><w:richText/>"},
      {"<w:temporary w:val='off'/><w:showingPlcHdr w:val='0'/>",
       "<w:temporary w:val='false'/><w:showingPlcHdr w:val='0'/>"},
      {"<w:id w:val=''/><w:placeholder><w:docPart/></w:placeholder><w:tag w:val=''/>", "<w:tag w:val=''/>"},
      {"<w15:repeatingSection><w15:sectionTitle/></w15:repeatingSection>", "<w15:repeatingSection/>"},
      {"<w15:repeatingSection><w15:sectionTitle w15:val='S'/><w15:doNotAllowInsertDeleteSection w15:val='off'/>"
       "</w15:repeatingSection>",
       "<w15:repeatingSection><w15:sectionTitle w:val='S'/><w15:doNotAllowInsertDeleteSection w:val='false'/>"
       "</w15:repeatingSection>"},
      {"<w15:webExtensionLinked w:val='off'/><w15:webExtensionCreated w:val='0'/><w:text w:multiLine='on'/>",
       "<w15:webExtensionLinked w:val='false'/><w15:webExtensionCreated w:val='0'/><w:text w:multiLine='true'/>"},
      {"<w:alias w:val='" + std::string(65534, 'x') + "'/><w:text/>", "<w:text/>"},
      {"<w15:dataBinding w:xpath='/a' w:storeItemID='i'/>", "<w15:dataBinding w:xpath='/a' w:storeItemID='i'/>"},
      {"<w:rPr><w:rFonts w:ascii='A' w:hint='cs'/><w:b w:val='x'/><w:bdr w:val='apples'/></w:rPr>",
       "<w:rPr><w:rFonts w:ascii='A'/><w:b/></w:rPr>"},
      {"<w:rPr><w:rPrChange w:id='1' w:author='a'><w:rPr><w:i/><w:rPrChange w:id='2' w:author='b'><w:rPr/>"
       "</w:rPrChange></w:rPr></w:rPrChange></w:rPr>",
       "<w:rPr><w:rPrChange w:id='1' w:author='a'><w:rPr><w:i/></w:rPr></w:rPrChange></w:rPr>"},
  };
  // With single quotes the stored XML takes the full reader; with double quotes, mostly the plain one.
  for (const auto& [stored, written] : cases) {
    EXPECT_EQ(ExportStored(Stored(stored)).InnerMarkup("w:sdtPr"), written);
    EXPECT_EQ(ExportStored(WithDoubleQuotes(Stored(stored))).InnerMarkup("w:sdtPr"), written);
  }
}

TEST(SdtWriter, StrictAndUnqualifiedNamesComeOutTransitional) {
  for (const std::string declaration : {"", " xmlns='http://purl.oclc.org/ooxml/wordprocessingml/main'"}) {
    // Text in front of the root element must not keep the control from loading. Names without a
    // prefix count as the usual ones, whether no namespace is declared or the strict one is the
    // default.
    const std::string stored =
        "junk<sdt" + declaration + "><sdtPr><tag val='t'/></sdtPr><sdtEndPr><rPr/></sdtEndPr></sdt>";
    for (const XmlView& control : {ExportStored(stored), ExportStored(WithDoubleQuotes(stored))}) {
      EXPECT_EQ(control.Children(), "w:sdtPr w:sdtEndPr w:sdtContent");
      EXPECT_EQ(control.Text("w:sdtPr/w:tag/@w:val"), "t");
    }
  }
}

TEST(SdtWriter, AControlThatDoesNotLoadCostsNeitherItsTextNorTheNextControl) {
  // In turn: no element at all, elements left open, a root that is not sdt, no properties, and a
  // document type declaration. The broken control covers "a" and the good one "b", so the text
  // must stay whole and only "b" may be controlled.
  for (const char* xml :
       {"text", "<sdt><sdtPr>", "<p><sdtPr/></p>", "<sdt><sdtContent/></sdt>", "<!DOCTYPE sdt><sdt><sdtPr/></sdt>"}) {
    HostTextBlock block = TextBlockOf(u"ab");
    AddControl(block, FieldKind::kSdtRun, 1, 1, xml);
    AddControl(block, FieldKind::kSdtRun, 2, 1);
    const XmlView body = Export(block).body();
    EXPECT_EQ(body.Text("w:p"), "ab") << xml;
    EXPECT_EQ(body.Texts("//w:sdtContent"), Texts{"b"}) << xml;
  }
}

TEST(SdtWriter, AControlWithoutRunsDoesNotCostTheNextControl) {
  HostTextBlock block = TextBlockOf(u"ab");
  // Property 1 is added by hand and no run refers to it. AddControl then numbers its own property
  // 2, so the writer has to pass over the first one to reach it.
  block.properties.push_back(
      {1, PropertyKind::kField, 0, BuildContentControlData(FieldKind::kSdtRun, FromUtf8(Stored(kIdentity)))});
  AddControl(block, FieldKind::kSdtRun, 2, 1);
  EXPECT_EQ(Export(block).body().Texts("//w:sdtContent"), Texts{"b"});
}

TEST(SdtWriter, AnEmptyControlGivesWayToOneThatHoldsItsParagraph) {
  HostTextBlock block = TextBlockOf(u"ab\nc");
  AddControl(block, FieldKind::kSdtRun, 1, 3);
  // The copy must be taken before the next AddControl, which ties this run to the block control
  // instead. Afterwards the inline control has only the copy of length 0, placed in front, while
  // the block control covers "ab" and its paragraph mark at 1 to 3.
  auto empty = block.runs.front();
  empty.length = 0;
  AddControl(block, FieldKind::kSdtBlock, 1, 3);
  block.runs.insert(block.runs.begin(), empty);
  EXPECT_EQ(Export(block).body().Texts("w:sdt/w:sdtContent/w:p"), Texts{"ab"});
}

// The closing mark is in no run: a control around a last paragraph that shows only a shape has no text to cover.
TEST(SdtWriter, AnEmptyControlAtTheEndHoldsTheLastParagraph) {
  HostTextBlock block = TextBlockOf(u"a\n");
  block.properties.push_back(
      {1, PropertyKind::kField, 0, BuildContentControlData(FieldKind::kSdtBlock, FromUtf8(Stored(kIdentity)))});
  // The run is set to cover "a" at 1 and its mark at 2. Position 3 is the closing mark, where the
  // empty run then stands, so only the last paragraph belongs to the control and "a" stays
  // outside.
  block.runs.front().length = 2;
  auto empty = block.runs.back();
  empty.first = 3;
  empty.length = 0;
  empty.property_id = 1;
  empty.property_kind = PropertyKind::kField;
  block.runs.push_back(empty);
  const XmlView body = Export(block).body();
  EXPECT_EQ(body.Texts("w:sdt/w:sdtContent/w:p"), Texts{""});
  EXPECT_EQ(body.Texts("w:p"), Texts{"a"});
}

TEST(SdtWriter, TheLevelFollowsWhatTheRunsCover) {
  // The letters are at 1, 2, 4, 5, 7 and 8, the paragraph marks at 3 and 6. A block control over 2
  // to 4 holds no whole paragraph and becomes an inline one around "b". Over 2 to 7 it holds "cd"
  // whole and shrinks to that paragraph. A run control that reaches into the next paragraph ends
  // with its first. Cell and row controls outside a table go around whole paragraphs.
  const struct {
    FieldKind kind;
    uint16_t first;
    uint16_t length;
    std::string path;
    std::string text;
  } cases[] = {
      {FieldKind::kSdtRun, 2, 4, "w:p/w:sdt", "b"},   {FieldKind::kSdtBlock, 1, 1, "w:p/w:sdt", "a"},
      {FieldKind::kSdtBlock, 2, 3, "w:p/w:sdt", "b"}, {FieldKind::kSdtBlock, 2, 6, "w:sdt", "cd"},
      {FieldKind::kSdtCell, 1, 3, "w:sdt", "ab"},     {FieldKind::kSdtRow, 4, 6, "w:sdt", "cdef"},
  };
  for (const auto& [kind, first, length, path, text] : cases) {
    HostTextBlock block = TextBlockOf(u"ab\ncd\nef");
    AddControl(block, kind, first, length);
    const XmlView body = Export(block).body();
    EXPECT_EQ(body.Texts(path), Texts{text}) << first << '+' << length;
    EXPECT_EQ(body.Text(), "abcdef");
  }
}

// Word ends a section at a paragraph in a control as it does at one in the body.
TEST(SdtWriter, AParagraphInAControlCanEndASection) {
  const struct {
    std::vector<uint16_t> ends;
    Texts controlled;  // a break marked with '|'
  } cases[] = {{{4, 8}, {"b|", "c"}}, {{6, 8}, {"b", "c|"}}, {{4, 4, 8}, {"b|", "|", "c"}}};
  for (const auto& [ends, controlled] : cases) {
    Block block = {.story = {TextBlockOf(u"a\nb\nc\nd")}};
    // The range 2 to 6 starts at the mark of "a", which is not enough to take that paragraph in,
    // and goes on to the mark of "c". Ends at 4 and 4 make a second section with nothing in it,
    // whose break needs an empty paragraph of its own inside the control.
    AddControl(block.story[0], FieldKind::kSdtBlock, 2, 5);
    uint16_t first = 1;
    for (const uint16_t last : ends) {
      block.sections.emplace_back();
      const auto number = static_cast<uint16_t>(block.sections.size());
      block.story[0].sections.push_back({.section = number, .first = first, .last = last});
      first = static_cast<uint16_t>(last + 1);
    }
    const XmlView body = Export(block).body();
    Texts written;
    for (const XmlView& paragraph : body.FindAll("w:sdt/w:sdtContent/w:p")) {
      written.push_back(paragraph.Text() + (paragraph.Has("w:pPr/w:sectPr") ? "|" : ""));
    }
    EXPECT_EQ(written, controlled);
    EXPECT_EQ(body.Texts("w:p"), (Texts{"a", "d"}));
  }
}

TEST(SdtWriter, OnlyRunsThatGoOnCarryAControlIntoTheNextTextBlock) {
  // Both blocks give the control id 1 and the same XML, so only the position of the runs differs.
  // A run that starts at 1 carries on the control from the block before, giving "ab". A run that
  // starts at 3 leaves "b" uncovered, and a second control begins around "c".
  const auto controls = [](uint16_t first_in_next_block) {
    Block block = {.story = {TextBlockOf(u"a\n"), TextBlockOf(u"b\nc\nd")}};
    AddControl(block.story[0], FieldKind::kSdtBlock, 1, 3);
    AddControl(block.story[1], FieldKind::kSdtBlock, first_in_next_block, 2);
    return Export(block).body().Texts("w:sdt");
  };
  EXPECT_EQ(controls(1), Texts{"ab"});
  EXPECT_EQ(controls(3), (Texts{"a", "c"}));
}

}  // namespace
}  // namespace vzdocx::test

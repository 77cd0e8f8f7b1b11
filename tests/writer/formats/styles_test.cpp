// The styles part: ids, bases and what each style defines.
#include <gtest/gtest.h>

#include "support/block_builder.h"
#include "support/host_calls.h"
#include "support/package_builder.h"

namespace vzdocx::test {
namespace {

using Texts = std::vector<std::string>;
constexpr HostStyleKind kCharacter = HostStyleKind::kCharacter;

Block OneParagraph() { return {.story = {TextBlockOf(u"x")}}; }

TEST(ExportedStyles, ADocumentWithoutStylesKeepsItsText) {
  // The line break makes two paragraphs. With no style in the block, the writer supplies a Normal
  // so that the paragraphs have something to refer to.
  const WrittenPackage package = Export(TextBlockOf(u"one\ntwo"));
  EXPECT_EQ(package.body().Texts("w:p"), (Texts{"one", "two"}));
  EXPECT_EQ(package.body().Text("w:p/w:pPr/w:pStyle/@w:val"), "Normal");
  EXPECT_EQ(package.styles().Children(), "w:docDefaults w:latentStyles w:style");
  EXPECT_EQ(package.styles().Text("w:style[@w:default='1']/@w:styleId"), "Normal");
}

TEST(ExportedStyles, IdsAreUnique) {
  Block block = OneParagraph();
  // The character style comes first and has the same name as a paragraph style. It has to give way
  // with Normal1, so that Normal is left for the paragraph style.
  block.info.AddStyle({.kind = kCharacter}, u"Normal");
  // A taken id gets another 1 at its end until it is free. The second A passes over A1, which a
  // later style bears as its name, and becomes A11. An empty name falls back to Style1.
  for (const char16_t* name : {u"Normal", u"Normal", u"A", u"A", u"A1", u""}) block.info.AddStyle({}, name);
  // Styles are counted from 1, so 5 is the second A.
  block.story[0].paragraphs[0].style = 5;
  // The styles of the paragraphs are an optional table, which has to be announced for the number
  // above to count.
  block.story[0].tables.Set(OptionalTable::kParagraphStyles);

  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.styles().Texts("w:style/@w:styleId"),
            (Texts{"Normal1", "Normal", "Normal11", "A", "A11", "A1", "Style1"}));
  // Only the id is altered; the name shown to the user stays Normal.
  EXPECT_EQ(package.styles().Text("w:style/w:name/@w:val"), "Normal");
  EXPECT_EQ(package.body().Text("w:p/w:pPr/w:pStyle/@w:val"), "A11");
}

// Word gives the default paragraph style to every paragraph that names none, and a default character style to
// every run that names none.
TEST(ExportedStyles, OnlyTheParagraphStyleNormalIsTheDefault) {
  struct Named {
    HostStyleKind kind;
    const char16_t* name;
  };
  constexpr HostStyleKind kParagraph = HostStyleKind::kParagraph;
  // The default is the paragraph style called Normal, or else the first paragraph style, such as
  // Body. A character style is never chosen, not even when it is the only style or is called
  // Normal. A null default_id means that no style may be marked.
  const struct {
    std::vector<Named> styles;
    const char* default_id;
  } kCases[] = {
      {{{kCharacter, u"Emph"}, {kParagraph, u"Body"}, {kParagraph, u"Normal"}}, "Normal"},
      {{{kCharacter, u"Normal"}, {kParagraph, u"Normal"}}, "Normal"},
      {{{kCharacter, u"Emph"}, {kParagraph, u"Body"}, {kParagraph, u"Text"}}, "Body"},
      {{{kCharacter, u"Emph"}}, nullptr},
  };
  for (const auto& [styles, default_id] : kCases) {
    Block block = OneParagraph();
    for (const auto& [kind, name] : styles) block.info.AddStyle({.kind = kind}, name);
    const XmlView written = Export(block).styles();
    const std::string shown = default_id != nullptr ? default_id : "none";
    // Comparing the whole list also catches a second style marked as default.
    EXPECT_EQ(written.Texts("w:style[@w:default='1']/@w:styleId"), default_id ? Texts{default_id} : Texts{}) << shown;
    EXPECT_EQ(written.Text("w:style[@w:default='1']/@w:type"), default_id ? "paragraph" : XmlView::kMissing) << shown;
  }
}

TEST(ExportedStyles, TheNormalStyleAddedOnImportIsTheDefault) {
  // Neither style is marked as default and none is called Normal, so the import has to add one.
  // The italic character style comes first, where it could be mistaken for it.
  const std::string styles =
      "<w:style w:type='character' w:styleId='Emph'><w:name w:val='Emph'/><w:rPr><w:i/></w:rPr></w:style>"
      "<w:style w:type='paragraph' w:styleId='Body'><w:name w:val='Body'/></w:style>";
  ByteBuffer docx = Package(Paragraph("x")).Styles(styles).Build();
  // The second round feeds the written document back in: the added Normal must be recognised there
  // and not be replaced or doubled.
  for (int round = 1; round <= 2; ++round) {
    docx = CallExport(CallImport(docx).bytes).bytes;
    const XmlView written = WrittenPackage(docx).styles();
    EXPECT_EQ(written.Texts("w:style[@w:default='1']/@w:styleId"), Texts{"Normal"}) << round;
    EXPECT_EQ(written.Text("w:style[@w:styleId='Emph']/w:rPr/w:i/@w:val"), "on") << round;
  }
}

TEST(ExportedStyles, ANameTooLongForAnIdStaysTheName) {
  Block block = OneParagraph();
  // 253 characters still make an id, while 254 are too many and lead to Style1. The name is
  // written in full either way.
  for (const size_t length : {254U, 253U}) block.info.AddStyle({}, std::u16string(length, u'a'));

  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.styles().Texts("w:style/@w:styleId"), (Texts{"Style1", std::string(253, 'a')}));
  EXPECT_EQ(package.styles().Text("w:style/w:name/@w:val"), std::string(254, 'a'));
  // The paragraph names no style of its own and gets the default one, which must be referred to by
  // its substitute id.
  EXPECT_EQ(package.body().Text("w:p/w:pPr/w:pStyle/@w:val"), "Style1");
}

TEST(ExportedStyles, BasesAreOfTheSameKindAndFormNoCircle) {
  Block block = OneParagraph();
  // The styles are numbered from 1 in this order, so Normal asks for A as its base, A and B for
  // each other, C for a style that does not exist and D, a character style, for a paragraph style.
  block.info.AddStyle({.based_on = 2}, u"Normal");
  block.info.AddStyle({.based_on = 3, .next = 3}, u"A");
  block.info.AddStyle({.based_on = 2, .next = 99}, u"B");
  block.info.AddStyle({.based_on = 99}, u"C");
  block.info.AddStyle({.kind = kCharacter, .based_on = 2}, u"D");

  const XmlView styles = Export(block).styles();
  Texts bases;
  for (const XmlView& style : styles.FindAll("w:style")) bases.push_back(style.Text("w:basedOn/@w:val"));
  // Normal stays without a base. A keeps B, and the link back from B is dropped as it would close
  // the circle. C falls back to Normal. D loses its base because the kinds differ.
  EXPECT_EQ(bases, (Texts{XmlView::kMissing, "B", XmlView::kMissing, "Normal", XmlView::kMissing}));
  // B names a next style that does not exist and gets Normal; C names none and is followed by
  // itself. The character style has no such element, hence four entries for five styles.
  EXPECT_EQ(styles.Texts("w:style/w:next/@w:val"), (Texts{"Normal", "B", "Normal", "C"}));
  // A style without a base has nothing to differ from, so it spells out its properties. C, the
  // fourth, is based on Normal and equal to it, so its w:rPr has no children.
  EXPECT_EQ(styles.Children("w:style[1]/w:pPr"), "w:widowControl w:spacing w:ind w:jc");
  EXPECT_EQ(styles.Children("w:style[1]/w:rPr"), "w:rFonts w:b w:bCs w:i w:iCs w:strike w:color w:sz w:szCs w:shd");
  EXPECT_EQ(styles.Children("w:style[4]/w:rPr"), "");
}

TEST(ExportedStyles, ACharacterStyleWritesOnlyWhatItSets) {
  Block block = OneParagraph();
  block.info.AddStyle({}, u"Normal");
  // char_properties tells which parts of the font the style really sets. Only bold is among them,
  // so the plain weight is written as off and the face and size are left out.
  block.info.AddStyle({.kind = kCharacter, .font = PlainFont(), .char_properties = CharProperty::kBold}, u"Light");
  EXPECT_EQ(Export(block).styles().InnerMarkup("w:style[@w:type='character']"),
            "<w:name w:val='Light'/><w:qFormat/><w:rPr><w:b w:val='off'/><w:bCs w:val='off'/></w:rPr>");
}

TEST(ExportedStyles, AnUnknownKindIsAnError) {
  Block block = OneParagraph();
  // The braces give the enumeration a number that is none of its named kinds.
  block.info.AddStyle({.kind = HostStyleKind{3}}, u"Odd");
  EXPECT_EQ(CallExport(block.Build()).code, 9);
}

TEST(ExportedStyles, AnImportedStyleComesBack) {
  const Package source = Package(Paragraph("x", "<w:pStyle w:val='Q'/>"))
                             .Styles(
                                 "<w:style w:type='paragraph' w:styleId='Q'><w:name w:val='Verse'/>"
                                 "<w:pPr><w:jc w:val='center'/></w:pPr><w:rPr><w:i/></w:rPr></w:style>");
  const WrittenPackage package = Export(CallImport(source.Build()).bytes);
  // The block carries the style's name but not its id in the source, so the new id is made from
  // Verse and Q is gone.
  EXPECT_EQ(package.body().Text("w:p/w:pPr/w:pStyle/@w:val"), "Verse");
  const XmlView style = package.styles().Find("w:style[@w:styleId='Verse']");
  EXPECT_EQ(style.Text("w:pPr/w:jc/@w:val"), "center");
  EXPECT_EQ(style.Text("w:rPr/w:i/@w:val"), "on");
}

TEST(ExportedStyles, AStyleWithoutABaseSaysThatWidowControlIsOff) {
  const Package source = Package(Paragraph("x"))
                             .Styles(
                                 "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/>"
                                 "<w:pPr><w:widowControl w:val='0'/></w:pPr></w:style>");
  const WrittenPackage package = Export(CallImport(source.Build()).bytes);
  // Word takes widow control as on where no style says otherwise, so leaving it out here would
  // turn it on.
  EXPECT_EQ(package.styles().Text("w:style[@w:styleId='Normal']/w:pPr/w:widowControl/@w:val"), "off");
  // The paragraph agrees with its style and need not repeat it.
  EXPECT_FALSE(package.body().Has("w:p/w:pPr/w:widowControl"));
}

TEST(ExportedStyles, AnImportedSuperscriptStyleLeavesTheSizeToTheText) {
  const Package source = Package("<w:p><w:r><w:rPr><w:rStyle w:val='Sup'/></w:rPr><w:t>1</w:t></w:r></w:p>")
                             .Styles(
                                 "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/>"
                                 "<w:rPr><w:sz w:val='24'/></w:rPr></w:style>"
                                 "<w:style w:type='character' w:styleId='Sup'><w:name w:val='Sup'/>"
                                 "<w:rPr><w:vertAlign w:val='superscript'/></w:rPr></w:style>");
  const WrittenPackage package = Export(CallImport(source.Build()).bytes);
  // The block holds a superscript as a smaller height and a raised baseline. Writing that height
  // as a size would fix the style to one size and shrink it again in Word.
  EXPECT_EQ(package.styles().InnerMarkup("w:style[@w:styleId='Sup']/w:rPr"), "<w:vertAlign w:val='superscript'/>");
  // The run is 12 pt like Normal once the shrinking is undone, so it needs no size either.
  EXPECT_EQ(package.body().InnerMarkup("w:p/w:r/w:rPr"), "<w:vertAlign w:val='superscript'/>");
}

}  // namespace
}  // namespace vzdocx::test

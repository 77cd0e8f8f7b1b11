// The text that the XML writer saves.
#include "core/xml/xml_writer.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/xml/xml_escape.h"
#include "support/xml_view.h"

namespace vzdocx {
namespace {

// Builds small trees through XmlWriter and compares what it saves, as exact text where the layout
// matters and as a parsed XmlView where the structure is enough. Save() collects the pieces that
// the sink receives, and View() parses the result of a new Save(), so both show the tree as it
// stands at that moment. The tests that save children early use writers of their own and compare
// runs that build the same tree.
const std::string kDeclaration = "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n";
const std::string kW = R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

class XmlWriterTest : public testing::Test {
 protected:
  std::string Save() {
    std::string text;
    writer_.SaveToStream([&](std::span<const uint8_t> piece) { text.append(piece.begin(), piece.end()); });
    return text;
  }
  test::XmlView View() { return test::XmlView::Parse(Save()); }
  XmlNode& Body() { return writer_.CreateRoot(Namespace::kWord, Element::body); }

  XmlWriter writer_;
};

TEST_F(XmlWriterTest, PutsEachElementOnItsOwnLine) {
  XmlNode& body = Body();
  XmlNode& first = body.AddElement(Element::p);
  body.AddElement(Element::p).AddVal(Element::sz, -20);
  // The spaces are content, so the writer must not put a line break or tab inside an element that
  // holds text.
  first.AddElement(Element::t).SetText(u" a ").SetAttr(Namespace::kXml, Attribute::space, u"preserve");
  EXPECT_EQ(Save(), kDeclaration + "<w:body" + kW +
                        ">\n\t<w:p>\n\t\t<w:t xml:space=\"preserve\"> a </w:t>\n\t</w:p>"
                        "\n\t<w:p>\n\t\t<w:sz w:val=\"-20\"/>\n\t</w:p>\n</w:body>");
}

TEST_F(XmlWriterTest, WritesTheSameTextWhenChildrenAreSavedEarly) {
  // With 1, each paragraph goes out at once; with 4, paragraphs 5 and 6 are left for SaveToStream;
  // with 6, the save follows the last one. SIZE_MAX divides none of 1 to 6, so that run keeps all
  // paragraphs until the end.
  const auto write = [](size_t children_per_save) {
    std::string text;
    const ByteSink sink = [&](std::span<const uint8_t> piece) { text.append(piece.begin(), piece.end()); };
    XmlWriter writer;
    XmlNode& root = writer.CreateRoot(Namespace::kWord, Element::document, {Namespace::kVml});
    root.AddElement(Element::background);
    XmlNode& body = root.AddElement(Element::body);
    writer.SaveChildren(body, sink);
    for (size_t child = 1; child <= 6; ++child) {
      XmlNode& paragraph = body.AddElement(Element::p);
      // The root declares the VML prefix but not the drawing one, so each graphic has to declare
      // its own, whether or not earlier paragraphs are already saved.
      paragraph.AddElement(Namespace::kVml, Element::shape).AddElement(Namespace::kDrawingMain, Element::graphic);
      paragraph.AddElement(Element::t).SetText(std::u16string(child * 1000, u'a'));  // outgrows the reused memory
      if (child % children_per_save == 0) writer.SaveChildren(body, sink);
    }
    root.AddElement(Element::sectPr);
    writer.SaveToStream(sink);
    return text;
  };
  for (const size_t children_per_save : {1, 4, 6}) EXPECT_EQ(write(children_per_save), write(SIZE_MAX));
}

TEST_F(XmlWriterTest, KeepsTheLastChildOpenWhenChildrenAreSavedEarly) {
  // A table whose rows come in three rounds, a paragraph, a table whose rows come in two, and one whose rows come in
  // two into a control within it, which stays open with them.
  const auto write = [](bool saves_early) {
    std::string text;
    const ByteSink sink = [&](std::span<const uint8_t> piece) { text.append(piece.begin(), piece.end()); };
    XmlWriter writer;
    XmlNode& body = writer.CreateRoot(Namespace::kWord, Element::body);
    body.AddElement(Element::p);
    const auto add_rows = [](XmlNode& table, size_t count) {
      for (size_t row = 0; row < count; ++row) {
        table.AddElement(Element::tr).SetAttr(Namespace::kRelationships, Attribute::id, u"rId1");
      }
    };
    // Returns the node to go on with. After an early save the open table may be another object
    // than before, so callers replace their pointer. The levels count the elements kept open from
    // the child of body downwards: 3 stands for the table, its sdt and the sdtContent.
    const auto save = [&](XmlNode& table, size_t levels = 1) {
      return saves_early ? &writer.SaveChildrenKeepingLastOpen(body, sink, levels) : &table;
    };
    // The prefix that the open element declares stays declared for its later children, and for them alone.
    XmlNode* table = &body.AddElement(Element::tbl).SetAttr(Namespace::kRelationships, Attribute::id, u"rId1");
    add_rows(*table, 2);
    table = save(*table);
    add_rows(*table, 3);
    table = save(*table);
    add_rows(*table, 1);
    body.AddElement(Element::p).SetAttr(Namespace::kRelationships, Attribute::id, u"rId2");
    table = &body.AddElement(Element::tbl);
    add_rows(*table, 2);
    table = save(*table);
    add_rows(*table, 2);
    table = &body.AddElement(Element::tbl);
    add_rows(*table, 1);
    table->AddElement(Element::sdt)
        .SetAttr(Namespace::kRelationships, Attribute::id, u"rId3")
        .AddElement(Element::sdtContent)
        .SetAttr(Namespace::kRelationships, Attribute::id, u"rId4");
    add_rows(*table->last_child()->last_child(), 2);
    table = save(*table, 3);
    add_rows(*table->last_child()->last_child(), 2);
    if (saves_early) writer.SaveChildren(body, sink);
    body.AddElement(Element::p);
    writer.SaveToStream(sink);
    return text;
  };
  const std::string whole = write(false);
  EXPECT_EQ(write(true), whole);
  // The three tables hold 2 + 3 + 1, 2 + 2 and 1 rows directly, which makes 11. The 2 + 2 rows
  // within the control are counted apart.
  EXPECT_EQ(test::XmlView::Parse(whole).Count("w:tbl/w:tr"), 11U);
  EXPECT_EQ(test::XmlView::Parse(whole).Count("w:tbl/w:sdt/w:sdtContent/w:tr"), 4U);
}

TEST_F(XmlWriterTest, DeclaresOnTheRootWhatItIsGiven) {
  writer_.CreateRoot(Namespace::kWord, Element::hdr, {Namespace::kVml, Namespace::kMath, Namespace::kWord}, u"v");
  EXPECT_EQ(Save(),
            kDeclaration + R"(<w:hdr xmlns:v="urn:schemas-microsoft-com:vml")" + kW +
                R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" mc:Ignorable="v"/>)");
}

TEST_F(XmlWriterTest, DeclaresANamespaceWhereNoAncestorDoes) {
  XmlNode& types = writer_.CreateRoot(Namespace::kContentTypes, Element::Types);
  for (int i = 0; i < 2; ++i) {
    // A sibling does not inherit a declaration, so both graphic elements carry xmlns:a, while the
    // blip inside finds it on its ancestor.
    XmlNode& graphic = types.AddElement(Namespace::kDrawingMain, Element::graphic);
    XmlNode& blip =
        graphic.AddElement(Namespace::kPicture, Element::pic).AddElement(Namespace::kDrawingMain, Element::blip);
    blip.SetAttr(Namespace::kRelationships, Attribute::embed, u"rId1").SetAttr(Attribute::name, u"plain");
  }
  types.AddElement(Element::Default);
  const test::XmlView view = View();
  EXPECT_EQ(view.Texts("//@xmlns"),
            std::vector<std::string>{"http://schemas.openxmlformats.org/package/2006/content-types"});
  EXPECT_EQ(view.Count("a:graphic/@xmlns:a"), 2u);
  EXPECT_EQ(view.Count("//@xmlns:a"), 2u);
  EXPECT_EQ(view.Markup("//a:blip"), "<a:blip r:embed='rId1' name='plain'/>");
}

TEST_F(XmlWriterTest, ReplacesAnAttributeOrTheTextInPlace) {
  XmlNode& u = Body().AddVal(Element::u, u"single").SetAttr(Attribute::color, 0xFFFFFFFFu).SetText(u"old");
  // The qualified name w:val finds the attribute that AddVal set and keeps its place before
  // w:color. The name w:va is a mere beginning of it and has to count as a new attribute.
  // INT64_MIN has no positive counterpart, so negating it to write its digits would overflow.
  u.SetNamedAttr(u"w:val", u"words").SetNamedAttr(u"w:va", u"").SetText(INT64_MIN);
  EXPECT_EQ(View().InnerMarkup(), "<w:u w:val='words' w:color='4294967295' w:va=''>-9223372036854775808</w:u>");
}

TEST_F(XmlWriterTest, InsertsAndDiscardsAnywhere) {
  XmlNode& body = Body();
  EXPECT_EQ(body.DiscardIfEmpty(), &body);
  // An attribute does not count as content, so b goes although it has w:val. The root in the check
  // above stays even when empty.
  EXPECT_EQ(body.AddVal(Element::b, 1).DiscardIfEmpty(), nullptr);
  EXPECT_EQ(body.last_child(), nullptr);

  XmlNode& r = body.InsertElement(Element::r, nullptr);
  XmlNode& b = body.InsertElement(Element::b, &r);
  XmlNode& i = body.InsertElement(Element::i, &r);
  XmlNode& u = body.AddElement(Element::u);
  r.AddElement(Element::t);
  EXPECT_EQ(View().Children(), "w:b w:i w:r w:u");
  EXPECT_EQ(body.FindChild(Element::r)->DiscardIfEmpty(), &r);
  for (XmlNode* node : {&i, &u, &b}) EXPECT_EQ(node->DiscardIfEmpty(), nullptr);
  body.AddElement(Element::p);
  EXPECT_EQ(View().InnerMarkup(), "<w:r><w:t/></w:r><w:p/>");
}

TEST_F(XmlWriterTest, EscapesMarkupAndDropsWhatXmlForbids) {
  // The NUL is added as a character because it would end a string literal. \xDC00 and \xD800 are
  // halves of surrogate pairs without a partner and must go, whereas the emoji is a whole pair and
  // must survive.
  const std::u16string text = std::u16string(u"<&>\"'\t\n\ré€😀") + u'\0' + u"\x01\x1F\xDC00\xFFFE\xFFFF.\xD800";
  Body().SetAttr(Attribute::val, text).SetText(text);
  // In an attribute a parser turns raw tabs and line breaks into spaces, hence the references. In
  // text only the carriage return needs one, as it would be read back as a line feed, and quotes
  // stay as they are.
  EXPECT_EQ(Save(), kDeclaration + "<w:body" + kW +
                        " w:val=\"&lt;&amp;&gt;&quot;'&#9;&#10;&#13;é€😀.\">&lt;&amp;&gt;\"'\t\n&#13;é€😀.</w:body>");
  std::u16string captured = u"-";
  AppendEscapedXml(captured, text, XmlContext::kText);
  EXPECT_EQ(captured, u"-&lt;&amp;&gt;\"'\t\n&#13;é€😀.");
}

TEST_F(XmlWriterTest, WritesOpacity) {
  XmlNode& shape = writer_.CreateRoot(Namespace::kVml, Element::shape);
  for (const uint32_t transparency : {0, 128, 254, 255, 300}) shape.AddElement(Element::fill).SetOpacity(transparency);
  // Five inputs give four attributes, since 0 leaves its fill without one. The value is (255 -
  // transparency) / 255, so 128 gives 127 / 255 = 0.49803922, and 300 is held at 0.
  EXPECT_EQ(View().Texts("v:fill/@opacity"), (std::vector<std::string>{"0.49803922", "0.003921569", "0", "0"}));
}

TEST_F(XmlWriterTest, CopesWithGreatDepthAndLongText) {
  XmlNode* node = &Body();
  // At 100000 levels, a walk that calls itself for each level could run out of stack.
  for (int i = 0; i < 100000; ++i) node = &node->AddElement(Element::p);
  node->SetText(std::u16string(2000000, u'x'));
  const std::string indent = "\n" + std::string(254, '\t');
  const std::string text = Save();
  const std::string innermost = indent + "<w:p>" + std::string(2000000, 'x') + "</w:p>" + indent + "</w:p>";
  // Steps back from the long text over the 5 characters of its start tag and the indent before
  // that, which stops growing at 254 tabs. EXPECT_TRUE keeps two million characters out of a
  // failure message.
  EXPECT_TRUE(text.compare(text.find("xx") - indent.size() - 5, innermost.size(), innermost) == 0);
  EXPECT_TRUE(text.ends_with("\n\t</w:p>\n</w:body>"));
}

TEST_F(XmlWriterTest, RefusesNamesOutsideTheVocabulary) {
  EXPECT_THROW(writer_.CreateRoot(Namespace::kWord, static_cast<Element>(static_cast<int>(Element::xfrm) + 1)),
               CFError);
  EXPECT_THROW(Body().SetAttr(Attribute::kUnknown, 1), CFError);
}

}  // namespace
}  // namespace vzdocx

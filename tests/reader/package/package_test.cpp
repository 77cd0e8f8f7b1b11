// How parts are found: through relationships, by their content types, and under which names.
#include <gtest/gtest.h>

#include "reader/drawing/drawing_markup.h"

namespace vzdocx::test {
namespace {

// The leading space lets this be joined straight onto an element's name.
const std::string kWord = " xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";
const std::string kWordType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

std::string Types(const std::string& entries) {
  return "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>" + entries + "</Types>";
}
// A relationships part with a single entry, for the tests that lay out a package by hand instead
// of through the builder.
std::string Relationships(const std::string& type, const std::string& target) {
  return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'><Relationship Id='a' "
         "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
         type + "' Target='" + target + "'/></Relationships>";
}
std::string DocumentOf(const std::string& text) {
  return "<w:document" + kWord + "><w:body>" + Paragraph(text) + "</w:body></w:document>";
}

// The first default tab stop tells which settings part was read.
std::string SettingsOf(int tab_width) {
  return "<w:settings" + kWord + "><w:defaultTabStop w:val='" + std::to_string(tab_width) + "'/></w:settings>";
}
// A document that finds no settings part has its first stop at 720, so that number means that none
// was read.
int TabWidth(const Package& package) { return Import(package).format().tabs[0].position; }

TEST(PackageReading, TheContentTypeOfTheMainPartHoldsOverItsRelationship) {
  const auto text = [](const std::string& type) {
    // The override claims other.xml as the main part while the package's own relationship still
    // leads to the builder's document, so the text shows which of the two won. Templates, with or
    // without macros, count as main parts, but an unknown type leaves the relationship in charge.
    const std::string entry = "<Override PartName='/other.xml' ContentType='" + type + "'/>";
    return Import(Package(Paragraph("related"))
                      .Entry("[Content_Types].xml", Types(entry))
                      .Entry("other.xml", DocumentOf("typed")))
        .text();
  };
  EXPECT_EQ(text(kWordType + "document.main+xml"), u"typed\n");
  EXPECT_EQ(text(kWordType + "template.main+xml"), u"typed\n");
  EXPECT_EQ(text("application/vnd.ms-word.template.macroEnabledTemplate.main+xml"), u"typed\n");
  EXPECT_EQ(text("text/unknown"), u"related\n");
  // Either way of finding the main part is enough alone: first the relationship is gone and the
  // content type leads to it, then the content types are emptied and the relationship does.
  EXPECT_EQ(Import(Package(Paragraph("a")).Without("_rels/.rels")).text(), u"a\n");
  EXPECT_EQ(Import(Package(Paragraph("a")).Strict().Entry("[Content_Types].xml", Types(""))).text(), u"a\n");
}

TEST(PackageReading, OtherPartsFollowTheirRelationshipAndElseTheirContentType) {
  Package parts(Paragraph("a"));
  // Three settings parts that differ in tab width: two that a relationship can reach by path and
  // one that is known by its content type.
  parts.Entry("word/s.xml", SettingsOf(100))
      .Entry("s.xml", SettingsOf(200))
      .Entry("typed.xml", SettingsOf(300), kWordType + "settings+xml");
  // Targets are resolved from the folder of the main document, so s.xml is word/s.xml (100), while
  // ../s.xml and /s.xml are the one at the root (200). NULL counts as no target, and the search
  // goes on by content type (300). A target that names an absent part ends the search instead, and
  // the default of 720 stays.
  const std::pair<const char*, int> cases[] = {
      {"s.xml", 100}, {"./x/../s.xml", 100}, {"../s.xml", 200}, {"/s.xml", 200}, {"NULL", 300}, {"missing.xml", 720},
  };
  for (const auto& [target, width] : cases) {
    // The copy keeps the relationships of one case out of the next. The second relationship would
    // give 100 if it were ever followed, so the 300 and the 720 also show that the first one
    // decides.
    Package package = parts;
    package.Relationship("first", "settings", target).Relationship("second", "settings", "s.xml");
    EXPECT_EQ(TabWidth(package), width) << target;
    EXPECT_EQ(TabWidth(package.Strict()), width) << target;
  }
  EXPECT_EQ(TabWidth(parts), 300);
  // An external relationship does not lead into the package. Were it followed, word/s.xml would
  // give 100.
  EXPECT_EQ(TabWidth(parts.ExternalRelationship("s", "settings", "s.xml")), 300);
}

TEST(PackageReading, RelationshipPartsMayHaveAnotherExtension) {
  // The main document lies at the root here, so its relationships are in _rels/main.xml.x and
  // their target s.xml is at the root as well. Both relationship parts are known just by the
  // default type for the extension x.
  Package package;
  package.Without("_rels/.rels")
      .Entry("[Content_Types].xml",
             Types("<Default Extension='x' ContentType='application/vnd.openxmlformats-package.relationships+xml'/>"))
      .Entry("_rels/.x", Relationships("officeDocument", "main.xml"))
      .Entry("main.xml", DocumentOf("a"))
      .Entry("_rels/main.xml.x", Relationships("settings", "s.xml"))
      .Entry("s.xml", SettingsOf(100));
  EXPECT_EQ(TabWidth(package), 100);
}

TEST(PackageReading, AnIdMeansTheFirstRelationshipOfThePartBeingRead) {
  const std::string link = "<w:p><w:hyperlink r:id='l'>" + TextRun("a") + "</w:hyperlink></w:p>";
  // The same id is used twice for the main document, once for the header and not at all for the
  // footer, and the link's markup is identical in all three stories. The footer must come out
  // without a link: an id never reaches into the relationships of another part.
  Package package(link +
                  "<w:sectPr><w:headerReference w:type='default' r:id='h'/>"
                  "<w:footerReference w:type='default' r:id='f'/></w:sectPr>");
  package.Hyperlink("l", "http://first.example/").Hyperlink("l", "http://second.example/");
  package.Header("h", link).Hyperlink("l", "http://header.example/", "h").Footer("f", link);
  const BlockView view = Import(package);
  EXPECT_EQ(view.property().text(), u"http://first.example/");
  EXPECT_EQ(view.header().property().text(), u"http://header.example/");
  EXPECT_EQ(view.footer().property().kind, PropertyKind::kNone);
}

TEST(PackageReading, APartsTypeIsItsOverrideAndElseThatOfItsExtension) {
  const auto is_picture = [](const std::string& name, const std::string& type) {
    Package package = RunPackage(Inline(Extent() + Picture("r:embed='p'")));
    const BlockView view = Import(package.Image("p", name, kPngBytes).Entry("word/" + name, "\x89PNG", type));
    // The count is checked first, so that object() is not called when the picture was refused. The
    // bytes compared are those given to Entry, which take the place of the ones that Image stored
    // under the same name.
    return view.object_count() == 1 && view.object().picture_file() == ByteBuffer{0x89, 'P', 'N', 'G'};
  };
  // An override decides in both directions: it makes a picture of b.xml and stops b.png from being
  // one. The extension is sought after the last slash, so b.png/c has none, and neither extensions
  // nor types depend on case.
  EXPECT_TRUE(is_picture("b.png", ""));
  EXPECT_TRUE(is_picture("b.xml", "image/png"));
  EXPECT_FALSE(is_picture("b.png", "application/xml"));
  EXPECT_FALSE(is_picture("b.png/c", ""));
  EXPECT_TRUE(is_picture("b.PNG", ""));
  EXPECT_TRUE(is_picture("b.xml", "Image/PNG"));
}

TEST(PackageReading, ContentTypesCompareWithoutCaseAndKnowImageJpg) {
  for (const std::string type : {"image/jpg", "image/JPEG", "IMAGE/JPG"}) {
    Package package = RunPackage(Inline(Extent() + Picture("r:embed='p'")));
    // The name ends in xml, so the picture can be recognised by its declared type alone.
    const BlockView view = Import(package.Image("p", "b.xml", kPngBytes).Entry("word/b.xml", "\xFF\xD8\xFF", type));
    EXPECT_EQ(view.object().picture().format, "jpg") << type;
  }
}

}  // namespace
}  // namespace vzdocx::test

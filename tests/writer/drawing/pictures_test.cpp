// Pictures, barcodes and charts as DrawingML, and how objects find their place in the text.
#include <gtest/gtest.h>

#include "core/strings.h"
#include "object_builder.h"
#include "support/block_view.h"

namespace vzdocx::test {
namespace {

using enum ObjectFlag;

// Writes picture, barcode, chart and link records, exports them and checks the DrawingML, the
// media parts and the relationships. Linked, WideLinked and Extension add the variants that the
// shared Embedded helper does not cover. The later tests turn to placement: position, wrapping,
// stacking and the paragraph in which an anchored object lands. Pictures have short texts as their
// content, so a test can tell by FilesAt which picture went where.
ByteBuffer Linked(const std::string& path, const ByteBuffer& tail = {}) {
  return PictureBytes("", Join({AsBytes(path), tail}), std::ssize(path), 0);
}

// The host's 8-bit path stands in for this one where it cannot hold it.
ByteBuffer WideLinked(std::u16string_view path) {
  // The second double word is the path's length in bytes with its closing zero: four characters
  // take 2 * 4 + 2 = 10. The 8-bit path is a mere "?", so a test that finds the right target has
  // read the wide one.
  ByteBuffer wide = Join({Words({0}), DoubleWords({1, 2 * std::ssize(path) + 2, 0})});
  for (const char16_t c : path) wide = Join({wide, Words({c})});
  return Linked("?", Join({wide, Words({0})}));
}

// The second double word is where the XML starts, 16 bytes in, right behind these four double
// words; the preview follows the XML directly.
ByteBuffer Extension(const std::string& xml, const ByteBuffer& preview, int64_t version = 100) {
  return Join({DoubleWords({version, 16, std::ssize(xml), 0}), AsBytes(xml), preview});
}

TEST(ExportedPicture, InTheTextHasItsFileSizeNameAndLocks) {
  // The record asks for 4 bytes to be skipped, so "skip" is dropped and the part holds "file".
  HostTextBlock text = TextWith({Picture(PictureBytes("png", Join({Words({0}), AsBytes("skipfile")}), 0, 4))});
  // Half of 1440 twips is 720, and 720 * 635 = 457200 EMU, the same as the unscaled height.
  text.objects[0].head.scale_x = 50;
  text.objects[0].head.flags = kNoResize;
  text.objects[0].entry.name_id = text.AddBlockString(u"Logo");
  const WrittenPackage package = Export(text);
  const XmlView drawing = package.body().Find("w:p/w:r/w:drawing/wp:inline");
  EXPECT_EQ(drawing.Children(), "wp:extent wp:docPr a:graphic");
  EXPECT_EQ(drawing.Markup("wp:extent"), "<wp:extent cx='457200' cy='457200'/>");
  EXPECT_EQ(drawing.Markup("wp:docPr"), "<wp:docPr id='1' name='Logo'/>");
  EXPECT_EQ(drawing.InnerMarkup("//pic:nvPicPr"),
            "<pic:cNvPr id='0' name='Image 1'/><pic:cNvPicPr><a:picLocks noResize='1'/></pic:cNvPicPr>");
  EXPECT_EQ(drawing.InnerMarkup("//pic:spPr/a:xfrm"), "<a:off x='0' y='0'/><a:ext cx='457200' cy='457200'/>");
  EXPECT_EQ(FilesAt(package, "//a:blip/@r:embed"), Texts{"file"});
}

// The host's transparency shows a white page through the picture, in the text or floating, as a washout does.
TEST(ExportedPicture, IsWashedOutAsFarAsItsTransparencySays) {
  // The values are thousandths of a percent: 178 / 255 = 69.804%. Brightness goes up by as much as
  // contrast goes down. A transparency of 0 writes no effect at all, and one above 255 counts as
  // 255.
  const std::pair<uint16_t, std::string> kCases[] = {{0, ""},
                                                     {178, "<a:lum bright='69804' contrast='-69804'/>"},
                                                     {255, "<a:lum bright='100000' contrast='-100000'/>"},
                                                     {300, "<a:lum bright='100000' contrast='-100000'/>"}};
  for (const auto& [transparency, effects] : kCases) {
    InlineObject picture = Picture();
    picture.entry.transparency = transparency;
    EXPECT_EQ(Export(TextWith({picture})).body().InnerMarkup("//a:blip"), effects) << transparency;
    FloatingObject floating = Floating();
    floating.placement.transparency = transparency;
    EXPECT_EQ(BodyWith(floating).InnerMarkup("//a:blip"), effects) << transparency;
  }
}

// The header's picture takes number 1 although the body comes first in the block, and the body
// goes on with 2 and 3. Ids count within their own part, so the header's picture is looked up
// through the header's relationships.
TEST(ExportedPicture, PartsAreNumberedFromTheHeadersOn) {
  Block block = {.story = {TextWith({Picture(Embedded("a", "JPEG")), Picture(Embedded("b", "Tiff"))})}};
  const ByteBuffer header = TextWith({Picture(Embedded("h", "bmp"))}).Serialize();
  block.sections.emplace_back().stories[HeaderFooterKind::kHeader].text_block = header;
  const WrittenPackage package = Export(block);
  const std::string header_part = package.Target(package.body().Text("//w:headerReference/@r:id"));
  EXPECT_EQ(package.Target(package.Xml(header_part).Text("//a:blip/@r:embed"), header_part),
            "word/media/image0001.bmp");
  EXPECT_EQ(package.Content("word/media/image0002.jpg"), "a");
  EXPECT_EQ(package.Content("word/media/image0003.tif"), "b");
}

// The import tags a picture by the same table, so each tag it writes comes back under its own content type.
TEST(ExportedPicture, IsNamedAndTypedByItsFormat) {
  // The format tag is matched without regard to case, and the extension can differ from it: "JPEG"
  // becomes jpg and "tiff" becomes tif.
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"png", "png", "image/png"},  {"JPEG", "jpg", "image/jpeg"}, {"bmp", "bmp", "image/x-bmp"},
      {"pct", "pct", "image/pict"}, {"tiff", "tif", "image/tiff"}, {"emf", "emf", "image/x-emf"}};
  for (const auto& [tag, extension, type] : kCases) {
    const WrittenPackage package = Export(TextWith({Picture(Embedded("a", tag))}));
    EXPECT_EQ(package.Content(std::string("word/media/image0001.") + extension), "a") << tag;
    EXPECT_EQ(
        package.Xml("[Content_Types].xml").Text(std::string("Default[@Extension='") + extension + "']/@ContentType"),
        type)
        << tag;
  }
}

// Each object belongs to the placeholder character at the same place in the order. The pcx picture
// and the object of kind 0x8003 write nothing but still use up theirs; otherwise "c" would slip
// from the third paragraph into the first.
TEST(ExportedPicture, ThatCannotBeWrittenDoesNotMoveTheOthers) {
  HostTextBlock text = TextBlockOf(u"\1\n\1\n\1");
  text.objects = {Picture(Embedded("a", "pcx")), InText(ObjectKind{0x8003}, {}), Picture(Embedded("c"))};
  const WrittenPackage package = Export(text);
  EXPECT_EQ(FilesAt(package, "//a:blip/@r:embed"), Texts{"c"});
  EXPECT_TRUE(package.body().Has("w:p[3]//a:blip"));
}

// Empty data, a head without a file and the link text "Unknown Format" all count as no file. Each
// gets a metafile of 1440 x 720 twips, which is 2540 x 1270 hundredths of a millimetre.
TEST(ExportedPicture, WithoutAFileIsAFrameOfItsSize) {
  const WrittenPackage package =
      Export(TextWith({Picture({}), Picture(Embedded("")), Picture(Linked("Unknown Format"))}));
  EXPECT_EQ(FilesAt(package, "//a:blip/@r:embed"), Texts(3, AsString(FrameWmf(2540, 1270))));
}

// The second link has a wide path behind the 8-bit one, and the wide one wins: U+0416 arrives as
// the UTF-8 bytes D0 96. The name is the last segment of the path, while the description keeps the
// whole path as the host wrote it.
TEST(ExportedPicture, LinkedOneHasAnExternalTargetAndNoPart) {
  const ByteBuffer wide_path = Join({Words({0}), DoubleWords({1, 10, 0}), Words({'c', ':', '\\', 0x416, 0})});
  const WrittenPackage package =
      Export(TextWith({Picture(Linked("c:\\d\\a.png")), Picture(Linked("c:\\?", wide_path))}));
  const XmlView body = package.body();
  EXPECT_EQ(body.Texts("//wp:docPr/@descr"), (Texts{"c:\\d\\a.png", "c:\\\xD0\x96"}));
  EXPECT_EQ(body.Text("//pic:cNvPr/@name"), "a.png");
  const XmlView link = package.Relationship(body.Text("//a:blip/@r:link"));
  EXPECT_EQ(link.Text("@Target"), "file:///c:/d/a.png");
  EXPECT_EQ(link.Text("@TargetMode"), "External");
  for (const std::string& name : package.names()) EXPECT_FALSE(name.starts_with("word/media")) << name;
}

// Backslashes in a file path become slashes, and a drive or a share gets the file scheme. Spaces
// and non-ASCII characters are escaped as UTF-8, but an existing escape such as %C3 is kept and
// not turned into %25C3. In the query of a web address a backslash is data, so it becomes %5C.
TEST(ExportedPicture, ALinkIsWrittenAsAUriReference) {
  const std::pair<const char16_t*, const char*> kCases[] = {
      {u"logo.png", "logo.png"},
      {u"img\\M\u00FCnchen x.png", "img/M%C3%BCnchen%20x.png"},
      {u"img\\M%C3%BCnchen%20x.png", "img/M%C3%BCnchen%20x.png"},
      {u"C:\\pics\\a.png", "file:///C:/pics/a.png"},
      {u"\\\\srv\\share\\b.png#p\\q", "file://srv/share/b.png#p/q"},
      {u"http://example.com/pic.png?x=1#y", "http://example.com/pic.png?x=1#y"},
      {u"http://example.com/a b.png?q=\\", "http://example.com/a%20b.png?q=%5C"},
  };
  for (const auto& [path, target] : kCases) {
    const WrittenPackage package = Export(TextWith({Picture(WideLinked(path))}));
    EXPECT_EQ(package.Relationship(package.body().Text("//a:blip/@r:link")).Text("@Target"), target) << ToUtf8(path);
  }
}

// The import has to undo the escapes, the file scheme and the slashes, while a web address must
// keep its slashes.
TEST(ExportedPicture, ALinkReadsBackAsTheSamePath) {
  for (const char16_t* path : {u"img\\M\u00FCnchen x.png", u"C:\\pics\\a b.png", u"\\\\srv\\share\\b.png",
                               u"http://example.com/pic.png?x=1#y"}) {
    const CallResult written = CallExport(Block{.story = {TextWith({Picture(WideLinked(path))})}}.Build());
    EXPECT_EQ(BlockView(CallImport(written.bytes).bytes).object().picture().link_path, path) << ToUtf8(path);
  }
}

TEST(ExportedPicture, BarcodesAndChartsCarryTheirCustomXml) {
  // The chart has both XML and preview, the first barcode has XML alone, and the second barcode
  // has a preview but no XML, which leaves it an ordinary picture.
  const WrittenPackage package = Export(TextWith({InText(ObjectKind::kChart, Extension("<c/>", Embedded("chart"))),
                                                  InText(ObjectKind::kBarcode, Extension("<b/>", {}, 3)),
                                                  InText(ObjectKind::kBarcode, Extension("", Embedded("plain")))}));
  const std::string control =
      "//pic:cNvPicPr/a:extLst/a:ext[@uri='{85D670A6-A591-439A-A43B-84359350AC5E}']/vz19:NetControl";
  EXPECT_EQ(package.body().Texts(control + "/@vz19:val"), (Texts{"chart", "barcode"}));
  // One version is written for two controls: the chart's 100 is left out and the barcode's 3 is
  // not.
  EXPECT_EQ(package.body().Texts(control + "/@vz19:version"), Texts{"3"});
  EXPECT_EQ(FilesAt(package, control + "/@r:id"), (Texts{"<c/>", "<b/>"}));
  // Charts and barcodes share one count, so the barcode is number 2, while the ordinary picture
  // starts its own at 1. The barcode without a preview gets a metafile.
  for (const char* name : {"customXML/chart0001.xml", "word/media/chart0001.png", "customXML/barcode0002.xml",
                           "word/media/barcode0002.wmf", "word/media/image0001.png"}) {
    EXPECT_TRUE(package.Has(name)) << name;
  }
}

// The head takes 24 bytes, so the first case cuts into it, and the next two lack the last byte of
// a file and of a path. Then come skips past the end and backwards. The charts claim XML where
// none follows, or start it at -1, where start and length add up to 1 and would seem to fit.
TEST(ExportedPicture, LengthsBeyondTheRecordAreUnusableInput) {
  const InlineObject kCases[] = {Picture(Slice(Embedded(), 0, 23)),
                                 Picture(Slice(Embedded(), 0, 29)),
                                 Picture(Slice(Linked("a.png"), 0, 28)),
                                 Picture(PictureBytes("png", ByteBuffer(6), 0, 5)),
                                 Picture(PictureBytes("png", ByteBuffer(6), 0, -2)),
                                 InText(ObjectKind::kChart, DoubleWords({100, 16, 1, 0})),
                                 InText(ObjectKind::kChart, DoubleWords({100, -1, 2, 0}))};
  for (const InlineObject& object : kCases) EXPECT_EQ(ResultOf(object), 1) << &object - kCases;
}

// A record of unset kind is written as a picture. The distances are given as left, top, right and
// bottom, and the first two also move the object: x is (100 + 20) * 635 = 76200 and y is (-50 +
// 10) * 635 = -25400.
TEST(ExportedAnchor, HasItsPositionWrappingAndFlags) {
  FloatingObject picture = Floating(ObjectKind::kUnset);
  picture.placement.x = 100;
  picture.placement.y = -50;
  picture.placement.distances = {20, 10, 30, 40};
  picture.placement.wrap = HostWrap::kSquare;
  picture.placement.flags = {kBehindText, kNoMove, kHidden};
  const std::string markup = BodyWith(picture).Markup("w:p/w:r/w:drawing/wp:anchor");
  // The comparison stops ahead of wp:docPr, so it covers the placement and not the picture itself.
  EXPECT_EQ(markup.substr(0, markup.find("<wp:docPr")),
            "<wp:anchor distT='6350' distB='25400' distL='12700' distR='19050' simplePos='0' relativeHeight='1000000' "
            "behindDoc='1' locked='1' layoutInCell='1' allowOverlap='1' hidden='true'><wp:simplePos x='0' y='0'/>"
            "<wp:positionH relativeFrom='column'><wp:posOffset>76200</wp:posOffset></wp:positionH>"
            "<wp:positionV relativeFrom='paragraph'><wp:posOffset>-25400</wp:posOffset></wp:positionV>"
            "<wp:extent cx='914400' cy='457200'/><wp:wrapSquare wrapText='bothSides'/>");

  picture.placement.flags = {kAlignLeft, kAlignCenter};
  picture.placement.wrap = HostWrap::kTopAndBottom;
  EXPECT_EQ(BodyWith(picture).Text("//wp:positionH/wp:align"), "center");
  EXPECT_TRUE(BodyWith(picture).Has("//wp:wrapTopAndBottom"));
}

// Each value would leave its type once scaled or converted to EMU. Positions and sizes stop at the
// limits of 32 bits, and a negative width or distance becomes 0.
TEST(ExportedAnchor, NumbersStayWithinTheirTypes) {
  FloatingObject picture = Floating();
  picture.placement.x = INT32_MIN;
  picture.placement.width = -5;
  picture.placement.height = INT32_MAX;
  picture.placement.scale_y = 60000;
  picture.placement.distances.left = -1;
  const XmlView anchor = BodyWith(picture).Find("//wp:anchor");
  EXPECT_EQ(anchor.Text("@distL"), "0");
  EXPECT_EQ(anchor.Text("wp:positionH"), "-2147483648");
  EXPECT_EQ(anchor.Markup("wp:extent"), "<wp:extent cx='0' cy='2147483647'/>");
}

TEST(ExportedAnchor, IsStackedByZOrderIfAnyIsGiven) {
  const auto with_z_orders = [](const std::vector<int32_t>& z_orders) {
    HostTextBlock text = TextWith({});
    for (const int32_t z_order : z_orders) text.floating_objects.emplace_back(Floating()).placement.z_order = z_order;
    return text;
  };
  // With no z-order in the text, the objects are numbered from 1000000 in the order of the list.
  EXPECT_EQ(Export(with_z_orders({0, 0})).body().Texts("//wp:anchor/@relativeHeight"), (Texts{"1000000", "1000001"}));

  // Once one object has a z-order, the heights follow the ranks in steps of 1024: first 1, then
  // the two of 3 in the order of the list, then -1, which lies behind the text. The object with 0
  // gets the height 0. The header is ranked by itself, so its 5 does not move the body's objects.
  Block block = {.story = {with_z_orders({3, -1, 0, 1, 3})}};
  const ByteBuffer header = with_z_orders({5}).Serialize();
  block.sections.emplace_back().stories[HeaderFooterKind::kHeader].text_block = header;
  const WrittenPackage package = Export(block);
  const XmlView body = package.body();
  EXPECT_EQ(body.Texts("//wp:anchor/@relativeHeight"),
            (Texts{"251660287", "251662335", "0", "251659263", "251661311"}));
  EXPECT_EQ(body.Texts("//wp:anchor/@behindDoc"), (Texts{"0", "1", "0", "0", "0"}));
  const XmlView header_root = package.Xml(package.Target(body.Text("//w:headerReference/@r:id")));
  EXPECT_EQ(header_root.Text("//wp:anchor/@relativeHeight"), "251659264");
}

// Anchors count characters from 1 within their own block: in "cc\ndd\nee", 1 and 2 fall in the
// first paragraph and 4 in the second. An anchor past the end, 999, goes to the last paragraph.
// Each picture's content is its anchor, and "1" comes before "2" although it was added later, so
// the anchor sets the order.
TEST(ExportedAnchor, StaysInItsOwnBlockAndIsNeverLost) {
  Block block = {.story = {TextBlockOf(u"aa\nbb\n"), TextBlockOf(u"cc\ndd\nee")}};
  for (const int anchor : {4, 2, 999, 1}) {
    FloatingObject picture = Floating(ObjectKind::kPicture, Embedded(std::to_string(anchor)));
    picture.placement.anchor = static_cast<uint16_t>(anchor);
    block.story[1].floating_objects.push_back(picture);
  }
  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.body().Text("w:p[3]//w:t"), "cc");
  EXPECT_EQ(FilesAt(package, "w:p[3]//a:blip/@r:embed"), (Texts{"1", "2"}));
  EXPECT_EQ(FilesAt(package, "w:p[4]//a:blip/@r:embed"), Texts{"4"});
  EXPECT_EQ(FilesAt(package, "w:p[5]//a:blip/@r:embed"), Texts{"999"});
}

}  // namespace
}  // namespace vzdocx::test

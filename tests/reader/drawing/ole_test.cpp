// Embedded OLE objects, into the host's block and out again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing_markup.h"
#include "platform/display.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

// Takes OLE objects through import into the host's block and, in the round-trip tests, back into a
// written package. Object and OleElement make the run's markup, OlePackage adds a preview and a
// compound storage, and EmbeddedFilePackage puts an ordinary file in the storage's place. A test
// imports such a package and examines the ObjectView, or converts it and follows relationship ids
// from the written body to the parts. Where an object cannot be kept as OLE, a plain picture is
// expected instead.
const ByteBuffer kNativeData = AsBytes("the object's own data");
// Its first eight bytes are the compound file signature, so tests that cut it short get storages
// that look right at the start and fail when opened.
const ByteBuffer kStorage = CompoundFile({{"Data", kNativeData}});

// This is 2880 by 1440 twips, or two inches by one, which the size checks build on. The id must
// match OleElement's default ShapeID.
const std::string kShape = "<v:shape id='s' style='width:144pt;height:72pt'><v:imagedata r:id='preview'/></v:shape>";
// The argument replaces the default attributes instead of adding to them, so a caller with its own
// has to repeat ShapeID to keep the tie to the shape.
std::string OleElement(const std::string& attributes = "ShapeID='s'") {
  return "<o:OLEObject r:id='ole' " + attributes + "/>";
}
std::string Object(const std::string& children = kShape + OleElement()) {
  return "<w:object>" + children + "</w:object>";
}

// The default preview is a single byte and no real GIF. Tests that need a preview drawn have to
// pass a whole file with the matching extension.
Package OlePackage(const std::string& run, const std::string& extension = "gif", const ByteBuffer& preview = {1},
                   const ByteBuffer& storage = kStorage) {
  return RunPackage(run)
      .Image("preview", "media/preview." + extension, preview)
      .Embedding("ole", "embeddings/a.bin", storage);
}

TEST(OleImport, WritesANumberedItemAroundTheStorage) {
  const BlockView view = Import(OlePackage(Object() + Object()));
  const int64_t size = std::ssize(kStorage);
  const platform::ScreenDpi dpi = platform::GetScreenDpi();
  for (const int64_t number : {1, 2}) {
    const ObjectView object = view.object(static_cast<size_t>(number - 1));
    EXPECT_EQ(object.kind(), ObjectKind::kOleObject);
    EXPECT_EQ(object.placement().flags.bits(), 0x4000);
    // The leading count covers itself and everything up to the storage's end: 4 + 6 + 10 + 12 + 2
    // + 8 bytes make the 42, and the last 16 bytes lie outside it. The word 10 is the length of
    // the name after it. The closing extent is in pixels and so depends on the screen: 144 pt is
    // two inches, 72 pt is one.
    EXPECT_EQ(object.data(), Join({DoubleWords({size + 42}), Words({0xFFFF, 0, 10}), AsBytes("CVzobjItem"),
                                   DoubleWords({0x100, number, 1}), Words({0}), DoubleWords({1, size}), kStorage,
                                   DoubleWords({0, 0, int64_t{2} * dpi.horizontal, dpi.vertical})}));
  }
}

TEST(OleImport, TiesAnEmbeddedObjectOnlyToItsOwnShape) {
  const std::string drawing = Inline(Extent() + "<wp:docPr id='7'/>" + Picture());
  // Each case gives the kind of its last object. The element may stand before its shape, and
  // w:objectEmbed finds its drawing by the docPr id, so 7 ties and 8 does not. In the last case
  // the second w:object repeats the id s without an element of its own, and the first one's
  // element must not reach it.
  const std::pair<std::string, ObjectKind> kCases[] = {
      {Object(OleElement() + kShape), ObjectKind::kOleObject},
      {Object(drawing + "<w:objectEmbed r:id='ole' w:shapeId='7'/>"), ObjectKind::kOleObject},
      {Object(drawing + "<w:objectEmbed r:id='ole' w:shapeId='8'/>"), ObjectKind::kPicture},
      {Object(kShape + OleElement("ShapeID='s' Type='Link'")), ObjectKind::kPicture},
      {Object(kShape + OleElement("ShapeID='s' DrawAspect='Icon'")), ObjectKind::kOleObject},
      {Object() + Object(kShape), ObjectKind::kPicture}};
  for (const auto& [run, last_kind] : kCases) {
    const BlockView view = Import(OlePackage(run));
    EXPECT_EQ(view.object(view.object_count() - 1).kind(), last_kind) << run;
  }
  EXPECT_EQ(Import(OlePackage(Object()), VZ_OPTION_NO_OLE_OBJECTS).object().kind(), ObjectKind::kPicture);
}

// This opens with the ZIP signature but holds no archive, so no content types can be read from it
// and the ProgID has to tell what the file is.
const std::string kWorkbook = "PK\3\4, a workbook as its server writes it";

// The object's part is a file that is no storage.
Package EmbeddedFilePackage(const std::string& prog_id, const std::string& aspect = "Content",
                            const std::string& extension = "wmf", const ByteBuffer& preview = FrameWmf(2, 1),
                            const std::string& file = kWorkbook) {
  const std::string object =
      "<o:OLEObject r:id='ole' ShapeID='s' ProgID='" + prog_id + "' DrawAspect='" + aspect + "'/>";
  return RunPackage(Object(kShape + object))
      .Image("preview", "media/preview." + extension, preview)
      .Entry("word/embeddings/Book.xlsx", file, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
      .Relationship("ole", "package", "embeddings/Book.xlsx");
}

TEST(OleImport, PutsAnEmbeddedFileIntoAStorageWithItsProgIdAndPreview) {
  const ObjectView object = Import(EmbeddedFilePackage("Excel.Sheet.12")).object();
  EXPECT_EQ(object.kind(), ObjectKind::kOleObject);
  const ByteBuffer storage = object.ole_storage();
  // These are the signature bytes D0 CF 11 E0 A1 B1 1A E1 as two little-endian numbers. The
  // package held no storage, so import has built this one.
  EXPECT_EQ(Slice(storage, 0, 8), Join({DoubleWords({0xE011CFD0, 0xE11AB1A1})}));
  EXPECT_TRUE(Contains(storage, AsBytes(kWorkbook)));
  // The length in front of the ProgID counts the closing zero: 14 characters and one more make 15.
  EXPECT_TRUE(Contains(storage, Join({DoubleWords({15}), AsBytes("Excel.Sheet.12"), {0}})));
  EXPECT_TRUE(Contains(storage, FrameWmf(2, 1)));
  // Without a preview nothing would show it: the picture stays.
  EXPECT_EQ(Import(EmbeddedFilePackage("Excel.Sheet.12", "Content", "gif", {1})).object().kind(), ObjectKind::kPicture);
}

// A bitmap file's pixels may stand apart from its colours; the preview draws the bitmap from both.
TEST(OleImport, DrawsABitmapFileAsThePreview) {
  const ByteBuffer bitmap = SmallBitmap();
  const ByteBuffer header = Slice(bitmap, 0, 40);
  const ByteBuffer pixels = Slice(bitmap, 40);
  // The file header takes 14 bytes and the bitmap's header 40, so without a gap the pixels begin
  // at 54. The offset is an argument of its own so that the last cases can state a wrong one.
  const auto file = [&](int64_t gap, int64_t offset) {
    return Join(
        {AsBytes("BM"), DoubleWords({14 + gap + std::ssize(bitmap), 0, offset}), header, ByteBuffer(gap, 7), pixels});
  };
  for (const int64_t gap : {0, 6}) {
    const ByteBuffer bmp = file(gap, 54 + gap);
    for (const Package& package :
         {EmbeddedFilePackage("Excel.Sheet.12", "Content", "bmp", bmp), OlePackage(Object(), "bmp", bmp)}) {
      const ObjectView object = Import(package).object();
      ASSERT_EQ(object.kind(), ObjectKind::kOleObject) << gap;
      // The bitmap is looked for with its pixels straight after the header, so the six filler
      // bytes must have been left out.
      EXPECT_TRUE(Contains(object.ole_storage(), bitmap)) << gap;
    }
  }
  // Pixels among the colours, or past the end: the picture stays.
  for (const int64_t offset : {40, 54 + 6}) {
    const Package package = EmbeddedFilePackage("Excel.Sheet.12", "Content", "bmp", file(0, offset));
    EXPECT_EQ(Import(package).object().kind(), ObjectKind::kPicture) << offset;
  }
}

TEST(OleImport, MarksAnObjectShownAsAnIcon) {
  for (const auto& [package, aspect] :
       {std::pair{OlePackage(Object(kShape + OleElement("ShapeID='s' DrawAspect='Icon'")), "wmf", FrameWmf(2, 1)), 4},
        {OlePackage(Object(), "wmf", FrameWmf(2, 1)), 1},
        {EmbeddedFilePackage("Excel.Sheet.12", "Icon"), 4}}) {
    const ObjectView object = Import(package).object();
    ASSERT_EQ(object.kind(), ObjectKind::kOleObject);
    // Before the aspect stand 4 bytes of count, 6 of words, 10 of name and two numbers of 4, which
    // puts it at 28. It is 1 for content and 4 for an icon, and a missing DrawAspect counts as
    // content.
    EXPECT_EQ(Slice(object.data(), 28, 4), DoubleWords({aspect}));
  }
}

TEST(OleImport, KeepsTheStorageOfAShapeWithoutPicture) {
  const std::string bare = "<v:shape id='s' style='width:144pt;height:72pt'/>";
  const ObjectView object = Import(OlePackage(Object(bare + OleElement()))).object();
  EXPECT_EQ(object.kind(), ObjectKind::kOleObject);
  EXPECT_EQ(object.ole_storage(), kStorage);
  EXPECT_EQ(+object.placement().width, 2880);
  EXPECT_EQ(+object.placement().height, 1440);

  // Where the storage is no use, the placeholder shows where the object stood.
  for (const ByteBuffer& storage : {Slice(kStorage, 0, 512), Join({Slice(kStorage, 0, 8), ByteBuffer(2000)})}) {
    const ObjectView unusable = Import(OlePackage(Object(bare + OleElement()), "gif", {1}, storage)).object();
    EXPECT_EQ(unusable.kind(), ObjectKind::kPicture);
    EXPECT_EQ(Slice(unusable.picture_file(), 22), FrameWmf(2880, 1440));
  }
}

TEST(OleImport, FloatsInAPositionedShape) {
  const std::string shape =
      "<v:shape id='s' style='margin-top:9pt;width:9pt;height:9pt'><v:imagedata r:id='preview'/></v:shape>";
  // A margin is enough to float a shape under w:pict, and 9 pt becomes 180 twips. Under w:object a
  // margin alone leaves the object in the line, as the EmbeddedObject test of the VML shapes
  // shows.
  const ObjectView object = Import(OlePackage("<w:pict>" + shape + OleElement() + "</w:pict>")).floating();
  EXPECT_EQ(object.ole_storage(), kStorage);
  EXPECT_EQ(+object.placement().y, 180);
}

// As LibreOffice writes an object anchored to the page: w:object, with a shape placed absolutely and wrapped.
TEST(OleImport, PlacedOnThePageKeepsItsPlace) {
  const std::string shape =
      "<v:shape id='ole_rId2' style='position:absolute;margin-left:85.05pt;margin-top:226.8pt;width:170.1pt;"
      "height:56.7pt;mso-position-horizontal-relative:page;mso-position-vertical-relative:page' o:ole=''>"
      "<v:imagedata r:id='preview' o:title=''/><w10:wrap type='square'/></v:shape>";
  const Package package = OlePackage("<w:object w:dxaOrig='3402' w:dyaOrig='1134'>" + shape +
                                     OleElement("Type='Embed' ProgID='Calc' ShapeID='ole_rId2' "
                                                "DrawAspect='Content' ObjectID='_1'") +
                                     "</w:object>");
  const BlockView view = Import(package);
  ASSERT_EQ(view.object_count(), 0U);
  const ObjectView object = view.floating();
  EXPECT_EQ(object.ole_storage(), kStorage);
  const ObjectPlacement placement = object.placement();
  EXPECT_EQ(placement.kind, ObjectKind::kOleObject);
  EXPECT_EQ(placement.wrap, HostWrap::kSquare);
  // From the margins of 1440, where the room kept free of text on its left, 9 pt by default, begins.
  EXPECT_EQ(std::tuple(+placement.x, +placement.y, +placement.width, +placement.height),
            std::tuple(1701 - 1440 - 180, 4536 - 1440, 3402, 1134));
  const XmlView written = Convert(package).body().Find("w:p/w:r/w:pict/v:shape");
  // The page offsets come back measured from the margins: 85.05 less 72 is 13.05, and 226.8 less
  // 72 is 154.8. The 180 twips taken from x on import have to be added again here.
  EXPECT_THAT(written.Text("@style"), testing::HasSubstr("position:absolute;margin-left:13.05pt;margin-top:154.8pt;"));
  EXPECT_EQ(written.Markup("w10:wrap"), "<w10:wrap type='square'/>");
}

TEST(OleImport, LeavesTheStorageAsItIsWhenThePreviewIsDamaged) {
  for (const char* extension : {"png", "emf", "wmf"}) {
    const Package package = OlePackage(Object(), extension, ByteBuffer(200, 7));
    // The bytes are no image of any of these kinds. The object must neither be lost nor gain a
    // presentation made from them.
    EXPECT_EQ(Import(package).object().ole_storage(), kStorage) << extension;
  }
}

TEST(OleImport, KeepsThePictureWhenTheStorageIsDamaged) {
  const ByteBuffer gif = AsBytes("GIF89a, as the host shows it");
  const ByteBuffer jpeg = Join({ByteBuffer{0xFF, 0xD8, 0xFF, 0xE0}, ByteBuffer(40, 7)});
  for (const ByteBuffer& storage : {Slice(kStorage, 0, 512), Join({Slice(kStorage, 0, 8), ByteBuffer(2000)})}) {
    const ObjectView object = Import(OlePackage(Object(), "wmf", FrameWmf(2, 1), storage)).object();
    EXPECT_EQ(object.kind(), ObjectKind::kPicture);
    EXPECT_EQ(Slice(object.picture_file(), 22), FrameWmf(2, 1));
    for (const auto& [extension, file] : {std::pair{"gif", gif}, std::pair{"jpeg", jpeg}}) {
      const ObjectView shown = Import(OlePackage(Object(), extension, file, storage)).object();
      EXPECT_EQ(shown.kind(), ObjectKind::kPicture) << extension;
      EXPECT_EQ(shown.picture_file(), file) << extension;
    }
  }
}

TEST(OleRoundTrip, AStorageThatCannotBeOpenedIsSavedAsItCame) {
  const ByteBuffer storage = Join({Slice(kStorage, 0, 8), ByteBuffer(2000)});
  const Package package = OlePackage(Object(), "gif", {1}, storage);
  // The preview is the one byte that is no picture, so the storage is kept although it cannot be
  // opened. With a real preview, as in the test before, the picture wins.
  ASSERT_EQ(Import(package).object().ole_storage(), storage);
  const WrittenPackage written = Convert(package);
  EXPECT_EQ(written.Content(written.Target(written.body().Text("//o:OLEObject/@r:id"))), AsString(storage));
  EXPECT_FALSE(written.body().Has("//o:OLEObject/@ProgID"));
}

TEST(OleRoundTrip, GivesAnEmbeddedFileBackAsItCame) {
  const WrittenPackage written = Convert(EmbeddedFilePackage("Excel.Sheet.12"));
  const std::string id = written.body().Text("//o:OLEObject/@r:id");
  EXPECT_EQ(written.Relationship(id).Text("@Type"),
            "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package");
  // The part gets a new name by kind and number, and Book.xlsx is not kept. The content must equal
  // the input exactly, without the storage that import put around it.
  EXPECT_EQ(written.Target(id), "word/embeddings/Package0001.xlsx");
  EXPECT_EQ(written.Content("word/embeddings/Package0001.xlsx"), kWorkbook);
  EXPECT_EQ(
      written.Xml("[Content_Types].xml").Text("Override[@PartName='/word/embeddings/Package0001.xlsx']/@ContentType"),
      "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  EXPECT_EQ(written.body().Text("//o:OLEObject/@ProgID"), "Excel.Sheet.12");
  EXPECT_EQ(written.body().Text("//o:OLEObject/@DrawAspect"), "Content");
  EXPECT_TRUE(
      Contains(AsBytes(written.Content(written.Target(written.body().Text("//v:imagedata/@r:id")))), FrameWmf(2, 1)));

  // A file whose server is not known stays in its storage.
  const WrittenPackage stranger = Convert(EmbeddedFilePackage("Some.Server.1", "Icon"));
  const std::string storage = stranger.body().Text("//o:OLEObject/@r:id");
  EXPECT_EQ(stranger.Target(storage), "word/embeddings/OLEObject0001.bin");
  EXPECT_TRUE(Contains(AsBytes(stranger.Content(stranger.Target(storage))), AsBytes(kWorkbook)));
  EXPECT_EQ(stranger.body().Text("//o:OLEObject/@ProgID"), "Some.Server.1");
  EXPECT_EQ(stranger.body().Text("//o:OLEObject/@DrawAspect"), "Icon");
  EXPECT_TRUE(Contains(AsBytes(stranger.Content(stranger.Target(stranger.body().Text("//v:imagedata/@r:id")))),
                       FrameWmf(2, 1)));
}

// A package goes back as a package whatever its server: its own content types tell its kind.
TEST(OleRoundTrip, GivesAnyEmbeddedPackageBackAsAPackage) {
  const auto package_of = [](const std::string& main_type) {
    return AsString(BuildZip({{"[Content_Types].xml",
                               "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>"
                               "<Default Extension='xml' ContentType='application/xml'/>"
                               "<Override PartName='/main.xml' ContentType='" +
                                   main_type + "'/></Types>"},
                              {"main.xml", "<main/>"}}));
  };
  // The first case has no ProgID and the second an unknown one, yet both get the extension that
  // belongs to their main type. The drawing type of the third has none here and falls back to zip
  // and the general package type.
  const struct {
    std::string prog_id;
    std::string main_type;
    std::string part;
    std::string content_type;
  } kCases[] = {{"", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", "Package0001.xlsx",
                 "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
                {"Some.Server.1", "application/vnd.ms-word.document.macroEnabled.main+xml", "Package0001.docm",
                 "application/vnd.ms-word.document.macroEnabled.12"},
                {"Visio.Drawing.15", "application/vnd.ms-visio.drawing.main+xml", "Package0001.zip",
                 "application/vnd.openxmlformats-officedocument.package"}};
  for (const auto& [prog_id, main_type, part, content_type] : kCases) {
    const std::string file = package_of(main_type);
    const WrittenPackage written = Convert(EmbeddedFilePackage(prog_id, "Content", "wmf", FrameWmf(2, 1), file));
    const std::string id = written.body().Text("//o:OLEObject/@r:id");
    EXPECT_EQ(written.Relationship(id).Text("@Type"),
              "http://schemas.openxmlformats.org/officeDocument/2006/relationships/package");
    EXPECT_EQ(written.Target(id), "word/embeddings/" + part) << main_type;
    EXPECT_EQ(written.Content(written.Target(id)), file) << main_type;
    EXPECT_EQ(
        written.Xml("[Content_Types].xml").Text("Override[@PartName='/word/embeddings/" + part + "']/@ContentType"),
        content_type);
    EXPECT_EQ(written.body().Has("//o:OLEObject/@ProgID"), !prog_id.empty()) << main_type;
    if (!prog_id.empty()) {
      EXPECT_EQ(written.body().Text("//o:OLEObject/@ProgID"), prog_id);
    }
  }
}

TEST(OleRoundTrip, KeepsTheDataAndThePreview) {
  // A placeable header of 11 words, with bounds of 0, 0, 2, 1 and 96 units to the inch. The last
  // word is the XOR of the ten before it and has to change with them.
  const ByteBuffer placeable = Words({0xCDD7, 0x9AC6, 0, 0, 0, 2, 1, 96, 0, 0, 0x5772});
  const std::tuple<std::string, ByteBuffer, ByteBuffer> kCases[] = {
      {"wmf", FrameWmf(2, 1), FrameWmf(2, 1)},
      {"wmf", Join({placeable, FrameWmf(2, 1)}), FrameWmf(2, 1)},
      {"emf", FrameEmf(), FrameEmf()}};
  for (const auto& [extension, file, drawing] : kCases) {
    const WrittenPackage package = Convert(OlePackage(Object(), extension, file));
    const auto part = [&](const char* id) { return AsBytes(package.Content(package.Target(package.body().Text(id)))); };
    const ByteBuffer preview = part("//v:imagedata/@r:id");
    // A bare metafile starts with type 1 and a header size of 9 words. So the placeable header is
    // gone, and an EMF comes back inside a WMF.
    EXPECT_EQ(Slice(preview, 0, 4), Words({1, 9})) << extension;
    EXPECT_TRUE(Contains(preview, drawing)) << extension;
    EXPECT_TRUE(Contains(part("//o:OLEObject/@r:id"), kNativeData)) << extension;
  }
}

}  // namespace
}  // namespace vzdocx::test

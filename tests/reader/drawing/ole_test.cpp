// Embedded OLE objects, into the host's block and out again.
#include <gtest/gtest.h>

#include "drawing_markup.h"
#include "platform/display.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

const ByteBuffer kNativeData = AsBytes("the object's own data");
const ByteBuffer kStorage = CompoundFile({{"Data", kNativeData}});

const std::string kShape = "<v:shape id='s' style='width:144pt;height:72pt'><v:imagedata r:id='preview'/></v:shape>";
std::string OleElement(const std::string& attributes = "ShapeID='s'") {
  return "<o:OLEObject r:id='ole' " + attributes + "/>";
}
std::string Object(const std::string& children = kShape + OleElement()) {
  return "<w:object>" + children + "</w:object>";
}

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
    EXPECT_EQ(object.data(), Join({DoubleWords({size + 42}), Words({0xFFFF, 0, 10}), AsBytes("CVzobjItem"),
                                   DoubleWords({0x100, number, 1}), Words({0}), DoubleWords({1, size}), kStorage,
                                   DoubleWords({0, 0, int64_t{2} * dpi.horizontal, dpi.vertical})}));
  }
}

TEST(OleImport, TiesAnObjectOnlyToTheShapeThatShowsItsContent) {
  const std::string drawing = Inline(Extent() + "<wp:docPr id='7'/>" + Picture());
  const std::pair<std::string, ObjectKind> kCases[] = {
      {Object(OleElement() + kShape), ObjectKind::kOleObject},
      {Object(drawing + "<w:objectEmbed r:id='ole' w:shapeId='7'/>"), ObjectKind::kOleObject},
      {Object(drawing + "<w:objectEmbed r:id='ole' w:shapeId='8'/>"), ObjectKind::kPicture},
      {Object(kShape + OleElement("ShapeID='s' Type='Link'")), ObjectKind::kPicture},
      {Object(kShape + OleElement("ShapeID='s' DrawAspect='Icon'")), ObjectKind::kPicture},
      {Object() + Object(kShape), ObjectKind::kPicture}};
  for (const auto& [run, last_kind] : kCases) {
    const BlockView view = Import(OlePackage(run));
    EXPECT_EQ(view.object(view.object_count() - 1).kind(), last_kind) << run;
  }
  EXPECT_EQ(Import(OlePackage(Object()), VZ_OPTION_NO_OLE_OBJECTS).object().kind(), ObjectKind::kPicture);
}

TEST(OleImport, KeepsTheStorageOfAShapeWithoutPicture) {
  const std::string bare = "<v:shape id='s' style='width:144pt;height:72pt'/>";
  const ObjectView object = Import(OlePackage(Object(bare + OleElement()))).object();
  EXPECT_EQ(object.kind(), ObjectKind::kOleObject);
  EXPECT_EQ(object.ole_storage(), kStorage);
  EXPECT_EQ(+object.placement().width, 2880);
  EXPECT_EQ(+object.placement().height, 1440);

  // Where the storage is no use, the placeholder shows where the object stood.
  const ObjectView unusable =
      Import(OlePackage(Object(bare + OleElement()), "gif", {1}, Slice(kStorage, 0, 512))).object();
  EXPECT_EQ(unusable.kind(), ObjectKind::kPicture);
  EXPECT_EQ(Slice(unusable.picture_file(), 22), FrameWmf(2880, 1440));
}

TEST(OleImport, FloatsInAPositionedShape) {
  const std::string shape =
      "<v:shape id='s' style='margin-top:9pt;width:9pt;height:9pt'><v:imagedata r:id='preview'/></v:shape>";
  const ObjectView object = Import(OlePackage("<w:pict>" + shape + OleElement() + "</w:pict>")).floating();
  EXPECT_EQ(object.ole_storage(), kStorage);
  EXPECT_EQ(+object.placement().y, 180);
}

TEST(OleImport, LeavesTheStorageAsItIsWhenThePreviewIsDamaged) {
  for (const char* extension : {"png", "emf", "wmf"}) {
    const Package package = OlePackage(Object(), extension, ByteBuffer(200, 7));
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
  ASSERT_EQ(Import(package).object().ole_storage(), storage);
  const WrittenPackage written = Convert(package);
  EXPECT_EQ(written.Content(written.Target(written.body().Text("//o:OLEObject/@r:id"))), AsString(storage));
  EXPECT_EQ(written.body().Text("//o:OLEObject/@ProgID"), "");
}

TEST(OleRoundTrip, KeepsTheDataAndThePreview) {
  const ByteBuffer placeable = Words({0xCDD7, 0x9AC6, 0, 0, 0, 2, 1, 96, 0, 0, 0x5772});
  const std::tuple<std::string, ByteBuffer, ByteBuffer> kCases[] = {
      {"wmf", FrameWmf(2, 1), FrameWmf(2, 1)},
      {"wmf", Join({placeable, FrameWmf(2, 1)}), FrameWmf(2, 1)},
      {"emf", FrameEmf(), FrameEmf()}};
  for (const auto& [extension, file, drawing] : kCases) {
    const WrittenPackage package = Convert(OlePackage(Object(), extension, file));
    const auto part = [&](const char* id) { return AsBytes(package.Content(package.Target(package.body().Text(id)))); };
    const ByteBuffer preview = part("//v:imagedata/@r:id");
    EXPECT_EQ(Slice(preview, 0, 4), Words({1, 9})) << extension;
    EXPECT_TRUE(Contains(preview, drawing)) << extension;
    EXPECT_TRUE(Contains(part("//o:OLEObject/@r:id"), kNativeData)) << extension;
  }
}

}  // namespace
}  // namespace vzdocx::test

// OLE objects: their storage, their preview, and the notice that stands for a lost one.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "object_builder.h"

namespace vzdocx::test {
namespace {

// Wraps compound files in the host's item record, exports them as objects and checks three things:
// the embedded storage, the preview part and the markup that ties the two together. This storage
// holds one plain stream and no preview, so tests that use it get a drawn frame as the preview.
// Item adds the record's head around a storage, and Ole puts the item into the text. Data that is
// no valid item takes another path and ends as a text box with a notice.
const ByteBuffer kStorage = CompoundFile({{"Data", {1, 2, 3}}});

// A storage whose directory claims nearly 4 GiB for its package stream.
ByteBuffer StorageWithHugeStream() {
  ByteBuffer storage = CompoundFile({{"Package", {1, 2, 3}}});
  const ByteBuffer name = Words({'P', 'a', 'c', 'k', 'a', 'g', 'e'});
  // A directory entry begins with its name in UTF-16, so the place where the name is found is also
  // the start of the entry.
  const auto entry = std::ranges::search(storage, name).begin();
  constexpr ptrdiff_t kSizeInEntry = 120;
  // A name that is not found leaves `entry` at the end, where the difference is 0, so this one
  // check covers both a missing entry and one cut short.
  if (storage.end() - entry < kSizeInEntry + 4) throw std::logic_error("the storage has no such entry");
  // Overwrites the low four bytes of the stream's size and leaves its three bytes of data as they
  // are.
  std::ranges::copy(DoubleWords({0xFFFFFFF0}), entry + kSizeInEntry);
  return storage;
}

// The host's form, whose first word counts all that follows it.
ByteBuffer Item(const ByteBuffer& storage = kStorage, const std::string& class_name = "CVzobjItem",
                int64_t excess = 0) {
  // The 38 are the bytes between the first count and the storage: 6 for the three words, 10 for
  // the class name, 18 of filling and 4 for the storage's length. A class name must have ten
  // characters to agree with the third word. `excess` falsifies the storage's length alone, not
  // the first count.
  const int64_t size = std::ssize(storage);
  return Join({DoubleWords({38 + size}), Words({0xFFFF, 0, 10}), AsBytes(class_name), ByteBuffer(18),
               DoubleWords({size + excess}), storage});
}

InlineObject Ole(const ByteBuffer& item = Item()) { return InText(ObjectKind::kOleObject, item); }

TEST(ExportedOle, InTheTextIsAnObjectWithItsStorageUnchanged) {
  HostTextBlock text = TextWith({Ole(), Ole()});
  text.objects[0].head.width = 2890;
  // The width is scaled in whole twips: 2890 * 33 / 100 gives 953, or 47.65pt. The original width
  // in the markup stays unscaled at 2890.
  text.objects[0].head.scale_x = 33;
  text.objects[0].entry.name_id = text.AddBlockString(u"Sheet");
  const WrittenPackage package = Export(text);
  const std::vector<XmlView> objects = package.body().FindAll("w:p/w:r/w:object");
  ASSERT_EQ(objects.size(), 2U);
  EXPECT_EQ(objects[0].Children(), "v:shapetype v:shape o:OLEObject");
  EXPECT_EQ(objects[1].Children(), "v:shape o:OLEObject");
  EXPECT_EQ(objects[0].Count("v:shapetype[@id='_x0000_t75']/v:formulas/v:f"), 12U);
  EXPECT_EQ(objects[0].Text("@w:dxaOrig"), "2890");

  // The relationship ids are read from the markup and put into the expected strings, so the test
  // depends on where they lead and not on how they are formed.
  const std::string preview = objects[0].Text("//v:imagedata/@r:id");
  const std::string storage = objects[0].Text("o:OLEObject/@r:id");
  EXPECT_EQ(objects[0].Markup("v:shape"),
            "<v:shape id='Sheet' type='#_x0000_t75' style='width:47.65pt;height:36pt;' o:ole='' o:allowoverlap='f'>"
            "<v:imagedata r:id='" +
                preview + "' o:title=''/></v:shape>");
  EXPECT_EQ(objects[0].Markup("o:OLEObject"),
            "<o:OLEObject Type='Embed' ShapeID='Sheet' DrawAspect='Content' ObjectID='1' r:id='" + storage + "'/>");
  EXPECT_EQ(package.Target(preview), "word/media/OLEImage0001.wmf");
  EXPECT_EQ(package.Target(storage), "word/embeddings/OLEObject0001.bin");
  EXPECT_EQ(package.Content("word/embeddings/OLEObject0002.bin"), AsString(kStorage));
}

// A shape may name only a type that its own part declares: each part declares the preview's type once, ahead of
// the first preview, beside the type of its text boxes.
TEST(ExportedOle, NamesThePictureTypeThatItsPartDeclares) {
  Block block = {.story = {TextWith({Ole(), Ole()})}, .sections = {HostSectionInfo()}};
  block.story[0].sections = {{.section = 1, .first = 1, .last = 3}};
  // The empty storage turns the header's first object into a notice, which needs the text box
  // type. The header thus has two previews, one in the text and one anchored, beside one notice.
  const ByteBuffer header = TextWith({Ole(Item({})), Ole()}, {Floating(ObjectKind::kOleObject, Item())}).Serialize();
  const ByteBuffer footer = TextWith({}, {Floating(ObjectKind::kOleObject, Item())}).Serialize();
  block.sections[0].stories[HeaderFooterKind::kHeader].text_block = header;
  block.sections[0].stories[HeaderFooterKind::kFooter].text_block = footer;
  const WrittenPackage package = Export(block);
  const std::tuple<const char*, size_t, size_t> kParts[] = {
      {"word/document.xml", 2, 0}, {"word/header1.xml", 2, 1}, {"word/footer1.xml", 1, 0}};
  for (const auto& [name, previews, notices] : kParts) {
    const XmlView part = package.Xml(name);
    EXPECT_EQ(part.Count("//v:shapetype[@id='_x0000_t75']"), 1U) << name;
    const std::vector<XmlView> holders = part.FindAll("//w:r/*");
    // The notice holds no OLE object, so the search passes over it and stops at the first real
    // preview, which must bring the declaration with it.
    const auto first = std::ranges::find_if(holders, [](const XmlView& holder) { return holder.Has("o:OLEObject"); });
    ASSERT_NE(first, holders.end()) << name;
    EXPECT_TRUE(first->Children().starts_with("v:shapetype v:shape")) << name;
    EXPECT_EQ(part.Count("//v:shape[@type='#_x0000_t75']"), previews) << name;
    EXPECT_EQ(part.Count("//v:shapetype[@id='_x0000_t202']"), notices) << name;
    EXPECT_EQ(part.Count("//v:shape[@type='#_x0000_t202']"), notices) << name;
  }
}

// VML gives a picture no transparency, but a washout that looks like one on a white page.
TEST(ExportedOle, WashesOutAPreviewThatLetsThePageThrough) {
  // Both values are in 65536ths. The gain is the opaque share, 65536 * (255 - 178) / 255 = 19789,
  // and the black level is half of the transparent share, 65536 * 178 / 255 / 2 = 22873.
  InlineObject transparent = Ole();
  transparent.entry.transparency = 178;
  const XmlView image = Export(TextWith({transparent, Ole()})).body().Find("//v:imagedata");
  EXPECT_EQ(image.Text("@gain"), "19789f");
  EXPECT_EQ(image.Text("@blacklevel"), "22873f");
  EXPECT_EQ(Export(TextWith({Ole()})).body().Count("//v:imagedata/@gain"), 0U);
}

TEST(ExportedOle, ShowsAnIconWhereTheItemSaysSo) {
  const int64_t size = std::ssize(kStorage);
  for (const auto& [aspect, shown] : {std::pair{4, "Icon"}, {1, "Content"}, {0, "Content"}}) {
    // Splits the 18 bytes that Item fills with zeros into 8, the aspect and 6. An aspect of 0, as
    // Item leaves it, counts as content.
    const ByteBuffer item = Join({DoubleWords({38 + size}), Words({0xFFFF, 0, 10}), AsBytes("CVzobjItem"),
                                  ByteBuffer(8), DoubleWords({aspect}), ByteBuffer(6), DoubleWords({size}), kStorage});
    EXPECT_EQ(Export(TextWith({Ole(item)})).body().Text("//o:OLEObject/@DrawAspect"), shown) << aspect;
  }
}

// An anchored object is a shape in a w:pict rather than a w:object, and its shape lacks the o:ole
// mark. Behind the text its index drops by 503316480, as a frame's does: 1000000 - 503316480 =
// -502316480.
TEST(ExportedOle, AnchoredIsAPositionedShape) {
  FloatingObject object = Floating(ObjectKind::kOleObject, Item());
  object.placement.wrap = HostWrap::kSquare;
  const XmlView shape = BodyWith(object).Find("w:p/w:r/w:pict/v:shape");
  EXPECT_EQ(shape.Text("@style"),
            "width:72pt;height:36pt;position:absolute;margin-left:0pt;margin-top:0pt;z-index:1000000;"
            "mso-wrap-distance-top:0pt;mso-wrap-distance-right:0pt;mso-wrap-distance-bottom:0pt;"
            "mso-wrap-distance-left:0pt;");
  EXPECT_EQ(shape.Text("w10:wrap/@type"), "square");
  EXPECT_FALSE(shape.Has("@o:ole"));

  object.placement.flags = ObjectFlag::kBehindText;
  EXPECT_NE(BodyWith(object).Text("//v:shape/@style").find(";z-index:-502316480;"), std::string::npos);
}

// A metafile is used as it is, and a bitmap is wrapped in one. Without either, the preview is a
// frame of the object's size in hundredths of a millimetre: 1440 x 720 twips are 2540 x 1270. A
// storage that cannot be read gets the same frame and is still embedded byte for byte.
TEST(ExportedOle, PreviewIsTheMetafileOrTheBitmapOrAFrame) {
  const std::pair<ByteBuffer, ByteBuffer> kCases[] = {
      {CompoundFile({{"\2OlePres000", Presentation(3, FrameWmf(2, 1))}}), FrameWmf(2, 1)},
      {CompoundFile({{"\2OlePres000", Presentation(8, SmallBitmap())}}), Join({Words({2, 2, 0, 0}), SmallBitmap()})},
      {kStorage, FrameWmf(2540, 1270)},
      // Storages that cannot be opened: the import takes one as it is when it has no preview to add.
      {Join({ByteBuffer(kStorage.begin(), kStorage.begin() + 8), ByteBuffer(1024, 0xAA)}), FrameWmf(2540, 1270)},
      {ByteBuffer(2000, 7), FrameWmf(2540, 1270)},
      {StorageWithHugeStream(), FrameWmf(2540, 1270)}};
  for (const auto& [storage, drawing] : kCases) {
    const WrittenPackage package = Export(TextWith({Ole(Item(storage))}));
    // The drawing is only looked for within the part, which may hold more than these bytes.
    EXPECT_TRUE(Contains(AsBytes(package.Content("word/media/OLEImage0001.wmf")), drawing)) << drawing.size();
    EXPECT_EQ(package.Content("word/embeddings/OLEObject0001.bin"), AsString(storage));
  }
}

// The five cases are no data, an item with an empty storage, another class name of the same
// length, a storage length one byte too large, and one byte too many at the end. The intact object
// behind each must still be embedded, and as the only one.
TEST(ExportedOle, WhatIsNoItemBecomesANoticeAndSparesTheNext) {
  for (const ByteBuffer& data :
       {ByteBuffer(), Item({}), Item(kStorage, "COtherItem"), Item(kStorage, "CVzobjItem", 1), Join({Item(), {0}})}) {
    const WrittenPackage package = Export(TextWith({Ole(data), Ole()}));
    const XmlView notice = package.body().Find("//w:pict/v:shape[@fillcolor='#CCCCCC']/v:textbox");
    EXPECT_EQ(notice.Markup(),
              "<v:textbox inset='5pt,5pt,5pt,5pt'><w:txbxContent><w:p><w:r><w:rPr><w:sz w:val='16'/></w:rPr>"
              "<w:t>Problem with OLE-object</w:t></w:r></w:p></w:txbxContent></v:textbox>");
    EXPECT_EQ(FilesAt(package, "//o:OLEObject/@r:id"), Texts{AsString(kStorage)});
  }
}

}  // namespace
}  // namespace vzdocx::test

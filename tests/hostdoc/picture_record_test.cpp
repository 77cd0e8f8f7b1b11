// The bytes that a picture becomes for the host, and the metafiles made on the way.
#include "hostdoc/picture_record.h"

#include <gtest/gtest.h>

#include "core/allowance.h"
#include "core/zip/zip_package.h"
#include "hostdoc/bitmap.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

// 2880 x 1440 twips, with `file` as its part.
InlineObject Encode(ContentType type, const ByteBuffer& file, PictureRecord picture = {}) {
  // Packs the file into an archive of one part and encodes it with a fresh Allowance, so no call
  // uses up what another needs.
  const ByteBuffer archive = BuildZip({{.name = "picture", .content = AsString(file)}});
  ZipPackage package;
  EXPECT_TRUE(package.Open(archive));
  picture.part_name = u"/picture";
  picture.content_type = type;
  picture.data_size = static_cast<uint32_t>(file.size());
  // Zero means that the caller set no width. The height is overwritten in each case.
  if (picture.width == 0) picture.width = 2880;
  picture.height = 1440;
  Allowance allowance;
  return HostObjectEncoder(allowance).EncodeInline(picture, package, {});
}

ByteBuffer PictureHead(int64_t total_length, std::string format, int64_t link_length = 0) {
  // Pads the tag with NULs to four characters, or gives four NULs for an empty one. The head then
  // has 20 + 4 = 24 bytes, and total_length counts them too.
  format.resize(4);
  return Join({Words({0, 220, total_length, 0, 100, 0, 0, 0, link_length, 0}), AsBytes(format)});
}

TEST(PictureRecord, MetafileGetsOnePlaceableHeader) {
  const ByteBuffer file(100, 7);
  // The last word is the XOR of the ten before it: 0xCDD7 ^ 0x9AC6 = 0x5711, and 0x5711 ^ 2880 =
  // 0x5C51; the two 1440s cancel out. The total of 148 is 24 + 2 + 22 + 100.
  const ByteBuffer placeable = Join({Words({0xCDD7, 0x9AC6, 0, 0, 0, 2880, 1440, 1440, 0, 0, 0x5C51}), file});
  const ByteBuffer expected = Join({PictureHead(148, "wmf"), Words({0}), placeable});
  EXPECT_EQ(Encode(ContentType::kWmf, file).data, expected);
  // A file that has the header already gets no second one, and under an unknown content type the
  // header is enough to make it a wmf.
  EXPECT_EQ(Encode(ContentType::kWmf, placeable).data, expected);
  EXPECT_EQ(Encode(ContentType::kUnknownImage, placeable).data, expected);

  PictureRecord too_wide;
  too_wide.width = 40000;
  // 40000 does not fit into a signed 16-bit word, so the header falls back to 192 by 192 at 96
  // units to the inch. The header starts at 24 + 2 = 26, and its right edge 10 bytes later, at 36.
  EXPECT_EQ(Slice(Encode(ContentType::kWmf, file, too_wide).data, 36, 6), Words({192, 192, 96}));
}

TEST(PictureRecord, FormatFollowsTheFileBeforeItsContentType) {
  using enum ContentType;
  // "data" has no signature, so the content type decides, and an unknown image gets an empty tag.
  // The BM and PNG signatures win over kWmf.
  const std::tuple<ContentType, std::string, std::string> kCases[] = {{kJpeg, "data", "jpg"},
                                                                      {kGif, "data", "gif"},
                                                                      {kTiff, "data", "tif"},
                                                                      {kPict, "data", "pct"},
                                                                      {kEmf, "data", "emf"},
                                                                      {kXBmp, "data", "bmp"},
                                                                      {kXMsBmp, "data", "bmp"},
                                                                      {kUnknownImage, "data", ""},
                                                                      {kXBmp, "BM..", "bmp"},
                                                                      {kWmf, "BM..", "bmp"},
                                                                      {kWmf, "\x89PNG\r\n\x1A\n.", "png"}};
  for (const auto& [type, file, format] : kCases) {
    EXPECT_EQ(Encode(type, AsBytes(file)).data,
              Join({PictureHead(26 + std::ssize(file), format), Words({0}), AsBytes(file)}))
        << file << " " << format;
  }
}

TEST(PictureRecord, ChartOpensWithItsCustomXml) {
  PictureRecord chart;
  chart.kind = ObjectKind::kChart;
  chart.extension_data = AsBytes("<c/>");
  chart.no_resize = true;
  const InlineObject object = Encode(ContentType::kGif, AsBytes("data"), chart);
  EXPECT_EQ(Slice(BytesOf(object.head), 0, 16), Words({0x8009, 0, 0x200, 100, 100, 2880, 1440, 0}));
  // The 4 in the prefix is the length of the XML. The picture's own total does not count the
  // prefix or the XML: 24 + 2 + 4 = 30.
  EXPECT_EQ(object.data,
            Join({DoubleWords({100, 16, 4, 0}), AsBytes("<c/>"), PictureHead(30, "gif"), Words({0}), AsBytes("data")}));
}

TEST(PictureRecord, LinkIsWrittenInBothEncodings) {
  PictureRecord linked;
  linked.caption = u"a\u0416";
  const ByteBuffer data = Encode(ContentType::kUnknown, {}, linked).data;
  // Byte 25 is left out of both slices: it is the second character in the narrow encoding, whose
  // value the test leaves open. The total of 58 is 24 + 2 + 2 + 12 + 6 + 12, where the 6 bytes are
  // the wide text with its NUL.
  EXPECT_EQ(Slice(data, 0, 25), Join({PictureHead(58, "", 2), AsBytes("a")}));
  EXPECT_EQ(Slice(data, 26), Join({Words({0}), DoubleWords({1, 6, 0}), Words({'a', 0x416, 0}), ByteBuffer(12)}));
}

TEST(PictureRecord, PlaceholderIsAFrameAFillOrACaption) {
  const auto placeholder = [](int32_t width, std::optional<uint32_t> color) {
    PictureRecord picture;
    picture.width = width;
    picture.height = 500;
    picture.color = color;
    // Comes last because it draws from the size and colour set above.
    picture.MakePlaceholder();
    return picture;
  };
  EXPECT_EQ(placeholder(1000, {}).placeholder, FrameWmf(1000, 500));
  // The fill is an ExtTextOut record without characters, whose opaque rectangle takes the
  // background colour set before it. Lengths count 16-bit words: 9 + 5 + 5 + 5 + 11 + 3 = 38, and
  // the longest record has 11. The window extent puts the height first, the rectangle the width.
  EXPECT_EQ(
      placeholder(1000, 0x0000FF).placeholder,
      Join({Words({1, 9, 0x300, 38, 0, 0, 11, 0, 0}), Words({5, 0, 0x20B, 0, 0}), Words({5, 0, 0x20C, 500, 1000}),
            Words({5, 0, 0x201, 0xFF, 0}), Words({11, 0, 0xA32, 0, 0, 0, 2, 0, 0, 1000, 500}), Words({3, 0, 0})}));
  EXPECT_EQ(placeholder(0, {}).caption, u"Unknown Format");
}

TEST(PackedBitmap, IsDrawnAtItsSize) {
  // The bytes beyond the bitmap are left out. The drawing record has 14 words of its own and 28 of
  // bitmap, which makes 42, and the whole file 9 + 5 + 5 + 4 + 42 + 3 = 68.
  EXPECT_EQ(PackedBitmapToMetafile(Join({SmallBitmap(), AsBytes("beyond")})),
            Join({Words({1, 9, 0x300, 68, 0, 0, 42, 0, 0}), Words({5, 0, 0x20B, 0, 0}), Words({5, 0, 0x20C, 2, 2}),
                  Words({4, 0, 0x107, 3}), Words({42, 0, 0xF43, 0x20, 0xCC, 0, 2, 2, 0, 0, 2, 2, 0, 0}), SmallBitmap(),
                  Words({3, 0, 0})}));
}

TEST(PackedBitmap, NeedsAllTheBytesThatItsHeaderClaims) {
  // Each size is colour table plus pixels. 33 pixels of one bit need two 4-byte units, so two rows
  // take 16 bytes, and a negative height counts by its absolute value. Without colours_used, 8
  // bits mean 256 colours. Compression 3 puts three masks where the table would be, and for
  // run-length data image_size gives the length.
  const std::pair<BitmapHeader, size_t> kCases[] = {
      {{.width = 33, .height = -2, .bit_count = 1}, 2 * 4 + 16},
      {{.width = 1, .height = 1, .bit_count = 8}, 256 * 4 + 4},
      {{.width = 1, .height = 1, .bit_count = 8, .colors_used = 3}, 3 * 4 + 4},
      {{.width = 1, .height = 1, .bit_count = 16, .compression = 3}, 3 * 4 + 4},
      {{.width = 9, .height = 9, .bit_count = 4, .compression = 2, .image_size = 6}, 16 * 4 + 6}};
  for (const auto& [header, size] : kCases) {
    const ByteBuffer bitmap = Join({Slice(BytesOf(header), 0), ByteBuffer(size, 7)});
    EXPECT_TRUE(Contains(PackedBitmapToMetafile(bitmap), bitmap)) << size;
    EXPECT_TRUE(PackedBitmapToMetafile(Slice(bitmap, 0, bitmap.size() - 1)).empty()) << size;
  }
  // INT32_MIN has no positive counterpart, and the product of two INT32_MAX overflows 32 bits. The
  // empty sides have bytes enough behind them, so it is the side itself that is refused.
  for (const auto& [width, height] : {std::pair{0, 1}, {1, 0}, {1, INT32_MIN}, {INT32_MAX, INT32_MAX}}) {
    const BitmapHeader header = {.width = width, .height = height, .bit_count = 24};
    EXPECT_TRUE(PackedBitmapToMetafile(Join({Slice(BytesOf(header), 0), ByteBuffer(64)})).empty()) << height;
  }
}

}  // namespace
}  // namespace vzdocx::test

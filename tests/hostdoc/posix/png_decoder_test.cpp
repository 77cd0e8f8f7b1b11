// PNG previews. Only the Linux build is sure to have libpng.
#include "hostdoc/png_decoder.h"

#include <gtest/gtest.h>

#include "core/zip/zip_package.h"
#include "hostdoc/bytes.h"
#include "hostdoc/ole_object.h"
#include "hostdoc/picture_record.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

// The colour type numbers of the PNG standard.
constexpr uint8_t kGrey = 0, kRgb = 2, kIndexed = 3, kGreyAlpha = 4, kRgbAlpha = 6;

std::optional<Bitmap> Decode(const ByteBuffer& png) {
  // So large that these small images do not come near the limit.
  Allowance allowance(UINT32_MAX);
  return DecodePng(png, allowance);
}

TEST(PngDecoder, GivesEveryColourTypeAFormThatBitmapsHave) {
  struct Case {
    ByteBuffer png;
    int bit_count;
    size_t color_count;
    // Entry 1 of the colour table, as blue, green, red.
    ByteBuffer second_color;
    ByteBuffer pixels;
  };
  // Each image is two pixels wide and one high, with its row padded to 4 bytes. Bitmaps have no
  // 2-bit form, so 0x70, the pixels 1, 3, 0, 0, becomes one byte per pixel with a table of four
  // greys in steps of 0x55. Of 16-bit samples the high byte stays, and red and blue change places.
  const Case kCases[] = {
      {Png(kGrey, 1, {0x40}), 1, 2, {255, 255, 255}, {0x40, 0, 0, 0}},
      {Png(kGrey, 2, {0x70}), 8, 4, {0x55, 0x55, 0x55}, {1, 3, 0, 0}},
      {Png(kGrey, 4, {0x1F}), 4, 16, {17, 17, 17}, {0x1F, 0, 0, 0}},
      {Png(kIndexed, 8, {1, 0}, PngChunk("PLTE", {1, 2, 3, 4, 5, 6})), 8, 2, {6, 5, 4}, {1, 0, 0, 0}},
      {Png(kRgb, 16, {1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}), 24, 0, {}, {3, 2, 1, 6, 5, 4, 0, 0}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(&c - kCases);
    const Bitmap bitmap = Decode(c.png).value();
    // A negative height marks rows stored from the top down.
    EXPECT_EQ(bitmap.header.height, -1);
    EXPECT_EQ(bitmap.header.bit_count, c.bit_count);
    EXPECT_EQ(bitmap.pixels, c.pixels);
    // Stops the test on a wrong count, because colors[1] is read next.
    ASSERT_EQ(bitmap.colors.size(), c.color_count);
    EXPECT_EQ(c.color_count == 0 ? ByteBuffer() : Slice(BytesOf(bitmap.colors[1]), 0, 3), c.second_color);
  }
}

// As a page shows them: a transparent pixel is white, whatever colour it holds.
TEST(PngDecoder, ComposesTransparentPixelsOverWhite) {
  const ByteBuffer palette = PngChunk("PLTE", {1, 2, 3, 4, 5, 6});
  // Half-covered black, alpha 128, leaves 255 - 128 = 127 of the white. Red at alpha 51, a fifth,
  // leaves 204 in green and blue. An index beyond the end of tRNS is opaque, so { 0 } hides just
  // index 0. For grey and RGB, tRNS names one colour in 16-bit samples, and pixels of that colour
  // turn white.
  const std::pair<ByteBuffer, ByteBuffer> kCases[] = {
      {Png(kRgbAlpha, 8, {1, 2, 3, 255, 4, 5, 6, 0}), {3, 2, 1, 255, 255, 255}},
      {Png(kRgbAlpha, 8, {0, 0, 0, 128, 255, 0, 0, 51}), {127, 127, 127, 204, 204, 255}},
      {Png(kGreyAlpha, 16, {1, 2, 255, 255, 5, 6, 0, 0}), {1, 1, 1, 255, 255, 255}},
      {Png(kIndexed, 8, {1, 0}, Join({palette, PngChunk("tRNS", {0})})), {6, 5, 4, 255, 255, 255}},
      {Png(kIndexed, 1, {0x40}, Join({palette, PngChunk("tRNS", {255, 0})})), {3, 2, 1, 255, 255, 255}},
      {Png(kGrey, 8, {1, 2}, PngChunk("tRNS", {0, 2})), {1, 1, 1, 255, 255, 255}},
      {Png(kRgb, 8, {1, 2, 3, 4, 5, 6}, PngChunk("tRNS", {0, 4, 0, 5, 0, 6})), {3, 2, 1, 255, 255, 255}}};
  for (const auto& [png, pixels] : kCases) {
    SCOPED_TRACE(&png - &kCases[0].first);
    const Bitmap bitmap = Decode(png).value();
    EXPECT_EQ(bitmap.header.bit_count, 24);
    EXPECT_TRUE(bitmap.colors.empty());
    // Two pixels take 6 bytes, and the row is padded to 8.
    EXPECT_EQ(bitmap.pixels, Join({pixels, {0, 0}}));
  }
}

TEST(PngDecoder, TakesTheResolutionInMetres) {
  // An x of 0 takes the value of y, but a y of 0 discards the given x as well. The fallback 3780
  // is 96 to the inch, 96 / 0.0254 rounded up; it also applies when the unit byte is 0, which
  // means that the unit is unknown.
  const std::tuple<uint32_t, uint32_t, uint8_t, int32_t> kCases[] = {
      {11811, 5000, 1, 11811}, {0, 5000, 1, 5000}, {11811, 0, 1, 3780}, {11811, 5000, 0, 3780}};
  for (const auto& [x, y, unit, expected] : kCases) {
    const ByteBuffer png = Png(kGrey, 8, {1, 2}, PngChunk("pHYs", Join({BigEndian(x), BigEndian(y), {unit}})));
    EXPECT_EQ(Decode(png).value().header.pixels_per_metre_x, expected) << x << " " << y;
  }
}

TEST(PngDecoder, RefusesWhatIsCutOffOrHugeWithoutAWord) {
  const ByteBuffer png = Png(kGrey, 8, {1, 2});
  // libpng writes its errors and warnings to stderr by default, so an empty capture shows that
  // those were silenced.
  testing::internal::CaptureStderr();
  for (size_t size = 0; size < png.size(); ++size) EXPECT_FALSE(Decode(Slice(png, 0, size))) << size;
  // These files claim huge sides but hold no pixels. At 32767 by 32767 three bytes each would
  // already take about 3.2 GB.
  for (const uint32_t side : {32767U, 0x10000U, 0x7FFFFFFFU}) EXPECT_FALSE(Decode(Png(kRgb, 8, {}, {}, side, side)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(PngPreview, CountsAgainstTheAllowanceEvenIfItFails) {
  // Claims 100 by 100 pixels but holds the bytes of one row, so decoding fails.
  const ByteBuffer png = Png(kGrey, 8, ByteBuffer(100), {}, 100, 100);
  const ByteBuffer archive = BuildZip(
      {{.name = "png", .content = AsString(png)}, {.name = "ole", .content = AsString(CompoundFile({{"Data", {1}}}))}});
  ZipPackage package;
  ASSERT_TRUE(package.Open(archive));
  PictureRecord picture;
  picture.part_name = u"png";
  picture.data_size = static_cast<uint32_t>(png.size());

  Allowance allowance(20000);
  HostObjectEncoder encoder(allowance);
  // The object is still encoded without a usable preview. What the failed attempt took from the
  // shared allowance is not given back, so the same call then runs out and throws.
  EXPECT_EQ(encoder.EncodeInline(picture, package, {.part_name = u"ole"}).head.kind, ObjectKind::kOleObject);
  EXPECT_THROW(encoder.EncodeInline(picture, package, {.part_name = u"ole"}), CFError);
}

TEST(PngPreview, GoesIntoTheStorageAsABitmapWithItsPalette) {
  const ByteBuffer png = Png(kIndexed, 1, {0x40}, PngChunk("PLTE", {1, 2, 3, 4, 5, 6}));
  const ByteBuffer archive = BuildZip(
      {{.name = "png", .content = AsString(png)}, {.name = "ole", .content = AsString(CompoundFile({{"Data", {1}}}))}});
  ZipPackage package;
  ASSERT_TRUE(package.Open(archive));
  PictureRecord picture;
  picture.part_name = u"png";
  picture.content_type = ContentType::kPng;
  picture.data_size = static_cast<uint32_t>(png.size());

  Allowance allowance(UINT32_MAX);
  const ByteBuffer preview =
      InspectOleObject(ReadOleObject(package, {.part_name = u"ole"}, picture, allowance).value(), 0, 0).preview;
  // The palette record holds its entries as red, green, blue, whereas the bitmap's colour table
  // below has the same colours as blue, green, red.
  EXPECT_TRUE(Contains(preview, Join({Words({0xF7, 0x300, 2}), {1, 2, 3, 0, 4, 5, 6, 0}})));
  // The bitmap's header joins one plane and one bit per pixel into 0x10001, and its single row of
  // 0x40 is padded to the 4 bytes that the image size gives.
  EXPECT_TRUE(Contains(preview, Join({Words({0xF43, 0x20, 0xCC, 0, 1, 2, 0, 0, 1, 2, 0, 0}),
                                      DoubleWords({40, 2, -1, 0x10001, 0, 4, 3780, 3780, 0, 0}),
                                      {3, 2, 1, 0, 6, 5, 4, 0, 0x40, 0, 0, 0}})));
}

}  // namespace
}  // namespace vzdocx::test

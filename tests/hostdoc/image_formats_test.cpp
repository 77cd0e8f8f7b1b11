// The one table of picture formats that the import tags and the export names its media parts by.
#include "hostdoc/image_formats.h"

#include <gtest/gtest.h>

#include "core/strings.h"

namespace vzdocx {
namespace {

using enum ContentType;

TEST(ImageFormat, IsFoundByEachOfItsTagsAndContentTypes) {
  const std::tuple<std::u16string_view, ContentType, std::u16string_view> kTags[] = {
      {u"png", kPng, u"png"},  {u"JPEG", kJpeg, u"jpg"}, {u"jpg", kJpeg, u"jpg"}, {u"Tiff", kTiff, u"tif"},
      {u"tif", kTiff, u"tif"}, {u"bmp", kXBmp, u"bmp"},  {u"pct", kPict, u"pct"}, {u"emf", kEmf, u"emf"},
      {u"WMF", kWmf, u"wmf"},  {u"gif", kGif, u"gif"}};
  for (const auto& [tag, type, canonical] : kTags) {
    const std::optional<ImageFormat> format = ImageFormatOfTag(tag);
    ASSERT_TRUE(format) << ToUtf8(tag);
    EXPECT_EQ(format->tag, canonical);
    EXPECT_EQ(format->content_type, type);
  }
  for (const std::u16string_view tag : {u"", u"pcx", u"jpe", u"pngx"}) EXPECT_FALSE(ImageFormatOfTag(tag));

  const std::pair<ContentType, std::u16string_view> kTypes[] = {{kBmp, u"bmp"},  {kXBmp, u"bmp"}, {kXMsBmp, u"bmp"},
                                                                {kJpeg, u"jpg"}, {kTiff, u"tif"}, {kPict, u"pct"}};
  for (const auto& [type, tag] : kTypes) EXPECT_EQ(ImageFormatOfType(type)->tag, tag);
  for (const ContentType type : {kUnknownImage, kUnknown, kTextXml}) EXPECT_FALSE(ImageFormatOfType(type));
}

// The import keeps every name of a bitmap as one, and takes a part whose bytes must tell what it is for a picture.
TEST(ImageFormat, TheImportKeepsOneNameForABitmapAndKnowsWhichPartsArePictures) {
  const std::tuple<ContentType, ContentType, bool> kCases[] = {
      {kBmp, kBmp, true},          {kXBmp, kBmp, true},         {kXMsBmp, kBmp, true},
      {kPng, kPng, true},          {kWmf, kWmf, true},          {kUnknownImage, kUnknownImage, true},
      {kTextXml, kTextXml, false}, {kUnknown, kUnknown, false}, {kRelationships, kRelationships, false}};
  for (const auto& [type, kept, image] : kCases) {
    EXPECT_EQ(ContentTypeAsRead(type), kept) << static_cast<int>(type);
    EXPECT_EQ(IsImageType(type), image) << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace vzdocx

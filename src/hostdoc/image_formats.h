// The picture formats that travel between a package and the host: the tag of a host picture, which is also the
// extension of its media part, and the content type of that part.
#pragma once

#include <optional>
#include <string_view>

#include "core/vocabulary/content_types.h"

namespace vzdocx {

struct ImageFormat {
  std::u16string_view tag;
  ContentType content_type;
};

inline constexpr ImageFormat kImageFormats[] = {{u"bmp", ContentType::kXBmp}, {u"emf", ContentType::kEmf},
                                                {u"gif", ContentType::kGif},  {u"jpg", ContentType::kJpeg},
                                                {u"pct", ContentType::kPict}, {u"png", ContentType::kPng},
                                                {u"tif", ContentType::kTiff}, {u"wmf", ContentType::kWmf}};

// A tag compares without case, and the long names "jpeg" and "tiff" are taken too.
std::optional<ImageFormat> ImageFormatOfTag(std::u16string_view tag);
// Each of the names that packages give a bitmap is taken for one.
std::optional<ImageFormat> ImageFormatOfType(ContentType type);
// A part of the table's types, or one labelled "image/unknown", whose bytes tell what it is.
bool IsImageType(ContentType type);
// The content type that the import keeps for a part: packages name a bitmap three ways, and the import keeps each as
// "image/bmp", the bitmap that the host's picture kinds and embedded objects know. The export names its bitmaps by
// the table's row.
ContentType ContentTypeAsRead(ContentType type);

}  // namespace vzdocx

#include "hostdoc/image_formats.h"

#include <algorithm>

#include "core/strings.h"

namespace vzdocx {
namespace {

struct TagAlias {
  std::u16string_view name;
  std::u16string_view tag;
};

constexpr TagAlias kTagAliases[] = {{u"jpeg", u"jpg"}, {u"tiff", u"tif"}};

// The names that packages give a bitmap; the import keeps the first.
constexpr ContentType kBitmapTypes[] = {ContentType::kBmp, ContentType::kXBmp, ContentType::kXMsBmp};

bool IsBitmapType(ContentType type) { return std::ranges::find(kBitmapTypes, type) != std::end(kBitmapTypes); }

}  // namespace

std::optional<ImageFormat> ImageFormatOfTag(std::u16string_view tag) {
  const auto* alias =
      std::ranges::find_if(kTagAliases, [&](const TagAlias& row) { return EqualsNoCase(row.name, tag); });
  if (alias != std::end(kTagAliases)) tag = alias->tag;
  const auto* found =
      std::ranges::find_if(kImageFormats, [&](const ImageFormat& row) { return EqualsNoCase(row.tag, tag); });
  return found == std::end(kImageFormats) ? std::nullopt : std::optional(*found);
}

std::optional<ImageFormat> ImageFormatOfType(ContentType type) {
  const auto* found = std::ranges::find(kImageFormats, ContentTypeAsRead(type),
                                        [](const ImageFormat& row) { return ContentTypeAsRead(row.content_type); });
  return found == std::end(kImageFormats) ? std::nullopt : std::optional(*found);
}

bool IsImageType(ContentType type) { return type == ContentType::kUnknownImage || ImageFormatOfType(type); }

ContentType ContentTypeAsRead(ContentType type) { return IsBitmapType(type) ? kBitmapTypes[0] : type; }

}  // namespace vzdocx

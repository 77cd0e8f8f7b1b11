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
  if (type == ContentType::kBmp || type == ContentType::kXMsBmp) type = ContentType::kXBmp;
  const auto* found = std::ranges::find(kImageFormats, type, &ImageFormat::content_type);
  return found == std::end(kImageFormats) ? std::nullopt : std::optional(*found);
}

}  // namespace vzdocx

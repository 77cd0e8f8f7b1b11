// The data of the host object that a picture record becomes.
#include "hostdoc/picture_record.h"

#include <algorithm>
#include <limits>

#include "core/allowance.h"
#include "core/color.h"
#include "core/numeric.h"
#include "core/units.h"
#include "core/zip/zip_package.h"
#include "hostdoc/image_formats.h"
#include "hostdoc/ole_object.h"
#include "hostdoc/png_decoder.h"
#include "hostdoc/wmf.h"
#include "platform/code_page.h"
#include "platform/display.h"

namespace vzdocx {
namespace {

using FormatTag = decltype(HostPictureHead::format);

// A type without a known image format gives a tag of zeros. The name is cut one short of the
// array, so the last byte stays zero even under a long name.
FormatTag FormatTagOf(ContentType type) {
  FormatTag tag = {};
  if (const std::optional<ImageFormat> format = ImageFormatOfType(type)) {
    const std::u16string_view name = format->tag.substr(0, tag.size() - 1);
    std::ranges::transform(name, tag.begin(), [](char16_t c) { return static_cast<char>(c); });  // the tags are ASCII
  }
  return tag;
}

// Returns the length of the 8-bit path.
int16_t WriteLink(ByteWriter& out, std::u16string_view path) {
  std::string ansi_path = platform::EncodeText(platform::kDefaultCodePage, path);
  // The length goes back to the caller as an int16_t, so the 8-bit path stops at 32,767 bytes. The
  // wide path below is written in full.
  ansi_path.resize(std::min<size_t>(ansi_path.size(), std::numeric_limits<int16_t>::max()));
  out.Chars(ansi_path);
  out.Zeros(sizeof(char16_t));
  // The length is in bytes and counts the terminator: a path of three characters gives 8.
  out.Record(HostWideLinkHead{.tag = HostWideLinkHead::kPathTag, .length = Narrow<uint32_t>(TerminatedSize(path))});
  out.TerminatedText(path);
  out.Record(HostWideLinkHead());
  return static_cast<int16_t>(ansi_path.size());
}

// A part that has gone missing leaves zeros.
ByteBuffer ReadPictureFile(const PictureRecord& picture, const ZipPackage& package) {
  if (!picture.placeholder.empty()) return picture.placeholder;
  const Part* part = package.GetPart(picture.part_name);
  if (part == nullptr) return ByteBuffer(picture.data_size);
  // The size noted in the record must still be that of the part; this is checked before the data
  // is fetched.
  Require(part->size() == picture.data_size, FilterErrorCode::kInternalError);
  return part->GetDataOrThrow();
}

// Appends to `data`, which may already hold the extension data, so lengths are counted from
// `start`. The head goes out blank to hold its place and is patched at the end, when the format
// and the total length are known.
void WritePicture(ByteBuffer& data, const PictureRecord& picture, const ZipPackage& package) {
  ByteWriter out(data);
  const size_t start = out.size();
  HostPictureHead head;
  out.Record(head);

  ContentType type = picture.content_type;
  if (picture.caption.empty()) {
    const ByteBuffer file = ReadPictureFile(picture, package);
    // The type must be settled before the metafile test and the format tag, as both go by what the
    // bytes are. A captioned record has no bytes to look at and keeps its declared type.
    type = SniffPictureType(type, file);
    out.Zeros(sizeof(char16_t));
    // A metafile gets here without the header only if it was declared as one, since sniffing needs
    // that header to recognise it. The header built here carries the size of the record.
    if (type == ContentType::kWmf && !HasPlaceableHeader(file)) {
      out.Record(MakePlaceableHeader(picture.width, picture.height));
    }
    out.Bytes(file);
  } else {
    head.link_length = WriteLink(out, picture.caption);
  }
  head.format = FormatTagOf(type);
  head.total_length = Narrow<uint32_t>(out.size() - start);
  out.Patch(start, head);
}

ByteBuffer PictureObjectData(const PictureRecord& picture, const ZipPackage& package) {
  ByteBuffer data;
  if (picture.kind != ObjectKind::kUnset) {
    ByteWriter out(data);
    out.Record(HostExtensionHead{.xml_length = Narrow<uint32_t>(picture.extension_data.size())});
    out.Bytes(picture.extension_data);
  }
  WritePicture(data, picture, package);
  return data;
}

ByteBuffer OleItemData(const PictureRecord& picture, const ByteBuffer& storage, OleAspect aspect,
                       uint32_t object_number) {
  const platform::ScreenDpi dpi = platform::GetScreenDpi();
  ByteBuffer data;
  data.reserve(sizeof(HostOleItemHead) + storage.size() + sizeof(HostOleItemTail));
  ByteWriter out(data);
  // The item size takes in the head and the storage, but not the tail that follows them.
  out.Record(HostOleItemHead{.item_size = Narrow<uint32_t>(sizeof(HostOleItemHead) + storage.size()),
                             .object_number = object_number,
                             .aspect = aspect,
                             .storage_size = Narrow<uint32_t>(storage.size())});
  out.Bytes(storage);
  // Twips become screen pixels: a width of 2880 twips at 96 dots per inch gives 2880 * 96 / 1440 =
  // 192.
  out.Record(HostOleItemTail{.pixel_width = MulDiv(picture.width, dpi.horizontal, kTwipsPerInch),
                             .pixel_height = MulDiv(picture.height, dpi.vertical, kTwipsPerInch)});
  return data;
}

}  // namespace

// A signature wins over the declared type, which is returned only when nothing matches, as with a
// metafile that lacks the placeable header.
ContentType SniffPictureType(ContentType declared, std::span<const uint8_t> file) {
  const std::string_view start = CharsOf(file);
  if (IsPng(file)) return ContentType::kPng;
  if (start.starts_with("BM")) return ContentType::kBmp;
  if (start.starts_with("\xFF\xD8\xFF")) return ContentType::kJpeg;
  if (start.starts_with("GIF8")) return ContentType::kGif;
  if (IsEnhancedMetafile(file)) return ContentType::kEmf;
  if (HasPlaceableHeader(file)) return ContentType::kWmf;
  return declared;
}

void PictureRecord::MakePlaceholder() {
  if (data_size != 0 || !caption.empty() || ole_index != 0) return;
  // Without a size there is nothing to draw, so the caption stands in, and CheckUnknownFormat()
  // reports such a record from then on.
  if (width == 0 || height == 0) {
    caption = kUnknownFormatCaption;
    return;
  }
  placeholder = color ? BuildFilledPlaceholderWmf(width, height, *color) : BuildPlaceholderWmf(width, height);
  // ReadPictureFile() takes the placeholder before any part, so size and type must now describe
  // it. A size other than zero also makes a second call return at once.
  data_size = Narrow<uint32_t>(placeholder.size());
  content_type = ContentType::kWmf;
}

void PictureRecord::Fade(uint32_t opacity) {
  // Works on the share that is shown, then turns it back into transparency. The old value is part
  // of the sum, so repeated fades add up.
  transparency = static_cast<uint16_t>(kFullyTransparent - ShownOnWhite(kFullyTransparent - transparency, opacity));
}

InlineObject HostObjectEncoder::EncodeInline(const PictureRecord& picture, const ZipPackage& package,
                                             const OleEmbedding& ole) {
  InlineObject object;
  // Only the head is held to 16 bits; the encoders below work from the full size in the record.
  object.head.width = Saturate<int16_t>(picture.width);
  object.head.height = Saturate<int16_t>(picture.height);
  object.entry.transparency = picture.transparency;
  if (const std::optional<ByteBuffer> storage = ReadOleObject(package, ole, picture, allowance_)) {
    object.head.kind = ObjectKind::kOleObject;
    object.head.flags = ObjectFlag::kOleItem;
    // The counter moves only when a storage was read, so the numbers start at 1 and a failed
    // object leaves no gap.
    object.data = OleItemData(picture, *storage, ole.aspect, ++ole_object_count_);
  } else {
    object.head.kind = picture.kind != ObjectKind::kUnset ? picture.kind : ObjectKind::kPicture;
    object.head.flags.Set(ObjectFlag::kNoMove, picture.no_move);
    object.head.flags.Set(ObjectFlag::kNoResize, picture.no_resize);
    object.data = PictureObjectData(picture, package);
  }
  // This also charges for a picture that stands alone because its named object was unusable.
  // Pictures that name no object are not charged here.
  if (!ole.part_name.empty()) allowance_.Spend(object.data.size());
  return object;
}

FloatingObject HostObjectEncoder::EncodeFloating(PictureRecord picture, const ZipPackage& package,
                                                 const OleEmbedding& ole, const ObjectPlacement& placement) {
  // The size must be in place before encoding, because metafile headers and OLE pixel sizes are
  // worked out from it. The record is a copy, so the caller's keeps its own size.
  picture.width = placement.width;
  picture.height = placement.height;
  InlineObject encoded = EncodeInline(picture, package, ole);

  FloatingObject object = {placement, std::move(encoded.data)};
  object.placement.kind = encoded.head.kind;
  object.placement.scale_x = encoded.head.scale_x;
  object.placement.scale_y = encoded.head.scale_y;
  object.placement.flags.Set(encoded.head.flags);
  object.placement.transparency = encoded.entry.transparency;
  return object;
}

}  // namespace vzdocx

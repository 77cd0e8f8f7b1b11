// Reads the host's object records.
#include "hostdoc/object_data.h"

#include "core/numeric.h"
#include "platform/code_page.h"

namespace vzdocx {
namespace {

ObjectKind KindOrPicture(ObjectKind kind) { return kind == ObjectKind::kUnset ? ObjectKind::kPicture : kind; }

// The UTF-16 form loses nothing, so it is preferred where the host wrote one.
std::u16string ReadLinkPath(ByteReader& in, size_t length) {
  const std::string_view ansi_path = CharsOf(in.Bytes(length));
  if (in.remaining() >= sizeof(char16_t) + sizeof(HostWideLinkHead)) {
    in.Skip(sizeof(char16_t));
    const auto head = in.Record<HostWideLinkHead>();
    if (head.tag == HostWideLinkHead::kPathTag && head.length <= in.remaining()) {
      std::u16string path = TextUpToNul(in.Bytes(head.length));
      if (!path.empty()) return path;
    }
  }
  return platform::DecodeText(platform::kDefaultCodePage, ansi_path.substr(0, ansi_path.find('\0')));
}

}  // namespace

std::vector<FrameRecord> ReadFrameRecords(ByteReader& in, uint16_t count) {
  std::vector<FrameRecord> frames;
  for (; count != 0; --count) {
    const auto head = in.Record<HostFrameRecord>();
    frames.push_back({head, in.Bytes(head.data_length)});
  }
  return frames;
}

ObjectPlacement PlacementFromHostFrame(const FrameRecord& frame) {
  const HostFrameRecord& head = frame.head;
  Require(head.extension_size <= frame.data.size(), FilterErrorCode::kUnusableInput);
  const bool is_plain = head.flags.Has(ObjectFlag::kPlainPosition);
  ObjectPlacement placement = {
      .kind = KindOrPicture(head.kind),
      .wrap = head.wrap,
      .x = head.x,
      .y = is_plain ? static_cast<uint16_t>(head.y) : SaturatingSub(head.y, kFramePositionBias),
      .width = head.width,
      .height = head.height,
      .scale_x = head.scale_x,
      .scale_y = head.scale_y,
      .flags = head.flags,
      .data_length = static_cast<uint32_t>(frame.data.size() - head.extension_size)};
  if (head.extension_size >= sizeof(HostFrameExtension)) {
    const auto extension = ByteReader(frame.data.last(head.extension_size)).Record<HostFrameExtension>();
    placement.z_order = extension.z_order;
    placement.transparency = extension.transparency;
  }
  return placement;
}

ObjectPlacement PlacementFromFrame(const HostObjectRecord& head, const HostObjectEntry& entry) {
  return {.kind = KindOrPicture(head.kind),
          .width = head.width,
          .height = head.height,
          .scale_x = head.uniform_scale != 0 ? head.uniform_scale : head.scale_x,
          .scale_y = head.uniform_scale != 0 ? head.uniform_scale : head.scale_y,
          .flags = head.flags,
          .name_id = entry.name_id,
          .transparency = entry.transparency,
          .data_length = head.data_length};
}

PictureData ReadPictureData(std::span<const uint8_t> data) {
  PictureData picture;
  if (data.empty()) return picture;
  ByteReader in(data);
  const auto head = in.Record<HostPictureHead>();
  const std::string_view format(head.format.data(), head.format.size());
  picture.format = format.substr(0, format.find('\0'));
  if (head.link_length > 0) {
    picture.link_path = ReadLinkPath(in, static_cast<size_t>(head.link_length));
    return picture;
  }

  constexpr size_t kFileOffset = sizeof(head) + sizeof(char16_t);
  if (head.total_length <= kFileOffset) return picture;
  Require(head.skipped_length >= 0, FilterErrorCode::kUnusableInput);
  ByteReader whole(ByteReader(data).Bytes(head.total_length));
  whole.Skip(kFileOffset + static_cast<size_t>(head.skipped_length));
  picture.file = whole.rest();
  return picture;
}

ExtensionData ReadExtensionData(std::span<const uint8_t> data) {
  const auto head = ByteReader(data).Record<HostExtensionHead>();
  ByteReader in(data);
  in.Skip(head.xml_offset);
  const auto xml = in.Bytes(head.xml_length);
  return {head.version, xml, in.rest()};
}

OleItem FindOleItem(std::span<const uint8_t> data) {
  if (data.size() <= sizeof(HostOleItemHead)) return {};
  ByteReader in(data);
  const auto head = in.Record<HostOleItemHead>();
  if (head.class_name_length != head.class_name.size() || head.class_name != HostOleItemHead::kClassName) return {};
  if (head.storage_size > in.remaining()) return {};

  // The host counts all that follows the size field; the import counts the head and the storage.
  const bool is_hosts = head.item_size + uint64_t{sizeof(head.item_size)} == data.size();
  const bool is_imports = head.item_size == head.storage_size + uint64_t{sizeof(head)} &&
                          head.item_size + uint64_t{sizeof(HostOleItemTail)} == data.size();
  if (!is_hosts && !is_imports) return {};
  return {in.Bytes(head.storage_size), head.aspect};
}

}  // namespace vzdocx

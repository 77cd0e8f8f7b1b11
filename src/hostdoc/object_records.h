// The host's records of pictures, text frames and OLE objects: their three kinds of head, and the heads of their data.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/flags.h"
#include "hostdoc/host_values.h"

namespace vzdocx {

enum class ObjectKind : uint16_t {
  kUnset = 0,  // counts as a picture
  kPicture = 0x8000,
  kOleObject = 0x8001,
  kTextFrame = 0x8007,
  kPageFrame = 0x8008,  // a text frame at document level
  kChart = 0x8009,
  kBarcode = 0x8010,
};

enum class HostWrap : uint16_t { kUnset = 0, kNone = 1, kTopAndBottom = 2, kSquare = 3 };

enum class ObjectFlag : uint16_t {
  kAlignLeft = 0x0002,
  kAlignRight = 0x0004,
  kAlignCenter = 0x0008,
  kBehindText = 0x0020,
  kNoMove = 0x0100,
  kNoResize = 0x0200,
  kPlainPosition = 0x1000,  // of a HostFrameRecord: the vertical position has no bias
  kOleItem = 0x4000,        // as the import sets it
  kHidden = 0x4000,         // as the export reads it
};

inline constexpr uint16_t kUnscaled = 100;  // percent
inline constexpr uint16_t kFullyTransparent = 255;
// How deep text frames inside text frames are kept. Each level is a nested block, read and written recursively.
inline constexpr uint32_t kMaxFrameNesting = 16;

// The head of an object that stands in the text; its data follows.
struct HostObjectRecord {
  ObjectKind kind = ObjectKind::kUnset;
  uint16_t reserved = 0;
  Flags<ObjectFlag> flags = {};
  uint16_t scale_x = kUnscaled;
  uint16_t scale_y = kUnscaled;
  int16_t width = 0;
  int16_t height = 0;
  uint16_t uniform_scale = 0;  // when not 0, it replaces both scales
  uint32_t data_length = 0;
};
static_assert(sizeof(HostObjectRecord) == 20);

// What an optional table adds to each HostObjectRecord.
struct HostObjectEntry {
  Reserved<8> reserved = {};
  uint16_t name_id = 0;
  uint16_t transparency = 0;
  Reserved<30> tail_reserved = {};
};
static_assert(sizeof(HostObjectEntry) == 42);

#pragma pack(push, 2)
// The head of a floating object; its data follows. The export describes every object by one.
struct ObjectPlacement {
  Reserved<4> head_reserved = {};
  ObjectKind kind = ObjectKind::kUnset;
  HostWrap wrap = HostWrap::kUnset;
  uint16_t anchor = 0;  // the first position of the paragraph that carries it
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t scale_x = kUnscaled;  // 0 means unscaled too
  uint16_t scale_y = kUnscaled;
  Flags<ObjectFlag> flags = {};
  Sides<int16_t> distances = {};  // from the text around it
  Reserved<4> reserved = {};
  uint16_t name_id = 0;
  int32_t z_order = 0;  // 0: none given; negative: behind the text
  uint16_t transparency = 0;
  Reserved<4> tail_reserved = {};
  uint32_t data_length = 0;
};
static_assert(sizeof(ObjectPlacement) == 60);

// The head of an object of the document or of a header or footer; its data follows. Only the host writes these.
struct HostFrameRecord {
  uint32_t extension_size = 0;  // how much of the data, at its end, is a HostFrameExtension
  ObjectKind kind = ObjectKind::kUnset;
  HostWrap wrap = HostWrap::kUnset;
  int16_t x = 0;
  int32_t y = 0;  // plus kFramePositionBias; with kPlainPosition, the low 16 bits as they are
  int16_t width = 0;
  int16_t height = 0;
  uint16_t scale_x = kUnscaled;
  Flags<ObjectFlag> flags = {};
  uint32_t data_length = 0;
  uint16_t scale_y = kUnscaled;
  Reserved<8> reserved = {};
};
static_assert(sizeof(HostFrameRecord) == 36);

inline constexpr int32_t kFramePositionBias = 567;

struct HostFrameExtension {
  Reserved<12> reserved = {};
  int32_t z_order = 0;
  uint16_t transparency = 0;
  Reserved<26> tail_reserved = {};
};
static_assert(sizeof(HostFrameExtension) == 44);

// How an OLE object is shown: as its content, or as an icon that stands for it.
enum class OleAspect : uint32_t { kContent = 1, kIcon = 4 };

// Opens the data of an OLE object; the compound file and a HostOleItemTail follow.
struct HostOleItemHead {
  static constexpr std::array<char, 10> kClassName = {'C', 'V', 'z', 'o', 'b', 'j', 'I', 't', 'e', 'm'};

  uint32_t item_size = 0;
  uint16_t new_class_tag = 0xFFFF;
  uint16_t class_schema = 0;
  uint16_t class_name_length = kClassName.size();
  std::array<char, 10> class_name = kClassName;
  uint32_t item_version = 0x0100;
  uint32_t object_number = 0;
  OleAspect aspect = OleAspect::kContent;
  uint16_t reserved = 0;
  uint32_t draw_aspect = 1;
  uint32_t storage_size = 0;
};
static_assert(sizeof(HostOleItemHead) == 42);
#pragma pack(pop)

struct HostOleItemTail {
  Reserved<8> reserved = {};
  int32_t pixel_width = 0;
  int32_t pixel_height = 0;
};
static_assert(sizeof(HostOleItemTail) == 16);

inline constexpr uint32_t kDefaultExtensionVersion = 100;
// The a:ext by which a picture in a package shows that it is a barcode or chart.
inline constexpr std::u16string_view kExtensionObjectUri = u"{85D670A6-A591-439A-A43B-84359350AC5E}";

// Opens the data of a barcode or chart; its custom XML follows, then the data of a picture that shows it.
struct HostExtensionHead {
  uint32_t version = kDefaultExtensionVersion;
  uint32_t xml_offset = sizeof(HostExtensionHead);
  uint32_t xml_length = 0;
  uint32_t reserved = 0;
};
static_assert(sizeof(HostExtensionHead) == 16);

// Opens the data of a picture. The 8-bit link path and a 16-bit NUL follow; then either a HostWideLinkHead with the
// same path in UTF-16, or `skipped_length` bytes and the picture file.
struct HostPictureHead {
  uint16_t reserved = 0;
  uint16_t picture_version = 220;
  uint32_t total_length = 0;  // this head included
  uint16_t scale = kUnscaled;
  Reserved<6> tail_reserved = {};
  int16_t link_length = 0;
  int16_t skipped_length = 0;
  std::array<char, 4> format = {};  // "png", "wmf" and so on
};
static_assert(sizeof(HostPictureHead) == 24);

// A list of tagged values after a link path: the path in UTF-16, then an entry of zeros.
struct HostWideLinkHead {
  static constexpr uint32_t kPathTag = 1;

  uint32_t tag = 0;
  uint32_t length = 0;  // in bytes, with the NUL
  uint32_t reserved = 0;
};
static_assert(sizeof(HostWideLinkHead) == 12);

}  // namespace vzdocx

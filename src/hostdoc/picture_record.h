// A picture, OLE object, barcode or chart as the import finds it, and its way into a host object record.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "core/vocabulary/content_types.h"
#include "hostdoc/ole_object.h"
#include "hostdoc/text_block.h"

namespace vzdocx {

class Allowance;
class ZipPackage;

// The caption of a picture that has neither bytes nor a size.
inline constexpr std::u16string_view kUnknownFormatCaption = u"Unknown Format";

struct PictureRecord {
  ObjectKind kind = ObjectKind::kUnset;  // or kBarcode or kChart, with the extension data
  ByteBuffer extension_data;

  // The bytes are `placeholder`, or else those of the part. They are looked at only when the record is encoded, which
  // is also when a placeable metafile, a PNG or a bitmap is recognised under another content type.
  std::u16string part_name;
  ContentType content_type = ContentType::kUnknown;
  uint32_t data_size = 0;
  ByteBuffer placeholder;
  std::u16string caption;  // the path of a linked picture, or kUnknownFormatCaption; it takes the place of the bytes

  int32_t width = 0;
  int32_t height = 0;
  std::optional<uint32_t> color;  // fills the placeholder, which otherwise is a frame
  bool no_move = false;
  bool no_resize = false;
  uint16_t transparency = 0;  // how much of the page behind it shows through, 0 (none) to kFullyTransparent

  uint32_t name_id = 0;  // in the import's pool of names
  uint32_t shape_id = 0;
  uint32_t ole_index = 0;  // 1-based, into the import's OLE objects
  uint32_t anchor_position = 0;

  void Reset() { *this = {}; }
  bool CheckUnknownFormat() const { return caption == kUnknownFormatCaption; }

  // Keeps `opacity` (16.16, at most 1) of what shows of the picture: a picture faded toward white looks like one
  // that lets that much less of a white page through.
  void Fade(uint32_t opacity);
  // Gives a record without bytes, caption and OLE object something to show.
  void MakePlaceholder();
};

// What a picture file really is, where its first bytes tell better than its declared type.
ContentType SniffPictureType(ContentType declared, std::span<const uint8_t> file);

// Turns the pictures of one import into host objects, and numbers its OLE objects.
class HostObjectEncoder {
 public:
  // OLE objects are paid for out of `allowance`, as a preview can grow a thousandfold.
  explicit HostObjectEncoder(Allowance& allowance) : allowance_(allowance) {}

  // `ole` names the picture's embedded object, if it has one; when that is no usable storage, the picture stands
  // alone. The name id is left to the caller. A picture part that cannot be read ends the import.
  InlineObject EncodeInline(const PictureRecord& picture, const ZipPackage& package, const OleEmbedding& ole);

  // Sets the kind and the scales of `placement`, and adds to its flags. The picture's size is that of `placement`.
  FloatingObject EncodeFloating(PictureRecord picture, const ZipPackage& package, const OleEmbedding& ole,
                                const ObjectPlacement& placement);

 private:
  Allowance& allowance_;
  uint32_t ole_object_count_ = 0;
};

}  // namespace vzdocx

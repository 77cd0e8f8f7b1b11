// Embedded OLE objects. A package keeps an object's preview beside its storage; the host wants it inside.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "hostdoc/object_records.h"

namespace vzdocx {

class Allowance;
class ZipPackage;
struct PictureRecord;

// An embedded object as the package names it.
struct OleEmbedding {
  std::u16string_view part_name = {};  // empty for none
  std::u16string_view prog_id = {};    // names the server of a file that is no storage
  OleAspect aspect = OleAspect::kContent;
};

// The storage of the object, with `picture` as its preview where that is a PNG, an EMF or a WMF that can be read. A
// file that is no storage, such as a workbook, is put into one, which needs a preview. Nothing when the part is no
// usable storage. Throws kOutOfMemory when the memory, or `allowance` for the pixels of a PNG, runs out.
std::optional<ByteBuffer> ReadOleObject(const ZipPackage& package, const OleEmbedding& object,
                                        const PictureRecord& picture, Allowance& allowance);

struct OleObjectInfo {
  std::u16string prog_id;  // empty when the storage does not tell
  ByteBuffer preview;      // a WMF without placeable header
  ByteBuffer package;      // the embedded file that the storage holds, if it is one of those
};

// The preview is the storage's metafile, else its bitmap, else a frame of the given size in twips. A storage that
// cannot be opened, which a stranger's package may well hold, has no ProgID and the frame: so the host showed it.
OleObjectInfo InspectOleObject(std::span<const uint8_t> storage, int32_t width, int32_t height);

}  // namespace vzdocx

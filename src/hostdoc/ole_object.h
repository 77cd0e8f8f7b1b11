// Embedded OLE objects. A package keeps an object's preview beside its storage; the host wants it inside.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"

namespace vzdocx {

class Allowance;
class ZipPackage;
struct PictureRecord;

// The storage in the part `ole_part`, with `picture` as its preview where that is a PNG, an EMF or a WMF that can be
// read. Nothing when the part is no usable storage. Throws kOutOfMemory when the memory, or `allowance` for the pixels
// of a PNG, runs out.
std::optional<ByteBuffer> ReadOleObject(const ZipPackage& package, std::u16string_view ole_part,
                                        const PictureRecord& picture, Allowance& allowance);

struct OleObjectInfo {
  std::u16string prog_id;  // empty when the storage does not tell
  ByteBuffer preview;      // a WMF without placeable header
};

// The preview is the storage's metafile, else its bitmap, else a frame of the given size in twips. A storage that
// cannot be opened, which a stranger's package may well hold, has no ProgID and the frame: so the host showed it.
OleObjectInfo InspectOleObject(std::span<const uint8_t> storage, int32_t width, int32_t height);

}  // namespace vzdocx

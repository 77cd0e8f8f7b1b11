// The storage of an OLE object and the preview inside it. No call here starts the object's server.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vzdocx::platform {

struct OlePreview {
  std::span<const uint8_t> metafile;  // a WMF without placeable header
  int32_t width = 0;                  // in hundredths of a millimetre
  int32_t height = 0;
  bool is_icon = false;  // the object is shown as an icon, which this draws
};

// The storage with `preview` as the presentation of its content; nothing when it is damaged.
std::optional<std::vector<uint8_t>> StoreOlePreview(std::span<const uint8_t> storage, const OlePreview& preview);

// What a storage does not have stays empty.
struct OleStorageSummary {
  std::u16string prog_id;
  std::vector<uint8_t> metafile;
  std::vector<uint8_t> bitmap;   // a packed DIB, unchecked
  bool is_icon = false;          // both present the icon, as the storage has no presentation of the content
  std::vector<uint8_t> package;  // an embedded file that is no storage, such as a workbook
};

// Nothing when the storage cannot be opened.
std::optional<OleStorageSummary> ReadOleStorage(std::span<const uint8_t> storage);

// A storage that holds `file` as older documents hold an embedded package, names its ProgID and presents `preview`.
// Nothing when it cannot be made.
std::optional<std::vector<uint8_t>> StorePackage(std::span<const uint8_t> file, std::u16string_view prog_id,
                                                 const OlePreview& preview);

}  // namespace vzdocx::platform

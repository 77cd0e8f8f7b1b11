// Reads the host's object records: their placement, and the data of pictures, barcodes, charts and OLE objects.
// A length that reaches beyond the record gives kUnusableInput.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hostdoc/bytes.h"
#include "hostdoc/object_records.h"

namespace vzdocx {

// An object of the document or of a header or footer.
struct FrameRecord {
  HostFrameRecord head;
  std::span<const uint8_t> data;
};

std::vector<FrameRecord> ReadFrameRecords(ByteReader& in, uint16_t count);

ObjectPlacement PlacementFromHostFrame(const FrameRecord& frame);
ObjectPlacement PlacementFromFrame(const HostObjectRecord& head, const HostObjectEntry& entry);

// A linked picture has a link path; an embedded one has a file, unless the host had no bytes for it.
struct PictureData {
  std::u16string link_path;
  std::string format;  // as the host wrote it
  std::span<const uint8_t> file;
};

// Empty data is a picture without link or file.
PictureData ReadPictureData(std::span<const uint8_t> data);

struct ExtensionData {
  uint32_t version = kDefaultExtensionVersion;
  std::span<const uint8_t> xml;
  std::span<const uint8_t> picture;  // for ReadPictureData
};

// The data of a barcode or chart.
ExtensionData ReadExtensionData(std::span<const uint8_t> data);

struct OleItem {
  std::span<const uint8_t> storage;  // a compound file
  OleAspect aspect = OleAspect::kContent;
};

// The storage is empty when the data is no OLE item. Never throws.
OleItem FindOleItem(std::span<const uint8_t> data);

}  // namespace vzdocx

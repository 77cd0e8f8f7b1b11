// The records of the classic ZIP format. Their defaults are what the filter writes.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

namespace vzdocx {

enum class ZipSignature : uint32_t {
  kLocalHeader = 0x04034B50,
  kCentralRecord = 0x02014B50,
  kDigitalSignature = 0x05054B50,  // ends the central directory
  kEndRecord = 0x06054B50,
};

enum class ZipMethod : uint16_t { kStored = 0, kDeflated = 8 };
enum class ZipVersion : uint16_t { k10 = 10, k20 = 20 };

inline constexpr uint16_t kZipHasDataDescriptor = 0x8;
inline constexpr uint32_t kZipArchiveAttribute = 0x20;

#pragma pack(push, 1)

// What the local header and the central record both say about an entry.
struct ZipEntryInfo {
  ZipVersion version_needed = ZipVersion::k20;
  uint16_t flags = 0;
  ZipMethod method = ZipMethod::kStored;
  uint16_t time = 0;
  uint16_t date = 0;
  uint32_t crc = 0;
  uint32_t compressed_size = 0;
  uint32_t size = 0;
  uint16_t name_length = 0;
  uint16_t extra_length = 0;
};

struct ZipLocalHeader {
  ZipSignature signature = ZipSignature::kLocalHeader;
  ZipEntryInfo entry;
};
static_assert(sizeof(ZipLocalHeader) == 30);

struct ZipCentralRecord {
  ZipSignature signature = ZipSignature::kCentralRecord;
  ZipVersion version_made_by = ZipVersion::k20;
  ZipEntryInfo entry;
  uint16_t comment_length = 0;
  uint16_t disk = 0;
  uint16_t internal_attributes = 0;
  uint32_t external_attributes = 0;
  uint32_t local_header_offset = 0;
};
static_assert(sizeof(ZipCentralRecord) == 46);

struct ZipEndRecord {
  ZipSignature signature = ZipSignature::kEndRecord;
  uint16_t disk = 0;
  uint16_t directory_disk = 0;
  uint16_t entries_on_disk = 0;
  uint16_t entries = 0;
  uint32_t directory_size = 0;
  uint32_t directory_offset = 0;
  uint16_t comment_length = 0;
};
static_assert(sizeof(ZipEndRecord) == 22);

#pragma pack(pop)

// The record at an offset; nothing when it does not lie wholly within the bytes.
template <typename Record>
std::optional<Record> ReadZipRecord(std::span<const uint8_t> bytes, uint64_t offset) {
  if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) return std::nullopt;
  Record record;
  std::memcpy(&record, bytes.data() + offset, sizeof(Record));
  return record;
}

}  // namespace vzdocx

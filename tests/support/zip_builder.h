// Writes a ZIP archive without the filter's own code, and lets a test get any field of it wrong.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"

namespace vzdocx::test {

struct ZipEntry {
  std::string name{};
  std::string content{};
  uint16_t method = 8;  // deflated; with any other the content is stored
  uint16_t version_needed = 20;
  bool data_descriptor = false;  // the local header has zeros for the checksum and the sizes
  std::optional<uint32_t> crc{};
  std::optional<uint32_t> compressed_size{};
  std::optional<uint32_t> size{};
};

ByteBuffer BuildZip(const std::vector<ZipEntry>& entries);

inline ByteBuffer AsBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string AsString(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace vzdocx::test

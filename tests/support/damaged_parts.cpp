/*
 * Makes damaged copies of a ZIP archive at two levels. DamageEachPart walks the central directory
 * by hand and changes a byte of stored data in place, leaving sizes and offsets as they were.
 * TruncateEachXmlPart instead unpacks the archive, shortens one part's markup and zips all parts
 * again, so that the fault reaches the XML parser rather than the ZIP reader.
 */
#include "support/damaged_parts.h"

#include <algorithm>
#include <string_view>

#include "support/written_package.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

constexpr std::string_view kEndSignature = "PK\5\6";
constexpr std::string_view kCentralSignature = "PK\1\2";
// The sizes of the records' fixed fields; names, extra fields and comments of variable length
// follow them.
constexpr size_t kEndRecordSize = 22;
constexpr size_t kCentralRecordSize = 46;
constexpr size_t kLocalHeaderSize = 30;

// 0 past the end, which no archive reaches.
uint32_t Read(std::span<const uint8_t> bytes, size_t offset, size_t width) {
  if (offset + width > bytes.size()) return 0;
  uint32_t value = 0;
  // ZIP numbers are little-endian: the bytes 0x34 0x12 give 0x1234.
  for (size_t i = 0; i < width; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return value;
}

bool HasSignature(std::span<const uint8_t> bytes, size_t offset, std::string_view signature) {
  return offset + signature.size() <= bytes.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin() + static_cast<ptrdiff_t>(offset));
}

}  // namespace

std::vector<DamagedPackage> DamageEachPart(std::span<const uint8_t> archive) {
  if (archive.size() < kEndRecordSize) return {};
  // The end record may be followed by a comment of unknown length, so the search starts at the
  // last place where the record fits and goes backwards.
  size_t end = archive.size() - kEndRecordSize;
  while (end > 0 && !HasSignature(archive, end, kEndSignature)) --end;
  if (!HasSignature(archive, end, kEndSignature)) return {};

  std::vector<DamagedPackage> damaged;
  const uint32_t count = Read(archive, end + 10, 2);
  size_t record = Read(archive, end + 16, 4);
  for (uint32_t i = 0; i < count && HasSignature(archive, record, kCentralSignature); ++i) {
    const uint32_t stored_size = Read(archive, record + 20, 4);
    const uint32_t name_length = Read(archive, record + 28, 2);
    const size_t header = Read(archive, record + 42, 4);
    std::string name(
        archive.begin() + static_cast<ptrdiff_t>(record + kCentralRecordSize),
        archive.begin() + static_cast<ptrdiff_t>(std::min(archive.size(), record + kCentralRecordSize + name_length)));
    // Moves on before the checks below, so that a skipped entry does not stop the walk.
    record += kCentralRecordSize + name_length + Read(archive, record + 30, 2) + Read(archive, record + 32, 2);

    // The local header has its own name and extra lengths, and its extra field may differ in
    // length from the central one, so the data's start is worked out from the local values.
    const size_t data = header + kLocalHeaderSize + Read(archive, header + 26, 2) + Read(archive, header + 28, 2);
    if (stored_size == 0 || data + stored_size > archive.size()) continue;
    ByteBuffer bytes(archive.begin(), archive.end());
    // XOR with a value other than 0 always changes the byte. Of 5 stored bytes it is the one at
    // offset 2.
    bytes[data + stored_size / 2] ^= 0x55;
    damaged.push_back({std::move(name), std::move(bytes)});
  }
  return damaged;
}

std::vector<DamagedPackage> TruncateEachXmlPart(std::span<const uint8_t> archive) {
  const WrittenPackage package(archive);
  std::vector<DamagedPackage> damaged;
  for (const std::string& part : package.names()) {
    if (!part.ends_with(".xml") && !part.ends_with(".rels")) continue;
    std::vector<ZipEntry> entries;
    for (const std::string& name : package.names()) {
      std::string content = package.Content(name);
      // Past the root's start tag, so that the handlers have begun with it.
      if (name == part) {
        // Keeps the '<' and one character after it. "<a><b/></a>" has 11 characters, the search
        // from 5 finds the '<' at 7, and "<a><b/></" remains.
        const size_t tag = content.find('<', content.size() / 2);
        content.resize(tag == std::string::npos ? content.size() / 2 : tag + 2);
      }
      entries.push_back({.name = name, .content = std::move(content)});
    }
    damaged.push_back({part, BuildZip(entries)});
  }
  return damaged;
}

bool IsEssentialPart(const std::string& name) {
  return name == "[Content_Types].xml" || name == "_rels/.rels" || name == "word/document.xml";
}

}  // namespace vzdocx::test

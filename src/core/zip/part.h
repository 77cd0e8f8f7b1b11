// One entry of a ZIP archive: read from an archive in memory, or built to be saved.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "core/zip/zip_records.h"

namespace vzdocx {

enum class PartResult {
  kSuccess = 0,
  kOutOfMemory = 4,
  kBadStream = 5,
  kUnsupported = 6,  // the compression method or the version needed
  kBadChecksum = 7,
  kZlibFailure = 8,
};

class Part {
 public:
  // Larger content is refused as if there were no memory for it.
  static constexpr uint32_t kMaxContentSize = uint32_t{512} << 20;
  // A match of 258 bytes takes two bits at the least.
  static constexpr uint64_t kBestDeflateRatio = 1032;

  Part() = default;

  // In UTF-8.
  const std::string& GetName() const { return name_; }
  // False for a name that is empty or too long for an archive.
  [[nodiscard]] bool SetName(std::u16string_view name);

  // The size of the content, as the archive declares it.
  uint32_t size() const { return record_.entry.size; }
  // The most that reading the content can cost: a size that the stored bytes cannot have is refused at once.
  uint64_t possible_size() const { return std::min<uint64_t>(size(), stored_bytes().size() * kBestDeflateRatio); }

  // Inflates the content and checks it. On failure `content` is empty. Never throws.
  [[nodiscard]] PartResult GetData(ByteBuffer& content) const;
  // The same for a part that cannot be done without: throws kOutOfMemory or kReadError.
  ByteBuffer GetDataOrThrow() const;
  // The same for a part that the document can do without: nothing when it is damaged. Throws kOutOfMemory.
  std::optional<ByteBuffer> GetDataUnlessDamaged() const;

  // Deflates the content into the part. Throws std::bad_alloc, or kInternalError beyond 4 GiB.
  void SetData(std::span<const uint8_t> content);

 private:
  friend class PartBuilder;
  friend class ZipPackage;

  // False when the local header or the name is not in the archive. Data that is cut off fails when it is read.
  bool ReadHeaders(const ZipCentralRecord& record, std::span<const uint8_t> archive);
  PartResult Inflate(std::span<uint8_t> content) const;
  std::span<const uint8_t> stored_bytes() const { return owned_.empty() ? borrowed_ : owned_; }

  ZipCentralRecord record_;
  std::string name_;
  std::span<const uint8_t> borrowed_;  // in the archive that was opened
  ByteBuffer owned_;
  // The content has matched its checksum: reading the same bytes again gives the same content.
  mutable bool checked_ = false;
};

// Deflates content that comes in pieces, so that it never exists as a whole. It throws what Part::SetData does.
class PartBuilder {
 public:
  PartBuilder();
  ~PartBuilder();

  void Add(std::span<const uint8_t> piece);
  // Called once. The part keeps its name.
  void Finish(Part& part);

 private:
  class Deflater;

  ZipCentralRecord record_;
  std::unique_ptr<Deflater> deflater_;  // zlib's state is large, so it exists only from the first byte to the last
};

}  // namespace vzdocx

// Finding and reading the central directory, and writing an archive.
#include "core/zip/zip_package.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/strings.h"

namespace vzdocx {
namespace {

using Directory = std::vector<ZipCentralRecord>;

// Searches an archive backwards for the end record whose central directory is sound.
class DirectoryFinder {
 public:
  // A genuine directory needs at least 46 bytes per record, so the first term covers it; the
  // second is slack for false end records tried before it. For 4600 bytes the budget is 100 +
  // 65535 records, shared by all candidates and not refilled between them.
  explicit DirectoryFinder(std::span<const uint8_t> archive)
      : archive_(archive), records_left_(archive.size() / sizeof(ZipCentralRecord) + UINT16_MAX) {}

  // On success the archive ends with its end record.
  bool Find() {
    // Each round drops the last byte, so the candidate is whatever fills the last 22 bytes, and
    // anything that follows the true end record is stripped on the way.
    for (; archive_.size() > sizeof(ZipEndRecord); archive_ = archive_.first(archive_.size() - 1)) {
      const size_t offset = archive_.size() - sizeof(ZipEndRecord);
      if (ReadZipRecord<ZipSignature>(archive_, offset) == ZipSignature::kEndRecord && IsValidEndRecord(offset)) {
        return true;
      }
    }
    return false;
  }

  std::span<const uint8_t> archive() const { return archive_; }
  const Directory& directory() const { return directory_; }

 private:
  bool IsValidEndRecord(size_t offset) {
    const ZipEndRecord end = ReadZipRecord<ZipEndRecord>(archive_, offset).value();
    if (end.disk != 0 || end.directory_disk != 0 || end.entries == 0) return false;
    if (end.directory_size >= offset || end.directory_offset >= offset) return false;
    // Widened, since the sum of two 32-bit numbers could wrap around. With the end record at 1000,
    // a directory at 900 may take 100 bytes but not 101.
    if (uint64_t{end.directory_offset} + end.directory_size > offset) return false;
    return ReadCentralDirectory(end, offset);
  }

  bool ReadCentralDirectory(const ZipEndRecord& end, size_t end_offset) {
    // An earlier candidate may have left records here before it was refused.
    directory_.clear();
    std::span<const uint8_t> rest = archive_.subspan(end.directory_offset, end.directory_size);
    while (directory_.size() < end.entries) {
      // This signature may end the directory before the declared count is reached; running out of
      // bytes first refuses the candidate instead.
      if (ReadZipRecord<ZipSignature>(rest, 0) == ZipSignature::kDigitalSignature) break;
      if (records_left_ == 0) return false;
      --records_left_;
      const auto record = ReadZipRecord<ZipCentralRecord>(rest, 0);
      if (!record || record->signature != ZipSignature::kCentralRecord) return false;
      const size_t length =
          sizeof(ZipCentralRecord) + record->entry.name_length + record->entry.extra_length + record->comment_length;
      if (length > rest.size() || !HasLocalHeader(*record, end, end_offset)) return false;
      directory_.push_back(*record);
      rest = rest.subspan(length);
    }
    return true;
  }

  bool HasLocalHeader(const ZipCentralRecord& record, const ZipEndRecord& end, size_t end_offset) const {
    const uint32_t offset = record.local_header_offset;
    // Both ends count as inside: for a directory at 900 of 100 bytes, offsets 900 to 1000 are
    // refused.
    const bool in_directory = offset >= end.directory_offset && offset - end.directory_offset <= end.directory_size;
    return offset < end_offset && !in_directory &&
           ReadZipRecord<ZipSignature>(archive_, offset) == ZipSignature::kLocalHeader;
  }

  std::span<const uint8_t> archive_;
  // Without a limit, a file full of false end records that all name one long directory would take quadratic time.
  size_t records_left_;
  Directory directory_;
};

class ArchiveOutput {
 public:
  explicit ArchiveOutput(std::span<uint8_t> archive) : archive_(archive) {}

  uint32_t position() const { return position_; }

  template <typename Item>
  void WriteAll(std::span<const Item> items) {
    // memcpy must not get a null pointer even for zero bytes, and an empty span may hold one.
    if (!items.empty())
      std::memcpy(archive_.subspan(position_, items.size_bytes()).data(), items.data(), items.size_bytes());
    // Cannot wrap, because Save refuses more than UINT32_MAX bytes beforehand.
    position_ += static_cast<uint32_t>(items.size_bytes());
  }
  template <typename Record>
  void Write(const Record& record) {
    WriteAll(std::span(&record, 1));
  }

 private:
  std::span<uint8_t> archive_;
  uint32_t position_ = 0;
};

}  // namespace

bool ZipPackage::Open(std::span<const uint8_t> archive) {
  parts_.clear();
  DirectoryFinder finder(archive.first(std::min<size_t>(archive.size(), UINT32_MAX)));
  if (!finder.Find()) return false;

  uint64_t name_bytes = 0;
  uint64_t data_bytes = 0;
  for (const ZipCentralRecord& record : finder.directory()) {
    Part part;
    if (!part.ReadHeaders(record, finder.archive())) continue;
    const size_t name_size = part.GetName().size();
    const size_t data_size = part.stored_bytes().size();
    // The first entry of a name wins; a later duplicate is dropped and adds nothing to the totals.
    if (!AddPart(std::move(part))) continue;
    // Only entries that overlap can outgrow their archive, and a small one could ask for gigabytes that way. A single
    // damaged size is forgiven.
    name_bytes += name_size;
    data_bytes += data_size;
    // For an archive of 1000 bytes, data totalling 2001 still passes, as the halving rounds down,
    // and 2002 does not.
    if (std::max(name_bytes, data_bytes / 2) > finder.archive().size()) return false;
  }
  return true;
}

const Part* ZipPackage::GetPart(std::u16string_view name) const { return GetPart(ToUtf8(name)); }

const Part* ZipPackage::GetPart(std::string_view utf8_name) const {
  if (utf8_name.starts_with('/')) utf8_name.remove_prefix(1);
  const auto found = parts_.find(utf8_name);
  return found != parts_.end() ? &found->second : nullptr;
}

bool ZipPackage::AddPart(Part part) {
  // Copied before the move, which would otherwise take away the name that becomes the key.
  std::string name = part.GetName();
  return parts_.emplace(std::move(name), std::move(part)).second;
}

GlobalBlock ZipPackage::Save() const {
  GlobalBlock block;
  if (parts_.empty()) return block;
  const uint64_t size = GetSize();
  if (size > UINT32_MAX || parts_.size() > UINT16_MAX) throw std::bad_alloc();
  block.Alloc(size);
  Write(block.Lock());
  block.Unlock();
  return block;
}

uint64_t ZipPackage::GetSize() const {
  uint64_t size = sizeof(ZipEndRecord);
  for (const auto& [name, part] : parts_) {
    // Must match what Write puts out, since the block is allocated to this size. The name counts
    // twice, once per header: 19 bytes of name with 100 stored bytes take 30 + 46 + 38 + 100 =
    // 214.
    size += sizeof(ZipLocalHeader) + sizeof(ZipCentralRecord) + 2 * name.size() + part.stored_bytes().size();
  }
  return size;
}

void ZipPackage::Write(std::span<uint8_t> archive) const {
  ArchiveOutput out(archive);
  Directory directory;
  for (const auto& [name, part] : parts_) {
    // A copy is changed, not the part, so saving leaves the package as it was. The directory pass
    // below needs the offset kept here.
    ZipCentralRecord& record = directory.emplace_back(part.record_);
    record.entry.name_length = static_cast<uint16_t>(name.size());
    record.local_header_offset = out.position();
    out.Write(ZipLocalHeader{.entry = record.entry});
    out.WriteAll(std::span(name));
    out.WriteAll(part.stored_bytes());
  }

  ZipEndRecord end;
  end.entries = end.entries_on_disk = static_cast<uint16_t>(parts_.size());
  end.directory_offset = out.position();
  // Steps alongside the map, whose unchanged order pairs each record with its name again.
  auto record = directory.begin();
  for (const auto& [name, part] : parts_) {
    out.Write(*record++);
    out.WriteAll(std::span(name));
  }
  end.directory_size = out.position() - end.directory_offset;
  out.Write(end);
}

}  // namespace vzdocx

// Follows the chain of a compound file's directory sectors.
#include "platform/posix/compound_directory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace vzdocx::platform {
namespace {

struct FileHeader {
  std::array<uint8_t, 30> identity;
  uint16_t sector_shift;
  std::array<uint8_t, 12> unread;
  uint32_t table_sector_count;
  uint32_t first_directory_sector;
  std::array<uint8_t, 16> unread_too;
  uint32_t first_list_sector;  // of a list of further table sectors
  uint32_t list_sector_count;
  std::array<uint32_t, 109> table_sectors;
};
static_assert(sizeof(FileHeader) == 512);

// A directory entry. Its links lead to its two siblings and to its child.
constexpr size_t kEntrySize = 128;
constexpr size_t kLinksOffset = 68;
constexpr size_t kSiblingLinks = 2;
constexpr size_t kAllLinks = 3;

template <typename T>
T ValueAt(std::span<const uint8_t> file, uint64_t offset) {
  T value{};
  if (offset + sizeof(value) <= file.size()) std::memcpy(&value, &file[offset], sizeof(value));
  return value;
}

template <size_t kLinks>
bool HasLink(std::span<const uint8_t> file, uint64_t entry) {
  return std::ranges::any_of(ValueAt<std::array<uint32_t, kLinks>>(file, entry + kLinksOffset),
                             [&](uint32_t link) { return link != 0 && link < file.size() / kEntrySize; });
}

// Follows the directory through the table of sector chains.
class DirectoryWalk {
 public:
  explicit DirectoryWalk(std::span<const uint8_t> file) : file_(file), header_(ValueAt<FileHeader>(file, 0)) {}

  // Where each entry stands, the root first. Empty unless the chain is in order up to its end.
  std::vector<uint64_t> EntryOffsets() {
    std::vector<uint64_t> offsets;
    if (header_.sector_shift < kLeastSectorShift || header_.sector_shift > kMostSectorShift) return {};
    FindTableSectors();
    for (uint32_t sector = header_.first_directory_sector; sector < kFirstSpecialSector;) {
      const size_t table_index = sector / links_per_sector();
      if (table_index >= table_sectors_.size() || table_sectors_[table_index] >= sector_count()) return {};
      if (sector >= sector_count() || offsets.size() > file_.size() / kEntrySize) return {};
      for (uint64_t at = 0; at < sector_size(); at += kEntrySize) offsets.push_back(OffsetOf(sector) + at);
      sector = LinkAt(table_sectors_[table_index], sector % links_per_sector());
    }
    return offsets;
  }

 private:
  static constexpr uint16_t kLeastSectorShift = 9;
  static constexpr uint16_t kMostSectorShift = 12;
  static constexpr uint32_t kFirstSpecialSector = 0xFFFFFFFA;

  // The header lists the first ones. Each further list ends with the sector of the next.
  void FindTableSectors() {
    table_sectors_.assign(header_.table_sectors.begin(), header_.table_sectors.end());
    const size_t count = std::min<size_t>(header_.table_sector_count, sector_count());
    uint32_t list = header_.first_list_sector;
    for (uint32_t left = header_.list_sector_count; left != 0 && table_sectors_.size() < count; --left) {
      if (list >= sector_count()) break;
      for (size_t i = 0; i + 1 < links_per_sector(); ++i) table_sectors_.push_back(LinkAt(list, i));
      list = LinkAt(list, links_per_sector() - 1);
    }
    table_sectors_.resize(std::min(table_sectors_.size(), count));
  }

  uint64_t sector_size() const { return uint64_t{1} << header_.sector_shift; }
  uint64_t sector_count() const { return (file_.size() - 1) / sector_size(); }  // the last may be cut short
  uint64_t links_per_sector() const { return sector_size() / sizeof(uint32_t); }
  uint64_t OffsetOf(uint32_t sector) const { return (sector + uint64_t{1}) * sector_size(); }
  uint32_t LinkAt(uint32_t sector, uint64_t index) const {
    return ValueAt<uint32_t>(file_, OffsetOf(sector) + index * sizeof(uint32_t));
  }

  std::span<const uint8_t> file_;
  FileHeader header_;
  std::vector<uint32_t> table_sectors_;
};

}  // namespace

bool HasSafeDirectory(std::span<const uint8_t> file) {
  constexpr ptrdiff_t kMaxLinkedEntries = 2048;  // at 256 bytes each, half of a stack of 1 MiB
  const std::vector<uint64_t> entries = DirectoryWalk(file).EntryOffsets();
  const auto is_linked = [file](uint64_t entry) { return HasLink<kAllLinks>(file, entry); };
  return !entries.empty() && !HasLink<kSiblingLinks>(file, entries.front()) &&
         std::ranges::count_if(entries, is_linked) <= kMaxLinkedEntries;
}

}  // namespace vzdocx::platform

// Compound files through libgsf, which is kept quiet and within bounds.
#include "platform/posix/compound_file.h"

#include <dlfcn.h>
#include <gsf/gsf.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace vzdocx::platform {
namespace {

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

// libgsf registers types that GLib never forgets, so it has to stay loaded when the host unloads the filter.
bool StartLibrary() {
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&gsf_init), &library) != 0) {
    dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
  gsf_init();
  return true;
}

// While it lives, libgsf's complaints about a damaged file stay off the host's terminal.
class QuietLibrary {
 public:
  QuietLibrary() {
    [[maybe_unused]] static const bool started = StartLibrary();
    for (size_t i = 0; i < kDomains.size(); ++i) {
      handlers_[i] = g_log_set_handler(kDomains[i], G_LOG_LEVEL_MASK, Ignore, nullptr);
    }
  }
  ~QuietLibrary() {
    for (size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
  }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

 private:
  static constexpr std::array<const char*, 3> kDomains = {"libgsf", "libgsf:msole", nullptr};
  static void Ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

  std::array<guint, kDomains.size()> handlers_{};
};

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

// libgsf never frees the siblings of a root. It recurses once per entry that links to another, and sorts the entries in
// quadratic time.
bool HasSafeDirectory(std::span<const uint8_t> file) {
  constexpr ptrdiff_t kMaxLinkedEntries = 4096;
  const std::vector<uint64_t> entries = DirectoryWalk(file).EntryOffsets();
  const auto is_linked = [file](uint64_t entry) { return HasLink<kAllLinks>(file, entry); };
  return !entries.empty() && !HasLink<kSiblingLinks>(file, entries.front()) &&
         std::ranges::count_if(entries, is_linked) <= kMaxLinkedEntries;
}

// Streams of a damaged file may share sectors: `budget` keeps their sum within the size of the file.
std::optional<std::vector<uint8_t>> ReadStream(GsfInput* input, size_t& budget) {
  const auto size = static_cast<size_t>(gsf_input_size(input));
  if (size > budget) return std::nullopt;
  budget -= size;
  std::vector<uint8_t> bytes(size);
  if (size != 0 && gsf_input_read(input, size, bytes.data()) == nullptr) return std::nullopt;
  return bytes;
}

CompoundStorage ReadStorage(GsfInfile* folder, int depth, size_t& budget) {
  constexpr int kMaxDepth = 64;
  CompoundStorage storage;
  gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(folder), storage.class_id.data());
  const int count = gsf_infile_num_children(folder);
  for (int index = 0; index < count; ++index) {
    const char* name = gsf_infile_name_by_index(folder, index);
    const Owned<GsfInput> child(gsf_infile_child_by_index(folder, index));
    if (name == nullptr || child == nullptr || depth == kMaxDepth) {
      storage.complete = false;
    } else if (gsf_infile_num_children(GSF_INFILE(child.get())) >= 0) {
      CompoundStorage& inner = storage.storages.emplace_back(ReadStorage(GSF_INFILE(child.get()), depth + 1, budget));
      inner.name = name;
      if (!inner.complete) storage.complete = false;
    } else if (auto bytes = ReadStream(child.get(), budget)) {
      storage.streams.push_back({name, std::move(*bytes)});
    } else {
      storage.complete = false;
    }
  }
  return storage;
}

// Closes `folder`.
bool WriteStorage(GsfOutfile* folder, const CompoundStorage& storage) {
  bool written = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(folder), storage.class_id.data());
  for (const CompoundStream& stream : storage.streams) {
    const Owned<GsfOutput> child(gsf_outfile_new_child(folder, stream.name.c_str(), FALSE));
    written &= child != nullptr && gsf_output_write(child.get(), stream.bytes.size(), stream.bytes.data()) &&
               gsf_output_close(child.get());
  }
  for (const CompoundStorage& inner : storage.storages) {
    const Owned<GsfOutput> child(gsf_outfile_new_child(folder, inner.name.c_str(), TRUE));
    written &= child != nullptr && WriteStorage(GSF_OUTFILE(child.get()), inner);
  }
  return gsf_output_close(GSF_OUTPUT(folder)) && written;
}

}  // namespace

std::optional<CompoundStorage> ReadCompoundFile(std::span<const uint8_t> file) {
  if (!HasSafeDirectory(file)) return std::nullopt;
  const QuietLibrary library;
  const Owned<GsfInput> source(gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
  const Owned<GsfInfile> root(gsf_infile_msole_new(source.get(), nullptr));
  if (root == nullptr) return std::nullopt;
  size_t budget = file.size();
  return ReadStorage(root.get(), 0, budget);
}

std::optional<std::vector<uint8_t>> WriteCompoundFile(const CompoundStorage& root) {
  const QuietLibrary library;
  const Owned<GsfOutput> sink(gsf_output_memory_new());
  const Owned<GsfOutfile> file(gsf_outfile_msole_new(sink.get()));
  if (file == nullptr || !WriteStorage(file.get(), root)) return std::nullopt;
  const uint8_t* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
  return std::vector<uint8_t>(bytes, bytes + gsf_output_size(sink.get()));
}

}  // namespace vzdocx::platform

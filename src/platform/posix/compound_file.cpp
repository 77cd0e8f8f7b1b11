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

// A directory entry. Its links lead to its two siblings and to its child.
constexpr size_t kEntrySize = 128;
constexpr size_t kTypeOffset = 66;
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

// libgsf would read such entries and never free them.
bool RootHasSiblings(std::span<const uint8_t> file) {
  constexpr size_t kHeaderSize = 512;
  constexpr size_t kSectorShiftOffset = 30;
  constexpr size_t kDirectorySectorOffset = 48;
  constexpr uint16_t kMaxSectorShift = 30;
  const uint64_t sector_size = uint64_t{1} << std::min(ValueAt<uint16_t>(file, kSectorShiftOffset), kMaxSectorShift);
  const uint64_t root =
      std::max<uint64_t>(kHeaderSize, sector_size) + sector_size * ValueAt<uint32_t>(file, kDirectorySectorOffset);
  return HasLink<kSiblingLinks>(file, root);
}

// libgsf recurses once per directory entry and sorts them in quadratic time. Whatever the chains say, it can only
// meet entries that lie on a 128-byte boundary, have a valid type and link to another.
bool HasTooManyEntries(std::span<const uint8_t> file) {
  constexpr size_t kMaxLinkedEntries = 4096;
  constexpr uint8_t kStorage = 1, kStream = 2, kRoot = 5;
  size_t count = 0;
  for (size_t at = 0; at + kEntrySize <= file.size(); at += kEntrySize) {
    const uint8_t type = file[at + kTypeOffset];
    if (type != kStorage && type != kStream && type != kRoot) continue;
    if (HasLink<kAllLinks>(file, at)) ++count;
  }
  return count > kMaxLinkedEntries;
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
  if (file.empty() || RootHasSiblings(file) || HasTooManyEntries(file)) return std::nullopt;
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

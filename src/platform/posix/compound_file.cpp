// Compound files through libgsf, which is kept quiet and within bounds.
#include "platform/posix/compound_file.h"

#include <dlfcn.h>
#include <gsf/gsf.h>

#include <algorithm>
#include <memory>

#include "platform/posix/compound_directory.h"

namespace vzdocx::platform {
namespace {

// Converts between the bytes of a compound file and a CompoundStorage tree. For reading,
// ReadCompoundFile vets the directory, wraps the bytes as a libgsf input and lets ReadStorage walk
// down from the root, with one byte budget shared by the whole walk. For writing, WriteStorage
// recurses over the tree into a memory sink, whose bytes are then copied out. Both directions hold
// a QuietLibrary, declared before the libgsf objects so that it is destroyed after them.
struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

// libgsf registers types that GLib never forgets, so it has to stay loaded when the host unloads the filter.
bool StartLibrary() {
  // The address of gsf_init leads to the path of the loaded library. RTLD_NOLOAD loads nothing new
  // and only adds RTLD_NODELETE to the copy in use, so the returned handle isn't needed.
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
    // A static local, so the library starts once per process, even when several threads get here
    // together.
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
  // The null entry stands for GLib's default domain, that of messages logged without one.
  static constexpr std::array<const char*, 3> kDomains = {"libgsf", "libgsf:msole", nullptr};
  static void Ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

  std::array<guint, kDomains.size()> handlers_{};
};

// Streams of a damaged file may share sectors: `budget` keeps their sum within the size of the file.
std::optional<std::vector<uint8_t>> ReadStream(GsfInput* input, size_t& budget) {
  const auto size = static_cast<size_t>(gsf_input_size(input));
  // A negative size has become a huge number in the cast and is refused here too. With a file of
  // 10000 bytes and two streams of 6000, the first leaves 4000 and the second is refused.
  if (size > budget) return std::nullopt;
  budget -= size;
  std::vector<uint8_t> bytes(size);
  // An empty stream counts as read without asking libgsf for zero bytes.
  if (size != 0 && gsf_input_read(input, size, bytes.data()) == nullptr) return std::nullopt;
  return bytes;
}

// A child that can't be read is left out and the walk goes on; `complete` carries the loss up to
// the root. The root has depth 0. A storage at depth 64 is still returned, but without its
// children, which bounds the recursion.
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
      // A stream reports a negative number of children, while an empty storage reports 0 and so
      // still lands here.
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
  // Failures are collected in `written` instead of returning at once, so that the folder reaches
  // its close at the end.
  bool written = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(folder), storage.class_id.data());
  for (const CompoundStream& stream : storage.streams) {
    const Owned<GsfOutput> child(gsf_outfile_new_child(folder, stream.name.c_str(), FALSE));
    written &= child != nullptr && gsf_output_write(child.get(), stream.bytes.size(), stream.bytes.data()) &&
               gsf_output_close(child.get());
  }
  for (const CompoundStorage& inner : storage.storages) {
    const Owned<GsfOutput> child(gsf_outfile_new_child(folder, inner.name.c_str(), TRUE));
    // The recursive call closes the child, which is why only streams are closed explicitly above.
    written &= child != nullptr && WriteStorage(GSF_OUTFILE(child.get()), inner);
  }
  // The close stands first in the condition, otherwise an earlier failure would skip it.
  return gsf_output_close(GSF_OUTPUT(folder)) && written;
}

}  // namespace

std::optional<CompoundStorage> ReadCompoundFile(std::span<const uint8_t> file) {
  if (!HasSafeDirectory(file)) return std::nullopt;
  const QuietLibrary library;
  // FALSE leaves the ownership of the bytes with the caller. ReadStream copies what it reads, so
  // the returned tree doesn't depend on `file`.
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
  // The bytes belong to the sink and are copied before it is released. They are complete only
  // because WriteStorage has closed the root.
  const uint8_t* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
  return std::vector<uint8_t>(bytes, bytes + gsf_output_size(sink.get()));
}

}  // namespace vzdocx::platform

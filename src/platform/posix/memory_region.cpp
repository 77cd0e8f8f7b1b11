// Memory regions, from the kernel's map of the process. Nothing here allocates.
#include "platform/memory_region.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string_view>

namespace vzdocx::platform {
namespace {

// Gives the beginning of each line of the map: "7f00c000-7f00d000 rw-p 00000000 00:00 0 ".
class MapFile {
 public:
  MapFile() : file_(open("/proc/self/maps", O_RDONLY | O_CLOEXEC)) {}
  ~MapFile() {
    if (file_ >= 0) close(file_);
  }
  MapFile(const MapFile&) = delete;
  MapFile& operator=(const MapFile&) = delete;

  bool is_open() const { return file_ >= 0; }

  std::optional<std::string_view> NextLine() {
    size_t length = 0;
    while (next_ < filled_ || Fill()) {
      const char c = buffer_[next_++];
      if (c == '\n') return std::string_view(line_.data(), length);
      if (length < line_.size()) line_[length++] = c;
    }
    return std::nullopt;
  }

 private:
  bool Fill() {
    ssize_t count = 0;
    do {
      count = read(file_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    next_ = 0;
    filled_ = count > 0 ? static_cast<size_t>(count) : 0;
    return filled_ > 0;
  }

  int file_;
  std::array<char, 4096> buffer_{};
  size_t next_ = 0;
  size_t filled_ = 0;
  std::array<char, 64> line_{};
};

// Takes a hexadecimal number and the separator behind it off the front of the line.
uintptr_t TakeAddress(std::string_view& line) {
  constexpr int kHexadecimal = 16;
  uintptr_t address = 0;
  const char* end = std::from_chars(line.data(), line.data() + line.size(), address, kHexadecimal).ptr;
  line.remove_prefix(std::min(line.size(), static_cast<size_t>(end - line.data()) + 1));
  return address;
}

// One buffer can lie in several mappings: a static one begins in the program's file and goes on in plain memory, and
// the heap of a forked process grows in a mapping of its own.
uintptr_t EndOfPlainMemory(MapFile& map, uintptr_t end) {
  constexpr std::string_view kPlainMemory = "rw-p 00000000 00:00 0 ";
  while (std::optional<std::string_view> line = map.NextLine()) {
    if (TakeAddress(*line) != end) break;
    const uintptr_t next_end = TakeAddress(*line);
    if (!line->starts_with(kPlainMemory)) break;
    end = next_end;
  }
  return end;
}

// For a process without /proc or without a free descriptor. The advice fails where the access would.
MemoryRegion QueryPage(uintptr_t address) {
  const auto size = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t begin = address - address % size;
  void* page = reinterpret_cast<void*>(begin);  // NOLINT(performance-no-int-to-ptr)
  return {.end = begin + size,
          .readable = madvise(page, size, MADV_POPULATE_READ) == 0,
          .writable = madvise(page, size, MADV_POPULATE_WRITE) == 0};
}

}  // namespace

MemoryRegion QueryMemoryRegion(uintptr_t address) {
  MapFile map;
  if (!map.is_open()) return QueryPage(address);
  while (std::optional<std::string_view> line = map.NextLine()) {
    const uintptr_t begin = TakeAddress(*line);
    const uintptr_t end = TakeAddress(*line);
    if (address < begin) break;
    if (address >= end) continue;
    if (line->starts_with("rw")) return {.end = EndOfPlainMemory(map, end), .readable = true, .writable = true};
    return {.end = end, .readable = line->starts_with('r')};
  }
  return {};
}

}  // namespace vzdocx::platform

// The host's file as a descriptor.
#include "platform/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace vzdocx::platform {
namespace {

// Moves, measures and cuts the host's file through POSIX calls on the descriptor number that the
// handle carries as its pointer value. A value outside the range of int becomes -1, on which the
// system calls fail, so callers need no check of their own. TransferAll serves both directions and
// succeeds only when the whole span has been moved.
int Descriptor(FileHandle file) {
  const auto value = reinterpret_cast<intptr_t>(file);
  return std::in_range<int>(value) ? static_cast<int>(value) : -1;
}

// Continues after a short or interrupted transfer.
template <typename Byte, typename Transfer>
bool TransferAll(FileHandle file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const ssize_t count = transfer(Descriptor(file), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    // Zero means the end of the file when reading, so a file shorter than the span is a failure.
    if (count <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

std::optional<uint64_t> FilePosition(FileHandle file) {
  const off_t position = lseek(Descriptor(file), 0, SEEK_CUR);
  if (position < 0) return std::nullopt;
  return position;
}

std::optional<uint64_t> FileSize(FileHandle file) {
  struct stat status {};
  if (fstat(Descriptor(file), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_size;
}

bool ReadFromFile(FileHandle file, std::span<uint8_t> bytes) { return TransferAll(file, bytes, read); }

bool WriteToFile(FileHandle file, std::span<const uint8_t> bytes) { return TransferAll(file, bytes, write); }

bool TruncateFile(FileHandle file) {
  struct stat status {};
  if (fstat(Descriptor(file), &status) != 0) return false;
  // A pipe or a device has no old tail to cut off, which counts as success.
  if (!S_ISREG(status.st_mode)) return true;
  const std::optional<uint64_t> position = FilePosition(file);
  // Cuts at the current position: after 300 bytes written from the start of a 1000-byte file, 300
  // remain.
  return position && ftruncate(Descriptor(file), static_cast<off_t>(*position)) == 0;
}

}  // namespace vzdocx::platform

// The host's file as a HANDLE.
#include "platform/file.h"

#include <utility>

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {
namespace {

// Positions, sizes and whole-span transfers on a file handle. TransferAll serves both reading and
// writing and succeeds only if every byte went through: asking for 100 bytes with 60 left is a
// failure, though the file position has moved.
template <typename Byte, typename Transfer>
bool TransferAll(FileHandle file, std::span<Byte> bytes, Transfer transfer) {
  DWORD count = 0;
  return std::in_range<DWORD>(bytes.size()) &&
         transfer(file, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) && count == bytes.size();
}

}  // namespace

std::optional<uint64_t> FilePosition(FileHandle file) {
  LARGE_INTEGER position{};
  // A move by zero from the current position changes nothing and reports where the file stands.
  if (!SetFilePointerEx(file, LARGE_INTEGER{}, &position, FILE_CURRENT)) return std::nullopt;
  return position.QuadPart;
}

std::optional<uint64_t> FileSize(FileHandle file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  return size.QuadPart;
}

bool ReadFromFile(FileHandle file, std::span<uint8_t> bytes) { return TransferAll(file, bytes, ReadFile); }

bool WriteToFile(FileHandle file, std::span<const uint8_t> bytes) { return TransferAll(file, bytes, WriteFile); }

bool TruncateFile(FileHandle file) {
  const DWORD type = GetFileType(file);
  // Pipes and character devices have no end to set, so they count as done. Elsewhere the file is
  // cut at its current position.
  return type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR || SetEndOfFile(file);
}

}  // namespace vzdocx::platform

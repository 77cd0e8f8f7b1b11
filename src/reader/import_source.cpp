// Gets at the bytes of the package.
#include "reader/import_source.h"

#include "core/error.h"

namespace vzdocx::reader {

// Yields the package's bytes from a memory block, a file or a bare address, taking the first that
// is given in that order; a file is copied into a block of our own.
std::span<const uint8_t> ImportSource::Open() {
  if (block_.handle() != nullptr) return OpenInputBlock();
  if (platform::IsFileGiven(file_)) return OpenInputFile();
  Require(address_ != nullptr, FilterErrorCode::kReadError);
  return OpenInputMemory();
}

std::span<const uint8_t> ImportSource::OpenInputBlock() {
  Require(block_.size() != 0, FilterErrorCode::kUnusableInput);
  return block_.Lock();
}

std::span<const uint8_t> ImportSource::OpenInputFile() {
  const auto position = platform::FilePosition(file_);
  const auto size = platform::FileSize(file_);
  Require(position && size, FilterErrorCode::kReadError);
  // The offsets of an archive are 32 bits wide.
  Require(*position < *size && std::in_range<uint32_t>(*size - *position), FilterErrorCode::kUnusableInput);

  // The package begins at the file's current position, so whatever precedes it is left out.
  const auto count = static_cast<size_t>(*size - *position);
  block_.Alloc(count);
  // A global block can be larger than the size asked for, so the span is cut to the bytes that the
  // file fills.
  const std::span<uint8_t> bytes = block_.Lock().first(count);
  Require(platform::ReadFromFile(file_, bytes), FilterErrorCode::kReadError);
  return bytes;
}

std::span<const uint8_t> ImportSource::OpenInputMemory() const {
  // No length comes with the address, so the span reaches as far as ReadableBytesAt reports.
  return {static_cast<const uint8_t*>(address_), ReadableBytesAt(address_)};
}

}  // namespace vzdocx::reader

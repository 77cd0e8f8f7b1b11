// The export's entry: it checks the host's arguments, runs the writer and hands the package over.
#include <cstring>

#include "core/conversion_frame.h"
#include "core/file.h"
#include "core/memory.h"
#include "vzdocx/filter.h"
#include "writer/cf_export.h"

namespace vzdocx::writer {
namespace {

// The host's pointers need not be aligned.
template <typename Value>
void Store(void* place, Value value) {
  // Copying the bytes asks nothing of the alignment of `place`, which an assignment through a cast
  // pointer would.
  std::memcpy(place, &value, sizeof(value));
}

void WritePackageToFile(GlobalBlock& package, platform::FileHandle file) {
  // Truncating comes first, or the tail of a longer old file would stay behind a shorter package.
  Require(platform::TruncateFile(file), FilterErrorCode::kWriteError);
  WriteFileOrThrow(file, package.Lock(), FilterErrorCode::kWriteError);
}

void RunExport(platform::GlobalHandle handle, platform::FileHandle file, uint64_t* slot, const HostFilterParams* params,
               uint32_t* size) {
  GlobalBlock host_block = GlobalBlock::Borrow(handle);
  // A block that ends with its head is refused too, hence `>` and not `>=`.
  Require(host_block.size() > sizeof(HostBlockHead), FilterErrorCode::kUnusableInput);
  const HostDocBlock block = HostDocBlock::OpenHostDocument(host_block.Lock());
  const bool to_file = platform::IsFileGiven(file);
  // The slot is probed before the conversion starts; with a file given it is not touched at all.
  Require(to_file || !IsBadWriteRange(slot, sizeof(*slot)), FilterErrorCode::kWriteError);

  ExportDocument document(block, IsBadReadRange(params, sizeof(*params)) ? nullptr : params);
  GlobalBlock package = CFExport(document).Export();

  // Both steps precede Release: should one throw here, `package` still owns the block, while
  // afterwards freeing it is up to the host.
  const auto package_size = Narrow<uint32_t>(package.size());
  const bool wants_size = !IsBadWriteRange(size, sizeof(*size));
  if (to_file) {
    WritePackageToFile(package, file);
  } else {
    Store(slot, uint64_t{reinterpret_cast<uintptr_t>(package.Release())});
  }
  if (wants_size) Store(size, package_size);
}

}  // namespace
}  // namespace vzdocx::writer

uint16_t VZ_Export(void* block, void* file, uint64_t* slot, const HostFilterParams* params, uint32_t* size) {
  return vzdocx::RunConversion([&] { vzdocx::writer::RunExport(block, file, slot, params, size); });
}

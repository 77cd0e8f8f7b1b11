// The host's side of a conversion in memory.
#include "support/host_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "system_api.h"

namespace vzdocx::test {
namespace {

void ExpectUntouched(const HostMemory& input, std::span<const uint8_t> bytes) {
  EXPECT_FALSE(input.locked()) << "the input was left locked";
  // valid() comes first, so that the bytes of a handle that the call has freed are not compared.
  EXPECT_TRUE(input.valid() && input.bytes() == ByteBuffer(bytes.begin(), bytes.end())) << "the input was changed";
}

// Success and a result handle must come together: a code for failure with a handle, or success
// without one, fails the test.
CallResult TakeResult(uint16_t code, uint64_t slot) {
  EXPECT_EQ(code == VZ_SUCCESS, slot != 0) << "result code " << code;
  if (slot == 0) return {code, {}};
  // Takes over the handle and frees it on return, after the bytes have been copied.
  const HostMemory output(slot);
  EXPECT_FALSE(output.locked()) << "the result was left locked";
  return {code, output.bytes()};
}

}  // namespace

HostFilterParams MakeParams(uint32_t options) {
  HostFilterParams params{};
  params.version = VZ_HOST_VERSION;
  params.left_margin = params.top_margin = params.right_margin = params.bottom_margin = -1;
  params.page_color = 0x80000000;
  params.options = options;
  return params;
}

CallResult CallImport(std::span<const uint8_t> package, HostFilterParams* params) {
  const HostMemory input(package);
  // The slot carries the host's version in and the result's handle out. A value other than 0 left
  // in it after a failure fails the check in TakeResult and would be taken for a handle.
  uint64_t slot = VZ_HOST_VERSION;
  const uint16_t code = VZ_Import(input.handle(), VZ_NO_FILE, nullptr, &slot, params, nullptr);
  ExpectUntouched(input, package);
  return TakeResult(code, slot);
}

CallResult CallImport(std::span<const uint8_t> package, uint32_t options) {
  HostFilterParams params = MakeParams(options);
  return CallImport(package, &params);
}

CallResult CallExport(std::span<const uint8_t> block, const HostFilterParams* params) {
  const HostMemory input(block);
  uint64_t slot = 0;
  uint32_t size = 0;
  const uint16_t code = VZ_Export(input.handle(), VZ_NO_FILE, &slot, params, &size);
  ExpectUntouched(input, block);
  CallResult result = TakeResult(code, slot);
  // Holds for a failure too: without a result the bytes are empty, so the reported size must be 0.
  EXPECT_EQ(size, result.bytes.size());
  return result;
}

ByteBuffer Converted(std::span<const uint8_t> package) {
  const CallResult block = CallImport(package);
  // EXPECT_EQ does not stop the function, so after a failed import the export still runs, on an
  // empty block.
  EXPECT_EQ(block.code, VZ_SUCCESS);
  const CallResult written = CallExport(block.bytes);
  EXPECT_EQ(written.code, VZ_SUCCESS);
  return written.bytes;
}

HostMemory::HostMemory(std::span<const uint8_t> bytes) : handle_(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
  // A movable allocation of 0 bytes has no memory to lock, so there is no address to copy to.
  if (bytes.empty()) return;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(GlobalLock(handle_)));
  GlobalUnlock(handle_);
}

// Adopts an existing handle, which the destructor then frees.
HostMemory::HostMemory(uint64_t slot) : handle_(reinterpret_cast<void*>(slot)) {}  // NOLINT(performance-no-int-to-ptr)

HostMemory::~HostMemory() {
  // The handle is null after Release, and then the new owner has to free it.
  if (handle_ != nullptr) GlobalFree(handle_);
}

ByteBuffer HostMemory::bytes() const {
  const auto* address = static_cast<const uint8_t*>(GlobalLock(handle_));
  // Nothing could be locked, as with an empty allocation, so there is no lock to undo either.
  if (address == nullptr) return {};
  ByteBuffer copy(address, address + GlobalSize(handle_));
  GlobalUnlock(handle_);
  return copy;
}

bool HostMemory::valid() const { return (GlobalFlags(handle_) & GMEM_INVALID_HANDLE) == 0; }

// The low bits of the flags hold the lock count, so one GlobalLock without its GlobalUnlock shows
// here.
bool HostMemory::locked() const { return (GlobalFlags(handle_) & GMEM_LOCKCOUNT) != 0; }

void* HostMemory::Release() { return std::exchange(handle_, nullptr); }

}  // namespace vzdocx::test

// The module heap, probes of the host's memory, and the owner of a global memory block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/byte_buffer.h"
#include "platform/global_memory.h"

namespace vzdocx {

// The module heap is the runtime's, so the standard containers are on it too. AllocMem throws std::bad_alloc.
void* AllocMem(size_t size);
void FreeMem(void* address);

// True when any byte of the range is out of reach; an empty range never is. Each asks the system: not for hot paths.
bool IsBadReadRange(const void* address, size_t length);
bool IsBadWriteRange(const void* address, size_t length);

// The bytes from the address to the end of its memory region; 0 when they cannot be read.
size_t ReadableBytesAt(const void* address);

// Whether the bytes are an OLE2 compound file.
bool IsCompoundFile(std::span<const uint8_t> bytes);
// Whether they begin as one, be the rest whole or not.
bool HasCompoundFileSignature(std::span<const uint8_t> bytes);

// Holds one global memory handle, unlocks it when it ends, and frees it unless it is borrowed.
class GlobalBlock {
 public:
  GlobalBlock() = default;
  GlobalBlock(GlobalBlock&& other) noexcept;
  GlobalBlock& operator=(GlobalBlock&& other) noexcept;
  ~GlobalBlock() { Free(); }

  // A block that stays its owner's. The handle may be null or invalid: its size is 0 then.
  static GlobalBlock Borrow(platform::GlobalHandle handle);

  // Replaces the block by a movable, zero-filled one; a size of 0 leaves it empty. Throws std::bad_alloc.
  void Alloc(size_t size);
  void Free();

  // All of the block; empty without a handle. Locking twice locks once. Throws std::bad_alloc when the lock fails.
  std::span<uint8_t> Lock();
  void Unlock();

  // Unlocks the block and gives it up, for the host to free.
  [[nodiscard]] platform::GlobalHandle Release();

  platform::GlobalHandle handle() const { return handle_; }
  size_t size() const;

 private:
  platform::GlobalHandle handle_ = nullptr;
  uint8_t* address_ = nullptr;  // null while not locked
  bool borrowed_ = false;
};

}  // namespace vzdocx

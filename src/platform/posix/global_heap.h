// Global memory as Windows has it: handles with an exact size and a lock count. Any thread may call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace vzdocx::platform {

class GlobalHeap {
 public:
  static GlobalHeap& Instance();

  // Blocks are always zero-filled. The handle of a fixed block is its address.
  void* Alloc(bool movable, size_t size) noexcept;
  bool Free(void* handle);
  void* Lock(void* handle);
  // True while the block is still locked.
  bool Unlock(void* handle);
  size_t Size(void* handle);
  unsigned Flags(void* handle);

 private:
  struct Block {
    void* address = nullptr;  // null for a movable block of no bytes
    size_t size = 0;
    size_t locks = 0;
  };

  Block* Find(void* handle);

  std::mutex mutex_;
  std::unordered_map<void*, Block> blocks_;
  uintptr_t handles_made_ = 0;
};

}  // namespace vzdocx::platform

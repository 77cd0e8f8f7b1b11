// Global memory on the C heap.
#include "platform/global_memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/posix/global_heap.h"
#include "platform/posix/immortal.h"
#include "vzdocx/filter.h"

namespace vzdocx::platform {
namespace {

// Never reused, so a stale handle stays invalid; never aligned, so it cannot be the address of a fixed block.
void* MovableHandle(uintptr_t number) {
  // With an alignment of 16, the handles run 18, 34, 50, while calloc returns multiples of 16.
  // Lock and Unlock rely on this to tell the two kinds of block apart.
  return reinterpret_cast<void*>(number * alignof(std::max_align_t) + 2);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlobalHeap& GlobalHeap::Instance() {
  static Immortal<GlobalHeap> heap;
  return heap.value;
}

void* GlobalHeap::Alloc(bool movable, size_t size) noexcept {
  if (size > PTRDIFF_MAX) return nullptr;
  void* address = nullptr;
  // A movable block of no bytes gets a handle but no memory. A fixed one needs an address to serve
  // as its handle, so it takes one byte, though its recorded size stays 0.
  if (size > 0 || !movable) {
    address = std::calloc(std::max<size_t>(size, 1), 1);
    if (address == nullptr) return nullptr;
  }
  try {
    const std::lock_guard lock(mutex_);
    void* handle = movable ? MovableHandle(++handles_made_) : address;
    blocks_.emplace(handle, Block{.address = address, .size = size});
    return handle;
  } catch (const std::bad_alloc&) {
    // The table could not grow, and the block isn't recorded anywhere else.
    std::free(address);
    return nullptr;
  }
}

bool GlobalHeap::Free(void* handle) {
  const std::lock_guard lock(mutex_);
  const Block* block = Find(handle);
  if (block == nullptr) return false;
  // Alloc calls calloc outside the lock, so another thread may get this address at once. Its
  // emplace waits for the mutex, and by then the old entry is gone.
  std::free(block->address);
  blocks_.erase(handle);
  return true;
}

void* GlobalHeap::Lock(void* handle) {
  const std::lock_guard lock(mutex_);
  Block* block = Find(handle);
  if (block == nullptr || block->address == nullptr) return nullptr;
  // Fixed blocks are not counted.
  if (block->address != handle) ++block->locks;
  return block->address;
}

bool GlobalHeap::Unlock(void* handle) {
  const std::lock_guard lock(mutex_);
  Block* block = Find(handle);
  if (block == nullptr) return false;
  if (block->address == handle) return true;
  // A count of 2 drops to 1 and gives true; 1 drops to 0 and gives false; 0 stays 0.
  return block->locks > 0 && --block->locks > 0;
}

size_t GlobalHeap::Size(void* handle) {
  const std::lock_guard lock(mutex_);
  const Block* block = Find(handle);
  return block != nullptr ? block->size : 0;
}

unsigned GlobalHeap::Flags(void* handle) {
  const std::lock_guard lock(mutex_);
  const Block* block = Find(handle);
  if (block == nullptr) return GMEM_INVALID_HANDLE;
  if (block->address == nullptr) return GMEM_DISCARDED;
  // Capped so that a high count can't spill into the flag bits next to it.
  return static_cast<unsigned>(std::min<size_t>(block->locks, GMEM_LOCKCOUNT));
}

// The caller must hold mutex_, and may use the pointer only until the entry is erased or the lock
// released.
GlobalHeap::Block* GlobalHeap::Find(void* handle) {
  const auto found = blocks_.find(handle);
  return found != blocks_.end() ? &found->second : nullptr;
}

GlobalHandle AllocGlobal(size_t size) { return GlobalHeap::Instance().Alloc(/*movable=*/true, size); }
void FreeGlobal(GlobalHandle handle) { GlobalHeap::Instance().Free(handle); }
void* LockGlobal(GlobalHandle handle) { return GlobalHeap::Instance().Lock(handle); }
void UnlockGlobal(GlobalHandle handle) { GlobalHeap::Instance().Unlock(handle); }
size_t SizeOfGlobal(GlobalHandle handle) { return GlobalHeap::Instance().Size(handle); }
// An empty movable block reports GMEM_DISCARDED and therefore still counts as valid.
bool IsValidGlobal(GlobalHandle handle) { return GlobalHeap::Instance().Flags(handle) != GMEM_INVALID_HANDLE; }

}  // namespace vzdocx::platform

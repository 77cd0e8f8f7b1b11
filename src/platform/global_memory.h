// Global memory: the blocks that pass between the host and the filter. No call here throws.
#pragma once

#include <cstddef>

namespace vzdocx::platform {

using GlobalHandle = void*;

// A movable, zero-filled block; null when there is no memory.
GlobalHandle AllocGlobal(size_t size);
void FreeGlobal(GlobalHandle handle);

// Null for an invalid handle or a block of no bytes.
void* LockGlobal(GlobalHandle handle);
void UnlockGlobal(GlobalHandle handle);

// 0 for an invalid handle.
size_t SizeOfGlobal(GlobalHandle handle);
bool IsValidGlobal(GlobalHandle handle);

}  // namespace vzdocx::platform

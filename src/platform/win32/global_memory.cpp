// The system's global memory.
#include "platform/global_memory.h"

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

// Thin wrappers over movable global memory, which starts zeroed; its handle is not an address, so
// the bytes are reached through LockGlobal, and each lock needs its UnlockGlobal.
GlobalHandle AllocGlobal(size_t size) { return GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size); }
void FreeGlobal(GlobalHandle handle) { GlobalFree(handle); }
void* LockGlobal(GlobalHandle handle) { return GlobalLock(handle); }
void UnlockGlobal(GlobalHandle handle) { GlobalUnlock(handle); }
size_t SizeOfGlobal(GlobalHandle handle) { return GlobalSize(handle); }
bool IsValidGlobal(GlobalHandle handle) { return (GlobalFlags(handle) & GMEM_INVALID_HANDLE) == 0; }

}  // namespace vzdocx::platform

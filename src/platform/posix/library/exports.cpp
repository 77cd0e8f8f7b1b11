// The services that a Windows host gets from its system, and any other host from this library.
#include "platform/posix/global_heap.h"
#include "platform/posix/window_registry.h"
#include "vzdocx/filter.h"

using vzdocx::platform::GlobalHeap;

// Forwards the exported C functions to the shared GlobalHeap and to the window registry,
// translating only flags and results. Of the allocation flags only GMEM_MOVEABLE has an effect.
void* GlobalAlloc(unsigned flags, size_t size) {
  return GlobalHeap::Instance().Alloc((flags & GMEM_MOVEABLE) != 0, size);
}
void* GlobalLock(void* handle) { return GlobalHeap::Instance().Lock(handle); }
int GlobalUnlock(void* handle) { return GlobalHeap::Instance().Unlock(handle) ? 1 : 0; }
size_t GlobalSize(void* handle) { return GlobalHeap::Instance().Size(handle); }
unsigned GlobalFlags(void* handle) { return GlobalHeap::Instance().Flags(handle); }
// Follows the Windows convention: null means freed, and the handle comes back when it was not
// valid.
void* GlobalFree(void* handle) { return GlobalHeap::Instance().Free(handle) ? nullptr : handle; }

void* VZ_RegisterHostWindow(VZ_WindowProc procedure, void* context) {
  return vzdocx::platform::RegisterHostWindow(procedure, context);
}
void VZ_UnregisterHostWindow(void* window) { vzdocx::platform::UnregisterHostWindow(window); }

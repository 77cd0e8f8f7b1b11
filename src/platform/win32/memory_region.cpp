// Memory regions through VirtualQuery.
#include "platform/memory_region.h"

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

// Reports where the region around an address ends and whether it can be read or written. Memory
// that is not committed gives the default region. Whatever is unreadable also counts as
// unwritable.
MemoryRegion QueryMemoryRegion(uintptr_t address) {
  constexpr DWORD kUnreadable = PAGE_NOACCESS | PAGE_EXECUTE | PAGE_GUARD;
  constexpr DWORD kUnwritable = kUnreadable | PAGE_READONLY | PAGE_EXECUTE_READ;
  MEMORY_BASIC_INFORMATION info{};
  if (VirtualQuery(reinterpret_cast<void*>(address), &info, sizeof(info)) == 0 || info.State != MEM_COMMIT) return {};
  return {.end = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize,
          .readable = (info.Protect & kUnreadable) == 0,
          .writable = (info.Protect & kUnwritable) == 0};
}

}  // namespace vzdocx::platform

// What the process may do with a range of its address space, learnt without touching it.
#pragma once

#include <cstdint>

namespace vzdocx::platform {

struct MemoryRegion {
  uintptr_t end = 0;
  bool readable = false;
  bool writable = false;
};

// The run of like pages that holds the address. Where nothing is mapped it is neither readable nor writable.
MemoryRegion QueryMemoryRegion(uintptr_t address);

}  // namespace vzdocx::platform

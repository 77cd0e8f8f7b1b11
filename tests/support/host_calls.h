// Calls the library's exports the way a host does, on either system.
#pragma once

#include <cstdint>
#include <span>

#include "core/byte_buffer.h"
#include "vzdocx/filter.h"

namespace vzdocx::test {

inline constexpr uint32_t kLinksAndFields = VZ_OPTION_LINKS | VZ_OPTION_FIELDS;

// Version 1800, the options, and no page values given.
HostFilterParams MakeParams(uint32_t options = kLinksAndFields);

struct CallResult {
  uint16_t code = 0;
  ByteBuffer bytes;  // the block or the package; empty after a failure
};

// From and to global memory. Each also checks that the call kept to the contract: the input is left intact and
// unlocked, a result comes unlocked and with its true size, and a failure hands nothing over.
CallResult CallImport(std::span<const uint8_t> package, HostFilterParams* params);
CallResult CallImport(std::span<const uint8_t> package, uint32_t options = kLinksAndFields);
CallResult CallExport(std::span<const uint8_t> block, const HostFilterParams* params = nullptr);
// An import and the export of its block, both of which must succeed: the package that a round trip writes.
ByteBuffer Converted(std::span<const uint8_t> package);

// A movable global memory block of the host's, freed at the end.
class HostMemory {
 public:
  explicit HostMemory(std::span<const uint8_t> bytes);
  // Take over a block that the filter has handed out.
  explicit HostMemory(void* handle) : handle_(handle) {}
  explicit HostMemory(uint64_t slot);
  ~HostMemory();
  HostMemory(const HostMemory&) = delete;
  HostMemory& operator=(const HostMemory&) = delete;

  void* handle() const { return handle_; }
  ByteBuffer bytes() const;
  bool valid() const;
  bool locked() const;
  // Gives the block up, as when the filter is to free it.
  void* Release();

 private:
  void* handle_ = nullptr;
};

}  // namespace vzdocx::test

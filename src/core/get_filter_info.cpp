// GetFilterInfo: the filter describes itself to the host.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/memory.h"
#include "vzdocx/filter.h"

static_assert(sizeof(FilterInfoRecord) == 56);
static_assert(sizeof(HostFilterParams) == 342);
static_assert(offsetof(HostFilterParams, title_block) == 36 && offsetof(HostFilterParams, options) == 194);
static_assert(offsetof(HostFilterParams, fallback_base) == 210 && offsetof(HostFilterParams, parent_window) == 260);
static_assert(offsetof(HostFilterParams, field_keywords) == 314);

void GetFilterInfo(FilterInfoRecord* record) {
  // The record may be shorter than its type, so it is only ever copied as bytes.
  void* const address = record;
  uint32_t size = 0;
  if (vzdocx::IsBadReadRange(address, sizeof(size))) return;
  std::memcpy(&size, address, sizeof(size));
  size = std::min<uint32_t>(size, sizeof(FilterInfoRecord));
  if (size < sizeof(size) || vzdocx::IsBadWriteRange(address, size)) return;

  // What the description values mean is the host's business.
  const FilterInfoRecord info = {.size = size,
                                 .host_versions = {VZ_HOST_VERSION, VZ_HOST_VERSION},
                                 .description = 1,
                                 .description_values = {4, 0, 31, 33, 300},
                                 .reserved = {}};
  std::memcpy(address, &info, size);
}

// The names of the exported objects, no two of which may be equal.
#include "writer/object_names.h"

#include "hostdoc/name_prefixes.h"

namespace vzdocx::writer {

uint32_t ObjectNames::MakeUniqueName(std::u16string_view name) {
  const size_t taken = pool_.size();
  if (!HasIgnorePrefix(name) && !HasIdPrefix(name)) {
    const uint32_t id = pool_.Add(name);
    if (id > taken) return id;
  }
  // No other name in the pool has the prefix with this number.
  return pool_.Add(AddIdPrefix(name, ++counter_));
}

}  // namespace vzdocx::writer

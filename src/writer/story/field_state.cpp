// Finds the record of a field among those of a text block.
#include "writer/story/field_state.h"

#include <algorithm>
#include <utility>

namespace vzdocx::writer {
namespace {

std::pair<uint16_t, PropertyKind> KeyOf(const TextProperty* record) { return {record->id, record->kind}; }

}  // namespace

void FieldRecords::CollectFieldRecords(std::span<const TextProperty> records) {
  sorted_.clear();
  for (const TextProperty& record : records) sorted_.push_back(&record);
  std::ranges::stable_sort(sorted_, {}, KeyOf);
}

const TextProperty* FieldRecords::Find(uint16_t id, PropertyKind kind) const {
  const auto key = std::pair(id, kind);
  const auto found = std::ranges::lower_bound(sorted_, key, {}, KeyOf);
  return found != sorted_.end() && KeyOf(*found) == key ? *found : nullptr;
}

}  // namespace vzdocx::writer

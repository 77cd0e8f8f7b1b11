// The names of the exported objects, no two of which may be equal.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostdoc/string_pool.h"

namespace vzdocx::writer {

class ObjectNames {
 public:
  // Stores the name and returns its id. One that is empty, taken or reserved gets the id prefix first.
  uint32_t MakeUniqueName(std::u16string_view name);

  // The view lasts until the next name is made.
  std::u16string_view Get(uint32_t id) const { return pool_.Get(id); }

 private:
  StringPool pool_;
  uint32_t counter_ = 0;
};

}  // namespace vzdocx::writer

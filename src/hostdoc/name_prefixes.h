// The two prefixes that the filter reserves in the names of objects.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vzdocx {

// "_vz_ignore" marks an object that the export made up and that the import leaves out.
bool HasIgnorePrefix(std::u16string_view name);
std::u16string AddIgnorePrefix(std::u16string_view name);

// "_vz_id_", a number and an underscore make a name unique.
bool HasIdPrefix(std::u16string_view name);
std::u16string AddIdPrefix(std::u16string_view name, uint32_t number);
// The name without that prefix; the name itself when it has none.
std::u16string_view StripIdPrefix(std::u16string_view name);

}  // namespace vzdocx

// The two prefixes that the filter reserves in the names of objects.
#include "hostdoc/name_prefixes.h"

#include "core/strings.h"

namespace vzdocx {
namespace {

constexpr std::u16string_view kIgnorePrefix = u"_vz_ignore";
constexpr std::u16string_view kIdPrefix = u"_vz_id_";

}  // namespace

bool HasIgnorePrefix(std::u16string_view name) { return name.starts_with(kIgnorePrefix); }

std::u16string AddIgnorePrefix(std::u16string_view name) { return std::u16string(kIgnorePrefix).append(name); }

bool HasIdPrefix(std::u16string_view name) { return name.starts_with(kIdPrefix); }

std::u16string AddIdPrefix(std::u16string_view name, uint32_t number) {
  return std::u16string(kIdPrefix).append(FormatInt(number)).append(u"_").append(name);
}

std::u16string_view StripIdPrefix(std::u16string_view name) {
  if (!HasIdPrefix(name)) return name;
  name.remove_prefix(kIdPrefix.size());
  const size_t underscore = name.find(u'_');
  return underscore == std::u16string_view::npos ? name : name.substr(underscore + 1);
}

}  // namespace vzdocx

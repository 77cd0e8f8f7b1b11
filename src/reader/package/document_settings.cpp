// Recognises the documents that this filter wrote.
#include "reader/package/document_settings.h"

#include <array>
#include <optional>

#include "core/strings.h"

namespace vzdocx::reader {
namespace {

using Version = std::array<int32_t, 4>;

// The space is part of the prefix, so the version starts right behind it.
constexpr std::u16string_view kOwnApplicationPrefix = u"VZ_WDF ";
constexpr Version kVersionWithoutBorderInset = {14, 0, 100, 500};

// Whatever follows the fourth number is ignored.
std::optional<Version> ParseVersion(std::u16string_view text) {
  Version version = {};
  for (int32_t& number : version) {
    const std::u16string_view digits = text.substr(0, text.find_first_not_of(u"0123456789"));
    // All four numbers are required: "14.0.100" fails here on the fourth pass, when no text is
    // left.
    if (digits.empty()) return std::nullopt;
    number = ParseInt(digits);
    text.remove_prefix(digits.size());
    // Without a dot the rest is dropped, so a number still to come counts as missing.
    text = text.starts_with(u'.') ? text.substr(1) : std::u16string_view();
  }
  return version;
}

}  // namespace

void DocumentSettings::RecogniseApplication(std::u16string_view name) {
  name = TrimSpaces(name);
  if (!name.starts_with(kOwnApplicationPrefix)) return;
  written_by_this_filter = true;
  // An unreadable version is nullopt, which equals no version, so the flag keeps its value. Only
  // this exact version clears it.
  if (ParseVersion(name.substr(kOwnApplicationPrefix.size())) == kVersionWithoutBorderInset) half_border_inset = false;
}

}  // namespace vzdocx::reader

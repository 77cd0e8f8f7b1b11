// Language tags and Windows language identifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vzdocx {

using Lcid = uint32_t;

inline constexpr Lcid kUnknownLanguage = 0x0400;

// Ignores case; kUnknownLanguage for a tag that is not listed.
Lcid ParseLanguageTag(std::u16string_view text);
// Four hexadecimal digits, or else a decimal number.
std::optional<Lcid> ParseLcidNumber(std::u16string_view text);
// A number or a tag, as w:lang may hold.
Lcid ParseLanguage(std::u16string_view text);

}  // namespace vzdocx

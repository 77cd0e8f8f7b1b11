// Attribute values that are integers, switches, percentages, angles or fractions. A refused text gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vzdocx {

// Refuses a parsed value that lies outside the bounds.
constexpr std::optional<int32_t> Within(std::optional<int32_t> value, int32_t least, int32_t most) {
  return value && *value >= least && *value <= most ? value : std::nullopt;
}

// An optional sign and digits, with nothing before or after.
std::optional<int64_t> ParseInt64(std::u16string_view text);
std::optional<int32_t> ParseInt32(std::u16string_view text);
std::optional<int8_t> ParseInt8(std::u16string_view text);
std::optional<uint32_t> ParseUInt32(std::u16string_view text);

// Exactly the first `count` characters; what follows them is ignored.
std::optional<uint32_t> ParseHexDigits(std::u16string_view text, size_t count);

std::optional<bool> ParseOnOff(std::u16string_view text);
// The same without "on" and "off".
std::optional<bool> ParseXsdBoolean(std::u16string_view text);
inline bool IsXsdBoolean(std::u16string_view text) { return ParseXsdBoolean(text).has_value(); }
// An on/off keyword as an xsd:boolean: "on" gives "true", "off" gives "false".
std::optional<std::u16string_view> NormalizeOnOff(std::u16string_view text);

// All in fiftieths of a percent. Without its '%' a number counts thousandths of a percent, unless that is forbidden.
std::optional<int32_t> ParsePercentage(std::u16string_view text, bool percent_required);
std::optional<int32_t> ParsePositivePercentage(std::u16string_view text, bool percent_required);
std::optional<int32_t> ParsePositiveFixedPercentage(std::u16string_view text, bool percent_required);  // 0 to 100 %
std::optional<int32_t> ParseFixedPercentage(std::u16string_view text, bool percent_required);          // -100 to 100 %

std::optional<int32_t> ParsePositiveFixedAngle(std::u16string_view text);

// An opacity or the like, in 16.16 fixed point and at most 1.
std::optional<uint32_t> ParseVmlFraction(std::u16string_view text);

}  // namespace vzdocx

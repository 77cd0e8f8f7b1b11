// The streams by which a storage tells what it holds, read and written alike on every system.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vzdocx::platform {

inline constexpr std::string_view kClassStream = "\1CompObj";
// The marker before a clipboard format that is one of the standard numbers.
inline constexpr uint32_t kStandardFormat = 0xFFFFFFFF;
// Where a storage keeps an embedded file that is no storage itself, such as a workbook.
inline constexpr std::string_view kPackageStream = "Package";

// Both take from the front of `rest`. Running past its end gives nothing and uses it up.
std::span<const uint8_t> TakeBytes(std::span<const uint8_t>& rest, size_t count);
uint32_t TakeNumber(std::span<const uint8_t>& rest);

using ClassId = std::array<uint8_t, 16>;  // as a storage holds it; zeros for none

// The class stream that names the class and `prog_id`, and nothing else.
std::vector<uint8_t> ClassStreamOf(std::u16string_view prog_id, const ClassId& class_id = {});
// Empty when the stream does not tell.
std::u16string ProgIdOf(std::span<const uint8_t> class_stream);

}  // namespace vzdocx::platform

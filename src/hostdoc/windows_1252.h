// The Western Windows code page, which is the same on every system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vzdocx {

inline constexpr uint32_t kWindows1252 = 1252;

namespace windows_1252 {
// The bytes from 0x80 on that differ from Latin-1. The five that the code page leaves undefined stand for
// themselves.
inline constexpr size_t kFirstSpecial = 0x80;
inline constexpr std::array<char16_t, 32> kSpecial = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace windows_1252

constexpr char16_t Windows1252ToUnicode(uint8_t byte) {
  using namespace windows_1252;
  const bool is_special = byte >= kFirstSpecial && byte < kFirstSpecial + kSpecial.size();
  return is_special ? kSpecial[byte - kFirstSpecial] : char16_t{byte};
}

// The byte that stands for the character, if the code page has one.
constexpr std::optional<uint8_t> UnicodeToWindows1252(char16_t c) {
  using namespace windows_1252;
  if (c < kFirstSpecial || (c >= kFirstSpecial + kSpecial.size() && c <= UINT8_MAX)) return static_cast<uint8_t>(c);
  for (size_t i = 0; i < kSpecial.size(); ++i) {
    if (kSpecial[i] == c) return static_cast<uint8_t>(kFirstSpecial + i);
  }
  return std::nullopt;
}

}  // namespace vzdocx

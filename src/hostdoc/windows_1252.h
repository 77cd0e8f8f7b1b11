// The Western Windows code page, which is the same on every system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vzdocx {

inline constexpr uint32_t kWindows1252 = 1252;

// The five bytes that the code page leaves undefined stand for themselves.
constexpr char16_t Windows1252ToUnicode(uint8_t byte) {
  constexpr size_t kFirstSpecial = 0x80;
  constexpr std::array<char16_t, 32> kSpecial = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  const bool is_special = byte >= kFirstSpecial && byte < kFirstSpecial + kSpecial.size();
  return is_special ? kSpecial[byte - kFirstSpecial] : char16_t{byte};
}

}  // namespace vzdocx

// Values that all host records share: story characters, special colours and the four sides.
//
// Lengths in host records are twips, colours are 0x00BBGGRR, and positions and indices count from 1. The records are
// packed: read a field of one that is declared under `#pragma pack` by value, never through a reference (as std::min
// and EXPECT_EQ would; write `+record.field` there).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/color.h"

namespace vzdocx {

inline constexpr uint16_t kHostInterfaceVersion = 1800;

inline constexpr char16_t kStoryEnd = 0x00;  // ends the last paragraph of a text block
inline constexpr char16_t kObjectMark = 0x01;
inline constexpr char16_t kTab = 0x09;
inline constexpr char16_t kParagraphMark = 0x0A;
inline constexpr char16_t kLineBreak = 0x0B;
inline constexpr char16_t kPageBreak = 0x0C;
inline constexpr char16_t kColumnBreak = 0x0E;
inline constexpr char16_t kShownSoftHyphen = 0x1E;  // only the host writes it
inline constexpr char16_t kSoftHyphen = 0x1F;
inline constexpr char16_t kNonBreakingHyphen = 0x2011;

inline constexpr uint32_t kHostAutoColor = 0x40000000;
inline constexpr uint32_t kNoBackground = 0x50000000;
inline constexpr uint32_t kNoPageColor = 0x80000000;

// False for the three values above and for the filter's own automatic colour.
constexpr bool IsRealColor(uint32_t color) {
  return color != kHostAutoColor && color != kNoBackground && color != kNoPageColor && color != AutoColor;
}

template <size_t kSize>
using Reserved = std::array<uint8_t, kSize>;

enum class Side : uint8_t { kLeft, kTop, kRight, kBottom };
inline constexpr std::array kSides = {Side::kLeft, Side::kTop, Side::kRight, Side::kBottom};
inline constexpr std::array kSidesInSchemaOrder = {Side::kTop, Side::kLeft, Side::kBottom, Side::kRight};

#pragma pack(push, 2)
template <typename T>
struct Sides {
  T left = {};
  T top = {};
  T right = {};
  T bottom = {};

  static constexpr Sides All(T value) { return {value, value, value, value}; }

  constexpr T operator[](Side side) const {
    if (side == Side::kLeft) return left;
    if (side == Side::kTop) return top;
    if (side == Side::kRight) return right;
    return bottom;
  }
  constexpr void Set(Side side, T value) {
    switch (side) {
      case Side::kLeft: left = value; break;
      case Side::kTop: top = value; break;
      case Side::kRight: right = value; break;
      case Side::kBottom: bottom = value; break;
    }
  }
  bool operator==(const Sides&) const = default;
};
#pragma pack(pop)

}  // namespace vzdocx

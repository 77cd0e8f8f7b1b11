// The six border lines of a paragraph, table, cell or page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/vocabulary/elements.h"
#include "core/xml/attribute_sets.h"
#include "hostdoc/host_values.h"

namespace vzdocx::reader {

// The last two are a paragraph's w:between and w:bar.
enum class BorderSide : uint8_t { kTop, kLeft, kBottom, kRight, kInsideHorizontal, kInsideVertical };

// The style of a side about which nothing was said, not even that it has no line.
inline constexpr auto kBorderNotGiven = static_cast<Border>(-2);

struct BorderSet {
  std::array<BorderLine, 6> lines;  // by BorderSide

  BorderSet() = default;
  explicit BorderSet(Border style) {
    for (BorderLine& line : lines) line.style = style;
  }

  BorderLine& operator[](BorderSide side) { return lines[static_cast<size_t>(side)]; }
  const BorderLine& operator[](BorderSide side) const { return lines[static_cast<size_t>(side)]; }
  const BorderLine& operator[](Side side) const {
    using enum BorderSide;
    return (*this)[Sides<BorderSide>{kLeft, kTop, kRight, kBottom}[side]];
  }
  bool operator==(const BorderSet&) const = default;
};

// Copies the sides that the source gives.
void MergeBorderSet(BorderSet& target, const BorderSet& source);

// The side that a child of a border group stands for.
std::optional<BorderSide> BorderSideOf(Element element);

}  // namespace vzdocx::reader

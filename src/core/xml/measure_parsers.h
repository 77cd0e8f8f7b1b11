// Attribute values that are lengths. Results are twips unless the name says half-points, and saturate.
// A refused text gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/vocabulary/keywords.h"

namespace vzdocx {

// A number that is not negative, with its unit: "2.5cm".
std::optional<int32_t> ParseUniversalMeasure(std::u16string_view text);

// A plain number, or one with a unit. The signed forms keep the low 32 bits of a plain number.
std::optional<int32_t> ParseTwipsMeasure(std::u16string_view text);
std::optional<int32_t> ParseSignedTwipsMeasure(std::u16string_view text);
std::optional<int32_t> ParseHalfPointMeasure(std::u16string_view text);
std::optional<int32_t> ParseSignedHalfPointMeasure(std::u16string_view text);

// DrawingML, where a plain number counts EMU.
std::optional<int32_t> ParsePositiveCoordinate(std::u16string_view text);
std::optional<int32_t> ParseCoordinate(std::u16string_view text);
std::optional<int32_t> ParseCoordinate32(std::u16string_view text);
std::optional<int32_t> ParseLineWidth(std::u16string_view text);

struct Measure {
  enum class Kind : uint8_t { kNumber, kTwips, kPercent };

  int32_t value = 0;  // a percentage is in fiftieths
  Kind kind = Kind::kNumber;

  bool operator==(const Measure&) const = default;
};

std::optional<Measure> ParseNumberOrPercent(std::u16string_view text);
std::optional<Measure> ParseMeasureOrPercent(std::u16string_view text);

// What a CSS number without a unit means.
enum class CssDefaultUnit : uint8_t {
  kRequired,  // nothing: it is refused
  kRaw,       // the number itself, rounded, whichever unit it has
  kEmu,
  kPixels,
  kPoints,
};

// A length of a VML style; 0 when it is refused. `dpi` serves "px", and `reference` serves "%", "em" and "ex".
int32_t ParseCssLength(std::u16string_view text, int32_t dpi, int32_t reference, CssDefaultUnit default_unit);

}  // namespace vzdocx

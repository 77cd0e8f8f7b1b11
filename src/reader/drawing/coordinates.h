// The pairs of attributes in which DrawingML gives a point or a size.
#pragma once

#include <cstdint>
#include <optional>

#include "reader/dispatch/dispatcher.h"

namespace vzdocx::reader {

// Twips; nothing for an attribute that is missing or no coordinate.
struct CoordinatePair {
  std::optional<int32_t> x;
  std::optional<int32_t> y;
  bool both_present = false;

  bool IsValid() const { return x && y; }
};

// Of the current start tag: x and y, and cx and cy.
CoordinatePair ReadPoint(Dispatcher& dispatch);
CoordinatePair ReadExtent(Dispatcher& dispatch);

}  // namespace vzdocx::reader

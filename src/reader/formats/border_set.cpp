// Merging border sets, and naming their sides.
#include "reader/formats/border_set.h"

namespace vzdocx::reader {

void MergeBorderSet(BorderSet& target, const BorderSet& source) {
  for (size_t side = 0; side < source.lines.size(); ++side) {
    // A side explicitly set to no line still overwrites the target, because only kBorderNotGiven
    // is skipped. The whole line is copied, never single fields.
    if (source.lines[side].style != kBorderNotGiven) target.lines[side] = source.lines[side];
  }
}

// Between shares a slot with insideH, and bar with insideV, so the slot alone does not tell which
// element gave it.
std::optional<BorderSide> BorderSideOf(Element element) {
  switch (element) {
    case Element::top: return BorderSide::kTop;
    case Element::left:
    case Element::start: return BorderSide::kLeft;
    case Element::bottom: return BorderSide::kBottom;
    case Element::right:
    case Element::end: return BorderSide::kRight;
    case Element::insideH:
    case Element::between: return BorderSide::kInsideHorizontal;
    case Element::insideV:
    case Element::bar: return BorderSide::kInsideVertical;
    default: return std::nullopt;
  }
}

}  // namespace vzdocx::reader

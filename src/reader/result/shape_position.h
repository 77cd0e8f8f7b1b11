// Turns the positions of anchored shapes, given against page, margin, column or text, into the host's, which are
// measured from the paragraph that carries the shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "hostdoc/object_records.h"
#include "reader/collector/text_block_record.h"
#include "reader/drawing/shape_list.h"

namespace vzdocx::reader {

// Where the first paragraph of a story lies, as far as the page tells: the body's at the top margin, a header's at
// its distance from the top edge. A footer ends at its distance from the bottom edge, and begins as high above that
// as its text is tall.
enum class StoryTop : uint8_t { kUnknown, kTopMargin, kHeaderDistance, kAboveFooterDistance };

struct PageGeometry {
  int64_t width = 0;
  int64_t height = 0;
  Sides<int32_t> margins;
};

struct ShapePosition {
  size_t shape = 0;
  uint32_t anchor = 0;  // the start of its paragraph, or the place of a text box that stands in the line
  int64_t x = 0;
  int64_t y = 0;
  Flags<ObjectFlag> alignment;
};

// The pictures and text boxes anchored in the record, in order, those in groups too. Text boxes grow by their
// outline, and a group hands its wrapping on. `paragraph_tops` holds where on its page each of the block's paragraphs
// begins, if that is known.
std::vector<ShapePosition> PositionAnchoredShapes(ShapeList& shapes, const TextBlockRecord& record,
                                                  const std::function<PageGeometry(uint32_t section)>& page_of,
                                                  std::span<const int64_t> paragraph_tops);

}  // namespace vzdocx::reader

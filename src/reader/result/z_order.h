// The stacking order of the shapes of one story.
#pragma once

#include <span>

#include "reader/collector/text_block_record.h"
#include "reader/drawing/shape_list.h"

namespace vzdocx::reader {

// Gives the anchored shapes their stacking numbers: negative for those that lie behind the text without pushing it
// aside, else from 1 upwards. The members of a group take its place, and its wrapping if it has none.
void AssignZOrder(ShapeList& shapes, std::span<const TextBlockRecord> records);

}  // namespace vzdocx::reader

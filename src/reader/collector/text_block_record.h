// One flushed piece of a story.
#pragma once

#include <vector>

#include "hostdoc/text_block.h"
#include "reader/collector/story_content.h"

namespace vzdocx::reader {

// A flushed piece stays open for the objects of its shapes until the result is written.
struct TextBlockRecord {
  HostTextBlock block;
  std::vector<ShapeAnchor> anchors;  // with their positions in this piece
};

}  // namespace vzdocx::reader

// Matching objects to the characters and paragraphs of their story.
#include "writer/drawing/object_cursor.h"

#include <algorithm>

namespace vzdocx::writer {
namespace {

// Consumes two lists from the front, so no object is handed out twice. Both must be in block
// order, the anchored one also in anchor order, and must outlive the cursor, which only points
// into them.
const ExportObject* TakeFirst(std::span<const ExportObject>& objects) {
  const ExportObject* first = objects.data();
  objects = objects.subspan(1);
  return first;
}

}  // namespace

const ExportObject* ObjectCursor::NextInText(const StoryPosition& at) {
  while (!in_text_.empty() && in_text_.front().block < at.block_index) TakeFirst(in_text_);
  // An object of a later block stays in the list until the writing gets there.
  return !in_text_.empty() && in_text_.front().block == at.block_index ? TakeFirst(in_text_) : nullptr;
}

const ExportObject* ObjectCursor::NextAnchored(const StoryPosition& at) {
  if (anchored_.empty()) return nullptr;
  const ExportObject& next = anchored_.front();
  // The story's last paragraph takes whatever is left, even objects anchored behind its end.
  const bool in_last_paragraph = at.next_block == nullptr && at.paragraph_last >= at.block->paragraphs.back().last;
  const bool reached =
      next.block == at.block_index ? next.placement.anchor <= at.paragraph_last : next.block < at.block_index;
  return reached || in_last_paragraph ? TakeFirst(anchored_) : nullptr;
}

bool ObjectCursor::HasAnchoredFrom(const StoryPosition& at, uint32_t position) const {
  return std::ranges::any_of(anchored_, [&](const ExportObject& object) {
    return object.block > at.block_index || (object.block == at.block_index && object.placement.anchor >= position);
  });
}

}  // namespace vzdocx::writer

// Hands out the objects of one story as the writing reaches them.
#pragma once

#include <span>

#include "writer/drawing/export_object.h"
#include "writer/story/story_position.h"

namespace vzdocx::writer {

class ObjectCursor {
 public:
  ObjectCursor() = default;
  explicit ObjectCursor(const StoryObjects& objects) : in_text_(objects.in_text), anchored_(objects.anchored) {}

  // The object of the block's next object character; null if the block has no more.
  const ExportObject* NextInText(const StoryPosition& at);
  // The next object that belongs to the paragraph, or null. One whose anchor starts no paragraph is not lost: it goes
  // to the paragraph that holds the anchor, or to the nearest one that is written.
  const ExportObject* NextAnchored(const StoryPosition& at);
  // Whether an object still to be written is anchored at or behind that position of the current block.
  bool HasAnchoredFrom(const StoryPosition& at, uint32_t position) const;

 private:
  std::span<const ExportObject> in_text_;
  std::span<const ExportObject> anchored_;
};

}  // namespace vzdocx::writer

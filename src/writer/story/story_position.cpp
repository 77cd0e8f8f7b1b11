// Reads the text blocks of a story.
#include "writer/story/story_position.h"

namespace vzdocx::writer {

std::vector<DecodedTextBlock> ReadStory(TextBlockCursor cursor) {
  std::vector<DecodedTextBlock> blocks;
  while (cursor.remaining() != 0) blocks.push_back(cursor.Open());
  return blocks;
}

}  // namespace vzdocx::writer

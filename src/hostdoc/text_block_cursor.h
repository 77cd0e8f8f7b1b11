// Reads the host's text blocks, trusting nothing in them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/text_block.h"

namespace vzdocx {

// An object of a block that was read. Its data stays in the host's block.
struct PlacedObject {
  ObjectPlacement placement;  // the kind is never kUnset
  std::span<const uint8_t> data;
};

// A block that was read and checked:
// - the text is UTF-16, and there is at least one run, font, paragraph and format;
// - the paragraphs cover the text exactly; the runs follow each other from position 1 and may end early;
// - every font and format index is valid, and no cell ends beyond the text.
// Style numbers, string ids, sections and the cells' other values are left to their users. What an absent table would
// have given has its default (no list, style 0, no UTF-16 face name); `tables` says which were there.
struct DecodedTextBlock : TextBlockContent {
  std::vector<PlacedObject> objects;  // the k-th belongs to the k-th kObjectMark, if the host counted right
  std::vector<PlacedObject> floating_objects;
  std::vector<std::u16string> strings;

  // Empty for 0 and for an id that the block does not have.
  std::u16string_view String(uint32_t id) const;
};

// Steps through text blocks that follow each other. A malformed block gives kUnusableInput; one whose font index or
// 8-bit text does not agree with its tables gives kInternalError.
class TextBlockCursor {
 public:
  TextBlockCursor() = default;
  // `bytes` start with the first of `count` blocks and reach at least to the end of the last.
  explicit TextBlockCursor(std::span<const uint8_t> bytes, uint32_t count = 1) : rest_(bytes), remaining_(count) {}

  uint32_t remaining() const { return remaining_; }
  // What follows the blocks that were opened or skipped.
  std::span<const uint8_t> rest() const { return rest_; }

  // Both move on to the next block. Skip checks only the block's extent and its counts, and returns its bytes.
  DecodedTextBlock Open();
  std::span<const uint8_t> Skip();

 private:
  std::span<const uint8_t> rest_;
  uint32_t remaining_ = 0;
};

}  // namespace vzdocx

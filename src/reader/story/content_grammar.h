// Which elements of a story hold the content of the level that they stand at. The first pass and the main pass walk a
// story alike by this table, so that both count the same paragraphs and tables.
#pragma once

#include <cstdint>

#include "core/vocabulary/elements.h"

namespace vzdocx::reader {

enum class ContentLevel : uint8_t {
  kBlock,      // paragraphs and tables: the body, a cell, a text box
  kTable,      // rows
  kRow,        // cells
  kParagraph,  // runs
  kRuby,       // the parts of a w:ruby, whose base holds runs of the paragraph
};

enum class ContentRole : uint8_t {
  kNone,     // the element holds no content of its level, or is such content itself
  kWrapper,  // its children stand where it stands
  kControl,  // a content control: its w:sdtContent holds them
  kLink,     // a hyperlink or a simple field: they are its text, which the main pass may leave out
};

ContentRole ContentRoleOf(ContentLevel level, Element element);

inline bool IsContentWrapper(ContentLevel level, Element element) {
  return ContentRoleOf(level, element) == ContentRole::kWrapper;
}

}  // namespace vzdocx::reader

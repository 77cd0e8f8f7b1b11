// Which story is being read, and how far the paragraph being read has got.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/xml/attribute_sets.h"
#include "hostdoc/document_records.h"
#include "hostdoc/para_format.h"

namespace vzdocx::reader {

enum class StoryMode : uint8_t { kMain, kHeaderFooter, kTextBox };

// The paragraph that the collector got last, as far as the spacing of the next one depends on it.
struct NeighbourParagraph {
  size_t count = 0;  // of the collector's paragraphs once it was added; 0 where no paragraph is a neighbour
  uint16_t style = 0;
  int32_t list = 0;  // the numbering id of a list item, 0 for other paragraphs
  bool contextual_spacing = false;
  bool automatic_space_after = false;
};

struct StoryState {
  StoryMode mode = StoryMode::kMain;
  HeaderFooterKind header_footer_kind = HeaderFooterKind::kEvenHeader;  // in kHeaderFooter
  uint32_t last_paragraph = 0;        // the start-tag number of its last w:p, known from the first pass
  int32_t text_width = 0;             // 0 where it is not known
  bool closed = false;                // its text has ended; nothing is added until it is flushed
  NeighbourParagraph neighbour;       // none across the edge of a cell or a table
  bool at_top = false;                // nothing stands above the next paragraph in the body, a text box or a cell
  bool box_in_header_footer = false;  // in kTextBox
  uint32_t text_box_depth = 0;        // in kTextBox: 1 for a box in the main or a header or footer story
  Shading page_background = {.pattern = Shd::solid, .color = kNoPageColor, .theme_color = {}, .theme_fill = {}};

  bool is_main() const { return mode == StoryMode::kMain; }
  bool is_header_footer() const { return mode == StoryMode::kHeaderFooter; }
  bool is_text_box() const { return mode == StoryMode::kTextBox; }
  // The host shows the number of the page and the count of pages only in what is printed on every page.
  bool takes_page_markers() const { return is_header_footer() || (is_text_box() && box_in_header_footer); }
};

struct ParagraphState {
  uint32_t number = 0;  // of the start tag of the latest w:p

  // Steps that happen at most once for a paragraph, as late as they can.
  bool style_applied = false;
  bool numbering_applied = false;
  bool props_complete = false;

  bool list_applied = false;
  bool names_list = false;       // its own w:numPr gives the list
  bool has_mark_format = false;  // its mark has run properties of its own
  bool has_run = false;
  bool has_section_break = false;
  ParaFormatEntry entry;  // what the host gets; the format is filled once the properties are complete

  void Begin(uint32_t start_tag_number) {
    *this = {};
    number = start_tag_number;
  }
};

}  // namespace vzdocx::reader

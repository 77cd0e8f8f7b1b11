// One section as w:sectPr states it, and as the host gets it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/flags.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"
#include "hostdoc/section_table.h"
#include "reader/collector/story_content.h"
#include "reader/collector/text_block_record.h"
#include "reader/package/document_settings.h"

namespace vzdocx::reader {

struct SectionColumns {
  static constexpr int32_t kMaxCount = 45;
  static constexpr int32_t kDefaultSpacing = 720;

  int32_t count = 1;
  bool equal_width = true;
  bool separator = false;
  int32_t spacing = kDefaultSpacing;  // between equal columns
  std::vector<int32_t> widths;        // of unequal columns, with the space after each
  std::vector<int32_t> spacings;
};

struct PageBorders {
  std::array<BorderLine, kSides.size()> lines;  // in the order of Side
  PageBorderDisplay display = PageBorderDisplay::allPages;
  PageBorderOffset offset_from = PageBorderOffset::text;
};

struct SectionProps {
  static constexpr int32_t kDefaultMargin = 1440;
  static constexpr int32_t kDefaultHeaderDistance = 720;

  // As w:sectPr states them
  SectionMark type = SectionMark::nextPage;
  int32_t page_width = kDefaultPageWidth;
  int32_t page_height = kDefaultPageHeight;
  PageOrientation orientation = PageOrientation::portrait;
  Sides<int32_t> margins = Sides<int32_t>::All(kDefaultMargin);
  int32_t gutter = 0;
  bool rtl_gutter = false;  // the gutter is at the right
  int32_t header_distance = kDefaultHeaderDistance;
  int32_t footer_distance = kDefaultHeaderDistance;
  SectionColumns columns;
  PageBorders page_borders;
  bool title_page = false;
  bool restarts_page_numbers = false;
  int32_t first_page_number = 1;  // of the last restart, which may be that of an earlier section
  NumberFormat page_number_format = NumberFormat::decimal;
  bool states_page_numbering = false;          // its w:pgNumType has a start or a format
  PerHeaderFooter<std::u16string> part_names;  // empty for none

  // The paragraph that ends it
  uint32_t last_paragraph = 0;  // its start-tag number
  bool last_paragraph_has_content = false;

  // Filled by Normalize. Reading the headers and footers adds the same-as-previous flags and the stories' sources.
  HostSectionInfo host;
  PerHeaderFooter<std::optional<TextBlockRecord>> stories;  // its own
  Flags<SectionPart> referenced;                            // the stories that it has or takes from another section

  // Replaces values that leave no room for text, and packs `host`. `previous` is the section before, if any.
  void Normalize(const DocumentSettings& settings, const SectionProps* previous);
  // Of its page numbers where a field does not choose one.
  HostNumberStyle PageNumberStyle() const;
  // Between the margins.
  int32_t BodyWidth() const;
  // 0 if the columns differ.
  int32_t ColumnWidth() const;
};

}  // namespace vzdocx::reader

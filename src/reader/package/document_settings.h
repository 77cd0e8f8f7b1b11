// What the settings and the extended properties of a package say about the whole document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/xml/language_parsers.h"
#include "hostdoc/para_format.h"

namespace vzdocx::reader {

struct DocumentSettings {
  static constexpr uint32_t kDefaultTabWidth = 720;

  bool hanging_indent_tab = true;  // a left indent is a tab stop too
  bool html_auto_spacing = true;   // automatic spacing overrides what a paragraph states
  bool even_and_odd_headers = false;
  bool gutter_at_top = false;
  bool borders_surround_header = true;
  bool borders_surround_footer = true;
  bool written_by_this_filter = false;
  bool half_border_inset = true;  // a row's left cell margin is at least half its left border
  bool shows_page_color = false;
  // w:tblInd places the outer edge of a table's first cell and its border, not its text.
  bool table_indent_to_cell_edge = false;

  std::u16string hyperlink_base;
  Lcid theme_east_asian_language = kUnknownLanguage;  // which of the theme's faces East Asian text takes
  Lcid theme_bidi_language = kUnknownLanguage;
  uint32_t default_tab_width = kDefaultTabWidth;
  HostTabSlots default_tabs = DefaultTabStops(kDefaultTabWidth);

  void SetDefaultTabStops(uint32_t width) {
    default_tab_width = width;
    default_tabs = DefaultTabStops(width);
  }
  void RecogniseApplication(std::u16string_view name);
};

}  // namespace vzdocx::reader

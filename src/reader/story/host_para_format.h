// Reduces a paragraph format to what the host can show: four alignments, one kind of border line, fourteen tab stops.
#pragma once

#include <cstdint>

#include "hostdoc/para_format.h"
#include "reader/formats/para_format.h"
#include "reader/package/document_settings.h"

namespace vzdocx::reader {

// Where the paragraph stands.
struct ParagraphPlace {
  const DocumentSettings& settings;
  int32_t text_width = 0;  // 0 where no tab stop can be told to lie at the right margin
  bool for_style = false;
  bool in_list = false;
  bool in_table = false;
  bool in_header_or_footer = false;
  bool at_top = false;  // first in the body, a text box or a cell
  bool last_in_cell = false;
};

HostParaFormat ToHostParaFormat(const ParaFormat& format, const ParagraphPlace& place);

// Whether the space on that side is the readers' own rather than the one the paragraph states.
bool HasAutomaticSpaceBefore(const ParaFormat& format, const DocumentSettings& settings);
bool HasAutomaticSpaceAfter(const ParaFormat& format, const DocumentSettings& settings);

// `host` must have its indents.
HostTabSlots BuildTabSlots(const ParaFormat& format, const HostParaFormat& host, const ParagraphPlace& place);

}  // namespace vzdocx::reader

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
};

HostParaFormat ToHostParaFormat(const ParaFormat& format, const ParagraphPlace& place);

// `host` must have its indents.
HostTabSlots BuildTabSlots(const ParaFormat& format, const HostParaFormat& host, const ParagraphPlace& place);

}  // namespace vzdocx::reader

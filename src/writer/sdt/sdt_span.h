// Where the content controls of a text block begin and end, and at which level they can be written.
#pragma once

#include <cstdint>
#include <vector>

#include "hostdoc/field_kinds.h"
#include "hostdoc/text_block.h"
#include "writer/tables/export_table.h"

namespace vzdocx::writer {

struct SdtSpan {
  // Whether it holds whole paragraphs outside all tables, as only those do that span text blocks.
  bool is_outermost_block() const { return kind == FieldKind::kSdtBlock && table_depth == 0; }
  bool is_empty() const { return end < start; }

  uint16_t field_id = 0;
  const TextProperty* field = nullptr;
  FieldKind kind = FieldKind::kUnknown;
  uint32_t start = 0;
  uint32_t end = 0;        // its last character; one before `start` when it has none
  size_t table_depth = 0;  // the number of tables around it
  bool reaches_block_end = false;
};

// In the order of the text. The runs of `carried_id`, unless that is 0, belong to a control of `carried_kind` that is
// open already.
std::vector<SdtSpan> FindSdtSpans(const TextBlockContent& block, const fltexp::FE_TABLE& tables, uint16_t carried_id,
                                  FieldKind carried_kind);

}  // namespace vzdocx::writer

// Opens and closes the content controls that hold paragraphs, tables, rows or cells.
#include "writer/cf_export.h"

namespace vzdocx::writer {

void CFExport::BeginBlockSdts() {
  if (!sdt_.BeginBlock(at_, tables_.root())) at_.paragraph_parent = &sdt_.ResetSdt();
}

void CFExport::OpenSdtAround(FieldKind kind) {
  if (!sdt_.StartsAt(kind, at_.position, tables_.depth())) return;
  at_.paragraph_parent = &sdt_.OpenSdtContent(*at_.paragraph_parent);
}

void CFExport::CloseFinishedBlockSdt() {
  if (!sdt_.IsOpen(FieldKind::kSdtBlock) || sdt_.table_depth() != tables_.depth()) return;
  const uint32_t last_written = at_.cut_at_table ? at_.paragraph_last - 1 : at_.paragraph_last;
  if (sdt_.end() <= last_written) at_.paragraph_parent = &sdt_.ResetSdt();
}

}  // namespace vzdocx::writer

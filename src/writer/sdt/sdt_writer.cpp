// Opens and closes the content controls that hold paragraphs, tables, rows or cells.
#include "writer/cf_export.h"

namespace vzdocx::writer {

void CFExport::BeginBlockSdts() {
  if (sdt_.BeginBlock(at_, tables_.root())) return;
  while (sdt_.is_open()) at_.paragraph_parent = &sdt_.ResetSdt();
}

// Several may begin at one place, one inside the other. One without content closes at once.
void CFExport::OpenSdtAround(FieldKind kind) {
  while (sdt_.StartsAt(kind, at_.position, tables_.depth())) {
    at_.paragraph_parent = &sdt_.OpenSdtContent(*at_.paragraph_parent);
    if (sdt_.end() < at_.position) at_.paragraph_parent = &sdt_.ResetSdt();
  }
}

void CFExport::CloseFinishedBlockSdt() {
  const uint32_t last_written = at_.cut_at_table ? at_.paragraph_last - 1 : at_.paragraph_last;
  while (sdt_.IsOpen(FieldKind::kSdtBlock) && sdt_.table_depth() == tables_.depth() && sdt_.end() <= last_written) {
    at_.paragraph_parent = &sdt_.ResetSdt();
  }
}

}  // namespace vzdocx::writer

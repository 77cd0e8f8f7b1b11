// Opens and closes tables, rows and cells as the story's paragraphs pass.
#include <utility>

#include "core/error.h"
#include "writer/cf_export.h"
#include "writer/tables/table_properties.h"

namespace vzdocx::writer {

void CFExport::OpenTables() {
  while (const fltexp::FE_TABLE* table = tables_.NextTable()) {
    Require(table->first >= at_.position, FilterErrorCode::kInternalError);
    if (table->first > at_.paragraph_last) return;
    if (table->first != at_.position) {
      at_.cut_at_table = true;
      at_.paragraph_last = table->first;
      const uint32_t before = table->first - 1;
      if (at_.block->text[before - 1] == kLineBreak) at_.swallowed_break = table->first;
      return;
    }
    WriteTableStart();
    PassFinishedCells();
  }
}

void CFExport::WriteTableRow() {
  const auto cell_is_finished = [this] { return tables_.depth() != 0 && tables_.current().cell().last < at_.position; };
  while (cell_is_finished()) {
    if (WriteNextCell()) {
      if (cell_is_finished()) WriteDefaultParagraph(*at_.paragraph_parent);
      continue;
    }
    const OpenTable& ended = tables_.current();
    at_.paragraph_parent = ended.table_element->parent();
    if (tables_.depth() == 1 && ended.table->goes_on_below) carried_table_ = ended.table_element;
    tables_.Leave();
    CloseFinishedBlockSdt();
    if (cell_is_finished()) at_.paragraph_parent->AddElement(Element::p);  // a cell may not end with a table
  }
}

// Rows that go on with the table that ended the block before join its element where nothing stands between them;
// the tree has made their cells state what that element does not give them.
void CFExport::WriteTableStart() {
  OpenSdtAround(FieldKind::kSdtBlock);
  XmlNode* const carried = std::exchange(carried_table_, nullptr);
  const bool goes_on = carried != nullptr && tables_.depth() == 0 && tables_.NextTable()->goes_on_above &&
                       at_.paragraph_parent->last_child() == carried;
  OpenTable& open = tables_.Enter();
  if (goes_on) {
    open.table_element = carried;
  } else {
    open.table_element = &at_.paragraph_parent->AddElement(Element::tbl);
    WriteTableProps(*open.table_element, *open.table, tables_.depth() == 1);
    WriteTableGrid(*open.table_element, *open.table);
  }
  WriteRowStart();
}

void CFExport::WriteRowStart() {
  OpenTable& open = tables_.current();
  const bool in_row_sdt = sdt_.IsOpen(FieldKind::kSdtRow) && sdt_.table_depth() == tables_.depth();
  at_.paragraph_parent = in_row_sdt ? &sdt_.content() : open.table_element;
  const bool has_text = open.table->Row(open.at.row).back().last >= at_.position;
  if (has_text) OpenSdtAround(FieldKind::kSdtRow);
  open.row_element = &at_.paragraph_parent->AddElement(Element::tr);
  WriteRowProps(*open.row_element, *open.table, open.at.row);
  WriteCellStart();
}

void CFExport::WriteCellStart() {
  const OpenTable& open = tables_.current();
  at_.paragraph_parent = open.row_element;
  if (open.cell().has_text()) OpenSdtAround(FieldKind::kSdtCell);
  at_.paragraph_parent = &at_.paragraph_parent->AddElement(Element::tc);
  WriteCellProps(*at_.paragraph_parent, *open.table, open.at);
}

// Leaves the open cell for the next one, in its row or the row below. False when the table has no more.
bool CFExport::WriteNextCell() {
  // A control of rows may hold several.
  const auto close_control = [this](FieldKind kind, uint32_t last_written) {
    while (sdt_.IsOpen(kind) && sdt_.table_depth() == tables_.depth() && sdt_.end() <= last_written) sdt_.ResetSdt();
  };
  OpenTable& open = tables_.current();
  close_control(FieldKind::kSdtCell, open.cell().last);
  const size_t column = open.table->SpanEnd(open.at.row, open.at.column) + 1;
  if (column < open.table->Row(open.at.row).size()) {
    open.at.column = column;
    WriteCellStart();
    return true;
  }
  close_control(FieldKind::kSdtRow, open.table->Row(open.at.row).back().last);
  if (open.at.row + 1 == open.table->rows()) return false;
  open.at = {.row = open.at.row + 1};
  WriteRowStart();
  return true;
}

// Fills the cells without text with which a table may begin. Every table has a cell with text.
void CFExport::PassFinishedCells() {
  while (!tables_.current().cell().has_text()) {
    WriteDefaultParagraph(*at_.paragraph_parent);
    if (!WriteNextCell()) ThrowFilterError(FilterErrorCode::kInternalError);
  }
}

}  // namespace vzdocx::writer

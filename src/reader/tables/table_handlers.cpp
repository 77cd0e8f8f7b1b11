// The handlers of w:tbl, w:tr and w:tc in the main pass.
#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {

void CFImport::BeginTbl() {
  tables_.BeginTable({collector_, formats_, theme_, package_.allowance(), story_.text_width,
                      settings_.half_border_inset, settings_.table_indent_to_cell_edge},
                     outlines_.Take(dispatch_.start_tag_number()));
  // A table that names no style takes the document's default one.
  if (const uint32_t style = styles_.default_table_style(); style != 0)
    tables_.current().SetTableStyle(&styles_[style], /*named=*/false);
  PushHandlers(&CFImport::OnTblElement, &CFImport::EndTbl);
}

void CFImport::OnTblElement() {
  switch (dispatch_.WordElement()) {
    case Element::tblPr: held_.Begin(); return PushHandlers(&CFImport::OnTblPrElement, &CFImport::EndHeldTblPr);
    case Element::tblGrid: return PushHandler(&CFImport::OnTblGridElement);
    default: return OnTableContentElement();
  }
}

// The style applies first, and what the table says itself over it, in whatever order they are written.
void CFImport::EndHeldTblPr() {
  static constexpr Element kFirst[] = {Element::tblStyle};
  held_.Play(*this, kFirst);
  TableProps& table = tables_.current().table_props();
  if (const std::optional<TablePlace> place = table.floating_place) {
    // The place is the page's left or right, which is the end or the start of a table that runs from the right.
    const bool flipped = table.bidi_visual && place->justification != TableJc::center;
    table.justification =
        flipped ? (place->justification == TableJc::left ? TableJc::right : TableJc::left) : place->justification;
    table.indent = place->indent;
  }
}

void CFImport::OnTblGridElement() {
  if (dispatch_.WordElement() != Element::gridCol) return;
  if (const auto width = dispatch_.ReadWordAttribute(Attribute::w)) {
    tables_.current().AddGridColumn(ParseTwipsMeasure(*width).value_or(0));
  }
}

void CFImport::EndTbl() {
  tables_.EndTable();
  PlaceFramesAfterTable();
  story_.neighbour = {};
  if (story_.is_main()) sections_.FitRanges(collector_.length());
}

void CFImport::BeginTr() {
  tables_.current().BeginRow();
  PushHandlers(&CFImport::OnTrElement, &CFImport::EndTr);
}

void CFImport::OnTrElement() {
  switch (dispatch_.WordElement()) {
    case Element::tblPrEx: return PushHandler(&CFImport::OnTblPrExElement);
    case Element::trPr: return PushHandler(&CFImport::OnTrPrElement);
    default: return OnRowContentElement();
  }
}

void CFImport::EndTr() {
  tables_.current().EndRow([this] {
    StartParagraph();
    EndParaProps();
    WriteParagraphEnd(/*closing=*/false);
  });
}

void CFImport::BeginTc() {
  tables_.current().BeginCell();
  story_.neighbour = {};
  story_.at_top = true;
  PushHandlers(&CFImport::OnTcElement, &CFImport::EndTc);
}

void CFImport::OnTcElement() {
  switch (dispatch_.WordElement()) {
    case Element::tcPr: return PushHandler(&CFImport::OnTcPrElement);
    case Element::altChunk: return;
    default: return OnBlockContentElement();
  }
}

void CFImport::EndTc() {
  tables_.current().EndCell();
  story_.neighbour = {};
}

}  // namespace vzdocx::reader

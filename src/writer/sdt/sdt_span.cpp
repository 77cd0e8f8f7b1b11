// Fits each content control to the paragraphs and tables around it: the host's runs know no nesting, but markup does.
#include "writer/sdt/sdt_span.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "hostdoc/field_data.h"

namespace vzdocx::writer {
namespace {

using fltexp::FE_TABLE;

// A control that holds no whole paragraph becomes one of runs; any other is cut to the paragraphs that it holds.
void FitToParagraphs(SdtSpan& span, const TextBlockContent& block) {
  const TextParagraph& first = *block.ParagraphAt(span.start);
  const TextParagraph& last = *block.ParagraphAt(span.end);
  // The runs need not cover the mark that ends the block.
  const bool holds_last_mark = span.end == last.last || (span.reaches_block_end && span.end + 1 == last.last);
  const uint32_t start = span.start == first.first ? span.start : first.last + 1U;
  const uint32_t end = holds_last_mark ? last.last : last.first - 1U;
  if (span.kind == FieldKind::kSdtRun || start > end) {
    span.kind = FieldKind::kSdtRun;
    span.end = std::min<uint32_t>(span.end, first.last);
  } else {
    span.start = start;
    span.end = end;
  }
}

// A new control that fills just the one cell of a table is taken to lie in that cell.
bool HoldsTable(const SdtSpan& span, const FE_TABLE& table, const ExportTableCell& first_cell, bool is_carried) {
  return span.kind == FieldKind::kSdtBlock && span.start == table.first && span.end >= table.last &&
         (is_carried || span.end > first_cell.last);
}

// Rows of several tables can be held only as those tables.
bool HoldsTables(const SdtSpan& span, const FE_TABLE& table) {
  return span.kind == FieldKind::kSdtRow && span.start == table.first && span.end > table.last;
}

// The end of the last of the rows from `row` on that a control which ends at `end` holds whole.
uint32_t EndOfWholeRows(const FE_TABLE& table, size_t row, uint32_t end) {
  uint32_t last = table.Row(row).back().last;
  for (++row; row < table.rows() && table.Row(row).back().last <= end; ++row) last = table.Row(row).back().last;
  return last;
}

// A control that does not fill its row or cell becomes one of paragraphs, and none ends inside a table that it holds.
void FitToTables(SdtSpan& span, const FE_TABLE& root, bool is_carried) {
  const FE_TABLE* outer = &root;
  while (const FE_TABLE* table = outer->FindChild(span.start)) {
    const CellPlace place = table->FindCell(span.start).value();
    const std::span<const ExportTableCell> row = table->Row(place.row);
    const ExportTableCell& cell = row[place.column];
    if (HoldsTable(span, *table, cell, is_carried) || HoldsTables(span, *table)) break;

    ++span.table_depth;
    if (span.kind == FieldKind::kSdtRow && span.start == row.front().first && span.end >= row.back().last) {
      span.end = EndOfWholeRows(*table, place.row, span.end);
      return;
    }
    span.end = std::min(span.end, cell.last);
    if (span.kind == FieldKind::kSdtCell && span.start == cell.first && span.end == cell.last) return;
    outer = table;
  }
  span.kind = FieldKind::kSdtBlock;
  const FE_TABLE* last_table = outer->FindChild(span.end);
  if (last_table != nullptr && span.end != last_table->last) span.end = last_table->first - 1;
}

bool IsPageMarker(const TextRun& run) {
  return run.length == 0 &&
         (run.property_kind == PropertyKind::kPageNumber || run.property_kind == PropertyKind::kPageCount);
}

// An empty control stands before the paragraph, row or cell whose first position it has, if it held such; else it
// stands in the text. One of rows or cells belongs to the outermost table that has one there.
void FitEmpty(SdtSpan& span, const TextBlockContent& block, const FE_TABLE& root) {
  const FieldKind kind = std::exchange(span.kind, FieldKind::kSdtRun);
  const TextParagraph* paragraph = block.ParagraphAt(span.start);
  if (kind == FieldKind::kSdtRun || paragraph == nullptr || paragraph->first != span.start) return;
  size_t depth = 0;
  for (const FE_TABLE* table = root.FindChild(span.start); table != nullptr; table = table->FindChild(span.start)) {
    ++depth;
    const CellPlace place = table->FindCell(span.start).value();
    const std::span<const ExportTableCell> row = table->Row(place.row);
    const bool fits =
        kind == FieldKind::kSdtRow ? row.front().first == span.start : row[place.column].first == span.start;
    if (kind != FieldKind::kSdtBlock && fits) {
      span.kind = kind;
      span.table_depth = depth;
      return;
    }
  }
  if (kind == FieldKind::kSdtBlock) {
    span.kind = kind;
    span.table_depth = depth;
  }
}

// The closing character of a block is in no run, so a control around a last paragraph that holds nothing else, as
// one whose only content is a shape anchored there, has no runs of its own either.
bool HoldsOnlyTheClosingMark(const SdtSpan& span, const TextBlockContent& block) {
  if (!span.is_empty() || !span.reaches_block_end || span.kind != FieldKind::kSdtBlock || block.paragraphs.empty()) {
    return false;
  }
  const TextParagraph& last = block.paragraphs.back();
  return last.first == span.start && last.last == span.start;
}

// At one position the writer meets, from the outside in: the paragraphs around a table, its rows, its cells, the
// paragraphs in a cell, and last the runs.
size_t LevelRank(const SdtSpan& span) {
  constexpr size_t kLevels = 3;  // in each table: rows, cells, paragraphs
  constexpr size_t kRowLevel = 1;
  constexpr size_t kCellLevel = 2;
  switch (span.kind) {
    case FieldKind::kSdtRow: return (span.table_depth - 1) * kLevels + kRowLevel;
    case FieldKind::kSdtCell: return (span.table_depth - 1) * kLevels + kCellLevel;
    case FieldKind::kSdtBlock: return span.table_depth * kLevels;
    default: return SIZE_MAX;
  }
}

}  // namespace

std::vector<SdtSpan> FindSdtSpans(const TextBlockContent& block, const FE_TABLE& tables, uint16_t carried_id,
                                  FieldKind carried_kind) {
  std::unordered_map<uint16_t, SdtSpan> unplaced;
  if (carried_id != 0) unplaced[carried_id] = {.field_id = carried_id, .kind = carried_kind};
  for (const TextProperty& field : block.properties) {
    if (field.id == 0 || field.kind != PropertyKind::kField) continue;
    const FieldKind kind = FieldKindOfData(field.data);
    if (IsContentControl(kind)) unplaced.try_emplace(field.id, SdtSpan{field.id, &field, kind});
  }

  // The runs of a control may be interrupted by those of the controls nested in it.
  const std::vector<TextRun>& runs = block.runs;
  std::unordered_map<uint16_t, size_t> last_runs;
  for (size_t run = 0; run < runs.size(); ++run) {
    if (unplaced.contains(runs[run].property_id)) last_runs[runs[run].property_id] = run;
  }

  std::vector<SdtSpan> spans;
  for (size_t run = 0; run < runs.size() && !unplaced.empty(); ++run) {
    const auto control = unplaced.extract(runs[run].property_id);
    if (control.empty() || runs[run].first > block.text.size()) continue;
    SdtSpan& span = control.mapped();
    const size_t last = last_runs[span.field_id];
    span.start = runs[run].first;
    span.end = std::max(span.start, uint32_t{runs[last].first} + runs[last].length) - 1;
    // The closing character of a header is in no run, so a page number can end one.
    size_t after = last + 1;
    while (after < runs.size() && IsPageMarker(runs[after])) ++after;
    span.reaches_block_end = after == runs.size();

    if (HoldsOnlyTheClosingMark(span, block)) span.end = span.start;
    if (span.is_empty()) {
      FitEmpty(span, block, tables);
    } else {
      FitToParagraphs(span, block);
      if (span.kind != FieldKind::kSdtRun) FitToTables(span, tables, span.field_id == carried_id);
    }
    spans.push_back(span);
  }
  // Controls that begin at one position are opened from the outside in, as the writer reaches their levels.
  std::ranges::stable_sort(spans, {}, [](const SdtSpan& span) { return std::pair(span.start, LevelRank(span)); });
  return spans;
}

}  // namespace vzdocx::writer

// Opening and closing tables. A nested table waits in its parent, since its room is known only when that has ended.
#include "reader/tables/table_stack.h"

#include <utility>

#include "core/error.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {
namespace {

// The passes over a finished table recurse into the nested ones.
constexpr size_t kMaxNesting = 256;

}  // namespace

TableStack::TableStack() = default;
TableStack::~TableStack() = default;

void TableStack::BeginTable(const TableContext& context, TableOutline outline) {
  Require(open_.size() < kMaxNesting, FilterErrorCode::kInternalError);
  open_.push_back(std::make_unique<TableBuilder>(context, std::move(outline), IsOpen()));
  context.formats.LoadDefaults();
}

void TableStack::EndTable() {
  const TableContext context = current().context();
  CTbl table = current().Close();
  open_.pop_back();
  if (IsOpen()) return current().AddNestedTable(std::move(table));

  FitToTextWidth(table, context.text_width);
  std::vector<TextRange> doomed;
  ResolveVerticalMerges(table, doomed);
  DeleteCellText(table, std::move(doomed), context.collector);
  EmitRows(table, context.collector);
}

bool TableStack::IsLastParagraphOfCell(uint32_t start_tag) const { return current().IsLastParagraphOfCell(start_tag); }

bool TableStack::RestoreCellFormats(ParaFormat& paragraph, CharFormat& character) const {
  return current().RestoreCellFormats(paragraph, character);
}

}  // namespace vzdocx::reader

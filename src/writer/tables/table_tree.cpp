// Nests the tables of a text block by their positions, and splits them where a section ends.
#include "writer/tables/table_tree.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/error.h"

namespace vzdocx::writer {
namespace {

using fltexp::FE_TABLE;

constexpr size_t kMaxTableDepth = 256;

// The break of a section that ends in a table's last row is written after the table, between it and the next.
bool EndsSection(const FE_TABLE& table, const std::vector<HostSectionEntry>& sections) {
  const uint32_t last_row = table.Row(table.rows() - 1).front().first;
  return std::ranges::any_of(sections, [&](const HostSectionEntry& section) {
    return last_row <= section.last && section.last <= table.last;
  });
}

// Tables that follow each other touch unless a section's break stands between them. A program that joins them
// applies the table lines and margins of one of them to all, the first or the last: every table of the run gives its
// element those of the first.
void JoinIfTouching(std::span<FE_TABLE* const> siblings, const std::vector<HostSectionEntry>& sections) {
  for (size_t next = 1; next < siblings.size(); ++next) {
    FE_TABLE& upper = *siblings[next - 1];
    FE_TABLE& lower = *siblings[next];
    if (upper.last + 1 == lower.first && !EndsSection(upper, sections)) {
      upper.precedes_table = lower.follows_table = true;
      lower.TakeLookOf(upper);
    }
  }
}

// Whether a block begins with rows that go on with the last table of the block before.
bool BeginsWithContinuedRows(const TextBlockContent& block) {
  if (block.row_groups.empty()) return false;
  const TextRowGroup& group = block.row_groups.front();
  return group.continues_table && !group.cells.empty() && group.cells.front().first == 1;
}

// The row that begins behind a section's last position; rows without text stay with the row before them. Nothing for
// a section that ends within the last row: its break can follow the table.
std::optional<size_t> RowBehind(const FE_TABLE& table, uint32_t position) {
  const size_t row = table.FindCell(position + 1).value().row;
  const bool begins_there = table.Row(row).front().first == position + 1;
  Require(row != 0 && (begins_there || row + 1 == table.rows()), FilterErrorCode::kInternalError);
  return begins_there ? std::optional(row) : std::nullopt;
}

// The breaks of sections from the last to the first, so that no row is moved twice.
std::vector<uint32_t> BreaksFromLast(const std::vector<HostSectionEntry>& sections) {
  std::vector<uint32_t> breaks;
  breaks.reserve(sections.size());
  for (const HostSectionEntry& section : sections) breaks.push_back(section.last);
  std::ranges::sort(breaks, std::greater());
  return breaks;
}

// The row of a table from which a section's break moves the rest into a table of its own.
std::optional<size_t> RowToSplitAt(const FE_TABLE& table, uint32_t position) {
  if (position < table.first || table.last <= position) return std::nullopt;
  return RowBehind(table, position);
}

// Whether a block begins with a table, which then touches one that ends the block before.
bool BeginsWithTable(const TextBlockContent* block) {
  return block != nullptr && !block->row_groups.empty() && !block->row_groups.front().cells.empty() &&
         block->row_groups.front().cells.front().first == 1;
}

// Where the first outermost table of a block puts its rows, as the block's tables will hold it, where the block begins
// with rows that go on from the block before. The tables nested in it are left out.
std::optional<TablePlacement> PlacementOfContinuedRows(const TextBlockContent* block) {
  if (block == nullptr || !BeginsWithContinuedRows(*block)) return std::nullopt;
  FE_TABLE lead(block->row_groups.front(), *block);
  for (size_t next = 1; next < block->row_groups.size(); ++next) {
    const TextRowGroup& group = block->row_groups[next];
    if (group.cells.empty()) break;
    const uint32_t first = group.cells.front().first;
    if (first <= lead.last) continue;
    if (!group.continues_table || first != lead.last + 1) break;
    lead.AppendRows(group, *block);
  }
  for (const uint32_t position : BreaksFromLast(block->sections)) {
    if (const std::optional<size_t> row = RowToSplitAt(lead, position)) lead.SplitOff(*row);
  }
  lead.BuildTableGrid();
  return PlacementOf(lead);
}

// The table must lie within its parent and before the sibling that follows it.
void RequireRoom(const FE_TABLE& table, const FE_TABLE& parent, size_t next, const FE_TABLE& root) {
  const bool fits_parent = &parent == &root || table.last <= parent.last;
  const bool fits_next = next == parent.children.size() || table.last < parent.children[next]->first;
  Require(fits_parent && fits_next, FilterErrorCode::kInternalError);
}

}  // namespace

void TableTree::Clear() {
  tables_.clear();
  open_.assign(1, {.table = &tables_.emplace_back(), .at = {}});
}

void TableTree::BuildTables(const TextBlockContent& block, const TextBlockContent* next_block) {
  Require(depth() == 0, FilterErrorCode::kInternalError);
  Clear();
  if (block.row_groups.empty()) return;
  // Before this block's tables are built, so that only one block's rows are held at a time.
  const std::optional<TablePlacement> next_rows = PlacementOfContinuedRows(next_block);
  for (const TextRowGroup& group : block.row_groups) {
    if (!Continue(group, block)) Place(tables_.emplace_back(group, block));
  }
  SplitAtSections(block.sections);
  for (auto table = std::next(tables_.begin()); table != tables_.end(); ++table) {
    table->BuildTableGrid();
    table->ComputeTableBorders();
  }
  for (auto table = std::next(tables_.begin()); table != tables_.end(); ++table) {
    JoinIfTouching(table->children, block.sections);
  }
  JoinAcrossBlocks(block, next_block, next_rows);
}

// A table that the host cut between blocks is written as one where the rows of the next block keep their place in it,
// and as two that touch where they do not. Only the paragraph that closes the block lies between them. Which it is is
// settled before the first piece is written, as that decides what its cells state.
void TableTree::JoinAcrossBlocks(const TextBlockContent& block, const TextBlockContent* next_block,
                                 const std::optional<TablePlacement>& next_rows) {
  std::optional<FE_TABLE> frame = std::exchange(carried_, std::nullopt);
  std::optional<FE_TABLE> touched = std::exchange(touched_, std::nullopt);
  std::vector<FE_TABLE*>& outermost = tables_.front().children;
  if (outermost.empty()) return;
  FE_TABLE& front = *outermost.front();
  if (front.first == 1 && frame.has_value()) {
    front.GoOnFrom(*frame);
  } else if (front.first == 1 && touched.has_value()) {
    front.follows_table = true;
    front.TakeLookOf(*touched);
  }
  JoinIfTouching(outermost, block.sections);
  FE_TABLE& last = *outermost.back();
  const bool ends_block = last.last + 1 == block.paragraphs.back().first;
  if (!ends_block || !BeginsWithTable(next_block) || EndsSection(last, block.sections)) return;
  if (next_rows.has_value() && GoOnIn(*next_rows, last)) {
    last.GoOnBelow();
    carried_ = last.Frame();
  } else {
    last.precedes_table = true;
    touched_ = last.Frame();
  }
}

TableTree::Slot TableTree::SlotOf(uint32_t position) {
  FE_TABLE* parent = &tables_.front();
  for (size_t level = 1;; ++level) {
    Require(level <= kMaxTableDepth, FilterErrorCode::kInternalError);
    const std::vector<FE_TABLE*>& siblings = parent->children;
    const auto next = std::ranges::lower_bound(siblings, position, {}, &FE_TABLE::last);
    if (next == siblings.end() || position < (*next)->first) {
      return {.parent = parent, .next = static_cast<size_t>(next - siblings.begin())};
    }
    parent = *next;
  }
}

void TableTree::Place(FE_TABLE& table) {
  const Slot slot = SlotOf(table.first);
  std::vector<FE_TABLE*>& siblings = slot.parent->children;
  RequireRoom(table, *slot.parent, slot.next, root());
  siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(slot.next), &table);
}

// Only the import's mark tells rows of one table from a table that touches another; the host leaves it clear.
bool TableTree::Continue(const TextRowGroup& group, const TextBlockContent& block) {
  if (!group.continues_table || group.cells.empty()) return false;
  const Slot slot = SlotOf(group.cells.front().first);
  if (slot.next == 0) return false;
  FE_TABLE& table = *slot.parent->children[slot.next - 1];
  if (table.last + 1 != group.cells.front().first) return false;
  table.AppendRows(group, block);
  RequireRoom(table, *slot.parent, slot.next, root());
  return true;
}

void TableTree::SplitAtSections(const std::vector<HostSectionEntry>& sections) {
  std::vector<FE_TABLE*>& outermost = tables_.front().children;
  for (const uint32_t position : BreaksFromLast(sections)) {
    const auto found = std::ranges::upper_bound(outermost, position, {}, &FE_TABLE::last);
    if (found == outermost.end()) continue;
    FE_TABLE& table = **found;
    if (const std::optional<size_t> row = RowToSplitAt(table, position)) {
      outermost.insert(std::next(found), &tables_.emplace_back(table.SplitOff(*row)));
    }
  }
}

std::optional<int32_t> TableTree::CellTextWidth() const {
  if (depth() == 0) return std::nullopt;
  const ExportTableCell& cell = open_.back().cell();
  return SaturatingSub(cell.width, cell.Margin(Side::kLeft) + cell.Margin(Side::kRight));
}

const FE_TABLE* TableTree::NextTable() const {
  const OpenTable& outer = open_.back();
  if (outer.next_child == outer.table->children.size()) return nullptr;
  const FE_TABLE* next = outer.table->children[outer.next_child];
  return depth() == 0 || next->first <= outer.cell().last ? next : nullptr;
}

OpenTable& TableTree::Enter() {
  OpenTable& outer = open_.back();
  const FE_TABLE* table = outer.table->children[outer.next_child++];
  return open_.emplace_back(OpenTable{.table = table, .at = {}});
}

}  // namespace vzdocx::writer

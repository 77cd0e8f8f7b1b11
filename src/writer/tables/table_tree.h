// The tables of the current text block, nested by their positions, and how far the writing has come in them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/xml/xml_writer.h"
#include "writer/tables/export_table.h"
#include "writer/tables/table_properties.h"

namespace vzdocx::writer {

// A table that is being written.
struct OpenTable {
  const ExportTableCell& cell() const { return table->Row(at.row)[at.column]; }

  const fltexp::FE_TABLE* table = nullptr;
  CellPlace at;
  size_t next_child = 0;
  XmlNode* table_element = nullptr;
  XmlNode* row_element = nullptr;
};

class TableTree {
 public:
  TableTree() { Clear(); }
  TableTree(const TableTree&) = delete;
  TableTree& operator=(const TableTree&) = delete;

  // Describes the tables of a block, which must last until the next call; the next block, if there is one, tells
  // whether the last table goes on in it, and whether the rows that go on in the next block join its element. Blocks
  // are given in order. Tables that contradict each other, the text or the sections, and one that
  // the block before has left open, give kInternalError.
  void BuildTables(const TextBlockContent& block, const TextBlockContent* next_block);

  // Its children are the outermost tables.
  const fltexp::FE_TABLE& root() const { return tables_.front(); }

  // The number of open tables.
  size_t depth() const { return open_.size() - 1; }
  // The innermost of them.
  OpenTable& current() { return open_.back(); }
  // What the margins of the open cell leave of its width; nothing outside tables.
  std::optional<int32_t> CellTextWidth() const;

  // The next table to begin in the open cell, or outside all tables; null when there is none.
  const fltexp::FE_TABLE* NextTable() const;
  // Opens that table.
  OpenTable& Enter();
  void Leave() { open_.pop_back(); }

 private:
  // Where a table that begins at a position goes: among the children of `parent`, before `next`.
  struct Slot {
    fltexp::FE_TABLE* parent = nullptr;
    size_t next = 0;
  };

  void Clear();
  Slot SlotOf(uint32_t position);
  void Place(fltexp::FE_TABLE& table);
  // The rows of a group that the import marked go on with the table that ends just before them, if there is one.
  bool Continue(const TextRowGroup& group, const TextBlockContent& block);
  void SplitAtSections(const std::vector<HostSectionEntry>& sections);
  void JoinAcrossBlocks(const TextBlockContent& block, const TextBlockContent* next_block,
                        const std::optional<TablePlacement>& next_rows);

  std::deque<fltexp::FE_TABLE> tables_;
  std::vector<OpenTable> open_;  // the root comes first
  // Of the table whose element the next block's first rows go on in.
  std::optional<fltexp::FE_TABLE> carried_;
  // Of the table that ends the block before, where the first one of this block touches it.
  std::optional<fltexp::FE_TABLE> touched_;
};

}  // namespace vzdocx::writer

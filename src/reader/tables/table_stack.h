// The tables that are open in the story being read, from the outermost inward.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vzdocx::reader {

class TableBuilder;
struct CharFormat;
struct ParaFormat;
struct TableContext;
struct TableOutline;

class TableStack {
 public:
  TableStack();
  ~TableStack();

  bool IsOpen() const { return !open_.empty(); }
  TableBuilder& current() const { return *open_.at(open_.size() - 1); }

  // Nesting beyond 256 levels is an internal error.
  void BeginTable(const TableContext& context, TableOutline outline);
  // The end of the outermost table hands it to the collector, with all that is nested in it.
  void EndTable();

  // Whether the first pass found the w:p with this start-tag number to be the last one of the current cell.
  bool IsLastParagraphOfCell(uint32_t start_tag) const;

  // Sets the formats to those that the current cell began with. False, and no change, if the table has no style.
  bool RestoreCellFormats(ParaFormat& paragraph, CharFormat& character) const;

 private:
  std::vector<std::unique_ptr<TableBuilder>> open_;
};

}  // namespace vzdocx::reader

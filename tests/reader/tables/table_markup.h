// Table markup for tests, and an imported table in a form that is easy to compare.
#pragma once

#include <initializer_list>
#include <string>

#include "support/block_view.h"

namespace vzdocx::test::tables {

inline const std::string kRestart = "<w:vMerge w:val='restart'/>";
inline const std::string kContinue = "<w:vMerge/>";

inline std::string Span(int columns) { return "<w:gridSpan w:val='" + std::to_string(columns) + "'/>"; }

inline std::string Width(const std::string& element, int width, const std::string& type = "dxa") {
  return "<w:" + element + " w:w='" + std::to_string(width) + "' w:type='" + type + "'/>";
}

inline std::string Line(const std::string& side, int size, const std::string& style = "single") {
  return "<w:" + side + " w:val='" + style + "' w:sz='" + std::to_string(size) + "'/>";
}

inline std::string CellOf(const std::string& content, const std::string& properties = "") {
  return "<w:tc><w:tcPr>" + properties + "</w:tcPr>" + content + "</w:tc>";
}

inline std::string Cell(const std::string& text, const std::string& properties = "") {
  return CellOf(Paragraph(text), properties);
}

inline std::string Row(const std::string& cells, const std::string& properties = "") {
  return "<w:tr><w:trPr>" + properties + "</w:trPr>" + cells + "</w:tr>";
}

// With the empty paragraph that must follow a table.
inline std::string Table(std::initializer_list<int> grid, const std::string& rows, const std::string& properties = "") {
  std::string columns;
  for (const int width : grid) columns += "<w:gridCol w:w='" + std::to_string(width) + "'/>";
  return "<w:tbl><w:tblPr>" + properties + "</w:tblPr><w:tblGrid>" + columns + "</w:tblGrid>" + rows + "</w:tbl><w:p/>";
}

// Each row group in brackets with '/' between its rows. A cell is its text, "left+width", and '<', '^' and '>' for
// the neighbours that it is joined to. A paragraph mark is '.'.
inline std::string Layout(const TextView& view) {
  std::string out;
  for (size_t group = 0; group < view.row_groups().size(); ++group) {
    const TextRowGroup& rows = view.row_groups()[group];
    for (size_t i = 0; i < rows.cells.size(); ++i) {
      const HostCell cell = rows.cells[i];
      const Flags<HostCellFlag> flags = cell.flags;
      out += i == 0 ? "[" : i % rows.cells_per_row == 0 ? " / " : " ";
      for (const char16_t c : view.text(cell.first, cell.last)) out += c == kParagraphMark ? '.' : static_cast<char>(c);
      out += std::to_string(cell.left) + "+" + std::to_string(cell.width);
      if (flags.Has(HostCellFlag::kJoinedLeft)) out += '<';
      if (flags.Has(HostCellFlag::kJoinedAbove)) out += '^';
      if (flags.Has(HostCellFlag::kJoinedRight)) out += '>';
    }
    out += ']';
  }
  return out;
}

// On a page whose text is 9000 twips wide.
inline std::string LayoutOf(const std::string& table) {
  return Layout(ImportBody(table + "<w:sectPr><w:pgSz w:w='11000' w:h='15000'/>"
                                   "<w:pgMar w:left='1000' w:right='1000' w:top='1000' w:bottom='1000'/></w:sectPr>"));
}

}  // namespace vzdocx::test::tables

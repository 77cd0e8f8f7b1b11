// The room that the filter's text estimate gives text: the size of a header frame that takes its size from the runs
// it holds. Tests of what is sized from text compare with it rather than with numbers of the estimate's own.
#pragma once

#include <cstdint>
#include <string>

#include "support/block_view.h"
#include "support/package_builder.h"

namespace vzdocx::test {

struct TextRoom {
  int32_t width = 0;
  int32_t height = 0;
};

inline TextRoom RoomOfText(const std::string& runs) {
  const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                              .Header("h",
                                      "<w:p><w:pPr><w:framePr w:hAnchor='margin' w:vAnchor='text' w:y='1'/>"
                                      "</w:pPr>" +
                                          runs + "</w:p><w:p/>");
  const TextView header = Import(package).header();
  if (header.floating_count() != 1) return {};
  return {header.floating().placement().width, header.floating().placement().height};
}

// The room of a cell without a width that holds the word at the default size: its text's and its margins of 108.
inline std::string CellRoomOf(const std::string& word) {
  return std::to_string(RoomOfText(TextRun(word)).width + 2 * 108);
}

}  // namespace vzdocx::test

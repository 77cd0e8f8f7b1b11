// Searches in a story's lists, and the steps that keep them tidy.
#include "reader/collector/story_content.h"

#include <algorithm>

#include "core/error.h"

namespace vzdocx::reader {

std::span<const CellRecord> StoryContent::OwnCells(const RowGroupRecord& group) const {
  // Widened first, because the product of two 32-bit counts can overflow 32 bits.
  const uint64_t count = uint64_t{group.rows} * group.cells_per_row;
  // A count of 0 is refused, which lets RangeOf call front() without a check.
  Require(count != 0 && group.first_cell + count <= cells.size(), FilterErrorCode::kInternalError);
  return std::span(cells).subspan(group.first_cell, count);
}

TextRange StoryContent::RangeOf(const RowGroupRecord& group) const {
  const std::span<const CellRecord> own = OwnCells(group);
  // The end is sought among all own cells, not taken from the last one.
  return {own.front().first, std::ranges::max(own, {}, &CellRecord::last).last};
}

std::vector<ParagraphRecord>::const_iterator StoryContent::ParagraphReaching(uint32_t position) const {
  // A position after the last paragraph mark gives end().
  return std::ranges::lower_bound(paragraphs, position, {}, &ParagraphRecord::last);
}

ParagraphRecord StoryContent::ClosingParagraph(const ParagraphRecord& previous) {
  const uint32_t format = formats.FindOrAdd(ClosingFormat(formats.Get(previous.format)));
  return {previous.last + 1, previous.last + 1, format, previous.style};
}

void StoryContent::AppendRun(const CharRun& run) {
  // The new run must start where the last one ends, as its own first is ignored when the two join.
  // An empty run with equal attributes leaves no trace.
  if (!runs.empty() && runs.back().attributes == run.attributes) {
    runs.back().length += run.length;
  } else {
    runs.push_back(run);
  }
}

ParaFormatEntry ClosingFormat(ParaFormatEntry previous) {
  previous.format.borders = {};
  previous.format.border_width = 0;
  previous.format.border_distance = 0;
  previous.list = {};
  return previous;
}

}  // namespace vzdocx::reader

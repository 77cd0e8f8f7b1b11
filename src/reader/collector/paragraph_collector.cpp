// Adds to the story being read, and flushes it.
#include "reader/collector/paragraph_collector.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/error.h"
#include "reader/collector/piece_writer.h"
#include "reader/collector/story_cuts.h"

namespace vzdocx::reader {

void ParagraphCollector::AddRun(const RunAttributes& attributes) {
  const uint32_t first = first_uncommitted();
  // A run without a property keeps the promise of run_marks(), so only a marked one counts.
  if (attributes.property.id != 0) ++run_marks_;
  // Positions start at 1. With 8 characters and first at 6 the run gets length 3; with nothing new
  // it gets 0 and marks a position.
  story_.AppendRun({first, length() + 1 - first, attributes});
}

void ParagraphCollector::MarkLastRun(PropertyMark property) {
  Require(!story_.runs.empty(), FilterErrorCode::kInternalError);
  ++run_marks_;
  story_.runs.back().attributes.property = property;
}

void ParagraphCollector::ExtendRunProperty(size_t run, uint32_t id) {
  std::vector<CharRun>& runs = story_.runs;
  // The id check catches an index that went stale because runs were joined or taken away since the
  // caller noted it.
  Require(run < runs.size() && runs[run].attributes.property.id == id, FilterErrorCode::kInternalError);
  ++run_marks_;
  const PropertyMark property = runs[run].attributes.property;
  for (CharRun& next : std::span(runs).subspan(run + 1)) next.attributes.property = property;
}

void ParagraphCollector::JoinLastRuns() {
  std::vector<CharRun>& runs = story_.runs;
  ++run_marks_;
  if (runs.size() < 2) return;
  CharRun& previous = runs[runs.size() - 2];
  const uint32_t id = previous.attributes.property.id;
  // Id 0 means no property, so two unmarked runs are not joined here.
  if (id == 0 || id != runs.back().attributes.property.id) return;
  // The runs adjoin, so the first keeps its start and takes both lengths: 3 and 2 give 5.
  previous.length += runs.back().length;
  previous.attributes = runs.back().attributes;
  runs.pop_back();
}

void ParagraphCollector::AddParagraph(const ParaFormatEntry& format, uint16_t style) {
  // Both ends are inclusive: after a paragraph that ends at 5, a text of 9 characters gives 6 to
  // 9.
  story_.paragraphs.push_back({last_paragraph_end() + 1, length(), story_.formats.FindOrAdd(format), style});
}

const ParaFormatEntry& ParagraphCollector::last_paragraph_format() const {
  Require(!story_.paragraphs.empty(), FilterErrorCode::kInternalError);
  return story_.formats.Get(story_.paragraphs.back().format);
}

// The format it had stays in the set until the flush passes it over.
void ParagraphCollector::SetLastParagraphFormat(const ParaFormatEntry& format) {
  Require(!story_.paragraphs.empty(), FilterErrorCode::kInternalError);
  // Points the paragraph at another entry instead of editing the old one, which other paragraphs
  // may share.
  story_.paragraphs.back().format = story_.formats.FindOrAdd(format);
}

// Only an empty last run matters to what is read next; the others wait for the flush, which passes them anyway.
void ParagraphCollector::TakeBookmarkByName(std::u16string_view name) {
  const uint32_t id = story_.properties.FindBookmark(name);
  if (id == 0) return;
  ++run_marks_;
  story_.properties.Remove(id);
  const CharRun* last = last_run();
  // Runs further back keep the removed id until DropMarksWithoutProperty finds no property for it.
  if (last && last->length == 0 && last->attributes.property.id == id) story_.runs.pop_back();
}

void ParagraphCollector::AddPicture(PictureRecord picture) {
  picture.anchor_position = length();
  story_.pictures.push_back(std::move(picture));
}

size_t ParagraphCollector::AddTableRow(uint32_t rows, uint32_t cells_per_row, bool continues_table) {
  if (cells_per_row == 0) return 0;
  // The cell range starts out empty. With 10 cells stored it is 10 to 10; after three more,
  // SetRowCellEnd moves its end to 13.
  story_.row_groups.push_back({rows, cells_per_row, story_.cells.size(), story_.cells.size(), continues_table});
  return story_.row_groups.size();
}

void ParagraphCollector::SetRowCellEnd(size_t row) {
  // Row 0 is what AddTableRow returns for a group without cells, so callers can pass its result on
  // unchecked.
  if (row != 0) story_.row_groups.at(row - 1).end_cell = story_.cells.size();
}

bool ParagraphCollector::EndsInTable() const {
  const uint32_t end = last_paragraph_end();
  // Looks only at cells already added. A cell from 4 to 9 holds a paragraph that ends at 9, but
  // not one that ends at 10.
  return end != 0 && std::ranges::any_of(story_.cells,
                                         [&](const CellRecord& cell) { return cell.first <= end && end <= cell.last; });
}

std::vector<TextBlockRecord> ParagraphCollector::SplitAndFlush(FlushContext context) {
  // Must come before TakeStory, which resets has_list_records_.
  const Flags<OptionalTable> tables = optional_tables();
  StoryContent story = TakeStory();
  const std::vector<SectionRange> sections = BreakBetweenRowGroups(story, context.sections);
  // The context only holds a span, so the local vector has to live as long as the writer uses it.
  context.sections = sections;
  StoryCutter cutter(story);
  PieceWriter writer(story, context, tables);
  std::vector<TextBlockRecord> pieces;
  Cut cut;
  // Each cut starts from where the previous one ended. The test comes last, so even a short story
  // gives one block.
  do {
    cut = cutter.NextCut(cut.last);
    pieces.push_back(writer.WriteTextBlock(cut));
  } while (cut.kind != CutKind::kEndOfStory);
  return pieces;
}

TextBlockRecord ParagraphCollector::TruncateAndFlush(const FlushContext& context) {
  const Flags<OptionalTable> tables = optional_tables();
  StoryContent story = TakeStory();
  return PieceWriter(story, context, tables).WriteTextBlock(Truncate(story));
}

StoryContent ParagraphCollector::TakeStory() {
  Require(!story_.runs.empty() && story_.runs.back().end() == story_.text.size() &&
              last_paragraph_end() == story_.text.size(),
          FilterErrorCode::kInternalError);
  // Goes before RemoveEmptyRuns, since clearing a mark can leave empty runs that no longer mark
  // anything.
  DropMarksWithoutProperty();
  RemoveEmptyRuns();
  ++run_marks_;
  has_list_records_ = false;
  return std::exchange(story_, {});
}

void ParagraphCollector::DropMarksWithoutProperty() {
  // Rebuilt through AppendRun, so a run whose mark is cleared can merge with a neighbour that now
  // has the same attributes.
  const std::vector<CharRun> runs = std::exchange(story_.runs, {});
  story_.runs.reserve(runs.size());
  const bool has_text = runs.back().end() > 1;  // a story needs a run even without
  for (CharRun run : runs) {
    PropertyMark& mark = run.attributes.property;
    if (mark.id != 0 && !story_.properties.Find(mark.id)) {
      // An empty run existed only for its mark. In a story without text it stays, unmarked, so
      // that the list cannot become empty.
      if (run.length == 0 && has_text) continue;
      mark = {};
    }
    story_.AppendRun(run);
  }
}

// An empty run that marks nothing gives way to any other at its position; those that mark something stay.
void ParagraphCollector::RemoveEmptyRuns() {
  std::vector<CharRun>& runs = story_.runs;
  size_t kept = 0;
  for (const CharRun& run : runs) {
    const bool marks = run.attributes.property.id != 0;
    if (kept == 0 || run.length != 0 || runs[kept - 1].length != 0) {
      // `kept` never passes the run being read, so compacting in place overwrites nothing unread.
      runs[kept++] = run;
    } else if (runs[kept - 1].attributes.property.id == 0) {
      // Of empty runs in a row with ids 0, 4 and 0, the second replaces the first and the third is
      // dropped, which leaves the one with 4.
      if (marks) runs[kept - 1] = run;
    } else if (marks) {
      runs[kept++] = run;
    }
  }
  runs.resize(kept);
}

// The two style tables go together and stay on until OmitStyleNumbers; list formats need
// UseListRecords again for each story.
Flags<OptionalTable> ParagraphCollector::optional_tables() const {
  Flags<OptionalTable> tables;
  tables.Set(OptionalTable::kListFormats, has_list_records_);
  tables.Set({OptionalTable::kRunStyles, OptionalTable::kParagraphStyles}, has_style_numbers_);
  return tables;
}

}  // namespace vzdocx::reader

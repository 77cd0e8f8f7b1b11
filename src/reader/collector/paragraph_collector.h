// Gathers one story while it is read, and hands it over as host text blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/allowance.h"
#include "hostdoc/string_pool.h"
#include "reader/collector/story_content.h"
#include "reader/collector/text_block_record.h"

namespace vzdocx::reader {

// What the flush needs to know beside the story.
struct FlushContext {
  const StringPool& list_texts;            // what the ids in the list records refer to
  std::span<const SectionRange> sections;  // empty but for the main story
  std::function<InlineObject(const PictureRecord&, HostTextBlock&)> encode_picture;
  Allowance& allowance;  // for the properties and list texts that every piece holds again
};

class ParagraphCollector {
 public:
  // Text. Whatever is appended belongs to the next run and paragraph that are added.
  uint32_t length() const { return static_cast<uint32_t>(story_.text.size()); }
  void Append(char16_t character) { story_.text.push_back(character); }
  void Append(std::u16string_view characters) { story_.text.append(characters); }

  // Runs
  uint32_t FindOrAddFont(const FontEntry& font) { return story_.fonts.FindOrAdd(font); }
  bool HasUncommittedText() const { return length() >= first_uncommitted(); }
  // Covers the uncommitted text, if any. If the last run has these attributes, it grows instead.
  void AddRun(const RunAttributes& attributes);
  // Null without runs; valid until the collector changes.
  const CharRun* last_run() const { return story_.runs.empty() ? nullptr : &story_.runs.back(); }
  void MarkLastRun(PropertyMark property);
  // If the last two runs carry one property, they become one run with the attributes of the last.
  void JoinLastRuns();
  size_t run_count() const { return story_.runs.size(); }
  // Counts the changes that give a run a property or take runs away: unless one has come since, the runs after a
  // given one are as they were committed, and carry no property.
  uint64_t run_marks() const { return run_marks_; }
  // Gives the runs after the one at that index its property, which must have that id.
  void ExtendRunProperty(size_t run, uint32_t id);

  // Paragraphs
  uint32_t last_paragraph_end() const { return story_.paragraphs.empty() ? 0 : story_.paragraphs.back().last; }
  bool HasOpenParagraphText() const { return length() > last_paragraph_end(); }
  // Covers the text since the last paragraph, whose last character is its mark.
  void AddParagraph(const ParaFormatEntry& format, uint16_t style);
  size_t paragraph_count() const { return story_.paragraphs.size(); }
  // Both need a paragraph.
  const ParaFormatEntry& last_paragraph_format() const;
  void SetLastParagraphFormat(const ParaFormatEntry& format);

  // Extended properties. The flush numbers them afresh and leaves out those that no run carries.
  void AddExtProperty(ExtProperty property) { story_.properties.Add(std::move(property)); }
  const ExtProperty* FindExtProperty(uint32_t id) const { return story_.properties.Find(id); }
  // Removes the first bookmark of that name, if there is one, and the empty run that marks it.
  void TakeBookmarkByName(std::u16string_view name);

  // Pictures and shapes
  // The picture belongs to the object mark that ends the text.
  void AddPicture(PictureRecord picture);
  std::span<PictureRecord> pictures() { return story_.pictures; }
  std::vector<ShapeAnchor>& anchors() { return story_.anchors; }
  bool HasAnchorIn(TextRange range) const;
  // Whether the range holds anything but paragraph marks.
  bool HasTextIn(TextRange range) const;
  // About how wide the range's longest word stands in twips, from the heights of its letters and the widths of its
  // pictures.
  int32_t WidestWordIn(TextRange range) const;
  // A bookmark, or another property that marks a position rather than text.
  bool HasPointMarkIn(TextRange range) const;

  // Tables, handed over when the outermost one has ended: each row group with its cells, then the tables nested in it.
  uint32_t InternCellBorders(const CellBorders& borders) { return story_.cell_borders.FindOrAdd(borders); }
  // Returns the 1-based number of the record; a group without cells gets none, and 0.
  size_t AddTableRow(uint32_t rows, uint32_t cells_per_row, bool continues_table);
  void AddCell(const CellRecord& cell) { story_.cells.push_back(cell); }
  void SetRowCellEnd(size_t row);
  // Whether the last paragraph lies in a table.
  bool EndsInTable() const;

  // Edits for the table being read. The ranges are in text order and apart from each other; empty ones are passed
  // over. A call takes time for everything from its first range on, so make one for a row or a table, not for a cell.
  // Deletes whole paragraphs with their pictures and anchors. The ranges are positions from before the call.
  void DeleteRanges(std::span<const TextRange> ranges);
  void DeleteRange(TextRange range) { DeleteRanges({&range, 1}); }
  // Text of automatic colour that has no background of its own becomes white.
  void WhitenAutoColor(std::span<const TextRange> ranges);

  // The optional tables of the blocks.
  void UseListRecords() { has_list_records_ = true; }      // for this story
  void OmitStyleNumbers() { has_style_numbers_ = false; }  // for good

  // The flush. Both need a closed story with at least one run, and leave the collector empty.
  std::vector<TextBlockRecord> SplitAndFlush(FlushContext context);
  // One block with the paragraphs and row groups that fit into it, for a header or footer.
  TextBlockRecord TruncateAndFlush(const FlushContext& context);

 private:
  uint32_t first_uncommitted() const { return story_.runs.empty() ? 1 : story_.runs.back().end(); }
  StoryContent TakeStory();
  void RemoveEmptyRuns();
  void DropMarksWithoutProperty();
  Flags<OptionalTable> optional_tables() const;

  StoryContent story_;
  uint64_t run_marks_ = 0;
  bool has_list_records_ = false;
  bool has_style_numbers_ = true;
};

}  // namespace vzdocx::reader

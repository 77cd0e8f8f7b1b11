// Fills a host text block from a stretch of a story.
#include "reader/collector/piece_writer.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "core/error.h"

namespace vzdocx::reader {
namespace {

// Copies the records of a story that a block uses, and gives them their numbers there.
template <typename Record>
class UsedRecords {
 public:
  UsedRecords(const RecordSet<Record>& all, std::vector<Record>& used) : all_(all), used_(used) {}

  // Numbers count from 1 in the order of first use: indexes 7, 3 and 7 again give 1, 2 and 1, and
  // the second 7 copies nothing.
  uint16_t Use(uint32_t index) {
    uint16_t& number = numbers_[index];
    if (number == 0) {
      used_.push_back(all_.Get(index));
      number = Narrow<uint16_t>(used_.size());
    }
    return number;
  }

 private:
  const RecordSet<Record>& all_;
  std::vector<Record>& used_;
  std::unordered_map<uint32_t, uint16_t> numbers_;
};

// Block positions count from 1, so the size of the text is also the position of its last
// character. This holds only once WriteText has filled the block.
uint16_t ClosingPosition(const HostTextBlock& block) { return Narrow<uint16_t>(block.text.size()); }

}  // namespace

// Each call starts where the previous one stopped, so cuts must come in rising order, and done_
// moves only when every list is written. The text goes first because paragraphs and sections take
// the closing position from its length, and the list texts need the formats that WriteParagraphs
// gathers.
TextBlockRecord PieceWriter::WriteTextBlock(Cut cut) {
  cut_ = cut;
  TextBlockRecord record;
  record.block.tables = tables_;
  WriteText(record.block);
  WriteParagraphs(record.block);
  if (tables_.Has(OptionalTable::kListFormats)) RepoolListTexts(record.block);
  WriteRuns(record.block);
  WriteObjects(record);
  WriteRowGroups(record.block);
  WriteSections(record.block);
  done_ = cut.last;
  return record;
}

// A position outside the piece becomes the nearest one beside it.
uint16_t PieceWriter::Local(uint32_t position) const {
  // If the last character taken is itself the closing one, nothing may lie after it; otherwise one
  // more position is allowed, for a character that WriteText adds. With done_ at 100 and a cut
  // after a paragraph at 150 that does not end the story, 151 and 400 both become 51, and 90
  // becomes 0.
  const bool last_is_closing = cut_.kind == CutKind::kEndOfStory || (cut_.ends_story && cut_.kind != CutKind::kInText);
  const uint32_t end = last_is_closing ? cut_.last : cut_.last + 1;
  return Narrow<uint16_t>(std::clamp(position, done_, end) - done_);
}

void PieceWriter::WriteText(HostTextBlock& block) const {
  constexpr size_t kAddedAtMost = 2;
  block.text.reserve(cut_.last - done_ + kAddedAtMost);
  block.text.append(story_.text, done_, cut_.last - done_);
  if (cut_.kind == CutKind::kAtLineBreak) block.text.back() = kParagraphMark;
  if (cut_.ends_story && cut_.kind == CutKind::kAfterParagraph) {
    block.text.back() = kStoryEnd;
    return;
  }
  // A cut inside a paragraph has no mark to end on. 50 characters become 52 with mark and
  // terminator, or 51 where the piece also ends the story.
  if (cut_.kind == CutKind::kInText && !cut_.ends_story) block.text += kParagraphMark;
  if (cut_.kind != CutKind::kEndOfStory) block.text += kStoryEnd;
}

void PieceWriter::WriteParagraphs(HostTextBlock& block) {
  UsedRecords formats(story_.formats, block.formats);
  const uint16_t closing = ClosingPosition(block);
  if (cut_.last == 0) {
    // Nothing fits, and all that is left is the look of the first paragraph.
    const ParagraphRecord& first = story_.paragraphs.front();
    block.paragraphs.push_back({{formats.Use(first.format), closing, closing}, first.style});
    block.formats.front().list = {};
    return;
  }
  const auto last = story_.ParagraphReaching(cut_.last);
  for (const ParagraphRecord& paragraph : std::span(story_.ParagraphReaching(done_ + 1), last + 1)) {
    const uint16_t first = Local(std::max(paragraph.first, done_ + 1));
    block.paragraphs.push_back({{formats.Use(paragraph.format), first, Local(paragraph.last)}, paragraph.style});
  }
  if (cut_.kind == CutKind::kEndOfStory) return;
  if (cut_.ends_story) {
    block.paragraphs.back().last = closing;
    return;
  }
  // Local is one too high after a cut at a line break: with the break as character 50 of the
  // piece, the rest of the paragraph gives 51, but its mark is at 50 and the closing character at
  // 51.
  block.paragraphs.back().last = static_cast<uint16_t>(closing - 1);
  // This may add a format to the story's set, and Use can find it because UsedRecords refers to
  // that set itself. The paragraph list is untouched, so the iterator stays valid.
  const ParagraphRecord added = story_.ClosingParagraph(*last);
  block.paragraphs.push_back({{formats.Use(added.format), closing, closing}, added.style});
}

void PieceWriter::RepoolListTexts(HostTextBlock& block) const {
  const auto repool = [&](uint16_t id) {
    Require(id <= context_.list_texts.size(), FilterErrorCode::kInternalError);
    const std::u16string_view text = context_.list_texts.Get(id);
    // Charged on each call, before the text is added, since every block that uses a format takes
    // in its list texts anew.
    context_.allowance.SpendOnText(text.size());
    return block.AddBlockString(text);
  };
  for (ParaFormatEntry& entry : block.formats) {
    entry.list.prefix_text = repool(entry.list.prefix_text);
    entry.list.suffix_text = repool(entry.list.suffix_text);
  }
}

void PieceWriter::WriteRuns(HostTextBlock& block) {
  UsedRecords fonts(story_.fonts, block.fonts);
  const auto write = [&](const CharRun& run) {
    const RunAttributes& attributes = run.attributes;
    // With done_ at 100 and a cut at 150, a run over 90 to 160 starts at 1, and its end, 161, is
    // held to 51, which leaves a length of 50.
    const uint16_t first = Local(std::max(run.first, done_ + 1));
    const HostCharRun host_run = {.font = fonts.Use(attributes.font),
                                  .first = first,
                                  .length = static_cast<uint16_t>(Local(run.end()) - first),
                                  .baseline_offset = attributes.baseline_offset,
                                  .text_color = attributes.text_color,
                                  .property_id = WriteProperty(attributes.property.id, block),
                                  .lock_mode = attributes.property.lock_mode,
                                  .property_kind = attributes.property.kind,
                                  .background_color = attributes.background_color};
    block.runs.push_back({host_run, attributes.style});
  };
  // An empty piece still gets one run, of length 0, with the font and style of the story's first
  // run but no property.
  if (cut_.last == 0) {
    CharRun first = story_.runs.front();
    first.attributes.property = {};
    return write(first);
  }
  for (; run_ < story_.runs.size() && Holds(story_.runs[run_].first); ++run_) {
    write(story_.runs[run_]);
    // The run goes on past the cut, so run_ stays on it for the next piece.
    if (story_.runs[run_].end() > cut_.last + 1) break;
  }
  if (cut_.kind == CutKind::kInText) ++block.runs.back().length;
}

// Host ids count up through the story, so that a property keeps its id across a cut. They start again after the
// highest, which a single block cannot reach twice. A property whose runs another interrupts, as a content control
// does for one nested in it, keeps its id within the block.
uint16_t PieceWriter::WriteProperty(uint32_t id, HostTextBlock& block) {
  // The latest id is replaced even by 0, so a run without a property breaks the streak. The same
  // id after that is looked up in block_ids_, and gets a new host id if this block has not had it.
  const bool continues = id == std::exchange(last_property_, id);
  if (id == 0) return 0;
  if (block.properties.empty()) block_ids_.clear();
  if (!continues) {
    if (const auto known = block_ids_.find(id); known != block_ids_.end()) return current_host_id_ = known->second;
    // After 65535 comes 1, because 65535 % 65535 + 1 is 1. The result is never 0, which stands for
    // no property.
    last_host_id_ = static_cast<uint16_t>(last_host_id_ % std::numeric_limits<uint16_t>::max() + 1);
    current_host_id_ = last_host_id_;
  }
  // A property carried over a cut keeps its host id, but the new block needs its own entry. Only
  // such a repeated copy is charged here.
  if (!continues || block.properties.empty()) {
    const ExtProperty& property = *story_.properties.Find(id);
    if (continues) context_.allowance.SpendOnText(property.shared_start.size() + property.data.size());
    block.properties.push_back({current_host_id_, property.kind, property.value, property.data, property.shared_start});
    block_ids_[id] = current_host_id_;
  }
  return current_host_id_;
}

void PieceWriter::WriteObjects(TextBlockRecord& record) {
  for (; picture_ < story_.pictures.size() && Holds(story_.pictures[picture_].anchor_position); ++picture_) {
    record.block.objects.push_back(context_.encode_picture(story_.pictures[picture_], record.block));
  }
  for (; anchor_ < story_.anchors.size() && Holds(story_.anchors[anchor_].position); ++anchor_) {
    ShapeAnchor& anchor = record.anchors.emplace_back(story_.anchors[anchor_]);
    anchor.position = Local(anchor.position);
  }
}

void PieceWriter::WriteRowGroups(HostTextBlock& block) {
  UsedRecords borders(story_.cell_borders, block.cell_borders);
  for (; row_group_ < story_.row_groups.size(); ++row_group_) {
    const RowGroupRecord& group = story_.row_groups[row_group_];
    if (!Holds(story_.RangeOf(group).last)) break;
    TextRowGroup& written = block.row_groups.emplace_back();
    written.rows = Narrow<uint16_t>(group.rows);
    written.cells_per_row = Narrow<uint16_t>(group.cells_per_row);
    written.continues_table = group.continues_table;
    const std::span<const CellRecord> cells = story_.OwnCells(group);
    written.cells.reserve(cells.size());
    for (const CellRecord& cell : cells) {
      // A cell without text ends one before it starts. If it opens the piece, with done_ at 100,
      // its 101 and 100 become 1 and 0, still within the bounds of Local.
      written.cells.push_back(
          {Local(cell.first), Local(cell.last), cell.left, cell.width, borders.Use(cell.borders), cell.flags});
    }
  }
}

void PieceWriter::WriteSections(HostTextBlock& block) {
  const std::span<const SectionRange> ranges = context_.sections;
  const uint16_t closing = ClosingPosition(block);
  // An empty section at a cut stays in front of it, because a block must not begin with one.
  const auto begins_here = [&](const SectionRange& range) {
    const bool is_empty_at_cut = cut_.kind != CutKind::kEndOfStory && range.last == cut_.last;
    return range.first <= cut_.last || is_empty_at_cut;
  };
  for (; section_ < ranges.size() && begins_here(ranges[section_]); ++section_) {
    const SectionRange& range = ranges[section_];
    const bool goes_on = range.last == 0 || range.last > cut_.last;
    block.sections.push_back({Narrow<uint16_t>(range.section), Local(std::max(range.first, done_ + 1)),
                              goes_on ? closing : Local(range.last)});
    // section_ stays on this section, so the next piece takes it up again at its own first
    // character.
    if (goes_on) return;
  }
  // The closing paragraph belongs to the section that starts the next piece.
  if (section_ < ranges.size() && cut_.kind != CutKind::kEndOfStory && !cut_.ends_story) {
    // If section 1 ends at a cut 50 characters into the first piece, it gets 1 to 50 and section 2
    // gets 51 alone.
    block.sections.push_back({Narrow<uint16_t>(ranges[section_].section), closing, closing});
  } else if (!block.sections.empty()) {
    block.sections.back().last = closing;
  }
}

}  // namespace vzdocx::reader

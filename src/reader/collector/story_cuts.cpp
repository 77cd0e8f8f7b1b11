// The rules for cutting a story into pieces, and for truncating a header or footer.
#include "reader/collector/story_cuts.h"

#include <algorithm>
#include <optional>

#include "core/characters.h"
#include "core/error.h"
#include "hostdoc/text_block.h"

namespace vzdocx::reader {
namespace {

constexpr uint32_t kLongestUncutRest = 30000;
constexpr uint32_t kShortPiece = 10000;
constexpr uint32_t kLongPiece = 20000;
constexpr uint32_t kLongestParagraph = 60000;
constexpr uint32_t kLineBreakSearchLength = 20000;

uint32_t LengthOf(const StoryContent& story) { return static_cast<uint32_t>(story.text.size()); }

// Where the inline frames hang, in order: the finished block gets a character for each.
std::vector<uint32_t> InlineFramePositions(const StoryContent& story) {
  std::vector<uint32_t> positions;
  for (const ShapeAnchor& anchor : story.anchors) {
    if (anchor.may_take_a_character) positions.push_back(anchor.position);
  }
  std::ranges::sort(positions);
  return positions;
}

// The text of each row group that lies in no other.
std::vector<TextRange> OuterRowGroups(const StoryContent& story) {
  std::vector<TextRange> ranges;
  size_t end_cell = 0;
  for (const RowGroupRecord& group : story.row_groups) {
    if (group.first_cell < end_cell) continue;
    end_cell = group.end_cell;
    const TextRange range = story.RangeOf(group);
    if (!range.empty()) ranges.push_back(range);
  }
  return ranges;
}

}  // namespace

StoryCutter::StoryCutter(const StoryContent& story) : story_(story), frames_(InlineFramePositions(story)) {
  uint32_t last = 0;
  for (const TextRange group : OuterRowGroups(story)) {
    if (group.first > last + 1) candidates_.push_back({group.first - 1, false});
    candidates_.push_back({group.last, true});
    last = group.last;
  }
  candidates_.push_back({LengthOf(story), false});
}

Cut StoryCutter::NextCut(uint32_t done) {
  const Cut whole = {LengthOf(story_), CutKind::kEndOfStory};
  if (SizeOf(done, whole.last) <= kLongestUncutRest) return whole;
  const Cut cut = ChooseCut(done);
  // The closing character alone makes no piece.
  return cut.last + 1 >= whole.last ? whole : cut;
}

Cut StoryCutter::ChooseCut(uint32_t done) {
  while (candidates_[next_].position <= done) ++next_;
  const Candidate nearest = candidates_[next_];
  const uint32_t distance = SizeOf(done, nearest.position);
  if (distance < kShortPiece) return {CutAmongTables(done)};
  if (nearest.ends_row_group) {
    // The inline frames of a row group that its block has no room for are placed beside the text.
    Require(nearest.position - done <= kMaxPieceText, FilterErrorCode::kInternalError);
    return {nearest.position};
  }
  if (distance <= kLongPiece) return {nearest.position};

  const uint32_t paragraph_end = story_.ParagraphReaching(done + 1)->last;
  const uint32_t paragraph_size = SizeOf(done, paragraph_end);
  if (paragraph_size > kLongestParagraph) return CutLongParagraph(done);
  if (paragraph_size > kLongPiece) return {paragraph_end};
  return {CutAmongParagraphs(done, nearest.position)};
}

// The first candidate that gives a piece of good length, else the last one before that.
uint32_t StoryCutter::CutAmongTables(uint32_t done) const {
  size_t index = next_;
  while (index + 1 < candidates_.size() && SizeOf(done, candidates_[index].position) < kShortPiece) ++index;
  return candidates_[SizeOf(done, candidates_[index].position) <= kLongPiece ? index : index - 1].position;
}

Cut StoryCutter::CutLongParagraph(uint32_t done) const {
  const uint32_t length = LengthWithin(done, kLongestParagraph);
  const uint32_t last = done + length;
  const uint32_t search_length = std::min(kLineBreakSearchLength, length - 1);
  const uint32_t search_start = last - search_length;
  const std::u16string_view tail = std::u16string_view(story_.text).substr(search_start, search_length);
  const size_t line_break = tail.rfind(kLineBreak);
  if (line_break != tail.npos) return {search_start + static_cast<uint32_t>(line_break) + 1, CutKind::kAtLineBreak};
  return {length > 1 && IsHighSurrogate(story_.text[last - 1]) ? last - 1 : last, CutKind::kInText};
}

uint32_t StoryCutter::CutAmongParagraphs(uint32_t done, uint32_t limit) const {
  std::optional<uint32_t> clean_end;
  for (auto paragraph = story_.ParagraphReaching(done + 1); paragraph != story_.paragraphs.end(); ++paragraph) {
    const uint32_t size = SizeOf(done, paragraph->last);
    if (size >= kLongestParagraph) return clean_end.value_or(paragraph->first - 1);
    if (paragraph->last >= limit) break;
    if (IsMarked(paragraph->last)) continue;
    if (size >= kLongPiece) return paragraph->last;
    clean_end = paragraph->last;
  }
  return limit;
}

uint32_t StoryCutter::SizeOf(uint32_t done, uint32_t last) const {
  const auto frames = std::ranges::upper_bound(frames_, last) - std::ranges::upper_bound(frames_, done);
  return last - done + static_cast<uint32_t>(frames);
}

uint32_t StoryCutter::LengthWithin(uint32_t done, uint32_t size) const {
  uint32_t shortest = 1;
  uint32_t longest = size;
  while (shortest < longest) {
    const uint32_t length = longest - (longest - shortest) / 2;
    if (SizeOf(done, done + length) <= size) {
      shortest = length;
    } else {
      longest = length - 1;
    }
  }
  return shortest;
}

// A bookmark may cover whole chapters, and a cut costs it nothing.
bool StoryCutter::IsMarked(uint32_t position) const {
  const auto run = std::ranges::upper_bound(story_.runs, position, {}, &CharRun::end);
  if (run == story_.runs.end()) return false;
  const PropertyKind kind = run->attributes.property.kind;
  return kind != PropertyKind::kNone && kind != PropertyKind::kBookmark;
}

// The text comes first: inline frames that find no room in the block are placed beside it.
Cut Truncate(const StoryContent& story) {
  if (LengthOf(story) <= kMaxPieceText + 1) return {LengthOf(story), CutKind::kEndOfStory};
  const std::vector<TextRange> groups = OuterRowGroups(story);
  uint32_t limit = kMaxPieceText;
  for (const TextRange group : groups) {
    if (group.last > limit) limit = std::min(limit, group.first - 1);
  }
  // The paragraph that the limit falls into keeps what fits of it, and the block's terminator ends it. A cut
  // between paragraphs lets the terminator stand for the last mark kept, unless that ends a row.
  const auto after_paragraph = [&](uint32_t mark) {
    const bool in_group =
        std::ranges::any_of(groups, [&](TextRange group) { return group.first <= mark && mark <= group.last; });
    return Cut{mark, CutKind::kAfterParagraph, mark > 0 && !in_group};
  };
  const uint32_t paragraph_start = story.ParagraphReaching(limit + 1)->first;
  if (paragraph_start >= limit) return after_paragraph(paragraph_start - 1);
  uint32_t last = limit;
  if (IsHighSurrogate(story.text[last - 1])) --last;
  return last < paragraph_start ? after_paragraph(paragraph_start - 1) : Cut{last, CutKind::kInText, true};
}

std::vector<SectionRange> BreakBetweenRowGroups(const StoryContent& story, std::span<const SectionRange> sections) {
  std::vector<SectionRange> moved(sections.begin(), sections.end());
  if (moved.size() <= 1) return moved;
  const std::vector<TextRange> groups = OuterRowGroups(story);
  for (size_t next = 1; next < moved.size(); ++next) {
    uint32_t& last = moved[next - 1].last;
    const auto group = std::ranges::lower_bound(groups, last, {}, &TextRange::last);
    if (group != groups.end() && group->first <= last) last = group->last;
    moved[next].first = last + 1;
  }
  return moved;
}

}  // namespace vzdocx::reader

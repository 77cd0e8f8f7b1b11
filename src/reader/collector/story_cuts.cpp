// The rules for cutting a story into pieces, and for truncating a header or footer.
#include "reader/collector/story_cuts.h"

#include <algorithm>
#include <optional>

#include "core/characters.h"
#include "core/error.h"

namespace vzdocx::reader {
namespace {

constexpr uint32_t kMaxPieceText = 0xFFFF - 1;  // the closing character needs a position too
constexpr uint32_t kLongestUncutRest = 30000;
constexpr uint32_t kShortPiece = 10000;
constexpr uint32_t kLongPiece = 20000;
constexpr uint32_t kLongestParagraph = 60000;
constexpr uint32_t kLineBreakSearchLength = 20000;

uint32_t LengthOf(const StoryContent& story) { return static_cast<uint32_t>(story.text.size()); }

// The characters that the inline frames anchored in the range will add to it.
uint32_t InlineFramesIn(const StoryContent& story, uint32_t done, uint32_t last) {
  return static_cast<uint32_t>(std::ranges::count_if(story.anchors, [&](const ShapeAnchor& anchor) {
    return anchor.may_take_a_character && anchor.position > done && anchor.position <= last;
  }));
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

StoryCutter::StoryCutter(const StoryContent& story) : story_(story) {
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
  if (whole.last - done <= kLongestUncutRest) return whole;
  const Cut cut = ChooseCut(done);
  // The closing character alone makes no piece.
  return cut.last + 1 >= whole.last ? whole : cut;
}

Cut StoryCutter::ChooseCut(uint32_t done) {
  while (candidates_[next_].position <= done) ++next_;
  const Candidate nearest = candidates_[next_];
  const uint32_t distance = nearest.position - done;
  if (distance < kShortPiece) return {CutAmongTables(done)};
  if (nearest.ends_row_group) {
    Require(distance + InlineFramesIn(story_, done, nearest.position) <= kMaxPieceText,
            FilterErrorCode::kInternalError);
    return {nearest.position};
  }
  if (distance <= kLongPiece) return {nearest.position};

  const uint32_t paragraph_end = story_.ParagraphReaching(done + 1)->last;
  if (paragraph_end - done > kLongestParagraph) return CutLongParagraph(done);
  if (paragraph_end - done > kLongPiece) return {paragraph_end};
  return {CutAmongParagraphs(done, nearest.position)};
}

// The first candidate that gives a piece of good length, else the last one before that.
uint32_t StoryCutter::CutAmongTables(uint32_t done) const {
  size_t index = next_;
  while (candidates_[index].position < done + kShortPiece) ++index;
  return candidates_[candidates_[index].position <= done + kLongPiece ? index : index - 1].position;
}

Cut StoryCutter::CutLongParagraph(uint32_t done) const {
  const uint32_t last = done + kLongestParagraph;
  const uint32_t search_start = last - kLineBreakSearchLength;
  const std::u16string_view tail = std::u16string_view(story_.text).substr(search_start, kLineBreakSearchLength);
  const size_t line_break = tail.rfind(kLineBreak);
  if (line_break != tail.npos) return {search_start + static_cast<uint32_t>(line_break) + 1, CutKind::kAtLineBreak};
  return {IsHighSurrogate(tail.back()) ? last - 1 : last, CutKind::kInText};
}

uint32_t StoryCutter::CutAmongParagraphs(uint32_t done, uint32_t limit) const {
  std::optional<uint32_t> clean_end;
  for (auto paragraph = story_.ParagraphReaching(done + 1); paragraph != story_.paragraphs.end(); ++paragraph) {
    if (paragraph->last - done >= kLongestParagraph) return clean_end.value_or(paragraph->first - 1);
    if (paragraph->last >= limit) break;
    if (IsMarked(paragraph->last)) continue;
    if (paragraph->last - done >= kLongPiece) return paragraph->last;
    clean_end = paragraph->last;
  }
  return limit;
}

bool StoryCutter::IsMarked(uint32_t position) const {
  const auto run = std::ranges::upper_bound(story_.runs, position, {}, &CharRun::end);
  return run != story_.runs.end() && run->attributes.property.kind != PropertyKind::kNone;
}

Cut Truncate(const StoryContent& story) {
  if (LengthOf(story) + InlineFramesIn(story, 0, LengthOf(story)) <= kMaxPieceText + 1) {
    return {LengthOf(story), CutKind::kEndOfStory};
  }
  // What is kept before this limit has room for its frames.
  uint32_t limit = kMaxPieceText - std::min(InlineFramesIn(story, 0, kMaxPieceText), kMaxPieceText);
  for (const TextRange group : OuterRowGroups(story)) {
    if (group.last > limit) limit = std::min(limit, group.first - 1);
  }
  return {story.ParagraphReaching(limit + 1)->first - 1};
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

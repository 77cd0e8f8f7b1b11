// The collector's edits of text that is already there. Each touches only what lies at or after its first range.
#include <algorithm>

#include "core/color.h"
#include "core/error.h"
#include "reader/collector/paragraph_collector.h"
#include "reader/formats/text_estimate.h"

namespace vzdocx::reader {
namespace {

// Drops empty ranges and insists that the others rise without overlap inside the text: after 3 to
// 5, a range may start at 6 but not at 5. The 0 for a missing predecessor also refuses a first
// range that starts at 0, where a later first - 1 would wrap round.
std::vector<TextRange> CheckedRanges(std::span<const TextRange> ranges, uint32_t text_length) {
  std::vector<TextRange> checked;
  for (const TextRange range : ranges) {
    if (range.empty()) continue;
    const uint32_t previous_last = checked.empty() ? 0 : checked.back().last;
    Require(range.first > previous_last && range.last <= text_length, FilterErrorCode::kInternalError);
    checked.push_back(range);
  }
  return checked;
}

// Removes and returns the runs that end after the position or mark it.
std::vector<CharRun> TakeRunsFrom(std::vector<CharRun>& runs, uint32_t position) {
  // For position 10, a run that ends with character 9 stays, while one that reaches over 10 is
  // taken whole, and so is an empty one at 10. Callers append what they keep of the tail again.
  const auto start = std::ranges::partition_point(
      runs, [position](const CharRun& run) { return run.first < position && run.end() <= position; });
  std::vector<CharRun> tail(start, runs.end());
  runs.erase(start, runs.end());
  return tail;
}

// Expects at least one range, in the order that CheckedRanges ensures, and keeps only a view, so
// the ranges must outlive it. Positions are looked up in the numbering from before the deletion.
class Deletion {
 public:
  // These are running totals: ranges 3 to 4 and 8 to 10 give 0, 2 and 5. An index from
  // RangeReaching therefore fits here even when it is the one past the last range.
  explicit Deletion(std::span<const TextRange> ranges) : ranges_(ranges), deleted_before_{0} {
    for (const TextRange range : ranges) deleted_before_.push_back(deleted_before_.back() + range.length());
  }

  void ApplyTo(StoryContent& story) const {
    DeleteParagraphs(story);
    DeleteRuns(story);
    DeleteAnchored(story.pictures, &PictureRecord::anchor_position);
    DeleteAnchored(story.anchors, &ShapeAnchor::position);
    DeleteText(story.text);
  }

 private:
  uint32_t first() const { return ranges_.front().first; }

  size_t RangeReaching(uint32_t position) const {
    return std::ranges::lower_bound(ranges_, position, {}, &TextRange::last) - ranges_.begin();
  }

  bool Covers(uint32_t position) const {
    const size_t range = RangeReaching(position);
    return range < ranges_.size() && ranges_[range].first <= position;
  }

  // Where the first surviving character from this position on ends up.
  uint32_t Shifted(uint32_t position) const {
    // With ranges 3 to 4 and 8 to 10, position 5 becomes 3. Position 9 falls back to 8 and becomes
    // 6, and so does 11, the first character to survive after it.
    const size_t range = RangeReaching(position);
    if (range < ranges_.size()) position = std::min(position, ranges_[range].first);
    return position - deleted_before_[range];
  }

  void DeleteParagraphs(StoryContent& story) const {
    std::vector<ParagraphRecord>& paragraphs = story.paragraphs;
    // A range must start with a paragraph and take in its mark, so that no deletion joins the
    // start of one paragraph to the rest of another. Text after the last paragraph record is
    // exempt. All ranges are checked before the story changes.
    for (const TextRange range : ranges_) {
      const auto paragraph = story.ParagraphReaching(range.first);
      Require(paragraph == paragraphs.end() || (paragraph->first == range.first && paragraph->last <= range.last),
              FilterErrorCode::kInternalError);
    }
    size_t kept = story.ParagraphReaching(first()) - paragraphs.begin();
    for (ParagraphRecord paragraph : std::span(paragraphs).subspan(kept)) {
      paragraph.first = Shifted(paragraph.first);
      // Worked out from the position after the mark, so that a deleted paragraph ends before it
      // starts: deleting 3 to 4 turns 3 to 4 into 3 to 2, and 5 to 7 into 3 to 5.
      paragraph.last = Shifted(paragraph.last + 1) - 1;
      if (paragraph.first <= paragraph.last) paragraphs[kept++] = paragraph;
    }
    paragraphs.resize(kept);
  }

  void DeleteRuns(StoryContent& story) const {
    for (const CharRun& run : TakeRunsFrom(story.runs, first())) {
      const uint32_t start = Shifted(run.first);
      const uint32_t length = Shifted(run.end()) - start;
      // A run left without length was either deleted, and goes, or was an empty mark already, and
      // stays if no range covers its position.
      if (length != 0 || !Covers(run.first)) story.AppendRun({start, length, run.attributes});
    }
  }

  template <typename Item>
  void DeleteAnchored(std::vector<Item>& items, uint32_t Item::*position) const {
    const auto start = std::ranges::lower_bound(items, first(), {}, position) - items.begin();
    items.erase(
        std::remove_if(items.begin() + start, items.end(), [&](const Item& item) { return Covers(item.*position); }),
        items.end());
    // Shifting has to wait for the removal, because Covers compares positions in the old
    // numbering.
    for (Item& item : std::span(items).subspan(start)) item.*position = Shifted(item.*position);
  }

  void DeleteText(std::u16string& text) const {
    auto out = text.begin() + (first() - 1);
    for (size_t i = 0; i < ranges_.size(); ++i) {
      const auto stop = i + 1 < ranges_.size() ? text.begin() + (ranges_[i + 1].first - 1) : text.end();
      // Positions count from 1, so the last of a range is the index just after it. Deleting 2 to 3
      // and 6 from abcdefgh moves de and then gh forward, which gives adegh.
      out = std::copy(text.begin() + ranges_[i].last, stop, out);
    }
    text.erase(out, text.end());
  }

  std::span<const TextRange> ranges_;
  std::vector<uint32_t> deleted_before_;  // for each range, and for the end
};

}  // namespace

bool ParagraphCollector::HasAnchorIn(TextRange range) const {
  const auto anchor = std::ranges::lower_bound(story_.anchors, range.first, {}, &ShapeAnchor::position);
  return anchor != story_.anchors.end() && anchor->position <= range.last;
}

bool ParagraphCollector::HasTextIn(TextRange range) const {
  if (range.empty()) return false;
  Require(range.last <= length(), FilterErrorCode::kInternalError);
  const auto text = std::u16string_view(story_.text).substr(range.first - 1, range.length());
  // Paragraph marks alone count as no text, but a space is enough.
  return text.find_first_not_of(kParagraphMark) != std::u16string_view::npos;
}

int32_t ParagraphCollector::WidestWordIn(TextRange range) const {
  if (range.empty()) return 0;
  Require(range.last <= length(), FilterErrorCode::kInternalError);
  const RunText<CharRun> text = {.text = story_.text,
                                 .runs = story_.runs,
                                 .look =
                                     [](const CharRun& run) {
                                       return RunLook{run.attributes.font, run.attributes.property.kind};
                                     },
                                 .fonts = story_.fonts.records(),
                                 .object_at =
                                     [this](uint32_t position) {
                                       const auto picture = std::ranges::lower_bound(story_.pictures, position, {},
                                                                                     &PictureRecord::anchor_position);
                                       // The search may land on a later picture, so only an exact
                                       // match gives an extent.
                                       if (picture == story_.pictures.end() || picture->anchor_position != position)
                                         return ObjectExtent();
                                       return ObjectExtent{picture->width, picture->height};
                                     },
                                 .frames = {}};
  // A picture in a word is as wide as it is; spaces, tabs, breaks and other marks end a word.
  TextWidth widest;
  TextWidth word;
  WalkText(text, range.first, range.last, [&](const TextStep& step) {
    if (step.kind == TextStep::Kind::kGap || step.kind == TextStep::Kind::kLineEnd) {
      word.Clear();
      return;
    }
    word += step.width;
    // Taken at every step, so the last word needs no gap after it. A change of run does not end a
    // word.
    widest = std::max(widest, word);
  });
  return static_cast<int32_t>(std::min<int64_t>(widest.twips(), INT32_MAX));
}

bool ParagraphCollector::HasPointMarkIn(TextRange range) const {
  const auto start = std::ranges::lower_bound(story_.runs, range.first, {}, &CharRun::first);
  return std::any_of(start, story_.runs.end(), [range](const CharRun& run) {
    return run.first <= range.last && run.length == 0 && run.attributes.property.id != 0;
  });
}

void ParagraphCollector::DeleteRanges(std::span<const TextRange> ranges) {
  const std::vector<TextRange> checked = CheckedRanges(ranges, length());
  if (checked.empty()) return;
  ++run_marks_;
  Deletion(checked).ApplyTo(story_);
}

void ParagraphCollector::WhitenAutoColor(std::span<const TextRange> ranges) {
  const std::vector<TextRange> checked = CheckedRanges(ranges, length());
  if (checked.empty()) return;
  ++run_marks_;
  auto range = checked.begin();
  // One range can span several runs, and one run several ranges, so the place in the ranges is
  // kept from run to run.
  for (CharRun rest : TakeRunsFrom(story_.runs, range->first)) {
    const bool is_automatic =
        rest.attributes.text_color == kHostAutoColor && rest.attributes.background_color == kNoBackground;
    // The body runs at least once because an empty run must be appended too. For an automatic run
    // over 1 to 10 and a range of 4 to 6, the parts are 3 characters unchanged, 3 white and 4
    // unchanged.
    do {
      while (range != checked.end() && range->last < rest.first) ++range;
      CharRun part = rest;
      if (is_automatic && range != checked.end()) {
        const bool inside = range->first <= rest.first;
        part.length = std::min(rest.end(), inside ? range->last + 1 : range->first) - rest.first;
        if (inside) part.attributes.text_color = kWhite;
      }
      story_.AppendRun(part);
      rest.first += part.length;
      rest.length -= part.length;
    } while (rest.length != 0);
  }
}

}  // namespace vzdocx::reader

// Looking into a text block and amending it.
#include "hostdoc/text_block.h"

#include <algorithm>

namespace vzdocx {
namespace {

// Where the old positions of a text go once objects are inserted. An object joins whatever holds the character that
// it is put in front of.
class PositionShift {
 public:
  explicit PositionShift(const std::vector<ObjectInsertion>& sorted) : insertions_(sorted) {}

  // Counts only the insertions strictly before `position`, so a range that begins at an insertion
  // point takes the object in. With insertions at 3, 3 and 5, Start(3) stays 3 and Start(5)
  // becomes 7.
  uint16_t Start(uint32_t position) const {
    const auto later = std::ranges::lower_bound(insertions_, position, {}, &ObjectInsertion::position);
    return Narrow<uint16_t>(position + (later - insertions_.begin()));
  }
  // Counts the insertions at `position` as well, since the character itself moves behind them:
  // with the same three insertions End(3) is 5 and End(5) is 8.
  uint16_t End(uint32_t position) const {
    const auto later = std::ranges::upper_bound(insertions_, position, {}, &ObjectInsertion::position);
    return Narrow<uint16_t>(position + (later - insertions_.begin()));
  }

  template <typename Range>
  void Apply(std::vector<Range>& ranges) const {
    for (Range& range : ranges) {
      // An empty cell whose `last` is one below its `first` stays so, because both ends then count
      // the same insertions.
      range.first = Start(range.first);
      range.last = End(range.last);
    }
  }

 private:
  const std::vector<ObjectInsertion>& insertions_;
};

void ShiftRuns(std::vector<TextRun>& runs, const PositionShift& shift, uint32_t last_insertion) {
  Require(!runs.empty(), FilterErrorCode::kInternalError);
  const uint32_t uncovered = uint32_t{runs.back().first} + runs.back().length;
  for (TextRun& run : runs) {
    // Taken before `first` is overwritten. It is also the new start of a run that followed
    // directly, so such runs still touch.
    const uint16_t next = shift.Start(uint32_t{run.first} + run.length);
    run.first = shift.Start(run.first);
    run.length = static_cast<uint16_t>(next - run.first);
  }
  if (last_insertion < uncovered) return;

  // No run holds the block's last character. An object in front of it must not become part of a field.
  if (runs.back().property_id != 0) {
    TextRun plain = runs.back();
    plain.first = shift.Start(uncovered);
    plain.property_id = 0;
    plain.lock_mode = 0;
    plain.property_kind = PropertyKind::kNone;
    runs.push_back(plain);
  }
  // The run ends just in front of the moved character. With five characters, a plain run over 1 to
  // 4 and an object put at 5, End(5) is 6 and the length becomes 5; the closing character stays
  // uncovered.
  runs.back().length = static_cast<uint16_t>(shift.End(last_insertion) - runs.back().first);
}

void MergeObjects(HostTextBlock& block, std::vector<ObjectInsertion>& sorted) {
  std::u16string text;
  std::vector<InlineObject> objects;
  text.reserve(block.text.size() + sorted.size());
  auto insertion = sorted.begin();
  auto old_object = block.objects.begin();
  uint32_t position = 0;
  for (const char16_t c : block.text) {
    for (++position; insertion != sorted.end() && insertion->position == position; ++insertion) {
      text += kObjectMark;
      objects.push_back(std::move(insertion->object));
    }
    text += c;
    // Old objects are taken in step with the old marks, which keeps the k-th object with the k-th
    // mark.
    if (c == kObjectMark && old_object != block.objects.end()) objects.push_back(std::move(*old_object++));
  }
  std::move(old_object, block.objects.end(), std::back_inserter(objects));
  block.text = std::move(text);
  block.objects = std::move(objects);
}

}  // namespace

const TextParagraph* TextBlockContent::ParagraphAt(uint32_t position) const {
  // A binary search, which needs the paragraphs in ascending order. Position 0 finds the first
  // paragraph and then fails the test on `first`.
  const auto found =
      std::ranges::partition_point(paragraphs, [position](const TextParagraph& p) { return p.last < position; });
  return found != paragraphs.end() && found->first <= position ? &*found : nullptr;
}

uint16_t HostTextBlock::AddBlockString(std::u16string_view string) { return Narrow<uint16_t>(strings.Add(string)); }

void HostTextBlock::InsertObjects(std::vector<ObjectInsertion> insertions) {
  if (insertions.empty()) return;
  // The clamp below needs an upper bound of at least 1.
  Require(!text.empty(), FilterErrorCode::kInternalError);
  for (ObjectInsertion& insertion : insertions) {
    // Nothing may come after the closing character, so a position past the end means in front of
    // it.
    insertion.position = std::clamp(insertion.position, uint32_t{1}, Narrow<uint32_t>(text.size()));
  }
  std::ranges::stable_sort(insertions, {}, &ObjectInsertion::position);

  const PositionShift shift(insertions);
  ShiftRuns(runs, shift, insertions.back().position);
  shift.Apply(paragraphs);
  shift.Apply(sections);
  for (TextRowGroup& group : row_groups) shift.Apply(group.cells);
  for (FloatingObject& object : floating_objects) object.placement.anchor = shift.Start(object.placement.anchor);
  MergeObjects(*this, insertions);
}

}  // namespace vzdocx

// Following a story's paragraphs down their pages.
#include "reader/result/text_flow.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "hostdoc/host_values.h"
#include "reader/formats/text_estimate.h"

namespace vzdocx::reader {

// An estimate is no reason to give up a document: a paragraph without a format has the host's default one.
HostParaFormat FormatOf(const HostTextBlock& block, const TextParagraph& paragraph) {
  const bool known = paragraph.format >= 1 && paragraph.format <= block.formats.size();
  return known ? block.formats[paragraph.format - 1].format : HostParaFormat();
}

namespace {

int64_t LinesFor(int64_t width, int64_t room) { return room > 0 ? std::max<int64_t>((width + room - 1) / room, 1) : 1; }

bool IsBreak(char16_t c) { return c == kPageBreak || c == kColumnBreak; }

// The parts of a paragraph's height that the flow needs.
struct ParagraphHeight {
  int64_t total = 0;
  int64_t first_line = 0;              // with the space before it
  std::optional<int64_t> after_break;  // of its text after its last page or column break, with the space after it
};

class BlockMeasure {
 public:
  BlockMeasure(const HostTextBlock& block, std::span<const FrameInLine> frames) : block_(block), text_(block, frames) {}

  int64_t LineOf(const TextParagraph& paragraph) const {
    return LineHeightOf(FormatOf(block_, paragraph), TallestLetters(paragraph));
  }

  ParagraphHeight Measure(const TextParagraph& paragraph, int64_t line_width) const {
    const HostParaFormat format = FormatOf(block_, paragraph);
    const int64_t letters = TallestLetters(paragraph);
    const int64_t line = LineHeightOf(format, letters);
    const int64_t room = line_width - format.left_indent - format.right_indent;
    const int64_t before = std::max<int16_t>(format.space_before, 0);
    const int64_t after = std::max<int16_t>(format.space_after, 0);

    // The text before the paragraph mark, and what of it follows the last break.
    const std::u16string_view text = TextOf(paragraph);
    const size_t last_break = std::distance(std::ranges::find_if(text.rbegin(), text.rend(), IsBreak), text.rend());
    const auto [width, tallest] = Extent(paragraph.first, paragraph.last);
    const int64_t picture_rise = LineHeightOf(format, letters, tallest) - line;

    ParagraphHeight height;
    height.total = before + LinesFor(width, room) * line + picture_rise + after;
    height.first_line = before + line + picture_rise;
    // What follows the last break begins the next page; a break at the end of the paragraph leaves nothing there.
    if (last_break != 0 && last_break == text.size()) {
      height.after_break = 0;
    } else if (last_break != 0) {
      const uint32_t rest_first = paragraph.first + static_cast<uint32_t>(last_break);
      height.after_break = LinesFor(Extent(rest_first, paragraph.last).first, room) * line + after;
    }
    return height;
  }

  // The paragraphs of a table nested in the cell count as if they stood one below the other.
  int64_t CellHeight(const HostCell& cell) const {
    int64_t height = 0;
    auto paragraph =
        std::ranges::partition_point(block_.paragraphs, [&](const TextParagraph& p) { return p.last < cell.first; });
    for (; paragraph != block_.paragraphs.end() && paragraph->first <= cell.last; ++paragraph) {
      height += Measure(*paragraph, cell.width).total;
    }
    return height;
  }

 private:
  std::u16string_view TextOf(const TextParagraph& paragraph) const {
    const std::u16string_view text = block_.text;
    if (paragraph.first == 0 || paragraph.first > text.size()) return {};
    const size_t end = std::min<size_t>(std::max(paragraph.last, paragraph.first), text.size());
    return text.substr(paragraph.first - 1, end - paragraph.first);
  }

  int64_t TallestLetters(const TextParagraph& paragraph) const {
    int64_t letters = 0;
    // The empty paragraph that ends a story has a run without characters at its mark, or, where its look is that of
    // the text before, none: then the run before it gives its line its height.
    auto run = std::ranges::partition_point(
        block_.runs, [&](const TextRun& r) { return r.first + std::max<uint16_t>(r.length, 1) <= paragraph.first; });
    if (run != block_.runs.begin() && (run == block_.runs.end() || run->first > paragraph.last)) --run;
    for (; run != block_.runs.end() && run->first <= paragraph.last; ++run) {
      letters = std::max(letters, LetterSizeOf(block_.fonts, run->font).size);
    }
    return letters;
  }

  // How wide the characters from `first` to `last` stand in one line, and how tall the tallest picture or frame
  // among them is.
  std::pair<int64_t, int64_t> Extent(uint32_t first, uint32_t last) const {
    TextWidth width;
    int64_t tallest = 0;
    WalkText(text_.text(), first, last, [&](const TextStep& step) {
      width += step.width;
      tallest = std::max(tallest, step.height);
    });
    return {width.twips(), tallest};
  }

  const HostTextBlock& block_;
  BlockText text_;
};

// A row of a table that is not nested in another.
struct Row {
  uint32_t first = 0;
  uint32_t last = 0;
  std::span<const HostCell> cells;
  int64_t height = 0;
};

// Only the rows of outer tables are measured, each once: those nested in them are measured with their cells.
std::vector<Row> OuterRows(const HostTextBlock& block, const BlockMeasure& measure) {
  std::vector<Row> rows;
  for (const TextRowGroup& group : block.row_groups) {
    const std::span<const HostCell> cells = group.cells;
    const size_t per_row = std::max<size_t>(group.cells_per_row, 1);
    for (size_t start = 0; start < cells.size(); start += per_row) {
      Row row = {.first = UINT32_MAX, .cells = cells.subspan(start, std::min(per_row, cells.size() - start))};
      for (const HostCell& cell : row.cells) {
        row.first = std::min<uint32_t>(row.first, cell.first);
        row.last = std::max<uint32_t>(row.last, cell.last);
      }
      if (row.first <= row.last) rows.push_back(row);
    }
  }
  std::ranges::sort(rows,
                    [](const Row& a, const Row& b) { return std::pair(a.first, b.last) < std::pair(b.first, a.last); });
  std::vector<Row> outer;
  for (const Row& row : rows) {
    if (!outer.empty() && row.first <= outer.back().last) continue;
    Row& kept = outer.emplace_back(row);
    for (const HostCell& cell : kept.cells) kept.height = std::max(kept.height, measure.CellHeight(cell));
  }
  return outer;
}

}  // namespace

TextFlow::TextFlow(int64_t top, uint32_t section, PageOf page_of)
    : page_of_(std::move(page_of)), section_(section), page_(page_of_(section)), next_top_(top) {}

void TextFlow::EnterSection(uint32_t section) {
  if (section == section_) return;
  section_ = section;
  page_ = page_of_(section);
  if (page_.starts_page) next_top_ = page_.top;
}

// A paragraph whose first line finds no room on the page begins on the next.
int64_t TextFlow::Begin(int64_t first_line) {
  if (paginates() && next_top_ > page_.top && next_top_ + first_line > page_.bottom) next_top_ = page_.top;
  return next_top_;
}

void TextFlow::Advance(int64_t height) {
  next_top_ += height;
  if (paginates() && next_top_ > page_.bottom) {
    next_top_ = page_.top + (next_top_ - page_.bottom) % (page_.bottom - page_.top);
  }
}

std::vector<int64_t> TextFlow::Follow(const HostTextBlock& block, std::span<const FrameInLine> frames) {
  const BlockMeasure measure(block, frames);
  const std::vector<Row> rows = OuterRows(block, measure);
  auto row = rows.begin();
  bool row_begun = false;
  int64_t row_top = 0;
  auto section = block.sections.begin();
  std::vector<int64_t> tops;
  tops.reserve(block.paragraphs.size());
  for (const TextParagraph& paragraph : block.paragraphs) {
    for (; section != block.sections.end() && section->last < paragraph.first; ++section) {
    }
    if (section != block.sections.end() && section->first <= paragraph.first && section->section > 0) {
      EnterSection(section->section - 1U);
    }
    for (; row != rows.end() && row->last < paragraph.first; ++row) row_begun = false;
    const ParagraphHeight height = measure.Measure(paragraph, page_.line_width);
    if (row != rows.end() && row->first <= paragraph.first) {
      if (!row_begun) {
        row_begun = true;
        row_top = Begin(height.first_line);
        Advance(row->height);
      }
      tops.push_back(row_top);
      continue;
    }
    const HostParaFormat format = FormatOf(block, paragraph);
    if (paginates() && format.flags.Has(HostParaFlag::kPageBreakBefore)) next_top_ = page_.top;
    tops.push_back(Begin(height.first_line));
    if (paginates() && height.after_break) {
      next_top_ = page_.top;
      Advance(*height.after_break);
    } else {
      Advance(height.total);
    }
  }
  return tops;
}

int64_t EstimateTextHeight(const HostTextBlock& block, int64_t line_width, std::span<const FrameInLine> frames) {
  TextFlow flow(0, 0, [line_width](uint32_t) { return FlowPage{.line_width = line_width}; });
  flow.Follow(block, frames);
  return flow.next_top();
}

int64_t EstimateLineHeight(const HostTextBlock& block, uint32_t position) {
  const TextParagraph* paragraph = block.ParagraphAt(position);
  return paragraph != nullptr ? BlockMeasure(block, {}).LineOf(*paragraph) : 0;
}

BlockText::BlockText(const HostTextBlock& block, std::span<const FrameInLine> frames)
    : text_{.text = block.text,
            .runs = block.runs,
            .look =
                [](const TextRun& run) {
                  return RunLook{run.font, run.property_kind};
                },
            .fonts = block.fonts,
            .object_at = [this, &block](uint32_t position) { return ObjectAt(block, position); },
            .frames = frames} {
  for (size_t i = 0; i < block.text.size(); ++i) {
    if (block.text[i] == kObjectMark) object_marks_.push_back(static_cast<uint32_t>(i + 1));
  }
}

// The k-th object belongs to the k-th object mark.
ObjectExtent BlockText::ObjectAt(const HostTextBlock& block, uint32_t position) const {
  const auto mark = std::ranges::lower_bound(object_marks_, position);
  const size_t index = static_cast<size_t>(mark - object_marks_.begin());
  if (mark == object_marks_.end() || *mark != position || index >= block.objects.size()) return {};
  return {block.objects[index].head.width, block.objects[index].head.height};
}

int64_t LineHeightOf(const HostParaFormat& format, int64_t letters, int64_t tallest_picture) {
  const int64_t natural = SingleLineHeight(letters);
  // A picture stands on the baseline, with the letters' descent below it; an exact line height clips it.
  const bool exact = format.flags.Has(HostParaFlag::kExactLineHeight);
  const int64_t single =
      exact ? natural : std::max(natural, std::max<int64_t>(tallest_picture, 0) + DescentOf(letters));
  const int64_t given = format.line_spacing & kMaxLineSpacing;
  if ((format.line_spacing & kLineSpacingInTwips) != 0) return exact ? given : std::max(given, single);
  // Spacing wider than single adds a share of the letters' line to the line; narrower spacing shrinks all of it.
  return single * std::min<int64_t>(given, kSingleLineSpacing) / kSingleLineSpacing +
         natural * std::max<int64_t>(given - kSingleLineSpacing, 0) / kSingleLineSpacing;
}

}  // namespace vzdocx::reader

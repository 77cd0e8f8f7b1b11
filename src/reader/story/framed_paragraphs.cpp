// What w:framePr says about a frame, and the frame's story as it is gathered.
#include "reader/story/framed_paragraphs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/characters.h"
#include "core/numeric.h"
#include "core/strings.h"
#include "core/xml/measure_parsers.h"
#include "reader/drawing/shape_list.h"
#include "reader/formats/text_estimate.h"
#include "reader/result/text_flow.h"

namespace vzdocx::reader {
namespace {

RelativeTo BaseOf(FrameAnchor anchor) {
  switch (anchor) {
    case FrameAnchor::margin: return RelativeTo::kMargin;
    case FrameAnchor::text: return RelativeTo::kText;
    default: return RelativeTo::kPage;
  }
}

Alignment AlignmentOf(FrameVerticalAlignment alignment) {
  switch (alignment) {
    case FrameVerticalAlignment::top: return Alignment::kStart;
    case FrameVerticalAlignment::center: return Alignment::kCenter;
    case FrameVerticalAlignment::bottom: return Alignment::kEnd;
    case FrameVerticalAlignment::inside: return Alignment::kInside;
    case FrameVerticalAlignment::outside: return Alignment::kOutside;
    default: return Alignment::kNone;
  }
}

Wrap WrapOf(FrameWrap wrap) {
  switch (wrap) {
    case FrameWrap::notBeside: return Wrap::kTopAndBottom;
    case FrameWrap::none: return Wrap::kNone;
    case FrameWrap::tight: return Wrap::kTight;
    case FrameWrap::through: return Wrap::kThrough;
    default: return Wrap::kSquare;
  }
}

// The frame is wider than the source's, which is as wide as its text: its paragraphs stand at the edge that the
// frame is aligned by, where the source's text stands.
void AlignStoryAtFrameEdge(ShapeProps& shape) {
  const std::optional<HostAlignment> alignment = ParagraphAlignmentFor(shape.horizontal.alignment);
  if (!alignment) return;
  for (TextBlockRecord& piece : shape.story) {
    for (ParaFormatEntry& format : piece.block.formats) format.format.set_alignment(*alignment);
  }
}

int32_t Length(const XmlAttribute& attribute) { return ParseSignedTwipsMeasure(attribute.value).value_or(0); }
int32_t Size(const XmlAttribute& attribute) { return ParseTwipsMeasure(attribute.value).value_or(0); }

}  // namespace

Alignment AlignmentOf(FrameAlignment alignment) {
  switch (alignment) {
    case FrameAlignment::left: return Alignment::kStart;
    case FrameAlignment::center: return Alignment::kCenter;
    case FrameAlignment::right: return Alignment::kEnd;
    case FrameAlignment::inside: return Alignment::kInside;
    case FrameAlignment::outside: return Alignment::kOutside;
    default: return Alignment::kNone;
  }
}

bool FrameProps::MakesAFrame() const {
  const bool placed = x || y || horizontal_alignment != FrameAlignment::kUnknown ||
                      vertical_alignment != FrameVerticalAlignment::kUnknown || drop_cap != DropCap::none;
  return placed && vertical_alignment != FrameVerticalAlignment::inline_;
}

// The paragraphs keep their own borders and shading, so the frame draws none, and its text has no insets.
ShapeProps FrameProps::Shape() const {
  ShapeProps shape;
  shape.type = ShapeType::kTextBox;
  shape.rect = {x.value_or(0), y.value_or(0), width, height};
  shape.horizontal = {BaseOf(horizontal_anchor), AlignmentOf(horizontal_alignment)};
  shape.vertical = {BaseOf(vertical_anchor), AlignmentOf(vertical_alignment)};
  // A drop cap stands at the start of the paragraph after it, or in the margin beside it, whatever else it says.
  if (drop_cap != DropCap::none) {
    shape.rect.left = shape.rect.top = 0;
    shape.horizontal = drop_cap == DropCap::margin ? AxisPosition{RelativeTo::kStartMargin, Alignment::kEnd}
                                                   : AxisPosition{RelativeTo::kText, Alignment::kNone};
    shape.vertical = {RelativeTo::kText, Alignment::kNone};
    shape.drop_cap_lines = std::max(drop_cap_lines, 1);
  }
  shape.wrap = WrapOf(wrap);
  shape.wrap_given = true;
  shape.distances = distances;
  shape.filled = false;
  shape.stroked = false;
  shape.insets = {};
  shape.grows_with_text = height_rule != HeightRule::exact || height == 0;
  shape.width_from_text = width == 0;
  shape.height_from_text = height == 0;
  if (holds_table) {
    // The table's rows make it as tall as they need, from the least height; only a frame aligned by its middle or
    // its foot needs a height to be placed by.
    shape.width_from_text = false;
    shape.width_from_table = true;
    const bool placed_by_top = vertical_alignment == FrameVerticalAlignment::kUnknown ||
                               vertical_alignment == FrameVerticalAlignment::top ||
                               vertical_alignment == FrameVerticalAlignment::inside;
    shape.height_from_text = !placed_by_top;
    if (placed_by_top) shape.rect.height = 1;
  }
  return shape;
}

namespace {

// The attributes of w:framePr and w:tblpPr have names of their own.
FrameProps ReadFrameAttributes(Dispatcher& dispatch, FrameProps frame) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::u16string_view value = attribute->value;
    switch (attribute->WordName()) {
      case Attribute::hAnchor:
      case Attribute::horzAnchor: frame.horizontal_anchor = KeywordOrUnknown<FrameAnchor>(value); break;
      case Attribute::vAnchor:
      case Attribute::vertAnchor: frame.vertical_anchor = KeywordOrUnknown<FrameAnchor>(value); break;
      case Attribute::x:
      case Attribute::tblpX: frame.x = Length(*attribute); break;
      case Attribute::y:
      case Attribute::tblpY: frame.y = Length(*attribute); break;
      case Attribute::xAlign:
      case Attribute::tblpXSpec: frame.horizontal_alignment = KeywordOrUnknown<FrameAlignment>(value); break;
      case Attribute::yAlign:
      case Attribute::tblpYSpec: frame.vertical_alignment = KeywordOrUnknown<FrameVerticalAlignment>(value); break;
      case Attribute::w: frame.width = Size(*attribute); break;
      case Attribute::h: frame.height = Size(*attribute); break;
      case Attribute::hRule: frame.height_rule = KeywordOrUnknown<HeightRule>(value); break;
      case Attribute::wrap: frame.wrap = KeywordOrUnknown<FrameWrap>(value); break;
      case Attribute::hSpace: frame.distances.left = frame.distances.right = Size(*attribute); break;
      case Attribute::vSpace: frame.distances.top = frame.distances.bottom = Size(*attribute); break;
      case Attribute::leftFromText: frame.distances.left = Size(*attribute); break;
      case Attribute::topFromText: frame.distances.top = Size(*attribute); break;
      case Attribute::rightFromText: frame.distances.right = Size(*attribute); break;
      case Attribute::bottomFromText: frame.distances.bottom = Size(*attribute); break;
      case Attribute::dropCap: frame.drop_cap = KeywordOrUnknown<DropCap>(value); break;
      case Attribute::lines: frame.drop_cap_lines = ParseInt(value); break;
      default: break;
    }
  }
  return frame;
}

}  // namespace

FrameProps ReadFrameProps(Dispatcher& dispatch) { return ReadFrameAttributes(dispatch, {}); }

// Without an anchor, a table is placed from the margin's top and from the text's left.
FrameProps ReadTableFrameProps(Dispatcher& dispatch) {
  FrameProps table;
  table.horizontal_anchor = FrameAnchor::text;
  table.vertical_anchor = FrameAnchor::margin;
  table.wrap = FrameWrap::around;
  table.holds_table = true;
  FrameProps frame = ReadFrameAttributes(dispatch, table);
  // Word places a table that says it stands in the line where it stands.
  if (frame.vertical_alignment == FrameVerticalAlignment::inline_) {
    frame.vertical_alignment = FrameVerticalAlignment::kUnknown;
  }
  return frame;
}

const FrameProps* FramedParagraphs::Find(uint32_t paragraph) const {
  const auto found = frames_.find(paragraph);
  return found == frames_.end() ? nullptr : &found->second;
}

std::optional<size_t> FramedParagraphs::Joining(const FrameProps& frame, uint32_t story_length) const {
  if (!last_ || last_->frame != frame || last_->story_length != story_length) return std::nullopt;
  return last_->shape;
}

void FramedParagraphs::Opened(size_t shape, const FrameProps& frame, uint32_t story_length) {
  last_ = LastFrame{shape, frame, story_length};
}

void FramedParagraphs::HoldOverTable(const std::vector<ShapeAnchor>& anchors, uint32_t table_start) {
  for (auto anchor = anchors.rbegin(); anchor != anchors.rend() && anchor->position == table_start; ++anchor) {
    held_.push_back(anchor->shape);
  }
}

// The anchors stay in the order of their positions.
void FramedParagraphs::PlaceAfterTable(std::vector<ShapeAnchor>& anchors, uint32_t position) {
  if (held_.empty()) return;
  const auto moved = std::stable_partition(anchors.begin(), anchors.end(), [this](const ShapeAnchor& anchor) {
    return std::ranges::find(held_, anchor.shape) == held_.end();
  });
  for (auto anchor = moved; anchor != anchors.end(); ++anchor) anchor->position = position;
  held_.clear();
}

void FitFrameToText(ShapeProps& shape, const ShapeList& shapes, int32_t text_width) {
  struct Line {
    TextWidth width;
    int64_t height = 0;
  };
  std::vector<Line> lines;
  for (const TextBlockRecord& piece : shape.story) {
    const HostTextBlock& block = piece.block;
    const std::vector<FrameInLine> frames = shapes.InlineFramesAt(piece.anchors);
    const BlockText text(block, frames);
    Line line;
    int64_t line_size = 0;
    // A line takes its paragraph's line spacing; an exact one clips a picture in it, as the text flow does. The run
    // that holds a line's end gives the next line its letters too.
    WalkText(text.text(), 1, static_cast<uint32_t>(block.text.size()), [&](const TextStep& step) {
      line_size = std::max(line_size, step.letters.size);
      line.width += step.width;
      line.height = std::max(line.height, step.height);
      if (step.kind != TextStep::Kind::kLineEnd) return;
      const TextParagraph* paragraph = block.ParagraphAt(step.position);
      const HostParaFormat format = paragraph != nullptr ? FormatOf(block, *paragraph) : HostParaFormat();
      line.height = LineHeightOf(format, line_size, line.height);
      lines.push_back(std::exchange(line, {}));
      line_size = step.letters.size;
    });
  }
  if (shape.width_from_text) {
    int64_t longest = 0;
    for (const Line& line : lines) longest = std::max(longest, line.width.twips());
    if (text_width > 0) longest = std::min<int64_t>(longest, text_width);
    shape.rect.width = std::max(shape.rect.width, Saturate<int32_t>(longest));
    AlignStoryAtFrameEdge(shape);
  }
  if (shape.height_from_text && shape.rect.height <= 0) {
    // A line longer than the frame is wide wraps onto as many lines as it fills.
    const int64_t room = std::max<int64_t>(shape.rect.width, 1);
    int64_t height = 0;
    for (const Line& line : lines) height += std::max<int64_t>((line.width.twips() + room - 1) / room, 1) * line.height;
    shape.rect.height = Saturate<int32_t>(height);
  }
}

void FitFrameToTable(ShapeProps& shape) {
  int64_t left = 0;
  int64_t right = 0;
  for (const TextBlockRecord& piece : shape.story) {
    for (const TextRowGroup& group : piece.block.row_groups) {
      for (const HostCell& cell : group.cells) {
        left = std::min<int64_t>(left, cell.left);
        right = std::max(right, int64_t{cell.left} + cell.width);
      }
    }
  }
  shape.rect.width = std::max(shape.rect.width, Saturate<int32_t>(right - left));
}

}  // namespace vzdocx::reader

// What w:framePr says about a frame, and the frame's story as it is gathered.
#include "reader/story/framed_paragraphs.h"

#include <algorithm>
#include <vector>

#include "core/characters.h"
#include "core/numeric.h"
#include "core/xml/measure_parsers.h"

namespace vzdocx::reader {
namespace {

// Without the font's metrics, a frame that is as wide as its text is reckoned a little wider than its text would
// be in most fonts: a narrow letter is about this wide, a capital or a wide letter more, an ideograph or a full-width
// form a whole size, and bold a tenth more. A line is this tall. A page number has room for five digits, the count
// of pages for as many.
constexpr int64_t kPerSize = 20;
constexpr int64_t kAdvancePerSize = 12;
constexpr int64_t kCapitalAdvancePerSize = 15;
constexpr int64_t kFullAdvancePerSize = 20;
constexpr int64_t kLineHeightPerSize = 23;
constexpr int64_t kBoldPerCent = 110;
constexpr int64_t kPageMarkerCharacters = 5;

RelativeTo BaseOf(FrameAnchor anchor) {
  switch (anchor) {
    case FrameAnchor::margin: return RelativeTo::kMargin;
    case FrameAnchor::text: return RelativeTo::kText;
    default: return RelativeTo::kPage;
  }
}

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

// In twentieths of the font's size.
int64_t AdvanceOf(char16_t character) {
  if (IsLowSurrogate(character)) return 0;  // its high half has counted for the character
  if (character == u'W' || character == u'M' || character == u'w' || character == u'm') return kFullAdvancePerSize;
  if (character >= u'A' && character <= u'Z') return kCapitalAdvancePerSize;
  const bool full_width =
      (character >= 0x1100 && character <= 0x115F) || (character >= 0x2E80 && character <= 0xA4CF) ||
      (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0xF900 && character <= 0xFAFF) ||
      (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFF60) ||
      (character >= 0xFFE0 && character <= 0xFFE6) || IsHighSurrogate(character);
  return full_width ? kFullAdvancePerSize : kAdvancePerSize;
}

// The frame is wider than the source's, which is as wide as its text: its paragraphs stand at the edge that the
// frame is aligned by, where the source's text stands.
void AlignLikeFrame(ShapeProps& shape) {
  HostAlignment alignment = HostAlignment::kLeft;
  switch (shape.horizontal.alignment) {
    case Alignment::kCenter: alignment = HostAlignment::kCenter; break;
    case Alignment::kEnd:
    case Alignment::kOutside: alignment = HostAlignment::kRight; break;
    default: return;
  }
  for (TextBlockRecord& piece : shape.story) {
    for (ParaFormatEntry& format : piece.block.formats) format.format.set_alignment(alignment);
  }
}

int32_t Length(const XmlAttribute& attribute) { return ParseSignedTwipsMeasure(attribute.value).value_or(0); }
int32_t Size(const XmlAttribute& attribute) { return ParseTwipsMeasure(attribute.value).value_or(0); }

}  // namespace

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
  }
  shape.wrap = WrapOf(wrap);
  shape.wrap_given = true;
  shape.distances = {horizontal_space, vertical_space, horizontal_space, vertical_space};
  shape.filled = false;
  shape.stroked = false;
  shape.insets = {};
  shape.grows_with_text = height_rule != HeightRule::exact || height == 0;
  shape.width_from_text = width == 0;
  shape.height_from_text = height == 0;
  return shape;
}

FrameProps ReadFrameProps(Dispatcher& dispatch) {
  FrameProps frame;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::u16string_view value = attribute->value;
    switch (attribute->WordName()) {
      case Attribute::hAnchor: frame.horizontal_anchor = KeywordOrUnknown<FrameAnchor>(value); break;
      case Attribute::vAnchor: frame.vertical_anchor = KeywordOrUnknown<FrameAnchor>(value); break;
      case Attribute::x: frame.x = Length(*attribute); break;
      case Attribute::y: frame.y = Length(*attribute); break;
      case Attribute::xAlign: frame.horizontal_alignment = KeywordOrUnknown<FrameAlignment>(value); break;
      case Attribute::yAlign: frame.vertical_alignment = KeywordOrUnknown<FrameVerticalAlignment>(value); break;
      case Attribute::w: frame.width = Size(*attribute); break;
      case Attribute::h: frame.height = Size(*attribute); break;
      case Attribute::hRule: frame.height_rule = KeywordOrUnknown<HeightRule>(value); break;
      case Attribute::wrap: frame.wrap = KeywordOrUnknown<FrameWrap>(value); break;
      case Attribute::hSpace: frame.horizontal_space = Size(*attribute); break;
      case Attribute::vSpace: frame.vertical_space = Size(*attribute); break;
      case Attribute::dropCap: frame.drop_cap = KeywordOrUnknown<DropCap>(value); break;
      default: break;
    }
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

void FitFrameToText(ShapeProps& shape, int32_t text_width) {
  struct Line {
    int64_t width = 0;  // in twentieths of a twip
    int64_t height = 0;
  };
  std::vector<Line> lines;
  for (const TextBlockRecord& piece : shape.story) {
    const HostTextBlock& block = piece.block;
    int64_t line = 0;
    int64_t line_size = 0;
    const auto end_line = [&] {
      lines.push_back({line, line_size * kLineHeightPerSize / kPerSize});
      line = line_size = 0;
    };
    for (const TextRun& run : block.runs) {
      const bool known_font = run.font > 0 && run.font <= block.fonts.size();
      const FontEntry* font = known_font ? &block.fonts[run.font - 1] : nullptr;
      const int64_t size = font != nullptr ? -int64_t{font->height} : 0;
      const int64_t bold = font != nullptr && font->weight >= kBoldWeight ? kBoldPerCent : 100;
      line_size = std::max(line_size, size);
      if (run.property_kind == PropertyKind::kPageNumber || run.property_kind == PropertyKind::kPageCount) {
        line += kPageMarkerCharacters * kAdvancePerSize * size * bold / 100;
      }
      const size_t end = std::min<size_t>(size_t{run.first} + run.length, block.text.size() + 1);
      for (size_t position = std::max<size_t>(run.first, 1); position < end; ++position) {
        const char16_t character = block.text[position - 1];
        if (character == kParagraphMark || character == kLineBreak) {
          end_line();
          line_size = size;
        } else {
          line += AdvanceOf(character) * size * bold / 100;
        }
      }
    }
    end_line();  // the last paragraph's mark has no run
  }
  if (shape.width_from_text) {
    int64_t longest = 0;
    for (const Line& line : lines) longest = std::max(longest, line.width);
    int64_t width = (longest + kPerSize - 1) / kPerSize;
    if (text_width > 0) width = std::min<int64_t>(width, text_width);
    shape.rect.width = std::max(shape.rect.width, Saturate<int32_t>(width));
    AlignLikeFrame(shape);
  }
  if (shape.height_from_text && shape.rect.height <= 0) {
    // A line longer than the frame is wide wraps onto as many lines as it fills.
    const int64_t room = std::max<int64_t>(int64_t{shape.rect.width} * kPerSize, 1);
    int64_t height = 0;
    for (const Line& line : lines) height += std::max<int64_t>((line.width + room - 1) / room, 1) * line.height;
    shape.rect.height = Saturate<int32_t>(height);
  }
}

}  // namespace vzdocx::reader

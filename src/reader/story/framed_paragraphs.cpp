// What w:framePr says about a frame, and the frame's story as it is gathered.
#include "reader/story/framed_paragraphs.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/vocabulary/namespaces.h"
#include "core/xml/measure_parsers.h"

namespace vzdocx::reader {
namespace {

constexpr std::u16string_view kStoryEnd = u"</w:txbxContent>";
// A character is about this wide, and a line this tall, for the size of its font; a page number takes two.
constexpr int64_t kAdvancePerSize = 11;
constexpr int64_t kLineHeightPerSize = 23;
constexpr int64_t kPerSize = 20;
constexpr int64_t kPageMarkerCharacters = 2;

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

void FitFrameToText(ShapeProps& shape) {
  int64_t longest = 0;
  int64_t height = 0;
  for (const TextBlockRecord& piece : shape.story) {
    const HostTextBlock& block = piece.block;
    int64_t line = 0;
    int64_t line_size = 0;
    const auto end_line = [&] {
      longest = std::max(longest, line);
      height += line_size * kLineHeightPerSize / kPerSize;
      line = line_size = 0;
    };
    for (const TextRun& run : block.runs) {
      const bool known_font = run.font > 0 && run.font <= block.fonts.size();
      const int64_t size = known_font ? -int64_t{block.fonts[run.font - 1].height} : 0;
      line_size = std::max(line_size, size);
      if (run.property_kind == PropertyKind::kPageNumber || run.property_kind == PropertyKind::kPageCount) {
        line += kPageMarkerCharacters * size;
      }
      const size_t end = std::min<size_t>(size_t{run.first} + run.length, block.text.size() + 1);
      for (size_t position = std::max<size_t>(run.first, 1); position < end; ++position) {
        const char16_t character = block.text[position - 1];
        if (character == kParagraphMark || character == kLineBreak) {
          end_line();
          line_size = size;
        } else {
          line += size;
        }
      }
    }
    end_line();  // the last paragraph's mark has no run
  }
  shape.rect.width = std::max(shape.rect.width, Saturate<int32_t>(longest * kAdvancePerSize / kPerSize));
  if (shape.rect.height <= 0) shape.rect.height = Saturate<int32_t>(height);
}

void AddFramedParagraph(std::u16string& story, std::u16string_view paragraph) {
  if (story.ends_with(kStoryEnd)) {
    story.resize(story.size() - kStoryEnd.size());
  } else {
    story = std::u16string(u"<w:txbxContent xmlns:w=\"").append(NamespaceUri(Namespace::kWord)).append(u"\">");
  }
  story.append(paragraph).append(kStoryEnd);
}

}  // namespace vzdocx::reader

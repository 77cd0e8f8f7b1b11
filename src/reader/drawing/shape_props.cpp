// What a shape takes from its shape type, and how it gets its content.
#include "reader/drawing/shape_props.h"

#include <algorithm>
#include <utility>

#include "core/numeric.h"

namespace vzdocx::reader {

std::optional<HostAlignment> ParagraphAlignmentFor(Alignment alignment) {
  switch (alignment) {
    case Alignment::kStart:
    case Alignment::kInside: return HostAlignment::kLeft;
    case Alignment::kCenter: return HostAlignment::kCenter;
    case Alignment::kEnd:
    case Alignment::kOutside: return HostAlignment::kRight;
    default: return std::nullopt;
  }
}

int32_t ShapeProps::TextWidth() const {
  const int64_t room = int64_t{rect.width} - insets.left - insets.right - int64_t{2} * outline_width();
  return std::max(Saturate<int32_t>(room), 0);
}

void ShapeProps::AssignFrom(const ShapeProps& shape_type) {
  wrap_given = wrap_given || shape_type.wrap_given;
  type = shape_type.type;
  distances = shape_type.distances;
  fill_color = shape_type.fill_color;
  line_width = shape_type.line_width;
  text_box_content = shape_type.text_box_content;
}

void ShapeProps::SetPicture(PictureRecord record) {
  picture = std::move(record);
  is_picture = true;
  type = ShapeType::kPictureFrame;
  text_box_content.clear();
}

namespace {

// A page number or a page count shows without a character of its own.
bool ShowsAPageMarker(const HostTextBlock& block) {
  return std::ranges::any_of(block.runs, [](const TextRun& run) {
    return run.property_kind == PropertyKind::kPageNumber || run.property_kind == PropertyKind::kPageCount;
  });
}

}  // namespace

void ShapeProps::SetStory(std::vector<TextBlockRecord> pieces) {
  const bool is_box = type == ShapeType::kRectangle || type == ShapeType::kTextBlock || type == ShapeType::kTextBox;
  const bool is_empty =
      pieces.size() == 1 && pieces.front().block.text.size() <= 1 && !ShowsAPageMarker(pieces.front().block);
  if (is_box || !is_empty) story = std::move(pieces);
  // A box whose text body is empty is drawn as it is sized, however thin: there is nothing to keep off its edges.
  // One that grows with its text still takes the room of an empty line.
  holds_no_text = is_box && is_empty && !grows_with_text;
  if (holds_no_text) insets = {};
}

}  // namespace vzdocx::reader

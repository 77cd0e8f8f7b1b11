// Finds what surrounds each anchor (page, paragraph, cell) and places its shape in it.
#include "reader/result/shape_position.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "reader/result/shape_extent.h"

namespace vzdocx::reader {
namespace {

// The innermost cell around an anchor.
struct EnclosingCell {
  uint32_t first = 0;
  int64_t left = 0;  // with that of the cells around it
  int64_t width = 0;
  CellBordersHead borders;
};

std::vector<std::optional<EnclosingCell>> FindEnclosingCells(const TextBlockRecord& record) {
  const std::vector<ShapeAnchor>& anchors = record.anchors;
  std::vector<std::optional<EnclosingCell>> found(anchors.size());
  for (const TextRowGroup& group : record.block.row_groups) {
    for (const HostCell& cell : group.cells) {
      auto anchor = std::ranges::lower_bound(anchors, uint32_t{cell.first}, {}, &ShapeAnchor::position);
      for (; anchor != anchors.end() && anchor->position <= cell.last; ++anchor) {
        std::optional<EnclosingCell>& enclosing = found[anchor - anchors.begin()];
        const int64_t outer_left = enclosing ? enclosing->left : 0;
        enclosing = {cell.first, outer_left + cell.left, cell.width, record.block.cell_borders.at(cell.borders - 1)};
      }
    }
  }
  return found;
}

int64_t NotNegative(int64_t value) { return std::max<int64_t>(value, 0); }

// Where on the page a shape's base begins along one axis, and how far it reaches.
struct Span {
  int64_t origin = 0;
  int64_t length = 0;
};

Span Strip(RelativeTo base, int64_t page, int64_t start_margin, int64_t end_margin) {
  switch (base) {
    case RelativeTo::kPage: return {0, page};
    case RelativeTo::kStartMargin: return {0, start_margin};
    case RelativeTo::kEndMargin: return {page - end_margin, end_margin};
    case RelativeTo::kMargin:
    case RelativeTo::kText:
    case RelativeTo::kCharacter: break;
  }
  return {start_margin, NotNegative(page - start_margin - end_margin)};
}

// The shape's own position, or the one that its alignment gives.
int64_t Aligned(Alignment alignment, int64_t offset, int64_t start, int64_t center, int64_t end) {
  switch (alignment) {
    case Alignment::kNone: return offset;
    case Alignment::kStart:
    case Alignment::kInside: return start;
    case Alignment::kCenter: return center;
    case Alignment::kEnd:
    case Alignment::kOutside: break;
  }
  return end;
}

bool IsFromTop(Alignment alignment) {
  return alignment == Alignment::kNone || alignment == Alignment::kStart || alignment == Alignment::kInside;
}

Flags<ObjectFlag> AlignmentFlags(Alignment alignment) {
  if (alignment == Alignment::kNone) return {};
  if (alignment == Alignment::kCenter) return ObjectFlag::kAlignCenter;
  const bool at_start = alignment == Alignment::kStart || alignment == Alignment::kInside;
  return at_start ? ObjectFlag::kAlignLeft : ObjectFlag::kAlignRight;
}

// Places one anchored shape.
class Placer {
 public:
  Placer(const ShapeProps& shape, const ShapeExtent& extent, const PageGeometry& page, const HostParaFormat& paragraph,
         const std::optional<EnclosingCell>& cell, std::optional<int64_t> paragraph_top)
      : shape_(shape),
        extent_(extent),
        page_(page),
        paragraph_(paragraph),
        cell_(cell),
        paragraph_top_(paragraph_top) {}

  void PlaceHorizontally(ShapePosition& position) const {
    const RelativeTo relative_to = shape_.horizontal.relative_to;
    if (relative_to == RelativeTo::kText || relative_to == RelativeTo::kCharacter) {
      position.x = LeftInText();
    } else {
      position.x = IsLaidOutInCell() ? LeftInCell() : LeftOnPage();
    }
    if (relative_to == RelativeTo::kText && !shape_.is_group) {
      position.alignment = AlignmentFlags(shape_.horizontal.alignment);
    }
    if (IsLaidOutInCell() && shape_.wrap != Wrap::kNone) KeepInCell(position);
  }

  // Returns the shape's distance from the top of the page, if that is what the document gives.
  std::optional<int64_t> PlaceVertically(ShapePosition& position) const {
    const auto [relative_to, alignment] = shape_.vertical;
    position.y = extent_.dy;
    // The host places from the paragraph, whose first line is where an offset from the line counts from.
    const bool in_text = relative_to == RelativeTo::kText || relative_to == RelativeTo::kCharacter;
    if (in_text && alignment == Alignment::kNone) position.y = shape_.rect.top;
    if (in_text) return std::nullopt;

    const bool from_page = relative_to == RelativeTo::kPage;
    if (IsFromTop(alignment) && IsLaidOutInCell() && position.anchor == cell_->first) {
      position.y += shape_.rect.top - (from_page ? NotNegative(cell_->borders.margins.top) : 0);
      return std::nullopt;
    }
    const auto [top, span] = Strip(relative_to, page_.height, page_.margins.top, page_.margins.bottom);
    const int64_t room = span - extent_.height;
    // An offset places the frame, an alignment all that the shape covers.
    const int64_t on_page = Aligned(alignment, shape_.rect.top + top, top, top + room / 2, top + room);
    if (paragraph_top_) {
      position.y = on_page - *paragraph_top_ + (alignment == Alignment::kNone ? 0 : extent_.dy);
      return std::nullopt;
    }
    return extent_.dy + on_page;
  }

 private:
  bool IsLaidOutInCell() const { return cell_ && shape_.layout_in_cell; }
  int64_t BodyWidth() const { return NotNegative(page_.width - page_.margins.left - page_.margins.right); }

  // The edges of the text, from the page's left margin.
  int64_t TextLeft() const {
    return cell_ ? cell_->left + cell_->borders.widths.left + cell_->borders.margins.left : 0;
  }
  int64_t TextRight() const {
    if (!cell_) return BodyWidth();
    return std::max(cell_->left + cell_->width - cell_->borders.widths.right - cell_->borders.margins.right,
                    TextLeft());
  }

  // The room beside the shape between the cell's borders.
  int64_t RoomInCell() const {
    const Sides<int16_t> lines = cell_->borders.widths;
    return cell_->width - extent_.width - NotNegative(lines.left) - NotNegative(lines.right);
  }

  int64_t LeftInText() const {
    const int64_t at_indent = extent_.dx + paragraph_.left_indent;
    // Where the character stands in its line is not known here: its offset counts from the paragraph's indent.
    if (shape_.horizontal.relative_to == RelativeTo::kCharacter) {
      return shape_.horizontal.alignment == Alignment::kNone ? at_indent + shape_.rect.left : at_indent;
    }
    const int64_t room = TextRight() - TextLeft() - extent_.width - paragraph_.right_indent;
    return Aligned(shape_.horizontal.alignment, shape_.rect.left, at_indent,
                   extent_.dx + (room - paragraph_.right_indent) / 2, extent_.dx + room);
  }

  // An alignment puts the shape's own edge on the edge it names: its distances only keep the text away.
  int64_t LeftOnPage() const {
    const auto [origin, span] =
        Strip(shape_.horizontal.relative_to, page_.width, page_.margins.left, page_.margins.right);
    const int64_t room = span - extent_.width;
    const int64_t left = Aligned(shape_.horizontal.alignment, origin + shape_.rect.left, origin + shape_.rect.left,
                                 origin + extent_.dx + room / 2, origin + extent_.dx + room);
    return left - TextLeft() - page_.margins.left;
  }

  // The cell stands for the page, and its margins for the page's.
  int64_t LeftInCell() const {
    const Alignment alignment = shape_.horizontal.alignment;
    const int64_t left_margin = NotNegative(cell_->borders.margins.left);
    if (shape_.horizontal.relative_to == RelativeTo::kPage) {
      const int64_t room = RoomInCell();
      return extent_.dx - left_margin +
             Aligned(alignment, shape_.rect.left, -int64_t{page_.margins.left}, room / 2, room);
    }
    const int64_t room = RoomInCell() - left_margin - NotNegative(cell_->borders.margins.right);
    return extent_.dx + Aligned(alignment, shape_.rect.left, 0, room / 2, room);
  }

  void KeepInCell(ShapePosition& position) const {
    const int64_t leftmost = -NotNegative(cell_->borders.margins.left);
    const int64_t kept = std::max(std::min(position.x, leftmost + RoomInCell()), leftmost);
    if (kept != position.x) position.alignment = {};
    position.x = kept;
  }

  const ShapeProps& shape_;
  const ShapeExtent& extent_;
  const PageGeometry& page_;
  const HostParaFormat& paragraph_;
  const std::optional<EnclosingCell>& cell_;
  std::optional<int64_t> paragraph_top_;  // on the page
};

struct PlacedShape {
  ShapePosition position;
  std::optional<int64_t> page_top;
  std::vector<ContentOffset> contents;
};

// The host knows no position on the page. Where the paragraph's own place on its page is not known, the shapes of
// the paragraph that have one keep their distances from each other, and the highest of them starts at the paragraph.
void HangFromParagraphs(std::vector<PlacedShape>& shapes) {
  std::unordered_map<uint32_t, int64_t> highest;
  for (const PlacedShape& shape : shapes) {
    if (!shape.page_top) continue;
    int64_t& top = highest.try_emplace(shape.position.anchor, *shape.page_top).first->second;
    top = std::min(top, *shape.page_top);
  }
  for (PlacedShape& shape : shapes) {
    if (shape.page_top) shape.position.y += *shape.page_top - highest[shape.position.anchor];
  }
}

std::vector<ShapePosition> Flatten(const std::vector<PlacedShape>& shapes) {
  std::vector<ShapePosition> positions;
  for (const PlacedShape& shape : shapes) {
    for (const ContentOffset& content : shape.contents) {
      ShapePosition& position = positions.emplace_back(shape.position);
      position.shape = content.shape;
      position.x += content.x;
      position.y += content.y;
    }
  }
  return positions;
}

}  // namespace

std::vector<ShapePosition> PositionAnchoredShapes(ShapeList& shapes, const TextBlockRecord& record,
                                                  const std::function<PageGeometry(uint32_t section)>& page_of,
                                                  std::span<const int64_t> paragraph_tops) {
  const std::vector<std::optional<EnclosingCell>> cells = FindEnclosingCells(record);
  std::vector<PlacedShape> placed;
  for (size_t i = 0; i < record.anchors.size(); ++i) {
    const ShapeAnchor& anchor = record.anchors[i];
    const ShapeProps& shape = shapes[anchor.shape];
    const TextParagraph* paragraph = record.block.ParagraphAt(anchor.position);
    const HostParaFormat format =
        paragraph != nullptr ? record.block.formats.at(paragraph->format - 1).format : HostParaFormat();

    // A shape placed from the page or down from its cell's top lies where it does whichever of the cell's
    // paragraphs holds it, and so it hangs from the cell's first, which begins where the cell does.
    const auto [vertical, alignment] = shape.vertical;
    const bool from_text = vertical == RelativeTo::kText || vertical == RelativeTo::kCharacter;
    const bool placed_from_page = !from_text && (!shape.layout_in_cell || IsFromTop(alignment));
    const TextParagraph* hanger = paragraph;
    if (cells[i] && placed_from_page && !shape.is_inline_frame()) hanger = record.block.ParagraphAt(cells[i]->first);
    if (hanger == nullptr) hanger = paragraph;

    ShapeExtent extent = ComputeExtent(shapes, anchor.shape);
    const PageGeometry page = page_of(anchor.section);
    std::optional<int64_t> paragraph_top;
    const size_t index = hanger != nullptr ? static_cast<size_t>(hanger - record.block.paragraphs.data()) : 0;
    const bool from_cell = cells[i] && shape.layout_in_cell;
    if (hanger != nullptr && !from_cell && index < paragraph_tops.size()) paragraph_top = paragraph_tops[index];
    const Placer placer(shape, extent, page, format, cells[i], paragraph_top);
    PlacedShape& result = placed.emplace_back();
    result.position.anchor = shape.is_inline_frame() || hanger == nullptr ? anchor.position : hanger->first;
    placer.PlaceHorizontally(result.position);
    result.page_top = placer.PlaceVertically(result.position);
    result.contents = std::move(extent.contents);
  }
  HangFromParagraphs(placed);
  return Flatten(placed);
}

}  // namespace vzdocx::reader

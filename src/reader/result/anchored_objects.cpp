// Puts the anchored pictures and text frames into the text blocks that carry them.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/numeric.h"
#include "core/units.h"
#include "hostdoc/host_doc_block.h"
#include "platform/host_window.h"
#include "reader/cf_import.h"
#include "reader/result/text_flow.h"
#include "reader/result/z_order.h"

namespace vzdocx::reader {
namespace {

// Turns the text block records of a story into host text blocks that carry their pictures and text
// frames. CompleteTextBlocks leads: it floats the inline frames that find no room, assigns the z
// order, follows the text where the top of the story is known, and places the objects of each
// record. A text frame has a story of its own, for which EmitTextFrame calls CompleteTextBlocks
// again, so frames can nest. The steps change shapes_ and move blocks and pictures out of their
// records, so a story can be completed only once.
Sides<int16_t> ToHost(Sides<int32_t> lengths) {
  Sides<int16_t> narrowed;
  for (const Side side : kSides) narrowed.Set(side, Saturate<int16_t>(lengths[side]));
  return narrowed;
}

// Whatever is neither none nor top-and-bottom comes out as a square wrap.
HostWrap ToHost(Wrap wrap) {
  if (wrap == Wrap::kNone) return HostWrap::kNone;
  return wrap == Wrap::kTopAndBottom ? HostWrap::kTopAndBottom : HostWrap::kSquare;
}

ObjectPlacement PlacementOf(const ShapeProps& shape, const ShapePosition& position, uint16_t name_id) {
  ObjectPlacement placement;
  placement.wrap = ToHost(shape.wrap);
  placement.anchor = Narrow<uint16_t>(position.anchor);
  // The position is that of the outer edge of the distances, while width and height are those of
  // the shape alone: an x of 1000 with a left distance of 200 gives 800.
  placement.x = Saturate<int32_t>(position.x - shape.distances.left);
  placement.y = Saturate<int32_t>(position.y - shape.distances.top);
  placement.width = shape.rect.width;
  placement.height = shape.rect.height;
  placement.flags = position.alignment;
  placement.distances = ToHost(shape.distances);
  placement.name_id = name_id;
  placement.z_order = shape.stacking_number;
  return placement;
}

uint16_t TransparencyOf(const ShapeProps& shape) {
  // A shape without a fill counts as opacity 0 and comes out fully transparent, whatever its
  // opacity says. The clamp keeps the subtraction below from going negative.
  const int32_t opacity = shape.filled ? std::clamp(shape.opacity, 0, kOpaque) : 0;
  return static_cast<uint16_t>(MulDiv(kOpaque - opacity, kFullyTransparent, kOpaque));
}

std::vector<HostTextBlock> TakeBlocks(std::span<TextBlockRecord> records) {
  std::vector<HostTextBlock> blocks;
  blocks.reserve(records.size());
  for (TextBlockRecord& record : records) blocks.push_back(std::move(record.block));
  return blocks;
}

// What a frame lacks along one axis. `pixels` is what the host wants for the content, if it said so.
int32_t NeededGrowth(int64_t room, std::optional<int32_t> pixels, int32_t dpi) {
  // A negative room is made up first, and the content is then measured against a room of 0: a room
  // of -50 and a need of 315 give 50 + 316 = 366.
  int64_t growth = std::max<int64_t>(-room, 0);
  if (pixels) {
    // One pixel is added before the conversion: 20 pixels at 96 dpi need 21 * 1440 / 96 = 315
    // twips. A room of 300 then gives a growth of 16, and a room of 316 gives none.
    const int64_t needed = *pixels > 0 ? MulDiv(SaturatingAdd(*pixels, 1), kTwipsPerInch, dpi) : 0;
    growth += std::max<int64_t>(needed - std::max<int64_t>(room, 0) + 1, 0);
  }
  return Saturate<int32_t>(growth);
}

// The frame grows into the distance that it keeps from the text.
void Grow(int32_t growth, ShapeProps& shape, int32_t Rect::*size, Side side) {
  // Without this return, a negative distance would be raised to 0 although nothing grows.
  if (growth == 0) return;
  // A width of 2000 with a right distance of 100 that grows by 150 becomes 2150 with a distance of
  // 0, so the outer edge moves by only 50.
  shape.rect.*size = SaturatingAdd(shape.rect.*size, growth);
  shape.distances.Set(side, std::max(SaturatingSub(shape.distances[side], growth), 0));
}

}  // namespace

std::vector<HostTextBlock> CFImport::CompleteTextBlocks(std::span<TextBlockRecord> records, StoryTop top) {
  // Must come before the text is followed, which asks for the inline frames: this step makes some
  // of them floating.
  for (const TextBlockRecord& record : records) FloatFramesWithoutRoom(record);
  AssignZOrder(shapes_, records);
  std::optional<TextFlow> flow = FlowOf(records, top);
  for (TextBlockRecord& record : records) {
    // The frames in the lines get their characters only once the shapes are placed, but their lines already hold them.
    const std::vector<int64_t> paragraph_tops =
        flow ? flow->Follow(record.block, shapes_.InlineFramesAt(record.anchors)) : std::vector<int64_t>();
    // Records without anchors have still been followed above, because the flow must pass their
    // text to know where the next block starts.
    if (!record.anchors.empty()) PlaceAnchoredObjects(record, paragraph_tops);
  }
  return TakeBlocks(records);
}

// The body runs from page to page, between the top and bottom margins; a header or footer stands on one page.
std::optional<TextFlow> CFImport::FlowOf(std::span<const TextBlockRecord> records, StoryTop top) const {
  if (top == StoryTop::kUnknown || records.empty()) return std::nullopt;
  // A column width of 0 or less falls back to an equal share of the body: 9000 in 3 columns gives
  // 3000. A count below 1 is taken as 1, so nothing is divided by zero.
  const auto line_width = [](const SectionProps& section) {
    const int32_t columns = std::max(section.columns.count, 1);
    const int32_t column = section.ColumnWidth();
    return int64_t{column > 0 ? column : std::max(section.BodyWidth(), 0) / columns};
  };
  if (top == StoryTop::kTopMargin) {
    // The flow asks for sections by index while it runs, so sections_ must stay in place until the
    // last record is followed.
    return TextFlow(sections_[0].margins.top, 0, [this, line_width](uint32_t index) {
      const SectionProps& section = sections_[index];
      const int64_t bottom = int64_t{section.page_height} - section.margins.bottom;
      return FlowPage{section.margins.top, bottom, line_width(section), section.type != SectionMark::continuous};
    });
  }
  // The section comes from the first anchor of the first record. Section 0 stands in if that
  // record has no anchors.
  const TextBlockRecord& record = records.front();
  const uint32_t index = record.anchors.empty() ? 0 : record.anchors.front().section;
  const SectionProps& section = sections_[index];
  const int64_t width = line_width(section);
  int64_t story_top = section.header_distance;
  if (top == StoryTop::kAboveFooterDistance) {
    // A footer ends at its distance from the page's bottom, so its top depends on its height:
    // 15840 - 720 - 600 gives 14520. One too tall for the page starts at 0.
    const int64_t height = EstimateTextHeight(record.block, width, shapes_.InlineFramesAt(record.anchors));
    story_top = std::max<int64_t>(int64_t{section.page_height} - section.footer_distance - height, 0);
  }
  return TextFlow(story_top, index, [width](uint32_t) { return FlowPage{.line_width = width}; });
}

// An inline frame takes a character of the block. Those that find no room are placed at their paragraphs, one below
// the other, with the text above and below them, which keeps what they show.
void CFImport::FloatFramesWithoutRoom(const TextBlockRecord& record) {
  // Text at or over the limit leaves a room of 0; without the inner min the subtraction would wrap
  // round.
  size_t room = kMaxBlockText - std::min<size_t>(record.block.text.size(), kMaxBlockText);
  std::unordered_map<uint32_t, int32_t> next_top;  // in each paragraph
  for (const ShapeAnchor& anchor : record.anchors) {
    ShapeProps& shape = shapes_[anchor.shape];
    if (!shape.is_inline_frame()) continue;
    if (room > 0) {
      --room;
      continue;
    }
    shape.is_inline = false;
    shape.wrap = Wrap::kTopAndBottom;
    const TextParagraph* paragraph = record.block.ParagraphAt(anchor.position);
    // A paragraph is known by its first character, and its entry starts at 0. If the first of two
    // frames is 500 high with a bottom distance of 100, their tops are 0 and 600.
    int32_t& top = next_top[paragraph != nullptr ? paragraph->first : anchor.position];
    shape.rect.top = top;
    top = SaturatingAdd(top, SaturatingAdd(std::max(shape.rect.height, 0), shape.distances.bottom));
  }
}

void CFImport::PlaceAnchoredObjects(TextBlockRecord& record, std::span<const int64_t> paragraph_tops) {
  const auto page_of = [this](uint32_t index) {
    const SectionProps& section = sections_[index];
    return PageGeometry{section.page_width, section.page_height, section.margins};
  };
  std::vector<ObjectInsertion> inline_frames;
  for (const ShapePosition& position : PositionAnchoredShapes(shapes_, record, page_of, paragraph_tops)) {
    ShapeProps& shape = shapes_[position.shape];
    if (shape.has_story()) {
      EmitTextFrame(shape, position, record.block, inline_frames);
    } else {
      EmitPictureObject(shape, position, record.block);
    }
  }
  // Inserted together after the loop: each frame takes a character, so inserting one earlier would
  // shift the positions that the remaining anchors refer to.
  if (!inline_frames.empty()) record.block.InsertObjects(std::move(inline_frames));
}

void CFImport::EmitPictureObject(ShapeProps& shape, const ShapePosition& position, HostTextBlock& block) {
  PictureRecord& picture = shape.picture.value();
  // The picture's own name goes before that of its shape, and an id of 0 counts as none. Name and
  // OLE index are read before the picture is moved into the encoder.
  const uint16_t name_id = block.AddBlockString(names_.Get(picture.name_id != 0 ? picture.name_id : shape.name_id));
  const OleEmbedding ole = ole_objects_.Embedding(picture.ole_index);
  block.floating_objects.push_back(
      object_encoder_.EncodeFloating(std::move(picture), package_.zip(), ole, PlacementOf(shape, position, name_id)));
}

void CFImport::EmitTextFrame(ShapeProps& shape, const ShapePosition& position, HostTextBlock& block,
                             std::vector<ObjectInsertion>& inline_frames) {
  const uint16_t name_id = block.AddBlockString(names_.Get(shape.name_id));
  const ByteBuffer record = doc_info_.WriteFrameRecord(
      ToHost(shape.insets), shape.fill_color, Saturate<uint16_t>(shape.outline_width()), shape.grows_with_text);
  package_.allowance().Spend(record.size());  // every frame repeats the styles
  // Frames within this one are finished here, before it is measured itself. With an unknown top,
  // no flow is built for the story.
  ByteBuffer frame_block = HostDocBlockWriter(CompleteTextBlocks(shape.story, StoryTop::kUnknown), record).ToBuffer();
  // Measures the finished bytes, so it follows the writing, and it must precede both branches
  // below, which take the size from the shape.
  FitFrameToContent(shape, frame_block);

  if (shape.is_inline_frame()) {
    InlineObject frame;
    frame.head.kind = ObjectKind::kTextFrame;
    frame.head.width = Saturate<int16_t>(shape.rect.width);
    frame.head.height = Saturate<int16_t>(shape.rect.height);
    frame.entry.name_id = name_id;
    frame.entry.transparency = TransparencyOf(shape);
    frame.data = std::move(frame_block);
    inline_frames.push_back({position.anchor, std::move(frame)});
  } else {
    ObjectPlacement placement = PlacementOf(shape, position, name_id);
    placement.kind = ObjectKind::kTextFrame;
    placement.transparency = TransparencyOf(shape);
    block.floating_objects.push_back({placement, std::move(frame_block)});
  }
}

// The host does not show text that overflows its frame.
void CFImport::FitFrameToContent(ShapeProps& shape, const ByteBuffer& frame_block) const {
  if (shape.holds_no_text) return;
  // The host's border is at least a pixel wide.
  const int64_t borders =
      std::max<int64_t>(2 * kTwipsPerInch / host_.dpi.horizontal, int64_t{2} * shape.outline_width());
  // What is left inside borders and insets, which can be negative. At 96 dpi the borders take at
  // least 2 * 1440 / 96 = 30, so a width of 3000 with insets of 144 leaves 2682.
  const int64_t width_room = shape.rect.width - borders - shape.insets.left - shape.insets.right;
  const int64_t height_room = shape.rect.height - borders - shape.insets.top - shape.insets.bottom;

  std::optional<int32_t> width;
  std::optional<int32_t> height;
  // Without a window or a measured size both values stay empty, and the frame grows only as far as
  // its borders and insets demand.
  if (host_.parent_window) {
    if (const auto size = platform::MeasureFrameContent(host_.parent_window, host_.version, frame_block.data())) {
      width = size->width;
      height = size->height;
    }
  }
  Grow(NeededGrowth(width_room, width, host_.dpi.horizontal), shape, &Rect::width, Side::kRight);
  Grow(NeededGrowth(height_room, height, host_.dpi.vertical), shape, &Rect::height, Side::kBottom);
}

}  // namespace vzdocx::reader

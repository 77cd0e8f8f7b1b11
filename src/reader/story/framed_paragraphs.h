// Paragraphs that w:framePr takes out of the flow of their story into a text frame of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/vocabulary/elements.h"
#include "core/vocabulary/keywords.h"
#include "reader/collector/story_content.h"
#include "reader/dispatch/dispatcher.h"
#include "reader/drawing/shape_props.h"
#include "reader/formats/para_format.h"

namespace vzdocx::reader {

class ShapeList;

VZDOCX_KEYWORDS(FrameVerticalAlignment, 6, bottom, center, inline_, inside, outside, top);
VZDOCX_KEYWORDS(FrameWrap, 6, around, auto_, none, notBeside, through, tight);
VZDOCX_KEYWORDS(DropCap, 3, drop, margin, none);

// The attributes of one w:framePr. Lengths are twips; a size of 0 is one that the markup leaves to the text.
struct FrameProps {
  FrameAnchor horizontal_anchor = FrameAnchor::page;
  FrameAnchor vertical_anchor = FrameAnchor::page;
  std::optional<int32_t> x;
  std::optional<int32_t> y;
  FrameAlignment horizontal_alignment = FrameAlignment::kUnknown;
  FrameVerticalAlignment vertical_alignment = FrameVerticalAlignment::kUnknown;
  int32_t width = 0;
  int32_t height = 0;
  HeightRule height_rule = HeightRule::auto_;
  FrameWrap wrap = FrameWrap::auto_;
  Sides<int32_t> distances;  // from the text around it
  DropCap drop_cap = DropCap::none;
  int32_t drop_cap_lines = 0;
  bool holds_table = false;

  bool operator==(const FrameProps&) const = default;

  // A frame in the line, and one that gives no place, stand where the paragraph stands: they stay in it.
  bool MakesAFrame() const;
  // The floating shape, without its story, that shows the paragraphs in their place.
  ShapeProps Shape() const;
};

FrameProps ReadFrameProps(Dispatcher& dispatch);
// A floating table's w:tblpPr.
FrameProps ReadTableFrameProps(Dispatcher& dispatch);
Alignment AlignmentOf(FrameAlignment alignment);

// The first pass finds them by the number of their w:p start tag; the main pass joins consecutive ones that have the
// same properties into one frame.
class FramedParagraphs {
 public:
  void Clear() { *this = {}; }
  void Add(uint32_t paragraph, const FrameProps& frame) { frames_.insert_or_assign(paragraph, frame); }
  void Remove(uint32_t paragraph) { frames_.erase(paragraph); }
  const FrameProps* Find(uint32_t paragraph) const;

  // The frame that a framed paragraph at that length of the story joins, if the last one ended there with the same
  // properties.
  std::optional<size_t> Joining(const FrameProps& frame, uint32_t story_length) const;
  void Opened(size_t shape, const FrameProps& frame, uint32_t story_length);
  std::optional<size_t> open_shape() const { return last_ ? std::optional(last_->shape) : std::nullopt; }
  // Anything else that the story reads between them keeps them apart.
  void Interrupt() { last_.reset(); }

  // A frame that hangs at the text after it would be laid out in a table's first cell, where that text is: those
  // that hang at the table's start wait for the text after the table.
  void HoldOverTable(const std::vector<ShapeAnchor>& anchors, uint32_t table_start);
  void PlaceAfterTable(std::vector<ShapeAnchor>& anchors, uint32_t position);

 private:
  struct LastFrame {
    size_t shape = 0;
    FrameProps frame;
    uint32_t story_length = 0;
  };

  std::unordered_map<uint32_t, FrameProps> frames_;
  std::optional<LastFrame> last_;
  std::vector<size_t> held_;  // the shapes
};

// The host's frame has the width that it is given, where one that gives none is as wide as its longest line, and no
// wider than the text: it gets the width, and the height if it gives none, that the characters of its story take by
// their size. `shapes` holds the frames that stand in its lines.
void FitFrameToText(ShapeProps& shape, const ShapeList& shapes, int32_t text_width);
// A floating table's frame is as wide as the table in its story.
void FitFrameToTable(ShapeProps& shape);

}  // namespace vzdocx::reader

// A paragraph with a frame of its own, and those after it with the same frame, become a floating text frame.
#include "core/numeric.h"
#include "reader/cf_import.h"
#include "reader/drawing/drawn_text.h"

namespace vzdocx::reader {

// Word writes the frame straight into the paragraph, so the first pass knows it before the paragraph is read. A
// paragraph that ends a section stays in the body, which needs its mark for the break.
void CFImport::OnScanParagraphFrame() {
  if (!story_.is_main() && !story_.is_header_footer()) return;
  const FrameProps frame = ReadFrameProps(dispatch_);
  if (frame.MakesAFrame() && !paragraph_.has_section_break) framed_.Add(paragraph_.number, frame);
}

// Outside the body the first pass looks at nothing else of a paragraph.
void CFImport::OnScanFramedParagraphProps() {
  if (dispatch_.WordElement() == Element::pPr) PushHandler(&CFImport::OnScanPPrElement);
}

// A floating table of a header or footer becomes a frame that holds it, which nothing joins.
void CFImport::OnScanTblPrElement() {
  if (dispatch_.WordElement() == Element::tblpPr && story_.is_header_footer()) {
    framed_.Add(outlines_.innermost(), ReadTableFrameProps(dispatch_));
  }
}

// The host's frame cannot break across pages, as a floating table of the body does, and its cells would be no longer
// the body's: such a table stays in the flow of the text. Its place across the page becomes the alignment and indent
// of its rows; its place down the page is lost.
TablePlace CFImport::ReadTablePlace() {
  const FrameProps frame = ReadTableFrameProps(dispatch_);
  const int32_t page_offset = frame.horizontal_anchor == FrameAnchor::page ? sections_.current().margins.left : 0;
  switch (frame.horizontal_alignment) {
    case FrameAlignment::center: return {TableJc::center, 0};
    case FrameAlignment::right:
    case FrameAlignment::outside: return {TableJc::right, 0};
    case FrameAlignment::left:
    case FrameAlignment::inside: return {TableJc::left, -page_offset};
    default: return {TableJc::left, SaturatingSub(frame.x.value_or(0), page_offset)};
  }
}

// The paragraph is kept as it is written, to be read as the frame's story once this story is complete. The frame
// hangs at the paragraph that follows, which the frame's vertical offset from the text is measured from.
bool CFImport::BeginFramedParagraph() {
  const FrameProps* frame = framed_.Find(dispatch_.start_tag_number());
  if (frame == nullptr || tables_.IsOpen() || capture_.running()) return false;
  const uint32_t length = collector_.length();
  const std::optional<size_t> joined = framed_.Joining(*frame, length);
  framed_.Opened(joined ? *joined : OpenFrame(*frame), *frame, length);
  StartCapture();
  return true;
}

// A table in a cell stays where it is: the host's frame is no part of a cell.
bool CFImport::BeginFramedTable() {
  const FrameProps* frame = framed_.Find(dispatch_.start_tag_number());
  if (frame == nullptr || tables_.IsOpen() || capture_.running()) return false;
  framed_.Opened(OpenFrame(*frame), *frame, collector_.length());
  StartCapture();
  return true;
}

size_t CFImport::OpenFrame(const FrameProps& frame) {
  ShapeProps& begun = BeginShape();
  ShapeProps placed = frame.Shape();
  placed.section = begun.section;
  placed.text_position = begun.text_position;
  begun = std::move(placed);
  CloseShape();
  return shapes_.size() - 1;
}

void CFImport::KeepFramedParagraph(std::u16string_view xml) {
  if (const std::optional<size_t> shape = framed_.open_shape()) {
    AppendToTextBoxStory(shapes_[*shape].text_box_content, xml);
  }
}

void CFImport::HoldFramesOverTable() {
  if (!tables_.IsOpen()) framed_.HoldOverTable(collector_.anchors(), collector_.length() + 1);
}

void CFImport::PlaceFramesAfterTable() {
  if (!tables_.IsOpen()) framed_.PlaceAfterTable(collector_.anchors(), collector_.length() + 1);
}

}  // namespace vzdocx::reader

// A paragraph with a frame of its own, and those after it with the same frame, become a floating text frame.
#include "reader/cf_import.h"
#include "reader/drawing/drawn_text.h"

namespace vzdocx::reader {

// Word writes the frame straight into the paragraph, so the first pass knows it before the paragraph is read.
// The body keeps its framed paragraphs in its own text.
void CFImport::OnScanParagraphFrame() {
  if (!story_.is_header_footer()) return;
  if (const FrameProps frame = ReadFrameProps(dispatch_); frame.MakesAFrame()) framed_.Add(paragraph_.number, frame);
}

// Outside the body the first pass looks at nothing else of a paragraph.
void CFImport::OnScanFramedParagraphProps() {
  if (dispatch_.WordElement() == Element::pPr) PushHandler(&CFImport::OnScanPPrElement);
}

// The paragraph is kept as it is written, to be read as the frame's story once this story is complete. The frame
// hangs at the paragraph that follows, which the frame's vertical offset from the text is measured from.
bool CFImport::BeginFramedParagraph() {
  const FrameProps* frame = framed_.Find(dispatch_.start_tag_number());
  if (frame == nullptr || tables_.IsOpen() || capture_.running()) return false;
  const uint32_t length = collector_.length();
  std::optional<size_t> shape = framed_.Joining(*frame, length);
  if (!shape) {
    ShapeProps& begun = BeginShape();
    ShapeProps placed = frame->Shape();
    placed.section = begun.section;
    placed.text_position = begun.text_position;
    begun = std::move(placed);
    shape = shapes_.size() - 1;
    CloseShape();
  }
  framed_.Opened(*shape, *frame, length);
  StartCapture();
  return true;
}

void CFImport::KeepFramedParagraph(std::u16string_view xml) {
  if (const std::optional<size_t> shape = framed_.open_shape()) {
    AppendToTextBoxStory(shapes_[*shape].text_box_content, xml);
  }
}

void CFImport::HoldFramesOverTable() {
  if (story_.is_header_footer() && !tables_.IsOpen())
    framed_.HoldOverTable(collector_.anchors(), collector_.length() + 1);
}

void CFImport::PlaceFramesAfterTable() {
  if (!tables_.IsOpen()) framed_.PlaceAfterTable(collector_.anchors(), collector_.length() + 1);
}

}  // namespace vzdocx::reader

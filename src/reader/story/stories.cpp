// The start and end of a story: the root elements, the page background, and the stories of text boxes.
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/numeric.h"
#include "hostdoc/object_records.h"
#include "reader/cf_import.h"
#include "reader/drawing/drawn_text.h"
#include "reader/formats/attribute_readers.h"
#include "reader/result/text_flow.h"

namespace vzdocx::reader {
namespace {

// A background is a solid shading, which has only a colour.
bool IsBackgroundAttribute(Attribute name) {
  return name == Attribute::color || name == Attribute::themeColor || name == Attribute::themeShade ||
         name == Attribute::themeTint;
}

}  // namespace

// An mc:AlternateContent around the root can offer several. Here and in a header or footer, the first counts.
void CFImport::OnDocumentRoot() {
  Require(dispatch_.WordElement() == Element::document, FilterErrorCode::kUnusableInput);
  if (!std::exchange(root_accepted_, true)) PushHandler(&CFImport::OnDocumentElement);
}

void CFImport::OnDocumentElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::background && phase_ == Phase::kMainPass) ReadBackground();
  if (element == Element::body && !std::exchange(body_accepted_, true)) EnterStory();
}

void CFImport::ReadBackground() {
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (!IsBackgroundAttribute(attribute->name)) continue;
    if (const auto value = ParseShadingAttribute(*attribute)) story_.page_background.Apply(attribute->name, *value);
  }
  PushHandlers(&CFImport::OnBackgroundChild, &CFImport::EndBackground);
}

// Word shows no page colour once the background has a fill of its own.
void CFImport::OnBackgroundChild() { story_.page_background.pattern = Shd::kUnknown; }

void CFImport::EndBackground() {
  // Without the setting Word and LibreOffice leave the page white. This filter wrote none for a while, and what it
  // wrote showed its colour in the host.
  if (!settings_.shows_page_color && !settings_.written_by_this_filter) return;
  Shading background = story_.page_background;
  // An automatic page colour is the reader's own, which is white, not that of automatic text.
  if (background.color == AutoColor) background.color = kNoPageColor;
  const ColorRef color = theme_.ResolveShadingColor(background, kNoPageColor);
  doc_info_.header().page_color = IsRealColor(color) ? color : kNoPageColor;
}

void CFImport::OnHeaderFooterRoot() {
  if (dispatch_.WordElement() != (IsHeader(story_.header_footer_kind) ? Element::hdr : Element::ftr)) return;
  if (!std::exchange(root_accepted_, true)) EnterStory();
}

void CFImport::OnTextBoxRoot() {
  Require(IsTextBoxContent(dispatch_), FilterErrorCode::kInvalidContent);
  EnterStory();
}

void CFImport::EnterStory() {
  paragraph_ = {};
  story_.neighbour = {};
  // Readers keep the space above the first paragraph of a header or footer.
  story_.at_top = !story_.is_header_footer();
  if (phase_ == Phase::kFirstPass) {
    outlines_.Clear();
    framed_.Clear();
    PushHandlers(story_.is_main() ? &CFImport::OnScanBodyElement : &CFImport::OnScanBlockElement, &CFImport::ScanEnd);
  } else {
    story_.closed = false;
    framed_.Interrupt();
    PushHandlers(&CFImport::OnBlockContentElement, &CFImport::EndStory);
  }
}

void CFImport::EndStory() {
  fields_.Abandon();
  marker_.Close();
  if (!story_.closed) PlaceDeferredBookmarks();
  bookmarks_.ForgetOpenBookmarks();
  if (!story_.closed) {
    // The host's own paragraph, which the document does not have.
    story_.neighbour = {};
    paragraph_.entry = ClosingFormat(paragraph_.entry);
    WriteParagraphEnd(true);
  }
  if (story_.is_main()) sections_.EndRanges(collector_.length());
}

void CFImport::ResetStoryState() {
  font_slot_ = {};
  list_counters_.ResetListCounters();
  UpdateTextWidth();
}

void CFImport::UpdateTextWidth() {
  const SectionProps& section = sections_.current();
  story_.text_width = story_.is_main() ? section.ColumnWidth() : section.BodyWidth();
}

void CFImport::BeginMainStory() {
  sections_.BeginRanges();
  ResetStoryState();
}

void CFImport::EndMainStory() {
  main_story_ = collector_.SplitAndFlush(MakeFlushContext());
  for (const TextBlockRecord& piece : main_story_) ReadTextBoxes(piece);
}

void CFImport::ReadTextBoxes(const TextBlockRecord& piece) {
  story_.box_in_header_footer = story_.is_header_footer();
  const StoryMode outer_mode = std::exchange(story_.mode, StoryMode::kTextBox);
  ReadTextBoxesIn(piece, 1);
  story_.mode = outer_mode;
  story_.box_in_header_footer = false;
}

// The lists of the story around it count on, so nothing is reset.
void CFImport::ReadTextBox(size_t shape, uint32_t depth) {
  const std::u16string xml = std::exchange(shapes_[shape].text_box_content, {});
  sections_.MakeCurrent(shapes_[shape].section);
  // A floating table has the room of the text that it stands in, and its frame takes the table's width.
  story_.text_width = shapes_[shape].width_from_table ? sections_.current().BodyWidth() : shapes_[shape].TextWidth();
  story_.text_box_depth = depth;
  ParseSource(xml, Phase::kFirstPass, &CFImport::OnTextBoxRoot);
  RunMainPass(&CFImport::OnTextBoxRoot);
  std::vector<TextBlockRecord> pieces = collector_.SplitAndFlush(MakeFlushContext());
  // The boxes inside this one become frames of its story. A box can also take a story from its shape type,
  // which may hold a shape of the same type, so the depth is bounded here as well.
  if (depth < kMaxFrameNesting) {
    for (const TextBlockRecord& piece : pieces) ReadTextBoxesIn(piece, depth + 1);
  }
  shapes_[shape].SetStory(std::move(pieces));
  if (shapes_[shape].width_from_table) FitFrameToTable(shapes_[shape]);
  if (shapes_[shape].width_from_text || shapes_[shape].height_from_text) {
    FitFrameToText(shapes_[shape], shapes_, sections_.current().BodyWidth());
  }
}

// A drop cap is as tall as the lines that it spans of the paragraph it starts, which it hangs at.
void CFImport::ReadTextBoxesIn(const TextBlockRecord& piece, uint32_t depth) {
  for (const ShapeAnchor& anchor : piece.anchors) {
    for (const size_t shape : shapes_.TextBoxesOf(anchor)) {
      ReadTextBox(shape, depth);
      ShapeProps& read = shapes_[shape];
      const int64_t line = read.drop_cap_lines > 0 ? EstimateLineHeight(piece.block, anchor.position) : 0;
      if (line > 0) read.rect.height = Saturate<int32_t>(line * read.drop_cap_lines);
    }
  }
}

}  // namespace vzdocx::reader

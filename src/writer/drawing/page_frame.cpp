// Finding the page frame and keeping it on the page.
#include "writer/drawing/page_frame.h"

#include <algorithm>

#include "core/numeric.h"
#include "hostdoc/name_prefixes.h"

namespace vzdocx::writer {
namespace {

// Finds the first page frame with text among the document's own frame records and turns it into an
// anchored object placed relative to the page. A record counts only if its data is longer than a
// block head, which is tested before the head is read. CollectPageFrame takes the placement from
// the record, collects the text, fits the placement into the first page and finally makes room for
// the border.
bool IsPageFrameWithText(const FrameRecord& record) {
  return record.head.kind == ObjectKind::kPageFrame && record.data.size() > sizeof(HostBlockHead) &&
         HostDocBlock(record.data).head().text_block_count != 0;
}

// Everything is compared as unsigned, so a negative value counts as too large.
void FitIntoPage(ObjectPlacement& placement, const DocumentInfo& info) {
  // The first section describes the first page. A page size of 0 or a margin of kNotGiven falls
  // back to the value of the document.
  const HostSectionRecord section = info.sections.empty() ? HostSectionRecord() : info.sections.front().head;
  const uint32_t page_width = section.page_width != 0 ? section.page_width : info.page_width;
  const uint32_t page_height = section.page_height != 0 ? section.page_height : info.page_height;
  const auto margin = [&](Side side) {
    return static_cast<uint32_t>(section.margins[side] != kNotGiven ? section.margins[side] : info.margins[side]);
  };
  const auto at_most = [](int32_t length, uint32_t limit) {
    return static_cast<int32_t>(std::min(static_cast<uint32_t>(length), limit));
  };

  // A y of -20 reads as 4,294,967,276 and so goes to the top, just as one below the page does.
  if (static_cast<uint32_t>(placement.y) >= page_height) placement.y = kFramePositionBias;
  if (static_cast<uint32_t>(placement.x) >= page_width) placement.x = static_cast<int32_t>(margin(Side::kLeft));
  // On a page 12240 wide with side margins of 1440, the width is at most 9360; a width of -1 also
  // becomes 9360.
  placement.width = at_most(placement.width, page_width - margin(Side::kLeft) - margin(Side::kRight));
  placement.height = at_most(placement.height, page_height - margin(Side::kTop) - margin(Side::kBottom));
}

// The two halves are rounded in opposite ways, so that together they make the whole border: one of
// 15 moves the frame by 7 and shrinks it by 8.
void MakeRoomForBorder(ObjectPlacement& placement, int32_t border_width) {
  placement.x = SaturatingAdd(placement.x, border_width / 2);
  placement.y = SaturatingAdd(placement.y, border_width / 2);
  placement.width = SaturatingSub(placement.width, (border_width + 1) / 2);
  placement.height = SaturatingSub(placement.height, (border_width + 1) / 2);
}

}  // namespace

std::optional<ExportObject> CollectPageFrame(const HostDocBlock& block, const DocumentInfo& info,
                                             ObjectCollector& collector) {
  const std::vector<FrameRecord> records = block.ReadFrames();
  const auto record = std::ranges::find_if(records, IsPageFrameWithText);
  if (record == records.end()) return std::nullopt;

  ExportObject object;
  object.placement = PlacementFromHostFrame(*record);
  object.anchored = true;
  object.page_relative = true;
  object.name = AddIgnorePrefix({});

  FrameObject& frame = object.content.emplace<FrameObject>(collector.CollectFrame(record->data));
  frame.header.page_color = info.page_color;
  // The fit comes first because it may replace x and y outright, which would wipe out the shift
  // for the border.
  FitIntoPage(object.placement, info);
  MakeRoomForBorder(object.placement, frame.header.frame_border_width);
  return object;
}

}  // namespace vzdocx::writer

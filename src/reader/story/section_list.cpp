// Sections: checking and packing their page setup, and laying out their ranges.
#include "reader/story/section_list.h"

#include <algorithm>
#include <cstdlib>

#include "core/numeric.h"
#include "hostdoc/number_styles.h"
#include "reader/story/host_length.h"
#include "reader/tables/border_width.h"

namespace vzdocx::reader {
namespace {

// A negative top or bottom margin puts the body that far from the edge, however tall the header or footer is. The
// host holds no such margin, so it keeps the distance.
void KeepDistanceFromEdge(Sides<int32_t>& margins, Side side) {
  margins.Set(side, Saturate<int32_t>(std::abs(int64_t{margins[side]})));
}

// Two opposite margins that leave no room between them both give way.
void FitMargins(Sides<int32_t>& margins, Side near, Side far, int32_t page_extent) {
  const bool fit = SaturatingAdd(std::max(margins[near], 0), std::max(margins[far], 0)) < page_extent;
  for (const Side side : {near, far}) margins.Set(side, fit ? HostLength(margins[side]) : 0);
}

// A header or footer stays in its half of the page.
int32_t FitDistance(int32_t distance, int32_t page_height) {
  const int32_t half = page_height / 2;
  if (distance < half) return distance;
  return half > SectionProps::kDefaultHeaderDistance ? SectionProps::kDefaultHeaderDistance : 0;
}

// A break to the next column of a page that has only one column goes on to the next page.
bool StartsOnSamePage(const SectionProps& section, const SectionProps* previous) {
  if (section.type == SectionMark::continuous) return true;
  return section.type == SectionMark::nextColumn && (previous == nullptr || previous->columns.count > 1);
}

HostSectionRecord PackHead(const SectionProps& section, const SectionProps* previous) {
  HostSectionRecord head;
  head.header_distance = HostLength(section.header_distance);
  head.first_header_distance = HostLength(section.header_distance);
  head.footer_distance = HostLength(section.footer_distance);
  head.first_footer_distance = HostLength(section.footer_distance);
  head.page_width = static_cast<uint32_t>(section.page_width);
  head.page_height = static_cast<uint32_t>(section.page_height);
  for (const Side side : kSides) head.margins.Set(side, HostLength(section.margins[side]));

  using enum SectionFlag;
  head.flags = {section.orientation == PageOrientation::portrait ? kPortrait : kLandscape,
                StartsOnSamePage(section, previous) ? kContinuous : kNewPage,
                section.restarts_page_numbers ? kRestartPageNumbers : kContinuePageNumbers};
  // The page numbers in the headers and footers tell the numbering only of a section that shows some.
  if (section.states_page_numbering) {
    head.page_numbering = {.first_page = Saturate<uint16_t>(section.first_page_number),
                           .style = section.PageNumberStyle()};
  }
  return head;
}

void PackColumns(const SectionColumns& columns, HostSectionInfo& host) {
  host.columns.count = static_cast<uint16_t>(columns.count);
  host.head.flags.Set(SectionFlag::kEqualColumns, columns.count == 1 || columns.equal_width);
  if (columns.count == 1) return;

  if (columns.separator) host.columns.separator = kColumnSeparatorWidth;
  if (columns.equal_width) {
    host.columns.spacing = static_cast<uint32_t>(columns.spacing);
  } else {
    host.column_widths = columns.widths;
    host.column_spacings.assign(columns.spacings.begin(), columns.spacings.end() - 1);
  }
}

HostPageBorders PackPageBorders(const PageBorders& borders, const DocumentSettings& settings) {
  HostPageBorders packed;
  for (const Side side : kSides) {
    const BorderLine& line = borders.lines[static_cast<size_t>(side)];
    packed.widths.Set(side, HostLength(GetBorderWidth(line, true)));
    packed.distances.Set(side, HostLength(line.space));
    packed.colors.Set(side, IsRealColor(line.color) ? line.color : kHostAutoColor);
  }
  packed.flags.Set(PageBorderFlag::kSurroundHeader, settings.borders_surround_header);
  packed.flags.Set(PageBorderFlag::kSurroundFooter, settings.borders_surround_footer);
  packed.flags.Set(PageBorderFlag::kFirstPageOnly, borders.display == PageBorderDisplay::firstPage);
  packed.flags.Set(PageBorderFlag::kNotFirstPage, borders.display == PageBorderDisplay::notFirstPage);
  packed.flags.Set(PageBorderFlag::kFromText, borders.offset_from == PageBorderOffset::text);
  return packed;
}

}  // namespace

void SectionProps::Normalize(const DocumentSettings& settings, const SectionProps* previous) {
  for (const Side side : {Side::kTop, Side::kBottom}) KeepDistanceFromEdge(margins, side);
  // The host has no gutter; it widens the margin at the side of the binding.
  const Side binding = settings.gutter_at_top ? Side::kTop : rtl_gutter ? Side::kRight : Side::kLeft;
  margins.Set(binding, SaturatingAdd(margins[binding], gutter));
  FitMargins(margins, Side::kLeft, Side::kRight, page_width);
  FitMargins(margins, Side::kTop, Side::kBottom, page_height);
  header_distance = FitDistance(header_distance, page_height);
  footer_distance = FitDistance(footer_distance, page_height);
  if (!columns.equal_width) columns.count = std::max(static_cast<int32_t>(columns.widths.size()), 1);

  host.head = PackHead(*this, previous);
  PackColumns(columns, host);
  host.page_borders = PackPageBorders(page_borders, settings);
}

HostNumberStyle SectionProps::PageNumberStyle() const { return NumberStyleOf(page_number_format); }

int32_t SectionProps::BodyWidth() const { return page_width - margins.left - margins.right; }

int32_t SectionProps::ColumnWidth() const {
  if (columns.count > 1 && !columns.equal_width) return 0;
  const int32_t gaps = SaturatingMul(columns.count - 1, columns.spacing);
  return std::max(BodyWidth() - gaps, 0) / columns.count;
}

SectionProps& SectionList::AddSection(uint32_t last_paragraph) {
  // The host numbers sections with 16 bits; giving up now keeps a flood of them from filling the memory first.
  current_ = Narrow<uint16_t>(sections_.size() + 1) - 1U;
  // Until it restarts them, a section counts its pages on from the number that the one before began with.
  const int32_t running = sections_.empty() ? 1 : sections_.back().first_page_number;
  SectionProps& section = sections_.emplace_back();
  section.first_page_number = running;
  section.last_paragraph = last_paragraph;
  return section;
}

void SectionList::NormalizeCurrent(const DocumentSettings& settings) {
  current().Normalize(settings, current_ == 0 ? nullptr : &sections_[current_ - 1]);
}

void SectionList::BeginRanges() {
  current_ = 0;
  ranges_ = {{.section = 1, .first = 1}};
}

void SectionList::BreakSection(uint32_t length) {
  FitRanges(length);
  ranges_.back().last = length;
  ++current_;
  ranges_.push_back({.section = static_cast<uint32_t>(current_ + 1), .first = length + 1});
}

void SectionList::FitRanges(uint32_t length) {
  for (size_t i = ranges_.size() - 1; i > 0 && ranges_[i].first > length + 1; --i) {
    ranges_[i].first = length + 1;
    ranges_[i - 1].last = length;
  }
}

}  // namespace vzdocx::reader

// Reads w:sectPr, in the first pass over the main story, and checks and packs a section's page setup.
#include "reader/story/section_props.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "hostdoc/number_styles.h"
#include "reader/cf_import.h"
#include "reader/story/host_length.h"
#include "reader/tables/border_width.h"

namespace vzdocx::reader {
namespace {

// CFImport's handlers take a w:sectPr apart element by element and write into the section that
// BeginSectPr has just added and made current. Values stay close to what the document states until
// Normalize runs, which first repairs margins, distances and the column count in place and then
// packs the result into `host`. The widths derived at the end rest on those repaired values.
// Column widths and page borders arrive through nested handlers, the borders by way of the shared
// formats_.working_borders.
VZDOCX_KEYWORDS(HdrFtr, 3, default_, even, first);

// A keyword that is not known leaves the value as it is.
template <typename Keyword>
void TakeKeyword(std::u16string_view text, Keyword& value) {
  value = FindKeyword<Keyword>(text).value_or(value);
}

// An attribute that is absent leaves the default, while a spacing that cannot be parsed becomes 0.
// The count is held between 1 and kMaxCount, so 0 gives 1 and 60 gives 45; ColumnWidth divides by
// it and needs at least 1.
void ReadColumns(Dispatcher& dispatch, SectionColumns& columns) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::u16string_view value = attribute->value;
    switch (attribute->WordName()) {
      case Attribute::equalWidth: columns.equal_width = ParseOnOff(value).value_or(true); break;
      case Attribute::num: columns.count = std::clamp(ParseInt(value), 1, SectionColumns::kMaxCount); break;
      case Attribute::sep: columns.separator = ParseOnOff(value).value_or(true); break;
      case Attribute::space: columns.spacing = ParseTwipsMeasure(value).value_or(0); break;
      default: break;
    }
  }
  // The w:col children come after the attributes. Emptying both lists here lets a repeated w:cols
  // replace the widths of the earlier one instead of adding to them.
  columns.widths.clear();
  columns.spacings.clear();
}

// Margins are parsed with their sign, because a negative top or bottom has a meaning of its own
// that Normalize resolves later. A value that cannot be parsed counts as 0, not as the default
// margin.
void ReadMargins(Dispatcher& dispatch, SectionProps& section) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::u16string_view value = attribute->value;
    const auto set_margin = [&](Side side) { section.margins.Set(side, ParseSignedTwipsMeasure(value).value_or(0)); };
    switch (attribute->WordName()) {
      case Attribute::left: set_margin(Side::kLeft); break;
      case Attribute::top: set_margin(Side::kTop); break;
      case Attribute::right: set_margin(Side::kRight); break;
      case Attribute::bottom: set_margin(Side::kBottom); break;
      case Attribute::header: section.header_distance = ParseTwipsMeasure(value).value_or(0); break;
      case Attribute::footer: section.footer_distance = ParseTwipsMeasure(value).value_or(0); break;
      case Attribute::gutter: section.gutter = ParseTwipsMeasure(value).value_or(0); break;
      default: break;
    }
  }
}

// Either attribute marks the numbering as stated, even a format whose keyword is unknown and which
// therefore leaves the old one. Only a start restarts the count; without it the number that
// AddSection carried over from the section before stays.
void ReadPageNumbering(Dispatcher& dispatch, SectionProps& section) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::fmt) {
      section.states_page_numbering = true;
      TakeKeyword(attribute->value, section.page_number_format);
    }
    if (attribute->WordName() == Attribute::start) {
      section.states_page_numbering = true;
      section.restarts_page_numbers = true;
      section.first_page_number = ParseInt(attribute->value);
    }
  }
}

void ReadPageSize(Dispatcher& dispatch, SectionProps& section) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    // An extent that is missing, unreadable or not positive leaves the default, so the page keeps
    // a positive size. PackHead casts it to unsigned and FitDistance halves it.
    const auto take_extent = [&](int32_t& extent) {
      if (const int32_t twips = ParseTwipsMeasure(attribute->value).value_or(0); twips > 0) extent = twips;
    };
    switch (attribute->WordName()) {
      case Attribute::w: take_extent(section.page_width); break;
      case Attribute::h: take_extent(section.page_height); break;
      case Attribute::orient: TakeKeyword(attribute->value, section.orientation); break;
      default: break;
    }
  }
}

// A reference without a known type has no kind, and the caller then drops it.
std::optional<HeaderFooterKind> KindOfReference(bool is_header, HdrFtr type) {
  using enum HeaderFooterKind;
  switch (type) {
    case HdrFtr::default_: return is_header ? kHeader : kFooter;
    case HdrFtr::even: return is_header ? kEvenHeader : kEvenFooter;
    case HdrFtr::first: return is_header ? kFirstHeader : kFirstFooter;
    default: return std::nullopt;
  }
}

// The type of the relationship has to agree with the element, so a headerReference whose id leads
// to a footer part is not taken.
bool LeadsToStoryPart(const RelationshipEntry& relationship, bool is_header) {
  using enum RelationshipType;
  const RelationshipType type = relationship.type;
  const bool fits = is_header ? type == kHeader || type == kStrictHeader : type == kFooter || type == kStrictFooter;
  return fits && relationship.IsInternal() && !relationship.target.empty();
}

}  // namespace

void CFImport::BeginSectPr() {
  // The section has to be added before the handlers are pushed, since they reach it through
  // sections_.current(). The paragraph read last is the one that ends it.
  sections_.AddSection(paragraph_.number);
  paragraph_.has_section_break = true;
  PushHandlers(&CFImport::OnSectPrElement, &CFImport::EndSectPr);
}

void CFImport::OnSectPrElement() {
  SectionProps& section = sections_.current();
  switch (dispatch_.WordElement()) {
    case Element::cols:
      ReadColumns(dispatch_, section.columns);
      // Only unequal columns need their w:col children. ReadColumns has to run first, as it sets
      // the flag that is tested here.
      if (!section.columns.equal_width) PushHandler(&CFImport::OnColsElement);
      return;
    case Element::headerReference: return ReadHeaderFooterReference(true);
    case Element::footerReference: return ReadHeaderFooterReference(false);
    case Element::pgBorders: return BeginPgBorders();
    case Element::pgMar: return ReadMargins(dispatch_, section);
    case Element::pgNumType: return ReadPageNumbering(dispatch_, section);
    case Element::pgSz: return ReadPageSize(dispatch_, section);
    case Element::rtlGutter: section.rtl_gutter = dispatch_.ReadValBool(); return;
    case Element::titlePg: section.title_page = dispatch_.ReadValBool(); return;
    case Element::type: return TakeKeyword(dispatch_.ReadWordVal().value_or(u""), section.type);
    default: return;
  }
}

void CFImport::OnColsElement() {
  SectionColumns& columns = sections_.current().columns;
  // Children past the limit are passed over, which holds the lists to the same bound as the stated
  // count.
  if (dispatch_.WordElement() != Element::col || columns.widths.size() == SectionColumns::kMaxCount) return;

  int32_t width = 0;
  int32_t spacing = 0;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::w) width = ParseTwipsMeasure(attribute->value).value_or(0);
    if (attribute->WordName() == Attribute::space) spacing = ParseTwipsMeasure(attribute->value).value_or(0);
  }
  // A column without a usable width is left out together with its spacing, so both lists keep the
  // same length and index. PackColumns relies on that.
  if (width == 0) return;
  columns.widths.push_back(width);
  columns.spacings.push_back(spacing);
}

void CFImport::ReadHeaderFooterReference(bool is_header) {
  const RelationshipEntry* relationship = nullptr;
  HdrFtr type = HdrFtr::kUnknown;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::type) type = KeywordOrUnknown<HdrFtr>(attribute->value);
    if (attribute->NameIn(Namespace::kRelationships) == Attribute::id && !attribute->value.empty()) {
      relationship = package_.FindRelationshipById(attribute->value);
    }
  }
  // The attributes can come in either order, so nothing is decided before the loop has seen them
  // all. References for even pages count only if the document's settings turn such headers and
  // footers on; this covers footers too.
  if (type == HdrFtr::even && !settings_.even_and_odd_headers) return;

  const std::optional<HeaderFooterKind> kind = KindOfReference(is_header, type);
  if (kind && relationship != nullptr && LeadsToStoryPart(*relationship, is_header)) {
    // A later reference of the same kind replaces the earlier one.
    sections_.current().part_names[*kind] = package_.ResolvePartName(relationship->target);
  }
}

void CFImport::BeginPgBorders() {
  PageBorders& borders = sections_.current().page_borders;
  borders = {};
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::display) TakeKeyword(attribute->value, borders.display);
    if (attribute->WordName() == Attribute::offsetFrom) TakeKeyword(attribute->value, borders.offset_from);
  }
  // The sides are collected in a working set that is shared, so it is emptied first; otherwise
  // lines left there would pass to sides that this element does not state.
  formats_.working_borders = {};
  PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndPgBorders);
}

void CFImport::EndPgBorders() {
  for (const Side side : kSides) {
    BorderLine line = formats_.working_borders[side];
    // A theme colour that resolves wins over the colour stated beside it. AutoColor as the result
    // means that there is none to use, and the stated colour stays.
    if (const ColorRef themed = theme_.ResolveThemeColor(line.theme_color); themed != AutoColor) line.color = themed;
    sections_.current().page_borders.lines[static_cast<size_t>(side)] = line;
  }
}

namespace {

// A negative top or bottom margin puts the body that far from the edge, however tall the header or footer is. The
// host holds no such margin, so it keeps the distance.
void KeepDistanceFromEdge(Sides<int32_t>& margins, Side side) {
  // The value is widened before its sign is dropped, because the smallest int32_t has no positive
  // counterpart. So -1440 becomes 1440, and that smallest value saturates.
  margins.Set(side, Saturate<int32_t>(std::abs(int64_t{margins[side]})));
}

// Two opposite margins that leave no room between them both give way.
void FitMargins(Sides<int32_t>& margins, Side near, Side far, int32_t page_extent) {
  // A negative margin counts as 0 here, so it cannot make room for an oversized one opposite. On a
  // page 12240 wide, 7000 and 6000 add up to 13000 and both become 0; a sum equal to the page does
  // not fit either.
  const bool fit = SaturatingAdd(std::max(margins[near], 0), std::max(margins[far], 0)) < page_extent;
  for (const Side side : {near, far}) margins.Set(side, fit ? HostLength(margins[side]) : 0);
}

// A header or footer stays in its half of the page.
int32_t FitDistance(int32_t distance, int32_t page_height) {
  // With a height of 15840 the half is 7920, so a distance of 8000 falls back to 720. With a
  // height of 1000 even the default would leave the half of 500, so 600 becomes 0.
  const int32_t half = page_height / 2;
  if (distance < half) return distance;
  return half > SectionProps::kDefaultHeaderDistance ? SectionProps::kDefaultHeaderDistance : 0;
}

// A break to the next column of a page that has only one column goes on to the next page.
bool StartsOnSamePage(const SectionProps& section, const SectionProps* previous) {
  if (section.type == SectionMark::continuous) return true;
  // The count of unequal columns is settled by that section's own Normalize, so sections have to
  // be normalized in document order. The first section has none before it and counts as continuous
  // here.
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
    // The host's field has 16 bits: a start of 70000 becomes 65535 and a negative one 0.
    head.page_numbering = {.first_page = Saturate<uint16_t>(section.first_page_number),
                           .style = section.PageNumberStyle()};
  }
  return head;
}

void PackColumns(const SectionColumns& columns, HostSectionInfo& host) {
  host.columns.count = static_cast<uint16_t>(columns.count);
  // This adds to the flags that PackHead made. A single column counts as equal even if the
  // document says otherwise, and needs no spacing or widths.
  host.head.flags.Set(SectionFlag::kEqualColumns, columns.count == 1 || columns.equal_width);
  if (columns.count == 1) return;

  if (columns.separator) host.columns.separator = kColumnSeparatorWidth;
  if (columns.equal_width) {
    host.columns.spacing = static_cast<uint32_t>(columns.spacing);
  } else {
    host.column_widths = columns.widths;
    // The host takes only the gaps between columns, so the space after the last is dropped: three
    // columns give three widths and two spacings. At least two columns are left at this point, so
    // the list is not empty.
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
  // Borders on all pages set neither of these two flags.
  packed.flags.Set(PageBorderFlag::kFirstPageOnly, borders.display == PageBorderDisplay::firstPage);
  packed.flags.Set(PageBorderFlag::kNotFirstPage, borders.display == PageBorderDisplay::notFirstPage);
  packed.flags.Set(PageBorderFlag::kFromText, borders.offset_from == PageBorderOffset::text);
  return packed;
}

}  // namespace

// Margins are changed in place, so this may run only once for a section: a second run would add
// the gutter again. The steps build on each other. The sign goes before the gutter is added, so a
// top of -1440 with a gutter of 720 there gives 2160, not 720, and the fitting comes after, so
// that it counts the gutter.
void SectionProps::Normalize(const DocumentSettings& settings, const SectionProps* previous) {
  for (const Side side : {Side::kTop, Side::kBottom}) KeepDistanceFromEdge(margins, side);
  // The host has no gutter; it widens the margin at the side of the binding.
  const Side binding = settings.gutter_at_top ? Side::kTop : rtl_gutter ? Side::kRight : Side::kLeft;
  margins.Set(binding, SaturatingAdd(margins[binding], gutter));
  FitMargins(margins, Side::kLeft, Side::kRight, page_width);
  FitMargins(margins, Side::kTop, Side::kBottom, page_height);
  header_distance = FitDistance(header_distance, page_height);
  footer_distance = FitDistance(footer_distance, page_height);
  // For unequal columns the number of usable w:col children replaces the stated count: a count of
  // 3 with two of them gives 2, and with none it gives 1.
  if (!columns.equal_width) columns.count = std::max(static_cast<int32_t>(columns.widths.size()), 1);

  host.head = PackHead(*this, previous);
  // PackHead's result replaces the whole head, so the columns have to be packed after it or their
  // flag would be lost.
  PackColumns(columns, host);
  host.page_borders = PackPageBorders(page_borders, settings);
}

HostNumberStyle SectionProps::PageNumberStyle() const { return NumberStyleOf(page_number_format); }

int32_t SectionProps::BodyWidth() const { return page_width - margins.left - margins.right; }

// On a page 12240 wide with side margins of 1440 the body has 9360, and two columns 720 apart get
// (9360 - 720) / 2 = 4320 each. Gaps wider than the body give 0.
int32_t SectionProps::ColumnWidth() const {
  if (columns.count > 1 && !columns.equal_width) return 0;
  const int32_t gaps = SaturatingMul(columns.count - 1, columns.spacing);
  return std::max(BodyWidth() - gaps, 0) / columns.count;
}

}  // namespace vzdocx::reader

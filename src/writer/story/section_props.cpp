// The w:sectPr of a section: its page, headers and footers, borders and columns.
#include "writer/story/section_props.h"

#include <algorithm>

#include "core/vocabulary/keywords.h"
#include "hostdoc/number_styles.h"
#include "writer/formats/properties.h"
#include "writer/package/relationships.h"

namespace vzdocx::writer {
namespace {

// WriteColumns adds the widths of columns past this to the last one: of 47 host columns, 44 keep
// their own width and the 45th takes the sum of the remaining three.
constexpr size_t kMaxColumns = 45;

// Reads the relationship ids that CFExport::WriteHeaderFooterParts stores in the slots, so the
// header and footer parts have to be created before any section is written.
void WriteStoryReferences(XmlNode& properties, const ExportSection& section) {
  constexpr PerHeaderFooter<const char16_t*> kTypes = {{u"even", u"default", u"even", u"default", u"first", u"first"}};
  for (const HeaderFooterKind kind : kHeaderFooterKinds) {
    // For a kind without a reference, Word goes on with the header or footer of the section
    // before.
    if (!section.slots[kind].has_block()) continue;
    properties.AddElement(IsHeader(kind) ? Element::headerReference : Element::footerReference)
        .SetAttr(Attribute::type, kTypes[kind])
        .SetAttr(Namespace::kRelationships, Attribute::id, MakeRelationshipId(section.slots[kind].relationship_id));
  }
}

void WritePage(XmlNode& properties, const ExportSection& section) {
  XmlNode& size = properties.AddElement(Element::pgSz);
  size.SetAttr(Attribute::w, section.page_width).SetAttr(Attribute::h, section.page_height);
  // The flag only adds the orientation; width and height go out as the section holds them and are
  // not swapped here.
  if (section.host->head.flags.Has(SectionFlag::kLandscape)) {
    size.SetAttr(Attribute::orient, KeywordText(PageOrientation::landscape));
  }
  properties.AddElement(Element::pgMar)
      .SetAttr(Attribute::top, section.margins.top)
      .SetAttr(Attribute::right, section.margins.right)
      .SetAttr(Attribute::bottom, section.margins.bottom)
      .SetAttr(Attribute::left, section.margins.left)
      .SetAttr(Attribute::header, section.header_distance)
      .SetAttr(Attribute::footer, section.footer_distance)
      .SetAttr(Attribute::gutter, 0);
}

// The first-page flag wins if both are set, and neither means all pages.
PageBorderDisplay DisplayOf(Flags<PageBorderFlag> flags) {
  if (flags.Has(PageBorderFlag::kFirstPageOnly)) return PageBorderDisplay::firstPage;
  return flags.Has(PageBorderFlag::kNotFirstPage) ? PageBorderDisplay::notFirstPage : PageBorderDisplay::allPages;
}

void WritePageBorders(XmlNode& properties, const HostPageBorders& borders) {
  const auto has_line = [&](Side side) { return borders.widths[side] > 0; };
  const bool from_text = borders.flags.Has(PageBorderFlag::kFromText);
  const PageBorderDisplay display = DisplayOf(borders.flags);
  // Text offset and all pages are what Word assumes, so without a line there is nothing to state.
  // Any other setting still gets its element, even with no side in it.
  if (std::ranges::none_of(kSides, has_line) && from_text && display == PageBorderDisplay::allPages) return;

  XmlNode& element = properties.AddElement(Element::pgBorders);
  element.SetAttr(Attribute::display, KeywordText(display))
      .SetAttr(Attribute::offsetFrom, KeywordText(from_text ? PageBorderOffset::text : PageBorderOffset::page));
  // The schema fixes the order of the sides, so they cannot follow kSides here.
  for (const Side side : kSidesInSchemaOrder) {
    if (!has_line(side)) continue;
    // Widths are positive by now, so the cast keeps them. A line of 20 twips is one point, which
    // makes a size of 8.
    element.AddVal(ElementOf(side), KeywordText(Border::single))
        .SetAttr(Attribute::sz, TwipsToEighthPoints(static_cast<uint16_t>(borders.widths[side])))
        .SetAttr(Attribute::space, TwipsToBorderSpace(static_cast<uint16_t>(borders.distances[side])))
        .SetAttr(Attribute::color, ColorToHex(borders.colors[side]));
  }
}

void WritePageNumbering(XmlNode& properties, const ExportSection& section) {
  const NumberFormat format = NumFmtName(section.page_number_style);
  // Word assumes decimals.
  const bool states_format = format != NumberFormat::decimal && format != NumberFormat::none;
  // Without this element a section counts on from the one before in decimals, so it is needed only
  // for another format or a restart.
  if (!states_format && !section.restarts_page_numbers) return;
  XmlNode& numbering = properties.AddElement(Element::pgNumType);
  if (states_format) numbering.SetAttr(Attribute::fmt, KeywordText(format));
  if (section.restarts_page_numbers) numbering.SetAttr(Attribute::start, section.first_page_number);
}

// Negative measures become 0. The width is 64 bits wide because the last column's may be a sum of
// many.
void WriteColumn(XmlNode& columns, int64_t width, int32_t spacing) {
  columns.AddElement(Element::col)
      .SetAttr(Attribute::w, std::max<int64_t>(width, 0))
      .SetAttr(Attribute::space, std::max(spacing, 0));
}

void WriteColumns(XmlNode& properties, const HostSectionInfo& host) {
  const size_t host_count = host.columns.count;
  if (host_count <= 1) return;
  const size_t count = std::min(host_count, kMaxColumns);
  // Three columns need three widths and two gaps. If either list has another length, the columns
  // are written as equal, which also keeps the indexing below within both lists.
  const bool has_lists = host.column_widths.size() == host_count && host.column_spacings.size() == host_count - 1;
  const bool equal = host.head.flags.Has(SectionFlag::kEqualColumns) || !has_lists;

  XmlNode& columns = properties.AddElement(Element::cols);
  if (equal) {
    // Equal columns state only their gap, and Word divides the rest of the text width itself.
    columns.SetAttr(Attribute::space, host.columns.spacing);
  } else {
    columns.SetAttr(Attribute::equalWidth, 0);
  }
  columns.SetAttr(Attribute::num, count);
  if (host.columns.separator != 0) columns.SetAttr(Attribute::sep, 1);
  if (equal) return;

  // Stops one short of the last column, which has no gap after it and so no entry in the spacings.
  for (size_t i = 0; i + 1 < count; ++i) WriteColumn(columns, host.column_widths[i], host.column_spacings[i]);
  int64_t last_width = 0;  // it takes in the columns that Word has no room for
  // With up to 45 host columns this loop runs once and yields the last column's own width.
  for (size_t i = count - 1; i < host_count; ++i) last_width += host.column_widths[i];
  WriteColumn(columns, last_width, 0);
}

}  // namespace

// The calls follow the order that the schema sets for the children of w:sectPr, so a new property
// must go in at its place. The parent must be otherwise complete: in a w:pPr the element comes
// after w:rPr, and in w:body it is the last child.
void WriteSectionProps(XmlNode& parent, const ExportSection& section) {
  const HostSectionInfo& host = *section.host;
  XmlNode& properties = parent.AddElement(Element::sectPr);
  WriteStoryReferences(properties, section);
  // Left out, the type means that the section starts on a new page.
  if (host.head.flags.Has(SectionFlag::kContinuous)) {
    properties.AddVal(Element::type, KeywordText(SectionMark::continuous));
  }
  WritePage(properties, section);
  if (host.page_borders) WritePageBorders(properties, *host.page_borders);
  WritePageNumbering(properties, section);
  WriteColumns(properties, host);
  // Word shows the first-page header and footer only in a section with this element.
  if (section.title_page) properties.AddElement(Element::titlePg);
}

}  // namespace vzdocx::writer

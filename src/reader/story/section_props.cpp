// Reads w:sectPr, in the first pass over the main story.
#include <algorithm>
#include <optional>
#include <string>

#include "core/strings.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

VZDOCX_KEYWORDS(HdrFtr, 3, default_, even, first);

// A keyword that is not known leaves the value as it is.
template <typename Keyword>
void TakeKeyword(std::u16string_view text, Keyword& value) {
  value = FindKeyword<Keyword>(text).value_or(value);
}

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
  columns.widths.clear();
  columns.spacings.clear();
}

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

std::optional<HeaderFooterKind> KindOfReference(bool is_header, HdrFtr type) {
  using enum HeaderFooterKind;
  switch (type) {
    case HdrFtr::default_: return is_header ? kHeader : kFooter;
    case HdrFtr::even: return is_header ? kEvenHeader : kEvenFooter;
    case HdrFtr::first: return is_header ? kFirstHeader : kFirstFooter;
    default: return std::nullopt;
  }
}

bool LeadsToStoryPart(const RelationshipEntry& relationship, bool is_header) {
  using enum RelationshipType;
  const RelationshipType type = relationship.type;
  const bool fits = is_header ? type == kHeader || type == kStrictHeader : type == kFooter || type == kStrictFooter;
  return fits && relationship.IsInternal() && !relationship.target.empty();
}

}  // namespace

void CFImport::BeginSectPr() {
  sections_.AddSection(paragraph_.number);
  paragraph_.has_section_break = true;
  PushHandlers(&CFImport::OnSectPrElement, &CFImport::EndSectPr);
}

void CFImport::OnSectPrElement() {
  SectionProps& section = sections_.current();
  switch (dispatch_.WordElement()) {
    case Element::cols:
      ReadColumns(dispatch_, section.columns);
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
  if (dispatch_.WordElement() != Element::col || columns.widths.size() == SectionColumns::kMaxCount) return;

  int32_t width = 0;
  int32_t spacing = 0;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->WordName() == Attribute::w) width = ParseTwipsMeasure(attribute->value).value_or(0);
    if (attribute->WordName() == Attribute::space) spacing = ParseTwipsMeasure(attribute->value).value_or(0);
  }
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
  if (type == HdrFtr::even && !settings_.even_and_odd_headers) return;

  const std::optional<HeaderFooterKind> kind = KindOfReference(is_header, type);
  if (kind && relationship != nullptr && LeadsToStoryPart(*relationship, is_header)) {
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
  formats_.working_borders = {};
  PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndPgBorders);
}

void CFImport::EndPgBorders() {
  for (const Side side : kSides) {
    BorderLine line = formats_.working_borders[side];
    if (const ColorRef themed = theme_.ResolveThemeColor(line.theme_color); themed != AutoColor) line.color = themed;
    sections_.current().page_borders.lines[static_cast<size_t>(side)] = line;
  }
}

}  // namespace vzdocx::reader

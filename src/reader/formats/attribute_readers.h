// The attributes of the formatting elements that are read both for immediate use and for recording.
#pragma once

#include <cstdint>
#include <optional>

#include "core/xml/attribute_sets.h"
#include "hostdoc/host_values.h"
#include "reader/dispatch/dispatcher.h"
#include "reader/formats/para_format.h"

namespace vzdocx::reader {

class FontTable;

// Each reads the current start tag.
Shading ReadShading(Dispatcher& dispatch);
BorderLine ReadBorderLine(Dispatcher& dispatch);
TableWidth ReadTableWidth(Dispatcher& dispatch);
// 0 unless the width is in twips.
int32_t ReadMarginWidth(Dispatcher& dispatch);
TabStop ReadTabStop(Dispatcher& dispatch);
ColorRef ReadHighlight(Dispatcher& dispatch);
int32_t ReadPosition(Dispatcher& dispatch);
// Nothing if w:val is missing or no size.
std::optional<int32_t> ReadFontSize(Dispatcher& dispatch);
// Of w:w, in percent.
std::optional<int32_t> ReadWidthScale(Dispatcher& dispatch);

// The side that a child of w:tblCellMar or w:tcMar stands for.
std::optional<Side> MarginSideOf(Element element);
// The same for the current element; "left" and "right" are Transitional only.
std::optional<Side> CurrentMarginSide(const Dispatcher& dispatch);

// Each gives an attribute's value in the form that its format's `Apply` takes, or nothing if it is to be passed over.
std::optional<int32_t> ParseShadingAttribute(const XmlAttribute& attribute);
std::optional<int32_t> ParseBorderAttribute(const XmlAttribute& attribute);
// Of w:tblW, w:tcW, w:tblInd and the other widths.
std::optional<int32_t> ParseWidthAttribute(const XmlAttribute& attribute);
// Of w:color, w:lang, w:rFonts or w:u.
std::optional<int32_t> ParseRunAttribute(Element element, const XmlAttribute& attribute, FontTable& fonts);
// These two give `unreadable` for a length that does not parse.
std::optional<int32_t> ParseIndentAttribute(const XmlAttribute& attribute, std::optional<int32_t> unreadable);
std::optional<int32_t> ParseSpacingAttribute(const XmlAttribute& attribute, std::optional<int32_t> unreadable);

template <typename Keyword>
int32_t KeywordRow(std::u16string_view text) {
  return static_cast<int32_t>(KeywordOrUnknown<Keyword>(text));
}

}  // namespace vzdocx::reader

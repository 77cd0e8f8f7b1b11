// The host's numbering styles and the names that a document gives them: the w:numFmt and w:pgNumType keyword, the
// number format of a field's \* switch, and the switch that a page field is written with.
#pragma once

#include <string_view>

#include "core/vocabulary/keywords.h"
#include "hostdoc/format_switch.h"
#include "hostdoc/para_format.h"

namespace vzdocx {

// The host shows a number of any other format as a decimal.
HostNumberStyle NumberStyleOf(NumberFormat format);
HostNumberStyle PageNumberStyleFromFormat(FieldNumberFormat format);

// "none" for a style that numbers nothing.
NumberFormat NumFmtName(HostNumberStyle style);

// The argument of a page field's \* switch. No switch selects bullets: empty for those, which a field without a switch
// shows where its section numbers its pages with them.
std::u16string_view PageNumberFormatSwitch(HostNumberStyle style);

}  // namespace vzdocx

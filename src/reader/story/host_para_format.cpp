// The alignment, indents, spacing and borders of a host paragraph format.
#include "reader/story/host_para_format.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/numeric.h"
#include "core/units.h"
#include "reader/story/host_length.h"

namespace vzdocx::reader {
namespace {

// What Word and LibreOffice give a paragraph whose spacing is automatic: 14 points.
constexpr int32_t kAutomaticSpacing = 280;

// Readers space such paragraphs as a web page: nothing above what comes first in its box and nothing below what
// closes a cell.
int32_t SpaceBefore(const ParaFormat& format, const ParagraphPlace& place) {
  // Automatic spacing is worked out here only if the format asks for it and the document's
  // settings allow it. Otherwise the stated space stands, even at the top of a box.
  if (!HasAutomaticSpaceBefore(format, place.settings)) return format.space_before;
  return place.at_top ? 0 : kAutomaticSpacing;
}

int32_t SpaceAfter(const ParaFormat& format, const ParagraphPlace& place) {
  if (!HasAutomaticSpaceAfter(format, place.settings)) return format.space_after;
  return place.last_in_cell ? 0 : kAutomaticSpacing;
}

// The host's sides are those of the page, whichever way the text runs.
HostAlignment AlignmentOf(const ParaFormat& format) {
  // Justified and centred text have no side to turn, so they are settled before direction matters.
  if (format.justification == Jc::both) return HostAlignment::kJustified;
  if (format.justification == Jc::center) return HostAlignment::kCenter;
  const bool at_end = format.justification == Jc::right || format.justification == Jc::end;
  // Comparing the two flags mirrors the side. Left to right, `end` gives right and the start gives
  // left. Right to left, `right` and `end` both give left, and anything else gives right.
  return at_end == format.right_to_left ? HostAlignment::kLeft : HostAlignment::kRight;
}

// Indents are clamped to 0..32767 first and then swapped for right-to-left text, as the host's
// sides are fixed to the page. The first line comes last because its limit is the finished left
// indent: a hang of -720 beside a left indent of 360 becomes -360.
void SetIndents(const ParaFormat& format, HostParaFormat& host) {
  host.left_indent = HostLength(format.left_indent);
  host.right_indent = HostLength(format.right_indent);
  if (format.right_to_left) std::swap(host.left_indent, host.right_indent);
  host.first_line_indent = Saturate<int16_t>(std::max(format.first_line_indent, -host.left_indent));
}

// A negative line means an exact height of its absolute value, whatever the rule says. "At least"
// with a line of 0 takes neither branch, so the host's default spacing stays. The sums are in 64
// bits, so that neither the absolute value nor the product can overflow.
void SetLineSpacing(const ParaFormat& format, HostParaFormat& host) {
  const int64_t line = format.line;
  const auto fitted = [](int64_t value) { return static_cast<uint16_t>(std::min<int64_t>(value, kMaxLineSpacing)); };
  const bool exact = line < 0 || format.line_rule == LineSpacingRule::exact;
  host.flags.Set(HostParaFlag::kExactLineHeight, exact);
  if (exact || (format.line_rule == LineSpacingRule::atLeast && line > 0)) {
    // The height is capped before the unit flag is joined to it.
    host.line_spacing = fitted(std::abs(line)) | kLineSpacingInTwips;
  } else if (format.line_rule == LineSpacingRule::auto_) {
    // Adding half the divisor rounds to the nearest unit instead of down.
    host.line_spacing = fitted((line * kSingleLineSpacing + kWordSingleLine / 2) / kWordSingleLine);
  }
}

void SetBorderLine(const BorderLine& line, HostParaFormat& host) {
  constexpr int32_t kEighths = 8;
  const bool is_double = line.style == Border::double_ || line.style == Border::triple;
  // Sizes are in eighths of a point, and a thick line counts twice. A size of 4 gives (4 * 20 + 4)
  // / 8 = 10 twips, and the same size in the thick style gives 20.
  const int64_t size = int64_t{line.size} * (line.style == Border::thick ? 2 : 1);
  host.borders.Set(is_double ? HostParaBorder::kDoubleLine : HostParaBorder::kSingleLine);
  host.border_width = static_cast<uint16_t>(HostLength((size * kTwipsPerPoint + kEighths / 2) / kEighths));
  host.border_distance = static_cast<uint16_t>(HostLength(line.space));
}

bool HasLine(const BorderLine& line) { return line.style != Border::none && line.style != Border::nil; }

// The first side that has a line decides the look of all.
void SetBorders(const BorderSet& borders, HostParaFormat& host) {
  for (const Side side : kSidesInSchemaOrder) {
    const BorderLine& line = borders[side];
    if (!HasLine(line)) continue;
    // This test must come before the side is set below: SetBorderLine marks the set as no longer
    // empty, which keeps later sides from replacing the look.
    if (host.borders.empty()) SetBorderLine(line, host);
    host.borders.Set(ParaBorderOf(side));
  }
  // Said only of a paragraph that has some border, since without one there is nothing to keep out
  // from between paragraphs.
  if (!host.borders.empty() && !HasLine(borders[BorderSide::kInsideHorizontal])) {
    host.borders.Set(HostParaBorder::kNoneBetween);
  }
}

}  // namespace

bool HasAutomaticSpaceBefore(const ParaFormat& format, const DocumentSettings& settings) {
  return format.auto_space_before && settings.html_auto_spacing;
}

bool HasAutomaticSpaceAfter(const ParaFormat& format, const DocumentSettings& settings) {
  return format.auto_space_after && settings.html_auto_spacing;
}

HostParaFormat ToHostParaFormat(const ParaFormat& format, const ParagraphPlace& place) {
  HostParaFormat host;
  host.set_alignment(AlignmentOf(format));
  host.flags.Set(HostParaFlag::kKeepLines, format.keep_lines);
  host.flags.Set(HostParaFlag::kKeepWithNext, format.keep_next);
  host.flags.Set(HostParaFlag::kPageBreakBefore, format.page_break_before);
  host.flags.Set(HostParaFlag::kWidowControl, format.widow_control);
  SetIndents(format, host);
  host.space_before = HostLength(SpaceBefore(format, place));
  host.space_after = HostLength(SpaceAfter(format, place));
  SetLineSpacing(format, host);
  SetBorders(format.borders, host);
  // Reads the indents as SetIndents left them, clamped and swapped, so it has to stay after that
  // call.
  host.tabs = BuildTabSlots(format, host, place);
  return host;
}

}  // namespace vzdocx::reader

// The tab slots of a host paragraph format. The host has no default stops, so those fill the slots that are left.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "reader/story/host_para_format.h"

namespace vzdocx::reader {
namespace {

constexpr int32_t kLastTabPosition = kNoTabPosition - 1;
// A right tab this close to the right margin is meant to stay there.
constexpr int32_t kMarginTolerance = 4;

HostTabKind KindOf(TabJc kind, bool right_to_left) {
  if (kind == TabJc::center) return HostTabKind::kCenter;
  if (kind == TabJc::decimal) return HostTabKind::kDecimal;
  const bool at_end = kind == TabJc::right || kind == TabJc::end;
  return at_end == right_to_left ? HostTabKind::kLeft : HostTabKind::kRight;
}

class TabSlotBuilder {
 public:
  TabSlotBuilder(const HostParaFormat& host, const ParagraphPlace& place) : host_(host), place_(place) {}

  HostTabSlots Build(const ParaFormat& format) {
    AddExplicitStops(format);
    if (place_.for_style) return slots_;
    AddIndentStop();
    if (!EndAtRightMargin() && !StartsWithCellDecimal()) AddDefaultStops();
    return slots_;
  }

 private:
  void Add(HostTabKind kind, int64_t position) { slots_[used_++] = {kind, static_cast<uint16_t>(position)}; }
  bool full() const { return used_ == slots_.size(); }

  // Word aligns the text of a cell at such a stop without any tab character.
  bool StartsWithCellDecimal() const { return place_.in_table && slots_[0].kind == HostTabKind::kDecimal; }

  void AddExplicitStops(const ParaFormat& format) {
    const int32_t margin = place_.text_width - host_.right_indent;
    bool margin_slot_free = margin > 0 && !format.in_table && !place_.for_style;
    // Headers often keep the stops of a wider page. Word lets the first of those reach into the margin, which the
    // host's text cannot, so that stop comes back to the margin's edge; unless one stands there already, as after
    // an earlier round trip, which would lose another stop each time.
    const int32_t edge = margin - 1;
    bool pull_in = place_.in_header_or_footer && margin > 1;

    for (const TabStop& stop : format.tab_stops) {
      if (place_.in_list && stop.position < host_.left_indent) continue;
      int32_t position = stop.position;
      if (position == edge) pull_in = false;
      if (pull_in && position > host_.left_indent && position >= margin) {
        position = edge;
        pull_in = false;
      }
      position = std::min(position, kLastTabPosition);

      HostTabKind kind = KindOf(stop.kind, format.right_to_left);
      if (kind == HostTabKind::kRight && margin_slot_free && std::abs(position - margin) <= kMarginTolerance) {
        kind = HostTabKind::kRightMargin;
        margin_slot_free = false;
      }
      Add(kind, position);
      if (full() || position == kLastTabPosition) return;
    }
  }

  // A tab in a hanging first line goes to the left indent.
  void AddIndentStop() {
    if (host_.left_indent == 0 || !place_.settings.hanging_indent_tab) return;
    if (used_ == 1 && StartsWithCellDecimal()) return;

    const auto position = static_cast<uint16_t>(std::min<int32_t>(host_.left_indent, kLastTabPosition));
    const auto next = std::find_if(slots_.begin(), slots_.end(),
                                   [position](const HostTabSlot& slot) { return slot.position >= position; });
    if (next == slots_.end() || next->position == position) return;
    std::copy_backward(next, slots_.end() - 1, slots_.end());
    *next = {HostTabKind::kLeft, position};
    if (!full()) ++used_;
  }

  bool EndAtRightMargin() {
    const auto end = slots_.begin() + used_;
    const auto slot = std::find_if(slots_.begin(), end,
                                   [](const HostTabSlot& each) { return each.kind == HostTabKind::kRightMargin; });
    if (slot == end) return false;
    slot->position = 0;
    std::fill(slot + 1, end, HostTabSlot());
    return true;
  }

  // Where the default stops begin; nothing if they all apply.
  std::optional<int32_t> DefaultStopsOrigin() const {
    if (used_ > 0) return +slots_[used_ - 1].position;
    if (host_.first_line_indent < -kLeastTabAdvance && !place_.in_list) {
      return host_.left_indent + host_.first_line_indent;
    }
    return std::nullopt;
  }

  void AddDefaultStops() {
    const int64_t width = place_.settings.default_tab_width;
    const std::optional<int32_t> origin = DefaultStopsOrigin();
    if (!origin) {
      slots_ = place_.settings.default_tabs;
    } else if (width > 0) {
      int64_t position = NextDefaultStop(*origin, width);
      for (; position <= kLastTabPosition && !full(); position += width) Add(HostTabKind::kLeft, position);
    }
  }

  const HostParaFormat& host_;
  const ParagraphPlace& place_;
  HostTabSlots slots_;
  size_t used_ = 0;
};

}  // namespace

HostTabSlots BuildTabSlots(const ParaFormat& format, const HostParaFormat& host, const ParagraphPlace& place) {
  return TabSlotBuilder(host, place).Build(format);
}

}  // namespace vzdocx::reader

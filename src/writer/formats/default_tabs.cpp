// Tells the default tab stops in a format from those that the paragraph sets.
#include "writer/formats/default_tabs.h"

#include <algorithm>
#include <optional>

#include "hostdoc/host_values.h"

namespace vzdocx::writer {
namespace {

constexpr uint32_t kHostDefaultTabWidth = 1134;

bool HasNoStop(const ParaFormatEntry& entry) { return entry.format.tabs.front().is_free(); }

// The host gives an indented paragraph a stop at its left indent, where Word sends the tab of a hanging first line
// without one; on the other lines a tab never goes back there. The slots without it, unless `inherited` has it.
HostTabSlots WithoutIndentStop(const HostParaFormat& format, HostTabSlots tabs, const HostTabSlots& inherited = {}) {
  if (format.left_indent <= 0) return tabs;
  const HostTabSlot stop = {HostTabKind::kLeft, static_cast<uint16_t>(format.left_indent)};
  const auto slot = std::ranges::find(tabs, stop);
  if (slot == tabs.end() || std::ranges::find(inherited, stop) != inherited.end()) return tabs;
  std::shift_left(slot, tabs.end(), 1);
  tabs.back() = HostTabSlot();
  return tabs;
}

// At least two default stops, so that a single stop of the paragraph's own is not taken for them.
bool IsGrid(const HostTabSlots& tabs, bool short_of_last) {
  HostTabSlots grid = DefaultTabStops(tabs.front().position);
  if (short_of_last) grid.back() = HostTabSlot();
  return !tabs[1].is_free() && tabs == grid;
}

// The width of the default stops that fill the format, where nothing else does; the indent stop takes the slot of
// the last one.
std::optional<uint16_t> DefaultGridWidth(const HostParaFormat& format) {
  if (IsGrid(format.tabs, false)) return uint16_t{format.tabs.front().position};
  const HostTabSlots tabs = WithoutIndentStop(format, format.tabs);
  if (tabs == format.tabs || !(IsGrid(tabs, false) || IsGrid(tabs, true))) return std::nullopt;
  return uint16_t{tabs.front().position};
}

// Where the default stops begin when the paragraph has none of its own: at the first multiple of the width, or
// beyond a hanging first line.
bool StartsDefaultStops(const HostParaFormat& format, int32_t position, int32_t width) {
  if (position == width) return true;
  const int32_t first_line = format.left_indent + format.first_line_indent;
  return format.first_line_indent < -kLeastTabAdvance && position == NextDefaultStop(first_line, width);
}

// The slots without the default stops beyond the paragraph's own, which Word sets itself.
HostTabSlots WithoutGridStops(const HostParaFormat& format, const HostTabSlots& inherited, uint32_t width) {
  HostTabSlots tabs = format.tabs;
  const auto step = static_cast<int32_t>(width);
  const auto used = static_cast<size_t>(std::ranges::find_if(tabs, &HostTabSlot::is_free) - tabs.begin());
  if (step == 0 || used == 0) return tabs;
  // The host stops adding them where the slots or the positions run out.
  if (used < kTabSlotCount && NextDefaultStop(tabs[used - 1].position, step) < kNoTabPosition) return tabs;

  // The stops from `first` on are evenly spaced left stops, and none of them is inherited.
  size_t first = used - 1;
  const auto is_left = [&](size_t slot) { return tabs[slot].kind == HostTabKind::kLeft; };
  // Most styles set no stop, and a free slot is never one of the paragraph's stops.
  const bool inherits_stops = !std::ranges::all_of(inherited, &HostTabSlot::is_free);
  const auto is_inherited = [&](size_t slot) {
    return inherits_stops && std::ranges::find(inherited, tabs[slot]) != inherited.end();
  };
  if (!is_left(first) || is_inherited(first)) return tabs;
  while (first > 0 && is_left(first - 1) && !is_inherited(first - 1) &&
         tabs[first - 1].position + step == tabs[first].position) {
    --first;
  }

  for (size_t slot = first; slot < used; ++slot) {
    const int32_t position = tabs[slot].position;
    const bool starts_defaults = slot == 0 ? StartsDefaultStops(format, position, step)
                                           : position == NextDefaultStop(tabs[slot - 1].position, step);
    if (starts_defaults) {
      std::fill(tabs.begin() + static_cast<std::ptrdiff_t>(slot), tabs.end(), HostTabSlot());
      break;
    }
  }
  return tabs;
}

}  // namespace

uint32_t FindDefaultTabWidth(std::span<const DecodedTextBlock> body) {
  if (body.empty()) return kHostDefaultTabWidth;
  const std::vector<ParaFormatEntry>& first_formats = body.front().formats;
  if (first_formats.size() > 1 && std::ranges::any_of(first_formats, HasNoStop)) return 0;
  for (const DecodedTextBlock& block : body) {
    for (const ParaFormatEntry& entry : block.formats) {
      if (const std::optional<uint16_t> width = DefaultGridWidth(entry.format)) return *width;
    }
  }
  return kHostDefaultTabWidth;
}

uint32_t BlockDefaultTabWidth(const DecodedTextBlock& block, uint32_t document_width) {
  const bool holds_text = block.text.size() > 1 || (block.text.size() == 1 && block.text.front() != kStoryEnd);
  const std::optional<uint16_t> width =
      block.formats.size() == 1 ? DefaultGridWidth(block.formats.front().format) : std::nullopt;
  return holds_text || !width ? document_width : *width;
}

HostTabSlots WithoutDefaultTabStops(const HostParaFormat& format, const HostTabSlots& inherited, uint32_t width) {
  return WithoutIndentStop(format, WithoutGridStops(format, inherited, width), inherited);
}

}  // namespace vzdocx::writer

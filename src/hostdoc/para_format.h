// The host's paragraph format with its tab stops, and the list record that travels with it.
#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "hostdoc/host_values.h"

namespace vzdocx {

enum class HostTabKind : uint8_t {
  kLeft = 1,
  kRight = 2,
  kCenter = 3,
  kDecimal = 4,
  kRightMargin = 5,  // the host takes its position from the text width; it ends the list
};

inline constexpr uint16_t kNoTabPosition = 0x7FFF;
inline constexpr size_t kTabSlotCount = 14;

#pragma pack(push, 1)
// Free by default. Used slots come first, in ascending position.
struct HostTabSlot {
  HostTabKind kind = HostTabKind::kLeft;
  uint16_t position = kNoTabPosition;

  bool is_free() const { return position == kNoTabPosition && kind != HostTabKind::kRightMargin; }
  bool operator==(const HostTabSlot&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(HostTabSlot) == 3);

using HostTabSlots = std::array<HostTabSlot, kTabSlotCount>;

// Left tabs at the multiples of `width`, as far as they fit; none for a width of 0.
constexpr HostTabSlots DefaultTabStops(uint32_t width) {
  HostTabSlots slots = {};
  uint64_t position = 0;
  for (HostTabSlot& slot : slots) {
    position += width;
    if (width != 0 && position < kNoTabPosition) slot.position = static_cast<uint16_t>(position);
  }
  return slots;
}

// A default stop closer than this to what precedes it is passed over.
inline constexpr int32_t kLeastTabAdvance = 28;

// The first default stop that a tab at `position` goes on to: the next multiple of `width` far enough beyond it.
constexpr int64_t NextDefaultStop(int64_t position, int64_t width) {
  return ((position + kLeastTabAdvance) / width + 1) * width;
}

enum class HostParaFlag : uint16_t {
  kKeepLines = 0x0001,
  kExactLineHeight = 0x0002,  // else a height in `line_spacing` is a minimum
  kKeepWithNext = 0x0008,
  kPageBreakBefore = 0x0010,
  kWidowControl = 0x0020,
  kAnyWidowControl = 0x00E0,  // the host has three bits for it
  kAlignmentBits = 0xC000,
};

enum class HostAlignment : uint16_t { kLeft = 0x0000, kRight = 0x4000, kCenter = 0x8000, kJustified = 0xC000 };

enum class HostParaBorder : uint16_t {
  kLeft = 0x01,
  kRight = 0x02,
  kTop = 0x04,
  kBottom = 0x08,
  kAnySide = 0x0F,
  kSingleLine = 0x20,
  kDoubleLine = 0x40,
  kNoneBetween = 0x80,  // no line between consecutive bordered paragraphs
};

constexpr HostParaBorder ParaBorderOf(Side side) {
  return Sides<HostParaBorder>{HostParaBorder::kLeft, HostParaBorder::kTop, HostParaBorder::kRight,
                               HostParaBorder::kBottom}[side];
}

inline constexpr uint16_t kSingleLineSpacing = 100;
inline constexpr int32_t kWordSingleLine = 240;  // the same as a w:line
inline constexpr uint16_t kLineSpacingInTwips = 0x8000;
inline constexpr uint16_t kMaxLineSpacing = 0x7FFF;

struct HostParaFormat {
  Flags<HostParaFlag> flags = {};
  int16_t left_indent = 0;
  int16_t right_indent = 0;
  int16_t first_line_indent = 0;  // negative: hanging
  int16_t space_before = 0;
  int16_t space_after = 0;
  uint16_t line_spacing = kSingleLineSpacing;  // percent, or kLineSpacingInTwips | height
  Flags<HostParaBorder> borders = {};
  uint16_t border_width = 0;
  uint16_t border_distance = 0;
  HostTabSlots tabs = {};

  HostAlignment alignment() const { return static_cast<HostAlignment>((flags & HostParaFlag::kAlignmentBits).bits()); }
  void set_alignment(HostAlignment value) {
    flags.Clear(HostParaFlag::kAlignmentBits);
    flags.Set(Flags<HostParaFlag>::FromBits(static_cast<uint16_t>(value)));
  }
  bool operator==(const HostParaFormat&) const = default;
};
static_assert(sizeof(HostParaFormat) == 62);

// Also the number format of a page-number property. The host shows a value above kLowerRoman as a bullet.
enum class HostNumberStyle : uint16_t {
  kUnset = 0,
  kNone = 1,
  kBullet = 2,
  kDecimal = 3,
  kLowerLetter = 4,
  kUpperLetter = 5,
  kUpperRoman = 6,
  kLowerRoman = 7,
};
// The styles up to kLowerRoman, each an index below this: one counter apiece.
inline constexpr size_t kHostNumberStyleCount = static_cast<size_t>(HostNumberStyle::kLowerRoman) + 1;

enum class HostListSeparator : uint8_t { kUnset = 0, kNothing = 1, kTabStop = 9, kSpace = 32 };

enum class HostListFlag : uint16_t {
  kRestart = 0x1,
  kContinue = 0x2,
  kOwnLevelOnly = 0x4,
  // Before its prefix, the number of the last paragraph of each higher level, with that paragraph's suffix.
  kCompound = 0x8,
};

inline constexpr uint32_t kListLevelCount = 9;
inline constexpr uint8_t kDefaultBulletSymbol = 0xB7;
inline constexpr int16_t kBulletSizeOfText = -1;
inline constexpr char16_t kNoListAffix = 1;  // like 0

#pragma pack(push, 1)
struct HostListFormat {
  HostNumberStyle style = HostNumberStyle::kNone;
  uint16_t level = 0;  // 1 to 9
  HostListSeparator separator = HostListSeparator::kUnset;
  Flags<HostListFlag> flags = {};
  uint16_t start = 0;
  char16_t prefix_char = 0;
  char16_t suffix_char = 0;
  uint8_t bullet_symbol = 0;  // a code of the Symbol font
  int16_t bullet_size = 0;
  uint16_t prefix_text = 0;  // string ids, of the text block or, in a style, of the document record
  uint16_t suffix_text = 0;
  Reserved<12> reserved = {};

  bool is_list() const { return style >= HostNumberStyle::kBullet; }
  bool operator==(const HostListFormat&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(HostListFormat) == 32);

// A text block stores the two halves in separate tables.
struct ParaFormatEntry {
  HostParaFormat format = {};
  HostListFormat list = {};

  bool operator==(const ParaFormatEntry&) const = default;
};
static_assert(sizeof(ParaFormatEntry) == 94);

}  // namespace vzdocx

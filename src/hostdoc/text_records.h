// The heads and table entries of a host text block.
#pragma once

#include <cstdint>

#include "core/flags.h"
#include "hostdoc/host_values.h"

namespace vzdocx {

inline constexpr uint16_t kUtf16WidthCode = 2;

// Followed by `length` + 1 characters, then by a HostTableHead.
struct HostTextHead {
  uint16_t length = 0;
  uint16_t width_code = kUtf16WidthCode;  // any other value: 8-bit text
};
static_assert(sizeof(HostTextHead) == 4);

// The tables that may follow the main ones, in this order.
enum class OptionalTable : uint16_t {
  kFontTails = 0x001,
  kEncoding = 0x002,
  kListFormats = 0x004,
  kRunStyles = 0x008,
  kParagraphStyles = 0x010,
  kSecondRowGroups = 0x020,
  kFloatingObjects = 0x040,
  kSections = 0x080,
  kStrings = 0x100,
  kObjectEntries = 0x200,
  kCellBorderTails = 0x400,
  kThirdRowGroups = 0x800,
};

#pragma pack(push, 2)
// The counts stand in the order of the main tables.
struct HostTableHead {
  uint32_t rest_length = 0;  // from the end of this field to the end of the block
  uint16_t run_count = 0;
  uint16_t font_count = 0;
  uint16_t paragraph_count = 0;
  uint16_t format_count = 0;
  uint16_t object_count = 0;
  uint16_t row_group_count = 0;
  uint16_t cell_border_count = 0;
  uint16_t property_count = 0;
  Flags<OptionalTable> tables = {};
};
#pragma pack(pop)
static_assert(sizeof(HostTableHead) == 22);

// What an extended property marks, and what its data holds.
enum class PropertyKind : uint8_t {
  kNone = 0,
  kUrlLink = 1,       // the target
  kLocationLink = 2,  // a place in the document
  kPageNumber = 3,    // no data
  kBookmark = 4,      // the name
  kField = 7,         // field data; also form fields and content controls
  kInstruction = 8,   // the plain text of a field instruction
  kPageCount = 9,     // no data
};

struct HostCharRun {
  uint16_t font = 0;  // 1-based
  uint16_t first = 0;
  uint16_t length = 0;
  int16_t baseline_offset = 0;  // positive: raised
  uint32_t text_color = kHostAutoColor;
  uint16_t property_id = 0;
  uint8_t lock_mode = 0;  // of a content control
  PropertyKind property_kind = PropertyKind::kNone;
  uint32_t background_color = kNoBackground;

  bool operator==(const HostCharRun&) const = default;
};
static_assert(sizeof(HostCharRun) == 20);

inline constexpr int16_t kMaxBaselineOffset = 960;

// The host has no superscript or subscript, but smaller text raised or lowered by a share of its height looks the same.
// The shares are those that layouts commonly use, and exact enough for the export to recognise them again.
struct ScriptShares {
  static constexpr int32_t kHeight = 58;  // percent of the text's own height
  static constexpr int32_t kRise = 33;    // of that own height, for a superscript
  static constexpr int32_t kDrop = 8;     // for a subscript
  static constexpr int32_t kWhole = 100;
};

// In twips, all of them.
constexpr int32_t ScriptHeight(int32_t full_height) {
  return (full_height * ScriptShares::kHeight + ScriptShares::kWhole / 2) / ScriptShares::kWhole;
}
constexpr int32_t FullHeight(int32_t script_height) {
  return (script_height * ScriptShares::kWhole + ScriptShares::kHeight / 2) / ScriptShares::kHeight;
}
constexpr int32_t ScriptOffset(int32_t script_height, bool superscript) {
  const int32_t share = superscript ? ScriptShares::kRise : -ScriptShares::kDrop;
  const int32_t rounding = (share < 0 ? -1 : 1) * ScriptShares::kHeight / 2;
  return (script_height * share + rounding) / ScriptShares::kHeight;
}

struct HostParaRun {
  uint16_t format = 0;  // 1-based
  uint16_t first = 0;
  uint16_t last = 0;  // the paragraph mark

  bool operator==(const HostParaRun&) const = default;
};
static_assert(sizeof(HostParaRun) == 6);

// The tail of a character run or a paragraph run.
struct HostRunTail {
  uint16_t style = 0;  // 1-based into the style records
  Reserved<16> reserved = {};
};
static_assert(sizeof(HostRunTail) == 18);

struct HostEncodingRecord {
  Reserved<16> reserved = {};
  uint32_t code_page = 0;
};
static_assert(sizeof(HostEncodingRecord) == 20);

#pragma pack(push, 2)
// The head of an extended property; its data follows.
struct HostFieldRecord {
  uint16_t id = 0;
  PropertyKind kind = PropertyKind::kNone;
  Reserved<3> reserved = {};
  uint32_t value = 0;
  uint32_t data_length = 0;
};
#pragma pack(pop)
static_assert(sizeof(HostFieldRecord) == 14);

// The part of a section that lies in one text block.
struct HostSectionEntry {
  uint16_t section = 0;  // 1-based
  uint16_t first = 0;
  uint16_t last = 0;
  Reserved<16> reserved = {};

  bool operator==(const HostSectionEntry&) const = default;
};
static_assert(sizeof(HostSectionEntry) == 22);

}  // namespace vzdocx

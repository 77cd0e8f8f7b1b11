// The head of a host document block, and its document, style and section records.
#pragma once

#include <array>
#include <cstdint>

#include "core/flags.h"
#include "hostdoc/font_entry.h"
#include "hostdoc/host_values.h"
#include "hostdoc/para_format.h"

namespace vzdocx {

inline constexpr uint32_t kDefaultPageWidth = 12240;
inline constexpr uint32_t kDefaultPageHeight = 15840;
inline constexpr Sides<int16_t> kDefaultPageMargins = {1800, 1440, 1800, 1440};
inline constexpr int16_t kNotGiven = -1;  // of a margin or distance; any negative value means the same

#pragma pack(push, 2)
struct HostBlockHead {
  uint16_t version = kHostInterfaceVersion;
  uint16_t text_block_count = 0;
  uint32_t text_block_offset = sizeof(HostBlockHead);
  uint16_t frame_count = 0;
  uint32_t frame_offset = 0;
};
static_assert(sizeof(HostBlockHead) == 14);

// Stands between the last text block or frame record and the document record.
struct HostRecordPrefix {
  uint32_t reserved = 0;
  uint32_t record_size = 0;
};
static_assert(sizeof(HostRecordPrefix) == 8);

// Opens the document record; the title, the path, the style records and the strings follow.
struct HostDocHeader {
  uint16_t head_size = sizeof(HostDocHeader);
  uint16_t frame_grows_with_text = 0;  // of a text frame: 1 where its height is only the least that it takes
  uint32_t page_width = kDefaultPageWidth;
  uint32_t page_height = kDefaultPageHeight;
  Sides<int16_t> margins = kDefaultPageMargins;  // of a text frame: its insets
  uint32_t page_color = kNoPageColor;            // of a text frame: its fill
  uint32_t reserved = 0;
  uint16_t title_bytes = 0;
  uint16_t path_bytes = 0;
  uint16_t style_count = 0;
  uint16_t frame_border_width = 0;
  uint16_t string_count = 0;
  uint32_t string_bytes = 0;
  Reserved<6> tail_reserved = {};
};
static_assert(sizeof(HostDocHeader) == 48);

enum class HostStyleKind : uint16_t { kParagraph = 1, kCharacter = 2 };

// What a character style sets.
enum class CharProperty : uint32_t {
  kFont = 0x001,
  kSize = 0x002,
  kBold = 0x004,
  kItalic = 0x008,
  kUnderline = 0x010,
  kStrikeOut = 0x020,
  kBaselineOffset = 0x040,
  kTextColor = 0x080,
  kBackground = 0x100,
  kAll = 0x1FF,
};

// The name follows. Styles refer to each other by their 1-based place in the document record.
struct HostStyleRecord {
  uint32_t record_size = 0;
  HostStyleKind kind = HostStyleKind::kParagraph;
  uint16_t is_builtin = 0;
  uint16_t based_on = 0;
  FontEntry font = {};
  int16_t baseline_offset = 0;
  uint32_t text_color = kHostAutoColor;
  uint32_t background_color = kNoBackground;
  ParaFormatEntry paragraph = {};
  uint16_t next = 0;  // 0: the style itself
  uint16_t name_bytes = 0;
  Flags<CharProperty> char_properties = {};
  Reserved<4> reserved = {};
  uint16_t builtin_number = 0;
  Reserved<16> tail_reserved = {};
};
static_assert(sizeof(HostStyleRecord) == 274);

// The parts that follow the head of a section record.
enum class SectionPart : uint16_t {
  kHeader = 0x0001,
  kFirstHeader = 0x0002,
  kFooter = 0x0004,
  kFirstFooter = 0x0008,
  kEvenHeaderFrames = 0x0010,
  kEvenFooterFrames = 0x0020,
  kEvenHeader = 0x0080,
  kHeaderFrames = 0x0100,
  kFirstHeaderFrames = 0x0200,
  kFooterFrames = 0x0400,
  kFirstFooterFrames = 0x0800,
  kColumnWidths = 0x1000,
  kColumnSpacings = 0x2000,
  kPageBorders = 0x4000,
  kEvenFooter = 0x8000,
};

enum class SectionFlag : uint32_t {
  kEqualColumns = 0x00000020,
  kContinuous = 0x00000100,
  kNewPage = 0x00000200,
  kRestartPageNumbers = 0x00000400,
  kContinuePageNumbers = 0x00000800,
  kSameHeader = 0x00010000,  // as in the previous section
  kSameFirstHeader = 0x00020000,
  kSameFooter = 0x00040000,
  kSameFirstFooter = 0x00080000,
  kSameEvenHeader = 0x00100000,
  kSameEvenFooter = 0x00200000,
  kLandscape = 0x40000000,
  kPortrait = 0x80000000,
};

// The import's mark of the page numbering that a section states itself, where the host reserves a field. The host
// keeps that numbering in the page numbers of the stories that the section shows, and leaves the mark zero.
struct HostPageNumbering {
  uint16_t first_page = 0;                          // 0 is a start like any other
  HostNumberStyle style = HostNumberStyle::kUnset;  // kUnset: no mark
};
static_assert(sizeof(HostPageNumbering) == 4);

struct HostSectionRecord {
  uint32_t record_size = sizeof(HostSectionRecord);
  uint32_t head_size = sizeof(HostSectionRecord);
  Flags<SectionPart> parts = {};
  HostPageNumbering page_numbering = {};
  int16_t header_distance = kNotGiven;
  int16_t first_header_distance = kNotGiven;
  int16_t footer_distance = kNotGiven;
  int16_t first_footer_distance = kNotGiven;
  uint32_t page_width = 0;
  uint32_t page_height = 0;
  Sides<int16_t> margins = Sides<int16_t>::All(kNotGiven);
  Flags<SectionFlag> flags = {};
  // The earlier sections whose header, first header, footer and first footer this one uses.
  std::array<uint16_t, 4> story_sources = {};
};
static_assert(sizeof(HostSectionRecord) == 50);

enum class PageBorderFlag : uint32_t {
  kFromText = 0x01,  // else the distances are measured from the page edge
  kSurroundHeader = 0x02,
  kSurroundFooter = 0x04,
  kFirstPageOnly = 0x08,
  kNotFirstPage = 0x10,
};

struct HostPageBorders {
  uint16_t size = sizeof(HostPageBorders);
  Sides<int16_t> widths = {};
  Sides<int16_t> distances = {};
  Sides<uint32_t> colors = Sides<uint32_t>::All(kHostAutoColor);
  Flags<PageBorderFlag> flags = {};
  Reserved<6> reserved = {};
};
static_assert(sizeof(HostPageBorders) == 44);
#pragma pack(pop)

inline constexpr uint16_t kColumnSeparatorWidth = 15;

struct HostColumns {
  uint16_t count = 1;
  uint16_t separator = 0;  // kColumnSeparatorWidth for a line between the columns
  Reserved<4> reserved = {};
  uint32_t spacing = 0;  // between equal columns
  Reserved<16> tail_reserved = {};
};
static_assert(sizeof(HostColumns) == 28);

// The six header and footer stories of a section, in the order in which both directions work through them.
enum class HeaderFooterKind : uint8_t { kEvenHeader, kHeader, kEvenFooter, kFooter, kFirstHeader, kFirstFooter };
inline constexpr std::array kHeaderFooterKinds = {HeaderFooterKind::kEvenHeader,  HeaderFooterKind::kHeader,
                                                  HeaderFooterKind::kEvenFooter,  HeaderFooterKind::kFooter,
                                                  HeaderFooterKind::kFirstHeader, HeaderFooterKind::kFirstFooter};

// One value for each of the six stories.
template <typename T>
struct PerHeaderFooter {
  std::array<T, kHeaderFooterKinds.size()> values = {};

  constexpr T& operator[](HeaderFooterKind kind) { return values[static_cast<size_t>(kind)]; }
  constexpr const T& operator[](HeaderFooterKind kind) const { return values[static_cast<size_t>(kind)]; }
};

constexpr bool IsHeader(HeaderFooterKind kind) {
  using enum HeaderFooterKind;
  return kind == kEvenHeader || kind == kHeader || kind == kFirstHeader;
}

constexpr SectionPart StoryPart(HeaderFooterKind kind) {
  using enum SectionPart;
  return PerHeaderFooter<SectionPart>{{kEvenHeader, kHeader, kEvenFooter, kFooter, kFirstHeader, kFirstFooter}}[kind];
}

constexpr SectionFlag SameAsPreviousFlag(HeaderFooterKind kind) {
  using enum SectionFlag;
  return PerHeaderFooter<SectionFlag>{
      {kSameEvenHeader, kSameHeader, kSameEvenFooter, kSameFooter, kSameFirstHeader, kSameFirstFooter}}[kind];
}

}  // namespace vzdocx

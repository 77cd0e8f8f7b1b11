// A host text block in memory: one piece of a story with its runs, formats, tables and objects.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "core/strings.h"
#include "hostdoc/bytes.h"
#include "hostdoc/font_entry.h"
#include "hostdoc/object_records.h"
#include "hostdoc/para_format.h"
#include "hostdoc/string_pool.h"
#include "hostdoc/table_records.h"
#include "hostdoc/text_records.h"

namespace vzdocx {

// The characters of a block, the one that closes it included: its positions have 16 bits.
inline constexpr uint32_t kMaxBlockText = 0xFFFF;
// The most characters of the text that a block holds, the one that closes it left out.
inline constexpr uint32_t kMaxPieceText = kMaxBlockText - 1;

// A run with the style number of its tail.
struct TextRun : HostCharRun {
  uint16_t style = 0;
};
struct TextParagraph : HostParaRun {
  uint16_t style = 0;
};

struct TextRowGroup {
  uint16_t rows = 0;
  uint16_t cells_per_row = 0;
  std::vector<HostCell> cells;  // row by row
  bool continues_table = false;
};

// A field, link, bookmark or content control; the runs that carry its id belong to it.
struct TextProperty {
  uint16_t id = 0;
  PropertyKind kind = PropertyKind::kNone;
  uint32_t value = 0;
  std::u16string data;  // as stored, with every NUL
  // Is written in front of `data`, for a long start that many have in common. Empty in a block that was read.
  std::u16string_view shared_start = {};

  std::u16string_view text() const { return UpToNul(data); }

  // The value of a page number or a page count.
  static constexpr uint32_t PageValue(HostNumberStyle style, uint16_t first_page) {
    return uint32_t{static_cast<uint16_t>(style)} << 16 | first_page;
  }
  HostNumberStyle number_style() const { return static_cast<HostNumberStyle>(value >> 16); }
  uint16_t first_page() const { return static_cast<uint16_t>(value); }
};

// What a block that is being built and a block that was read have in common. Each record's two halves are joined.
struct TextBlockContent {
  std::u16string text;  // position p is text[p - 1]; the last character ends the last paragraph
  std::vector<TextRun> runs;
  std::vector<FontEntry> fonts;
  std::vector<TextParagraph> paragraphs;
  std::vector<ParaFormatEntry> formats;
  std::vector<TextRowGroup> row_groups;  // a table comes before those nested in it
  std::vector<CellBorders> cell_borders;
  std::vector<TextProperty> properties;
  std::vector<HostSectionEntry> sections;
  Flags<OptionalTable> tables;

  // The paragraph that holds a position; null when none does.
  const TextParagraph* ParagraphAt(uint32_t position) const;
};

// The lengths in both heads are filled in when the block is serialised.
struct InlineObject {
  HostObjectRecord head;
  HostObjectEntry entry;
  ByteBuffer data;
};
struct FloatingObject {
  ObjectPlacement placement;
  ByteBuffer data;
};

// An object to put into finished text, in front of the character now at `position`.
struct ObjectInsertion {
  uint32_t position = 0;
  InlineObject object;
};

// The block that the import fills, amends and serialises once. Of `tables` it sets kListFormats, kRunStyles and
// kParagraphStyles as it needs them; the other bits follow from the content.
struct HostTextBlock : TextBlockContent {
  std::vector<InlineObject> objects;  // the k-th belongs to the k-th kObjectMark
  std::vector<FloatingObject> floating_objects;
  StringPool strings;

  // The string's id in this block; 0 for an empty one.
  uint16_t AddBlockString(std::u16string_view string);

  // Adds a kObjectMark and a record for each object, and moves runs, paragraphs, cells, sections and the anchors of
  // floating objects along. All positions are those before the call; equal ones keep their order.
  void InsertObjects(std::vector<ObjectInsertion> insertions);

  // These throw kInternalError when a count does not fit its field.
  size_t SerializedSize() const;
  // Returns the number of bytes, for which `destination` must have room.
  size_t SerializeTo(std::span<uint8_t> destination) const;
  ByteBuffer Serialize() const;
};

// One empty paragraph in Arial, 246 bytes. The address is the same at every call.
std::span<const uint8_t> EmptyTextBlock();

}  // namespace vzdocx

// The bytes of a host text block.
#include <algorithm>

#include "hostdoc/text_block.h"

namespace vzdocx {
namespace {

Flags<OptionalTable> TablesOf(const HostTextBlock& block) {
  using enum OptionalTable;
  const auto needs_entry = [](const InlineObject& o) { return o.entry.name_id != 0 || o.entry.transparency != 0; };
  Flags<OptionalTable> tables = block.tables & Flags{kListFormats, kRunStyles, kParagraphStyles};
  tables.Set(kFontTails);
  tables.Set(kFloatingObjects, !block.floating_objects.empty());
  tables.Set(kSections, !block.sections.empty());
  tables.Set(kStrings, !block.strings.empty());
  tables.Set(kObjectEntries, std::ranges::any_of(block.objects, needs_entry));
  tables.Set({kCellBorderTails, kThirdRowGroups}, !block.row_groups.empty());
  return tables;
}

HostTableHead TableHeadOf(const HostTextBlock& block) {
  return {.run_count = Narrow<uint16_t>(block.runs.size()),
          .font_count = Narrow<uint16_t>(block.fonts.size()),
          .paragraph_count = Narrow<uint16_t>(block.paragraphs.size()),
          .format_count = Narrow<uint16_t>(block.formats.size()),
          .object_count = Narrow<uint16_t>(block.objects.size()),
          .cell_border_count = Narrow<uint16_t>(block.row_groups.empty() ? 0 : block.cell_borders.size()),
          .property_count = Narrow<uint16_t>(block.properties.size()),
          .tables = TablesOf(block)};
}

// Pictures dwarf the rest of a block. With room for them and a fair guess for the text, they are copied once.
size_t ExpectedSize(const HostTextBlock& block) {
  size_t size = EmptyTextBlock().size() + TerminatedSize(block.text) + block.strings.byte_total() +
                block.runs.size() * (sizeof(HostCharRun) + sizeof(HostRunTail)) +
                block.paragraphs.size() * (sizeof(HostParaRun) + sizeof(HostRunTail)) +
                block.fonts.size() * sizeof(FontEntry) + block.formats.size() * sizeof(ParaFormatEntry);
  for (const InlineObject& object : block.objects) size += sizeof(InlineObject) + object.data.size();
  for (const FloatingObject& object : block.floating_objects) size += sizeof(FloatingObject) + object.data.size();
  return size;
}

// Writes the part of each record that is a `Half`.
template <typename Half, typename Whole>
void WriteHalves(ByteWriter& out, const std::vector<Whole>& records) {
  for (const Whole& record : records) out.Record<Half>(record);
}

template <typename Run>
void WriteStyles(ByteWriter& out, const std::vector<Run>& runs) {
  for (const Run& run : runs) out.Record(HostRunTail{.style = run.style});
}

template <typename Head>
void WriteObject(ByteWriter& out, Head head, const ByteBuffer& data) {
  head.data_length = Narrow<uint32_t>(data.size());
  out.Record(head);
  out.Bytes(data);
}

void WriteProperty(ByteWriter& out, const TextProperty& property) {
  out.Record(HostFieldRecord{.id = property.id,
                             .kind = property.kind,
                             .value = property.value,
                             .data_length = Narrow<uint32_t>(property.data.size() * sizeof(char16_t))});
  out.Text(property.data);
}

void WriteRowGroups(ByteWriter& out, const std::vector<TextRowGroup>& groups) {
  out.Record(Narrow<uint16_t>(groups.size()));
  for (const TextRowGroup& group : groups) {
    Require(group.cells.size() == size_t{group.rows} * group.cells_per_row, FilterErrorCode::kInternalError);
    out.Record(HostRowGroup{.rows = group.rows, .cells_per_row = group.cells_per_row});
    out.Records(group.cells);
  }
}

void WriteMainTables(ByteWriter& out, const HostTextBlock& block) {
  WriteHalves<HostCharRun>(out, block.runs);
  WriteHalves<HostFontHead>(out, block.fonts);
  WriteHalves<HostParaRun>(out, block.paragraphs);
  for (const ParaFormatEntry& entry : block.formats) out.Record(entry.format);
  for (const InlineObject& object : block.objects) WriteObject(out, object.head, object.data);
  if (!block.row_groups.empty()) WriteHalves<CellBordersHead>(out, block.cell_borders);
  for (const TextProperty& property : block.properties) WriteProperty(out, property);
}

void WriteOptionalTables(ByteWriter& out, const HostTextBlock& block, Flags<OptionalTable> tables) {
  using enum OptionalTable;
  WriteHalves<HostFontTail>(out, block.fonts);
  if (tables.Has(kListFormats)) {
    for (const ParaFormatEntry& entry : block.formats) out.Record(entry.list);
  }
  if (tables.Has(kRunStyles)) WriteStyles(out, block.runs);
  if (tables.Has(kParagraphStyles)) WriteStyles(out, block.paragraphs);
  if (tables.Has(kFloatingObjects)) {
    out.Record(Narrow<uint16_t>(block.floating_objects.size()));
    for (const FloatingObject& object : block.floating_objects) WriteObject(out, object.placement, object.data);
  }
  if (tables.Has(kSections)) {
    out.Record(Narrow<uint16_t>(block.sections.size()));
    out.Records(block.sections);
  }
  if (tables.Has(kStrings)) {
    out.Record(Narrow<uint16_t>(block.strings.size()));
    block.strings.WriteStrings(out);
  }
  if (tables.Has(kObjectEntries)) {
    for (const InlineObject& object : block.objects) out.Record(object.entry);
  }
  if (tables.Has(kCellBorderTails)) WriteHalves<CellBordersTail>(out, block.cell_borders);
  if (tables.Has(kThirdRowGroups)) WriteRowGroups(out, block.row_groups);
}

#pragma pack(push, 2)
struct EmptyBlock {
  static constexpr int16_t kTenPoints = 200;
  static constexpr uint32_t kTwoCentimetres = 1134;

  HostTextHead text_head;
  char16_t text = kStoryEnd;
  HostTableHead table_head = {.rest_length = sizeof(EmptyBlock) - sizeof(text_head) - sizeof(text) - sizeof(uint32_t),
                              .run_count = 1,
                              .font_count = 1,
                              .paragraph_count = 1,
                              .format_count = 1,
                              .tables = OptionalTable::kFontTails};
  HostCharRun run = {.font = 1, .first = 1};
  HostFontHead font = {.height = -kTenPoints,
                       .weight = kRegularWeight,
                       .quality = kProofQuality,
                       .pitch_and_family = PitchAndFamily(HostFontPitch::kVariable, HostFontFamily::kRoman),
                       .ansi_face_name = {"Arial"}};
  HostParaRun paragraph = {.format = 1, .first = 1, .last = 1};
  HostParaFormat format = {.tabs = DefaultTabStops(kTwoCentimetres)};
  HostFontTail font_tail = {.face_name = {u"Arial"}};
};
#pragma pack(pop)
static_assert(sizeof(EmptyBlock) == 246);

constexpr EmptyBlock kEmptyBlock;

}  // namespace

ByteBuffer HostTextBlock::Serialize() const {
  Require(!text.empty(), FilterErrorCode::kInternalError);
  ByteBuffer bytes;
  bytes.reserve(ExpectedSize(*this));
  ByteWriter out(bytes);

  // The last character needs a position too.
  out.Record(HostTextHead{.length = static_cast<uint16_t>(Narrow<uint16_t>(text.size()) - 1)});
  out.Text(text);

  const size_t head_offset = out.size();
  HostTableHead head = TableHeadOf(*this);
  out.Record(head);
  WriteMainTables(out, *this);
  WriteOptionalTables(out, *this, head.tables);
  head.rest_length = Narrow<uint32_t>(out.size() - head_offset - sizeof(head.rest_length));
  out.Patch(head_offset, head);
  return bytes;
}

std::span<const uint8_t> EmptyTextBlock() { return BytesOf(kEmptyBlock); }

}  // namespace vzdocx

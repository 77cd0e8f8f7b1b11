// The bytes of a host text block.
#include <algorithm>
#include <cstring>
#include <optional>

#include "hostdoc/text_block.h"

namespace vzdocx {
namespace {

Flags<OptionalTable> TablesOf(const HostTextBlock& block) {
  using enum OptionalTable;
  const auto needs_entry = [](const InlineObject& o) { return o.entry.name_id != 0 || o.entry.transparency != 0; };
  // Only these three bits are taken from the block. The others are derived below, so that a bit
  // cannot announce a table that is not written.
  Flags<OptionalTable> tables = block.tables & Flags{kListFormats, kRunStyles, kParagraphStyles};
  tables.Set(kFontTails);
  tables.Set(kFloatingObjects, !block.floating_objects.empty());
  tables.Set(kSections, !block.sections.empty());
  tables.Set(kStrings, !block.strings.empty());
  // One object with a name or transparency is enough to write the table, and then every object
  // gets an entry, as the table has no count.
  tables.Set(kObjectEntries, std::ranges::any_of(block.objects, needs_entry));
  tables.Set({kCellBorderTails, kThirdRowGroups}, !block.row_groups.empty());
  return tables;
}

HostTableHead TableHeadOf(const HostTextBlock& block) {
  // `row_group_count` stays 0 because all row groups go into the third table. The cell borders
  // count as 0 without row groups, under the same condition by which WriteMainTables leaves them
  // out.
  return {.run_count = Narrow<uint16_t>(block.runs.size()),
          .font_count = Narrow<uint16_t>(block.fonts.size()),
          .paragraph_count = Narrow<uint16_t>(block.paragraphs.size()),
          .format_count = Narrow<uint16_t>(block.formats.size()),
          .object_count = Narrow<uint16_t>(block.objects.size()),
          .cell_border_count = Narrow<uint16_t>(block.row_groups.empty() ? 0 : block.cell_borders.size()),
          .property_count = Narrow<uint16_t>(block.properties.size()),
          .tables = TablesOf(block)};
}

// Writes into the memory that the host gets, as pictures are too large to be copied once more. Without a destination
// it only counts the bytes.
class Output {
 public:
  Output() = default;
  explicit Output(std::span<uint8_t> destination) : destination_(destination) {}

  size_t size() const { return size_; }

  template <PackedRecord T>
  void Records(std::span<const T> records) {
    // An empty vector may have a null data pointer, which memcpy must not be given even for no
    // bytes.
    if (destination_ && !records.empty()) {
      // The subtraction cannot wrap, since every earlier write passed the same test and `size_`
      // never exceeds the destination.
      Require(records.size_bytes() <= destination_->size() - size_, FilterErrorCode::kInternalError);
      std::memcpy(destination_->data() + size_, records.data(), records.size_bytes());
    }
    // Advances with or without a destination, which is why the counting pass and the writing pass
    // agree.
    size_ += records.size_bytes();
  }
  template <PackedRecord T>
  void Records(const std::vector<T>& records) {
    Records<T>(std::span(records));
  }
  template <PackedRecord T>
  void Record(T record) {
    // `record` is a copy of type T. When a caller names a base type as T, only that half of its
    // object is copied and written.
    Records<T>({&record, 1});
  }
  void Text(std::u16string_view text) { Records<char16_t>(std::span(text)); }

 private:
  std::optional<std::span<uint8_t>> destination_;
  size_t size_ = 0;
};

// Writes the part of each record that is a `Half`.
template <typename Half, typename Whole>
void WriteHalves(Output& out, const std::vector<Whole>& records) {
  for (const Whole& record : records) out.Record<Half>(record);
}

template <typename Run>
void WriteStyles(Output& out, const std::vector<Run>& runs) {
  for (const Run& run : runs) out.Record(HostRunTail{.style = run.style});
}

template <typename Head>
void WriteObject(Output& out, Head head, const ByteBuffer& data) {
  // Set in the copy of the head, so the block itself stays unchanged.
  head.data_length = Narrow<uint32_t>(data.size());
  out.Record(head);
  out.Records(data);
}

void WriteProperty(Output& out, const TextProperty& property) {
  // The two parts are stored as one string, and the length counts bytes: a shared start of 10
  // characters and data of 5 give 30. A reader cannot tell where one part ended.
  const size_t length = property.shared_start.size() + property.data.size();
  out.Record(HostFieldRecord{.id = property.id,
                             .kind = property.kind,
                             .value = property.value,
                             .data_length = Narrow<uint32_t>(length * sizeof(char16_t))});
  out.Text(property.shared_start);
  out.Text(property.data);
}

void WriteRowGroups(Output& out, const std::vector<TextRowGroup>& groups) {
  out.Record(Narrow<uint16_t>(groups.size()));
  for (const TextRowGroup& group : groups) {
    // The stored group has no cell count; a reader multiplies the two fields. Any other number of
    // cells would shift everything after them.
    Require(group.cells.size() == size_t{group.rows} * group.cells_per_row, FilterErrorCode::kInternalError);
    Flags<HostRowGroupFlag> flags;
    flags.Set(HostRowGroupFlag::kContinuesTable, group.continues_table);
    out.Record(HostRowGroup{.rows = group.rows, .cells_per_row = group.cells_per_row, .flags = flags});
    out.Records(group.cells);
  }
}

// The order is that in which BlockDecoder reads the main tables. Only the first halves of fonts
// and cell borders go here, and their tails follow with the optional tables.
void WriteMainTables(Output& out, const HostTextBlock& block) {
  WriteHalves<HostCharRun>(out, block.runs);
  WriteHalves<HostFontHead>(out, block.fonts);
  WriteHalves<HostParaRun>(out, block.paragraphs);
  for (const ParaFormatEntry& entry : block.formats) out.Record(entry.format);
  for (const InlineObject& object : block.objects) WriteObject(out, object.head, object.data);
  if (!block.row_groups.empty()) WriteHalves<CellBordersHead>(out, block.cell_borders);
  for (const TextProperty& property : block.properties) WriteProperty(out, property);
}

// `tables` must be the flags stored in the head, as a reader relies on them to know what comes
// next. The order is that of the OptionalTable bits.
void WriteOptionalTables(Output& out, const HostTextBlock& block, Flags<OptionalTable> tables) {
  using enum OptionalTable;
  // Needs no test, as TablesOf sets kFontTails for every block.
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
    // The pool writes to a ByteWriter, so its strings pass through a buffer of their own before
    // they reach the output.
    ByteBuffer strings;
    ByteWriter writer(strings);
    block.strings.WriteStrings(writer);
    out.Records(strings);
  }
  if (tables.Has(kObjectEntries)) {
    for (const InlineObject& object : block.objects) out.Record(object.entry);
  }
  if (tables.Has(kCellBorderTails)) WriteHalves<CellBordersTail>(out, block.cell_borders);
  if (tables.Has(kThirdRowGroups)) WriteRowGroups(out, block.row_groups);
}

// `size` is that of the whole block; any will do for counting.
void WriteBlock(Output& out, const HostTextBlock& block, size_t size) {
  // An empty text would make the length below wrap around to 65535.
  Require(!block.text.empty(), FilterErrorCode::kInternalError);
  // The last character needs a position too.
  out.Record(HostTextHead{.length = static_cast<uint16_t>(Narrow<uint16_t>(block.text.size()) - 1)});
  out.Text(block.text);

  HostTableHead head = TableHeadOf(block);
  // `out` stands at the start of the head here. For a block of 246 bytes with one character that
  // is offset 6, and 246 - 6 - 4 gives 236. While counting, `size` is 0 and the result wraps,
  // which does no harm because the head is not stored.
  head.rest_length = static_cast<uint32_t>(size - out.size() - sizeof(head.rest_length));
  out.Record(head);
  WriteMainTables(out, block);
  WriteOptionalTables(out, block, head.tables);
}

#pragma pack(push, 2)
// The members stand in the order that WriteBlock uses, so the object's memory is the block itself.
// The packing is needed: HostCharRun has an alignment of 4, which would round the size up to a
// multiple of 4, and 246 is not one.
struct EmptyBlock {
  static constexpr int16_t kTenPoints = 200;
  // In twips: 2 cm are 2 / 2.54 * 1440, or 1133.86, rounded up.
  static constexpr uint32_t kTwoCentimetres = 1134;

  HostTextHead text_head;
  char16_t text = kStoryEnd;
  HostTableHead table_head = {.rest_length = sizeof(EmptyBlock) - sizeof(text_head) - sizeof(text) - sizeof(uint32_t),
                              .run_count = 1,
                              .font_count = 1,
                              .paragraph_count = 1,
                              .format_count = 1,
                              .tables = OptionalTable::kFontTails};
  // The length stays 0, as the only character is the closing one, which no run has to cover.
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

size_t HostTextBlock::SerializedSize() const {
  Output counter;
  WriteBlock(counter, *this, 0);
  // A total beyond 32 bits is refused here, so the cast of `rest_length` in WriteBlock loses
  // nothing.
  return Narrow<uint32_t>(counter.size());
}

size_t HostTextBlock::SerializeTo(std::span<uint8_t> destination) const {
  Output out(destination);
  // The block is walked twice, first to count and then to write, and must not change in between.
  // Counts that do not fit their fields already throw in the first pass, before a byte of the
  // destination is touched.
  WriteBlock(out, *this, SerializedSize());
  return out.size();
}

ByteBuffer HostTextBlock::Serialize() const {
  ByteBuffer bytes(SerializedSize());
  SerializeTo(bytes);
  return bytes;
}

std::span<const uint8_t> EmptyTextBlock() { return BytesOf(kEmptyBlock); }

}  // namespace vzdocx

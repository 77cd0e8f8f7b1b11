// Decodes and checks the host's text blocks.
#include "hostdoc/text_block_cursor.h"

#include "hostdoc/object_data.h"
#include "hostdoc/windows_1252.h"
#include "platform/code_page.h"

namespace vzdocx {
namespace {

// A block cut into its three parts.
struct BlockParts {
  HostTextHead text_head;
  std::span<const uint8_t> text;
  HostTableHead head;
  std::span<const uint8_t> tables;
};

BlockParts ReadParts(ByteReader& in) {
  BlockParts parts;
  parts.text_head = in.Record<HostTextHead>();
  const size_t unit = parts.text_head.width_code == kUtf16WidthCode ? sizeof(char16_t) : sizeof(char);
  // The stored length leaves out the closing character. A length of 5 takes 12 bytes as UTF-16 and
  // 6 as 8-bit text.
  parts.text = in.Bytes((size_t{parts.text_head.length} + 1) * unit);

  const HostTableHead head = parts.head = in.Record<HostTableHead>();
  constexpr size_t kRestOfHead = sizeof(head) - sizeof(head.rest_length);
  // Without this the subtraction below could wrap around. The rest of the head is 18 bytes, so a
  // `rest_length` of 100 leaves 82 bytes of tables.
  Require(head.rest_length >= kRestOfHead, FilterErrorCode::kUnusableInput);
  Require(head.run_count != 0 && head.font_count != 0 && head.paragraph_count != 0 && head.format_count != 0,
          FilterErrorCode::kUnusableInput);
  parts.tables = in.Bytes(head.rest_length - kRestOfHead);
  return parts;
}

class BlockDecoder {
 public:
  explicit BlockDecoder(const BlockParts& parts) : parts_(parts), in_(parts.tables) {}

  // The tables are read strictly in stored order, since nothing but the records before a table
  // tells where it begins. The text comes last: converting 8-bit text needs the code page and the
  // paragraphs. The result is moved out, so a decoder serves once.
  DecodedTextBlock Decode() {
    block_.tables = parts_.head.tables;
    ReadMainTables();
    ReadFormatTails();
    ReadContentTables();
    ReadText();
    return std::move(block_);
  }

 private:
  void ReadMainTables() {
    const HostTableHead& head = parts_.head;
    ReadFirstHalves<HostCharRun>(block_.runs, head.run_count);
    ReadFirstHalves<HostFontHead>(block_.fonts, head.font_count);
    ReadFirstHalves<HostParaRun>(block_.paragraphs, head.paragraph_count);
    for (const HostParaFormat& format : in_.Records<HostParaFormat>(head.format_count)) {
      block_.formats.push_back({.format = format});
    }
    for (uint16_t i = 0; i < head.object_count; ++i) {
      // The heads are kept because the entries that complete an object's placement come much
      // later, after the strings.
      object_heads_.push_back(in_.Record<HostObjectRecord>());
      block_.objects.push_back({{}, in_.Bytes(object_heads_.back().data_length)});
    }
    ReadRowGroups(head.row_group_count);
    ReadFirstHalves<CellBordersHead>(block_.cell_borders, head.cell_border_count);
    for (uint16_t i = 0; i < head.property_count; ++i) ReadProperty();
  }

  // These tables carry no count of their own. Each has one record for every font, format, run or
  // paragraph, so the main tables must have been read.
  void ReadFormatTails() {
    if (Has(OptionalTable::kFontTails)) ReadHalves<HostFontTail>(block_.fonts);
    if (Has(OptionalTable::kEncoding)) code_page_ = in_.Record<HostEncodingRecord>().code_page;
    if (Has(OptionalTable::kListFormats)) {
      for (ParaFormatEntry& entry : block_.formats) entry.list = in_.Record<HostListFormat>();
    }
    if (Has(OptionalTable::kRunStyles)) {
      for (TextRun& run : block_.runs) run.style = in_.Record<HostRunTail>().style;
    }
    if (Has(OptionalTable::kParagraphStyles)) {
      for (TextParagraph& paragraph : block_.paragraphs) paragraph.style = in_.Record<HostRunTail>().style;
    }
  }

  void ReadContentTables() {
    ReadRowGroups(CountOf(OptionalTable::kSecondRowGroups));
    for (uint16_t left = CountOf(OptionalTable::kFloatingObjects); left != 0; --left) {
      auto placement = in_.Record<ObjectPlacement>();
      // Keeps the promise that a placed object's kind is never kUnset.
      if (placement.kind == ObjectKind::kUnset) placement.kind = ObjectKind::kPicture;
      block_.floating_objects.push_back({placement, in_.Bytes(placement.data_length)});
    }
    block_.sections = in_.Records<HostSectionEntry>(CountOf(OptionalTable::kSections));
    for (uint16_t left = CountOf(OptionalTable::kStrings); left != 0; --left) {
      block_.strings.push_back(in_.TerminatedText());
    }
    for (size_t i = 0; i < object_heads_.size(); ++i) {
      // An absent table still gives each object a placement, made from its head and a default
      // entry.
      const auto entry = Has(OptionalTable::kObjectEntries) ? in_.Record<HostObjectEntry>() : HostObjectEntry();
      block_.objects[i].placement = PlacementFromFrame(object_heads_[i], entry);
    }
    if (Has(OptionalTable::kCellBorderTails)) ReadHalves<CellBordersTail>(block_.cell_borders);
    ReadRowGroups(CountOf(OptionalTable::kThirdRowGroups));
  }

  // Appends, so the groups of all three row group tables end up in one list, in the order of
  // reading.
  void ReadRowGroups(uint16_t count) {
    for (; count != 0; --count) {
      const auto head = in_.Record<HostRowGroup>();
      // Widened first, as two 16-bit factors would be multiplied as int: 65535 times 65535
      // overflows that but fits 32 unsigned bits.
      block_.row_groups.push_back({head.rows, head.cells_per_row,
                                   in_.Records<HostCell>(uint32_t{head.rows} * head.cells_per_row),
                                   head.flags.Has(HostRowGroupFlag::kContinuesTable)});
    }
  }

  void ReadProperty() {
    const auto head = in_.Record<HostFieldRecord>();
    // A reader of its own keeps the main one in step when the byte count is odd: of 7 bytes, three
    // characters are read and all 7 are passed.
    ByteReader data(in_.Bytes(head.data_length));
    block_.properties.push_back({head.id, head.kind, head.value, data.Text(head.data_length / sizeof(char16_t))});
  }

  void ReadText() {
    const uint16_t length = parts_.text_head.length;
    if (parts_.text_head.width_code == kUtf16WidthCode) {
      block_.text = ByteReader(parts_.text).Text(uint32_t{length} + 1);
      return;
    }
    // The stored closing byte is not converted; kStoryEnd takes its place. A length of 0 has
    // nothing to convert and gives a text of that one character.
    if (length != 0) ConvertText(parts_.text.first(length));
    block_.text += kStoryEnd;
  }

  void ConvertText(std::span<const uint8_t> bytes) {
    if (code_page_ == kWindows1252) {
      // One byte gives one character here, so positions hold without the check that the other code
      // pages need.
      for (const uint8_t byte : bytes) block_.text += Windows1252ToUnicode(byte);
      return;
    }
    const bool known = code_page_ != platform::kDefaultCodePage && platform::IsCodePageValid(code_page_);
    // A code page that is unknown here gives way to the system's ANSI one. The check after this
    // catches a choice that yields another number of characters: if 4 bytes become 3 characters,
    // the last paragraph has to end at 4, the closing character included.
    block_.text = platform::DecodeText(known ? code_page_ : platform::AnsiCodePage(), CharsOf(bytes));
    // Positions count characters, of which a double-byte code page has fewer than bytes.
    Require(block_.text.size() + 1 == block_.paragraphs.back().last, FilterErrorCode::kInternalError);
  }

  template <typename Half, typename Whole>
  void ReadFirstHalves(std::vector<Whole>& records, uint16_t count) {
    // Tested before the resize, so that a false count cannot claim memory for records that the
    // block has no room for. With 50 bytes left, at most two runs of 20 bytes pass.
    Require(count <= in_.remaining() / sizeof(Half), FilterErrorCode::kUnusableInput);
    records.resize(count);
    ReadHalves<Half>(records);
  }

  template <typename Half, typename Whole>
  void ReadHalves(std::vector<Whole>& records) {
    // Binds to the base part of each record, so the other half keeps its defaults or what was read
    // before.
    for (Half& half : records) half = in_.Record<Half>();
  }

  bool Has(OptionalTable table) const { return parts_.head.tables.Has(table); }
  // Reads the count that leads the table, so it must be called exactly once for each, at the
  // table's place.
  uint16_t CountOf(OptionalTable table) { return Has(table) ? in_.Record<uint16_t>() : uint16_t{0}; }

  const BlockParts& parts_;
  ByteReader in_;
  DecodedTextBlock block_;
  std::vector<HostObjectRecord> object_heads_;
  uint32_t code_page_ = 0;
};

void CheckParagraphs(const DecodedTextBlock& block) {
  size_t covered = 0;
  for (const TextParagraph& paragraph : block.paragraphs) {
    Require(paragraph.format != 0 && paragraph.format <= block.formats.size(), FilterErrorCode::kUnusableInput);
    // No gap, overlap or empty paragraph passes. A text of 10 may have paragraphs 1 to 4 and 5 to
    // 10, but not 1 to 4 and 6 to 10.
    Require(paragraph.first == covered + 1 && paragraph.last >= paragraph.first, FilterErrorCode::kUnusableInput);
    covered = paragraph.last;
  }
  Require(covered == block.text.size(), FilterErrorCode::kUnusableInput);
}

void CheckRuns(const DecodedTextBlock& block) {
  size_t covered = 0;
  for (const TextRun& run : block.runs) {
    Require(run.font != 0 && run.font <= block.fonts.size(), FilterErrorCode::kInternalError);
    // A run of length 0 passes; the next one then starts at the same position.
    Require(run.first == covered + 1, FilterErrorCode::kUnusableInput);
    covered += run.length;
  }
  Require(covered <= block.text.size(), FilterErrorCode::kUnusableInput);
}

void CheckCells(const DecodedTextBlock& block) {
  for (const TextRowGroup& group : block.row_groups) {
    for (const HostCell& cell : group.cells) Require(cell.last <= block.text.size(), FilterErrorCode::kUnusableInput);
  }
}

}  // namespace

std::u16string_view DecodedTextBlock::String(uint32_t id) const {
  // Ids are 1-based. The view points into this block's strings and lives no longer than they do.
  if (id == 0 || id > strings.size()) return {};
  return strings[id - 1];
}

DecodedTextBlock TextBlockCursor::Open() {
  // Skip has already moved the cursor on, so when decoding throws, the next call continues with
  // the following block.
  ByteReader in(Skip());
  const BlockParts parts = ReadParts(in);
  DecodedTextBlock block = BlockDecoder(parts).Decode();
  CheckParagraphs(block);
  CheckRuns(block);
  CheckCells(block);
  return block;
}

std::span<const uint8_t> TextBlockCursor::Skip() {
  Require(remaining_ != 0, FilterErrorCode::kInternalError);
  ByteReader in(rest_);
  // Only the reader's movement matters here. If it throws, `rest_` and `remaining_` are still
  // unchanged.
  ReadParts(in);
  const auto block = rest_.first(rest_.size() - in.remaining());
  rest_ = in.rest();
  --remaining_;
  return block;
}

}  // namespace vzdocx

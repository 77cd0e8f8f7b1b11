// Puts a host document block together, and takes one apart.
#include "hostdoc/host_doc_block.h"

#include <algorithm>

namespace vzdocx {
namespace {

// Text without a NUL in its field counts as none.
std::u16string ReadOptionalText(ByteReader& in, uint16_t size) {
  // Bytes takes the whole field, however short the text in it, so the reader stands at the next
  // field afterwards.
  std::u16string text = TextUpToNul(in.Bytes(size));
  // TerminatedSize counts the NUL. In a field of 6 bytes, two characters and a NUL need 6 and are
  // kept, while three characters without a NUL would need 8 and are dropped.
  return TerminatedSize(text) <= size ? text : std::u16string();
}

HostStyle ReadStyle(ByteReader& in) {
  // The size is read through a copy of the reader, so Bytes starts at the size field again and the
  // record includes it. The reader over just these bytes keeps one style from running into the
  // next.
  ByteReader record(in.Bytes(ByteReader(in).Record<uint32_t>()), FilterErrorCode::kInternalError);
  HostStyle style = {record.Record<HostStyleRecord>(), {}};
  Require(style.record.name_bytes <= record.remaining(), FilterErrorCode::kInternalError);
  style.name = TextUpToNul(record.rest());
  // An empty name needs no NUL, but any other must end with one inside the record.
  Require(style.name.empty() || TerminatedSize(style.name) <= record.remaining(), FilterErrorCode::kUnusableInput);
  return style;
}

}  // namespace

// The record and the sections are serialized here and the text blocks only in WriteTo, yet the
// full size is known from the start. The head counts the blocks before the story is moved away,
// which relies on head_ being declared before story_.
HostDocBlockWriter::HostDocBlockWriter(std::vector<HostTextBlock> story, std::span<const uint8_t> record,
                                       std::span<const HostSectionInfo> sections)
    : head_{.text_block_count = Narrow<uint16_t>(story.size())}, story_(std::move(story)) {
  ByteWriter out(tail_);
  // The size in front of the record lets a reader find the record's end, where the section table
  // starts.
  out.Record(HostRecordPrefix{.record_size = Narrow<uint32_t>(record.size())});
  out.Bytes(record);
  WriteSectionTable(out, sections);

  size_ = Narrow<uint32_t>(sizeof(head_) + tail_.size());
  // The running total is narrowed after each block, so a sum beyond 32 bits gives an error instead
  // of wrapping to a small size.
  for (const HostTextBlock& block : story_) size_ = Narrow<uint32_t>(size_ + block.SerializedSize());
}

// The order is head, text blocks, record, sections, with no gaps. LocateDocumentRecord depends on
// this, as it finds the record by skipping the text blocks.
void HostDocBlockWriter::WriteTo(std::span<uint8_t> destination) const {
  Require(destination.size() >= size_, FilterErrorCode::kInternalError);
  auto next = std::ranges::copy(BytesOf(head_), destination.begin()).out;
  for (const HostTextBlock& block : story_) next += block.SerializeTo({next, destination.end()});
  std::ranges::copy(tail_, next);
}

ByteBuffer HostDocBlockWriter::ToBuffer() const {
  ByteBuffer bytes(size_);
  WriteTo(bytes);
  return bytes;
}

bool IsValidHostHeader(std::span<const uint8_t> record) {
  if (record.size() < sizeof(HostDocHeader)) return false;
  const auto header = ByteReader(record).Record<HostDocHeader>();
  // The sum is made in 64 bits, so that large sizes cannot wrap and pass the comparison with the
  // record's size.
  const uint64_t styles_start = uint64_t{header.head_size} + header.title_bytes + header.path_bytes;
  if (header.head_size < sizeof(header) || styles_start + header.string_bytes > record.size()) return false;

  // The strings fill the end of the record, and the styles have what lies between the path and
  // them. In a record of 100 bytes with a head of 40, a title of 10, no path and 20 bytes of
  // strings, the styles get bytes 50 to 79.
  ByteReader styles(record.first(record.size() - header.string_bytes).subspan(styles_start));
  for (uint16_t left = header.style_count; left != 0; --left) {
    if (styles.remaining() < sizeof(uint32_t)) return false;
    // Read through a copy, because the size counts from its own field. The style count bounds the
    // loop, so even a size of 0, which moves nothing, comes to an end.
    const auto size = ByteReader(styles).Record<uint32_t>();
    if (size > styles.remaining()) return false;
    styles.Skip(size);
  }
  return true;
}

HostDocBlock::HostDocBlock(std::span<const uint8_t> bytes) : bytes_(bytes) {
  Require(bytes.size() > sizeof(head_), FilterErrorCode::kUnusableInput);
  head_ = ByteReader(bytes).Record<HostBlockHead>();
}

HostDocBlock HostDocBlock::OpenHostDocument(std::span<const uint8_t> bytes) {
  const HostDocBlock block(bytes);
  Require(block.head_.version == kHostInterfaceVersion, FilterErrorCode::kUnsupportedVersion);
  Require(block.head_.text_block_count != 0 && block.head_.text_block_offset >= sizeof(HostBlockHead),
          FilterErrorCode::kUnusableInput);
  return block;
}

TextBlockCursor HostDocBlock::Story() const {
  return TextBlockCursor(BytesFrom(head_.text_block_offset), head_.text_block_count);
}

std::vector<FrameRecord> HostDocBlock::ReadFrames() const {
  if (head_.frame_count == 0) return {};
  ByteReader in(BytesFrom(head_.frame_offset));
  return ReadFrameRecords(in, head_.frame_count);
}

std::optional<HostDocHeader> HostDocBlock::ReadHeader() const {
  const auto record = LocateDocumentRecord();
  if (record.empty()) return std::nullopt;
  return ByteReader(record).Record<HostDocHeader>();
}

std::optional<DocumentRecord> HostDocBlock::ReadDocumentRecord() const {
  ByteReader in(LocateDocumentRecord());
  if (in.remaining() == 0) return std::nullopt;

  DocumentRecord record;
  // The copy leaves the reader at the start of the record, and the skip then goes by the size the
  // record states. A head longer than HostDocHeader thus has its extra bytes passed over.
  const HostDocHeader header = record.header = ByteReader(in).Record<HostDocHeader>();
  in.Skip(header.head_size);
  record.title = ReadOptionalText(in, header.title_bytes);
  record.path = ReadOptionalText(in, header.path_bytes);
  for (uint16_t left = header.style_count; left != 0; --left) record.styles.push_back(ReadStyle(in));
  // The strings get a reader of their own, so that a missing NUL cannot make one run past
  // string_bytes.
  ByteReader strings(in.Bytes(header.string_bytes), FilterErrorCode::kInternalError);
  for (uint16_t left = header.string_count; left != 0; --left) record.strings.push_back(strings.TerminatedText());
  return record;
}

std::vector<HostSectionInfo> HostDocBlock::ReadSections() const {
  const auto record = LocateDocumentRecord();
  if (record.empty()) return {};
  // The record is a view into bytes_, so the distance between the two pointers is its offset. A
  // record of 100 bytes at offset 200 puts the section table at 300.
  return ReadSectionTable(bytes_.subspan(static_cast<size_t>(record.data() - bytes_.data()) + record.size()));
}

// The record follows the frame records if there are any, else the last text block. An invalid one
// gives an empty span instead of an error, and the readers above take that as no record.
std::span<const uint8_t> HostDocBlock::LocateDocumentRecord() const {
  ByteReader in(bytes_);
  if (head_.frame_count != 0) {
    Require(head_.frame_offset > head_.text_block_offset, FilterErrorCode::kUnusableInput);
    in = ByteReader(BytesFrom(head_.frame_offset));
    // The frames themselves are not wanted here; the call moves the reader to the byte behind
    // them.
    ReadFrameRecords(in, head_.frame_count);
  } else {
    TextBlockCursor story = Story();
    while (story.remaining() != 0) story.Skip();
    in = ByteReader(story.rest());
  }
  const auto record = in.Bytes(in.Record<HostRecordPrefix>().record_size);
  return IsValidHostHeader(record) ? record : std::span<const uint8_t>();
}

std::span<const uint8_t> HostDocBlock::BytesFrom(uint32_t offset) const {
  ByteReader in(bytes_);
  in.Skip(offset);
  return in.rest();
}

}  // namespace vzdocx

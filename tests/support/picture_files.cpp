/*
 * Assembles small metafiles, bitmaps, PNG files and OLE compound files from literal numbers. Words
 * and DoubleWords turn values into little-endian bytes, and Join strings the pieces together in
 * file order. Sizes and offsets inside a format are either written out or computed from the
 * pieces, so a changed record also needs its size fields checked. CompoundFile depends on order as
 * well: sectors are numbered as Allocate hands them out, and the final Join must lay them down in
 * that same sequence.
 */
#include "support/picture_files.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "support/raw_bytes.h"

namespace vzdocx::test {
namespace {

constexpr size_t kSectorSize = 512;
constexpr size_t kSmallSectorSize = 64;
// Negative marks in place of a sector number. In directory entries kFree also stands for an absent
// sibling or child.
constexpr int64_t kFree = -1;
constexpr int64_t kEndOfChain = -2;
constexpr int64_t kTableSector = -3;

int64_t SizeOf(const ByteBuffer& bytes) { return static_cast<int64_t>(bytes.size()); }

// Rounds up to a whole number of units: 70 bytes with a unit of 64 become 128, while 64 bytes, or
// none, stay as they are.
ByteBuffer Padded(ByteBuffer bytes, size_t unit, uint8_t filler = 0) {
  bytes.resize((bytes.size() + unit - 1) / unit * unit, filler);
  return bytes;
}

// Adds the chain of `content` to an allocation table, and returns its first sector.
int64_t Allocate(ByteBuffer& table, const ByteBuffer& content, size_t sector_size) {
  // A table entry takes 4 bytes, so the number of entries so far is the next unused sector. With 2
  // entries present, 1100 bytes in sectors of 512 take sectors 2 to 4, and the entries added are
  // 3, 4 and the end mark.
  const int64_t first = SizeOf(table) / 4;
  const int64_t end = first + static_cast<int64_t>((content.size() + sector_size - 1) / sector_size);
  for (int64_t next = first + 1; next <= end; ++next) {
    table = Join({table, DoubleWords({next < end ? next : kEndOfChain})});
  }
  // Empty content adds no entries, so `first` would name a sector that belongs to whatever is
  // allocated next.
  return content.empty() ? kEndOfChain : first;
}

// `link` is the root's child, or a stream's next sibling.
ByteBuffer DirectoryEntry(std::string_view name, bool is_root, int64_t link, int64_t first_sector, int64_t size) {
  ByteBuffer wide_name;
  for (const char c : name) wide_name = Join({wide_name, Words({c})});
  const ByteBuffer class_id = is_root ? ByteBuffer(kStorageClassId.begin(), kStorageClassId.end()) : ByteBuffer(16);
  // The stored length counts a terminating zero, hence the 2 extra bytes, and a name may have at
  // most 31 characters. The fields add up to 128 bytes, the size that CompoundFile reserves for
  // the root.
  return Join({Padded(wide_name, 64), Words({SizeOf(wide_name) + 2, is_root ? 0x105 : 0x102}),
               DoubleWords({kFree, is_root ? kFree : link, is_root ? link : kFree}), class_id, ByteBuffer(20),
               DoubleWords({first_sector, size, 0})});
}

}  // namespace

ByteBuffer Words(std::initializer_list<int64_t> values) { return Raw().U16(values).bytes(); }
ByteBuffer DoubleWords(std::initializer_list<int64_t> values) { return Raw().U32(values).bytes(); }

ByteBuffer Join(std::initializer_list<ByteBuffer> pieces) {
  ByteBuffer bytes;
  for (const ByteBuffer& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}

// The count is cut to what is left: offset 8 and count 5 in 10 bytes give 2 bytes. An offset equal
// to the size gives none, and one beyond it throws.
ByteBuffer Slice(std::span<const uint8_t> bytes, size_t offset, size_t count) {
  if (offset > bytes.size()) throw std::out_of_range("the bytes end before offset " + std::to_string(offset));
  bytes = bytes.subspan(offset, std::min(count, bytes.size() - offset));
  return {bytes.begin(), bytes.end()};
}

bool Contains(std::span<const uint8_t> bytes, std::span<const uint8_t> piece) {
  return std::search(bytes.begin(), bytes.end(), piece.begin(), piece.end()) != bytes.end();
}

// Sizes count 16-bit words: the header's 9 and the records' 5, 5, 7 and 3 make the 29 in the
// header, where 7 is the largest record. Height comes before width.
ByteBuffer FrameWmf(int16_t width, int16_t height) {
  return Join({Words({1, 9, 0x300, 29, 0, 0, 7, 0, 0}), Words({5, 0, 0x20B, 0, 0}), Words({5, 0, 0x20C, height, width}),
               Words({7, 0, 0x41B, height, width, 0, 0}), Words({3, 0, 0})});
}

// Sizes here count bytes. Without padding, the header's 88 and the records' 12, 24 and 20 make
// 144. Padding should be a multiple of 4, to keep the later records aligned.
ByteBuffer FrameEmf(uint32_t padding) {
  const ByteBuffer records = Join({DoubleWords({70, 12 + padding, padding}), ByteBuffer(padding, 'x'),
                                   DoubleWords({43, 24, 0, 0, 99, 49}), DoubleWords({14, 20, 0, 16, 20})});
  return Join({DoubleWords({1, 88, 0, 0, 99, 49, 0, 0, 2646, 1323}),
               DoubleWords({0x464D4520, 0x10000, 88 + SizeOf(records), 4, 1, 0, 0, 0, 960, 960, 254, 254}), records});
}

// A row of 2 pixels takes 6 bytes and is filled up to 8, so the two rows make the 16 bytes stated
// in the header.
ByteBuffer SmallBitmap() {
  // It states its resolution, which a data cache would otherwise fill in.
  return Join({DoubleWords({40, 2, 2}), Words({1, 24}), DoubleWords({0, 16, 3780, 3780, 0, 0}),
               ByteBuffer{1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}});
}

ByteBuffer CompoundFile(const Streams& streams) {
  std::vector<std::pair<std::string, ByteBuffer>> siblings(streams.begin(), streams.end());
  // The siblings form one chain of ascending names, and a compound file orders shorter names
  // first, unlike the map. Equal lengths keep the map's order.
  std::ranges::stable_sort(siblings, {}, [](const auto& stream) { return stream.first.size(); });
  ByteBuffer entries;
  ByteBuffer small_table;
  ByteBuffer content;
  for (size_t i = 0; i < siblings.size(); ++i) {
    const auto& [name, bytes] = siblings[i];
    // Entry 0 is the root and stream i is entry i + 1, so its next sibling is entry i + 2.
    const int64_t next = i + 1 < siblings.size() ? static_cast<int64_t>(i) + 2 : kFree;
    const int64_t first_sector = Allocate(small_table, bytes, kSmallSectorSize);
    entries = Join({entries, DirectoryEntry(name, false, next, first_sector, SizeOf(bytes))});
    content = Join({content, Padded(bytes, kSmallSectorSize)});
  }

  // Sector 0 holds this table and sector 1 the small one. Each must fit in one sector of 128
  // entries, which limits the padded streams to 8192 bytes together.
  ByteBuffer table = DoubleWords({kTableSector, kEndOfChain});
  // The root's entry needs the first sector of the content, which follows the directory, so 128
  // blank bytes hold its place while the directory is allocated.
  const int64_t directory = Allocate(table, Join({ByteBuffer(128), entries}), kSectorSize);
  // The small sectors of all streams lie in the root's own content. Its child is entry 1, so there
  // must be at least one stream.
  const ByteBuffer root = DirectoryEntry("Root Entry", true, 1, Allocate(table, content, kSectorSize), SizeOf(content));
  const ByteBuffer header = Join({DoubleWords({0xE011CFD0, 0xE11AB1A1, 0, 0, 0, 0}), Words({0x3E, 3, 0xFFFE, 9, 6, 0}),
                                  DoubleWords({0, 0, 1, directory, 0, 4096, 1, 1, kEndOfChain, 0, 0})});
  return Join({Padded(header, kSectorSize, 0xFF), Padded(table, kSectorSize, 0xFF),
               Padded(small_table, kSectorSize, 0xFF), Padded(Join({root, entries}), kSectorSize),
               Padded(content, kSectorSize)});
}

ByteBuffer Presentation(uint32_t format, const ByteBuffer& data) {
  return Join({DoubleWords({-1, format, 4, 1, -1, 0, 0, 2540, 1270, SizeOf(data)}), data});
}

ByteBuffer BigEndian(size_t value) {
  const ByteBuffer bytes = DoubleWords({static_cast<int64_t>(value)});
  return {bytes.rbegin(), bytes.rend()};
}

// The length counts the data alone, whereas the checksum also covers the type.
ByteBuffer PngChunk(std::string_view type, const ByteBuffer& data) {
  const ByteBuffer body = Join({ByteBuffer(type.begin(), type.end()), data});
  return Join({BigEndian(data.size()), body, BigEndian(crc32_z(0, body.data(), body.size()))});
}

ByteBuffer Png(uint8_t color_type, uint8_t depth, const ByteBuffer& row, const ByteBuffer& chunks, uint32_t width,
               uint32_t height) {
  // The leading zero is the row's filter type, which means that its bytes are stored unfiltered.
  const ByteBuffer unfiltered = Join({{0}, row});
  uLongf size = compressBound(static_cast<uLong>(unfiltered.size()));
  ByteBuffer deflated(size);
  // On return `size` is the true length, and Slice drops the rest of the buffer below.
  if (compress(deflated.data(), &size, unfiltered.data(), static_cast<uLong>(unfiltered.size())) != Z_OK) {
    throw std::runtime_error("cannot deflate");
  }
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
  return Join({ByteBuffer(kSignature.begin(), kSignature.end()),
               PngChunk("IHDR", Join({BigEndian(width), BigEndian(height), {depth, color_type, 0, 0, 0}})), chunks,
               PngChunk("IDAT", Slice(deflated, 0, size)), PngChunk("IEND", {})});
}

}  // namespace vzdocx::test

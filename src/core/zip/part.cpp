// Inflating and deflating one entry.
#include "core/zip/part.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "core/error.h"
#include "core/strings.h"

namespace vzdocx {
namespace {

// Compresses and decompresses the content of a single archive entry with zlib. For reading,
// ReadHeaders points the part at its bytes in the archive, and GetData checks the declared size,
// inflates or copies, and compares the checksum. For writing, a PartBuilder takes content in
// pieces, keeping a running size and checksum, and Finish moves the result into a part. The
// negative window selects raw deflate, without zlib's own header and trailer, as ZIP entries
// require.
constexpr int kRawDeflateWindow = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

uint32_t UpdateCrc(uint32_t crc, std::span<const uint8_t> bytes) {
  // Given a null pointer, zlib returns its initial value instead of the running checksum, so an
  // empty piece must not reach it.
  return bytes.empty() ? crc : static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

}  // namespace

// One deflate stream whose output is collected in memory. Add may be called repeatedly, Finish
// once at the end. It cannot be copied, because zlib's internal state points back to its z_stream.
class PartBuilder::Deflater {
 public:
  Deflater() {
    const int status =
        deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflateWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    Require(status == Z_OK, FilterErrorCode::kInternalError);
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  void Add(std::span<const uint8_t> bytes) {
    stream_.next_in = bytes.data();
    stream_.avail_in = Narrow<uInt>(bytes.size());
    while (stream_.avail_in > 0) Step(Z_NO_FLUSH);
  }

  ByteBuffer Finish() {
    // One call may fill the buffer before the stream is complete, so finishing repeats until zlib
    // reports the end.
    while (Step(Z_FINISH) != Z_STREAM_END) {
    }
    return std::move(output_);
  }

 private:
  int Step(int flush) {
    // Every step starts with an empty buffer, so next_out marks the end of what this step
    // produced.
    stream_.next_out = buffer_.data();
    stream_.avail_out = static_cast<uInt>(buffer_.size());
    const int status = deflate(&stream_, flush);
    Require(status == Z_OK || status == Z_STREAM_END, FilterErrorCode::kInternalError);
    output_.insert(output_.end(), buffer_.data(), stream_.next_out);
    return status;
  }

  z_stream stream_{};
  std::array<uint8_t, 16384> buffer_{};
  ByteBuffer output_;
};

bool Part::SetName(std::u16string_view name) {
  std::string utf8 = ToUtf8(name);
  // The limit counts UTF-8 bytes, not characters: 65535 bytes are accepted, 65536 are not. On
  // failure the old name stays.
  if (utf8.empty() || utf8.size() > UINT16_MAX) return false;
  name_ = std::move(utf8);
  return true;
}

// Returns false, leaving the part unchanged, when the local header or its name cannot be read.
// Data that runs past the end of the archive is no such failure: borrowed_ is then just not set.
bool Part::ReadHeaders(const ZipCentralRecord& record, std::span<const uint8_t> archive) {
  const auto local = ReadZipRecord<ZipLocalHeader>(archive, record.local_header_offset);
  if (!local) return false;
  const auto behind_header = archive.subspan(record.local_header_offset + sizeof(ZipLocalHeader));
  if (behind_header.size() < local->entry.name_length) return false;
  name_.assign(behind_header.begin(), behind_header.begin() + local->entry.name_length);

  record_ = record;
  checked_ = false;
  // With a data descriptor the checksum follows the data, so the one from the central record is
  // kept.
  if ((local->entry.flags & kZipHasDataDescriptor) == 0) record_.entry.crc = local->entry.crc;
  // The local header's own lengths count here, as its extra field may differ in size from the
  // central one.
  const size_t data_offset = size_t{local->entry.name_length} + local->entry.extra_length;
  if (data_offset + record.entry.compressed_size <= behind_header.size()) {
    // Only a view: the archive must outlive the part, or at least this use of its data.
    borrowed_ = behind_header.subspan(data_offset, record.entry.compressed_size);
  }
  return true;
}

// Leaves `content` empty on any failure and fills it only after every check has passed.
PartResult Part::GetData(ByteBuffer& content) const {
  content.clear();
  const ZipEntryInfo& entry = record_.entry;
  // Only the low byte is the version. Some archivers name their operating system in the high one.
  const auto version = static_cast<ZipVersion>(static_cast<uint8_t>(entry.version_needed));
  const bool deflated = entry.method == ZipMethod::kDeflated && version == ZipVersion::k20;
  const bool stored = entry.method == ZipMethod::kStored && (version == ZipVersion::k10 || version == ZipVersion::k20);
  if (!deflated && !stored) return PartResult::kUnsupported;

  // The declared size is a stranger's word: it must be possible before any memory is spent on it.
  const std::span<const uint8_t> bytes = stored_bytes();
  // For a stored entry this also keeps the copy below in range: 100 declared bytes with 80 present
  // end here.
  if (entry.size > bytes.size() * (deflated ? kBestDeflateRatio : 1)) return PartResult::kBadStream;
  if (entry.size > kMaxContentSize) return PartResult::kOutOfMemory;

  ByteBuffer data;
  try {
    data = stored ? ByteBuffer(bytes.begin(), bytes.begin() + entry.size) : ByteBuffer(entry.size);
  } catch (const std::bad_alloc&) {
    return PartResult::kOutOfMemory;
  }
  if (const PartResult result = deflated ? Inflate(data) : PartResult::kSuccess; result != PartResult::kSuccess) {
    return result;
  }
  // The checksum is verified until it has matched once; later calls skip it.
  if (!checked_ && UpdateCrc(0, data) != entry.crc) return PartResult::kBadChecksum;
  checked_ = true;
  content = std::move(data);
  return PartResult::kSuccess;
}

ByteBuffer Part::GetDataOrThrow() const {
  ByteBuffer content;
  const PartResult result = GetData(content);
  Require(result != PartResult::kOutOfMemory, FilterErrorCode::kOutOfMemory);
  Require(result == PartResult::kSuccess, FilterErrorCode::kReadError);
  return content;
}

// Unsupported methods, broken streams and wrong checksums all give nullopt; only a lack of memory
// throws.
std::optional<ByteBuffer> Part::GetDataUnlessDamaged() const {
  ByteBuffer content;
  const PartResult result = GetData(content);
  Require(result != PartResult::kOutOfMemory, FilterErrorCode::kOutOfMemory);
  if (result != PartResult::kSuccess) return std::nullopt;
  return content;
}

PartResult Part::Inflate(std::span<uint8_t> content) const {
  z_stream stream{};
  int status = inflateInit2(&stream, kRawDeflateWindow);
  if (status != Z_OK) return status == Z_MEM_ERROR ? PartResult::kOutOfMemory : PartResult::kZlibFailure;
  uint8_t nowhere = 0;  // zlib refuses a null output, even one of no bytes
  stream.next_in = stored_bytes().data();
  stream.avail_in = static_cast<uInt>(stored_bytes().size());
  stream.next_out = content.empty() ? &nowhere : content.data();
  stream.avail_out = static_cast<uInt>(content.size());
  // All input and the full output room are there at once, so a single call must reach the end.
  status = inflate(&stream, Z_FINISH);
  const bool filled = stream.avail_out == 0;
  inflateEnd(&stream);
  if (status == Z_MEM_ERROR) return PartResult::kOutOfMemory;
  // The size must match exactly. With 100 bytes declared, a stream of 90 ends but leaves room
  // over, and one of 110 does not reach its end; both are bad.
  return status == Z_STREAM_END && filled ? PartResult::kSuccess : PartResult::kBadStream;
}

// The part changes only in Finish, after all of `content` is compressed, so `content` may even be
// a view of the part's present bytes.
void Part::SetData(std::span<const uint8_t> content) {
  PartBuilder builder;
  builder.Add(content);
  builder.Finish(*this);
}

PartBuilder::PartBuilder() = default;

PartBuilder::~PartBuilder() = default;

void PartBuilder::Add(std::span<const uint8_t> piece) {
  if (piece.empty()) return;
  // Added in 64 bits, so that Narrow gets the true total and not one that has wrapped around.
  record_.entry.size = Narrow<uint32_t>(uint64_t{record_.entry.size} + piece.size());
  record_.entry.crc = UpdateCrc(record_.entry.crc, piece);
  // Created with the first byte of content, so an empty part never gets a deflate stream.
  if (deflater_ == nullptr) deflater_ = std::make_unique<Deflater>();
  deflater_->Add(piece);
}

void PartBuilder::Finish(Part& part) {
  ByteBuffer deflated;
  if (deflater_ != nullptr) {
    deflated = std::exchange(deflater_, nullptr)->Finish();
    record_.entry.method = ZipMethod::kDeflated;
    record_.entry.compressed_size = Narrow<uint32_t>(deflated.size());
    record_.external_attributes = kZipArchiveAttribute;
  }
  part.record_ = record_;
  // The new content has a new checksum, which an earlier match says nothing about.
  part.checked_ = false;
  part.borrowed_ = {};
  part.owned_ = std::move(deflated);
}

}  // namespace vzdocx

// Carries an EMF inside a WMF, in the comment records from which players take it out again.
#include "platform/metafile.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "platform/wmf_recorder.h"

namespace vzdocx::platform {
namespace {

// Wraps an EMF in a WMF. EmfToMetafile checks the header, AddEmfComments cuts the EMF into pieces
// and records each as an escape behind an EmfComment, and the map mode and window extent follow.
// SealChecksum comes last, because its sum covers the finished file.
struct EmfHeader {
  static constexpr uint32_t kType = 1;
  static constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
  static constexpr uint32_t kFullSize = 88;

  uint32_t type = 0;
  uint32_t header_size = 0;
  int32_t left = 0;  // the bounds, inclusive
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t frame[4] = {};
  uint32_t signature = 0;
  uint32_t version = 0;
  uint32_t file_size = 0;
};

#pragma pack(push, 2)
// Written to the file as it lies in memory. Packing to 2 keeps `flags` directly behind the 16-bit
// checksum; natural alignment would insert two bytes there.
struct EmfComment {
  static constexpr int32_t kEscapeFunction = 0x000F;
  static constexpr size_t kMaxPiece = 8192;

  uint32_t identifier = 0x43464D57;  // "WMFC"
  uint32_t type = 1;
  uint32_t version = 0x00010000;
  uint16_t checksum = 0;
  uint32_t flags = 0;
  uint32_t piece_count = 0;
  uint32_t piece_size = 0;
  uint32_t remaining_size = 0;
  uint32_t total_size = 0;
};
#pragma pack(pop)
static_assert(sizeof(EmfComment) == 34);

void AddEmfComments(WmfRecorder& wmf, std::span<const uint8_t> emf) {
  EmfComment comment;
  comment.total_size = static_cast<uint32_t>(emf.size());
  // Rounds up: 20000 bytes make 3 pieces of 8192, 8192 and 3616, with 11808, 3616 and 0 remaining.
  comment.piece_count = static_cast<uint32_t>((emf.size() + EmfComment::kMaxPiece - 1) / EmfComment::kMaxPiece);
  while (!emf.empty()) {
    const auto piece = emf.first(std::min(emf.size(), EmfComment::kMaxPiece));
    emf = emf.subspan(piece.size());
    comment.piece_size = static_cast<uint32_t>(piece.size());
    comment.remaining_size = static_cast<uint32_t>(emf.size());
    wmf.Add(WmfFunction::kEscape, {EmfComment::kEscapeFunction, static_cast<int32_t>(sizeof(comment) + piece.size())},
            {{reinterpret_cast<const uint8_t*>(&comment), sizeof(comment)}, piece});
  }
}

// Windows trusts the comments only while all the words of the file add up to zero.
void SealChecksum(std::vector<uint8_t>& wmf) {
  constexpr size_t kEscapeHeadSize = 10;
  uint16_t checksum = 0;
  for (size_t at = 0; at < wmf.size(); at += sizeof(uint16_t)) {
    // The checksum field is still zero here, so storing the negated sum in it brings the total to
    // zero.
    checksum = static_cast<uint16_t>(checksum - (wmf[at] | wmf[at + 1] << 8));
  }
  std::memcpy(&wmf[sizeof(WmfHeader) + kEscapeHeadSize + offsetof(EmfComment, checksum)], &checksum, sizeof(checksum));
}

// The bounds are inclusive, so 0 to 99 gives 100. The 64-bit difference can't overflow; reversed
// bounds give 1, and 0 to 40000 is capped at 32767.
int16_t Extent(int32_t first, int32_t last) {
  return static_cast<int16_t>(std::clamp<int64_t>(int64_t{last} - first + 1, 1, std::numeric_limits<int16_t>::max()));
}

}  // namespace

std::vector<uint8_t> EmfToMetafile(std::span<const uint8_t> emf) {
  constexpr int32_t kAnisotropic = 8;
  // Also covers the memcpy below, which takes only the first 52 bytes.
  if (emf.size() < EmfHeader::kFullSize) return {};
  EmfHeader header;
  std::memcpy(static_cast<void*>(&header), emf.data(), sizeof(header));
  if (header.type != EmfHeader::kType || header.signature != EmfHeader::kSignature) return {};
  // Keeps `first` below within the span; bytes behind the stated size are dropped.
  if (header.file_size < EmfHeader::kFullSize || header.file_size > emf.size()) return {};

  WmfRecorder wmf;
  // Has to be the first record, since SealChecksum finds the checksum at a fixed offset behind the
  // file header.
  AddEmfComments(wmf, emf.first(header.file_size));
  wmf.Add(WmfFunction::kSetMapMode, {kAnisotropic});
  wmf.SetWindow(Extent(header.left, header.right), Extent(header.top, header.bottom));
  std::vector<uint8_t> bytes = wmf.Finish();
  SealChecksum(bytes);
  return bytes;
}

}  // namespace vzdocx::platform

// A whole host document block, or the nested block of a text frame: put together for the host, and taken apart.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/byte_buffer.h"
#include "hostdoc/document_records.h"
#include "hostdoc/object_data.h"
#include "hostdoc/section_table.h"
#include "hostdoc/text_block_cursor.h"

namespace vzdocx {

// Lays a block out, so that it can be written straight into memory of its exact size.
class HostDocBlockWriter {
 public:
  // `record` comes from HostDocInfo. Counts and sizes that do not fit give kInternalError.
  HostDocBlockWriter(std::vector<HostTextBlock> story, std::span<const uint8_t> record,
                     std::span<const HostSectionInfo> sections = {});

  size_t size() const { return size_; }
  // `destination` has at least size() bytes.
  void WriteTo(std::span<uint8_t> destination) const;
  ByteBuffer ToBuffer() const;

 private:
  HostBlockHead head_;
  std::vector<HostTextBlock> story_;
  ByteBuffer tail_;  // the document record and the section table
  size_t size_ = 0;
};

// Whether the parts that a document record announces fit into its bytes.
bool IsValidHostHeader(std::span<const uint8_t> record);

struct HostStyle {
  HostStyleRecord record;
  std::u16string name;
};

struct DocumentRecord {
  HostDocHeader header;
  std::u16string title;
  std::u16string path;
  std::vector<HostStyle> styles;
  std::vector<std::u16string> strings;  // id n is strings[n - 1]
};

// Reads a block whose bytes outlive it. Whatever reaches beyond them gives kUnusableInput.
class HostDocBlock {
 public:
  // Needs more than the head, and checks nothing else.
  explicit HostDocBlock(std::span<const uint8_t> bytes);
  // The block given to an export: also checks the version (kUnsupportedVersion) and that there is text.
  static HostDocBlock OpenHostDocument(std::span<const uint8_t> bytes);

  const HostBlockHead& head() const { return head_; }
  TextBlockCursor Story() const;
  std::vector<FrameRecord> ReadFrames() const;

  // Each of these walks the block. Without a valid document record there is no header and there are no sections.
  std::optional<HostDocHeader> ReadHeader() const;
  // A style or a string that overruns its room gives kInternalError.
  std::optional<DocumentRecord> ReadDocumentRecord() const;
  std::vector<HostSectionInfo> ReadSections() const;

 private:
  // Empty when there is no valid one.
  std::span<const uint8_t> LocateDocumentRecord() const;
  std::span<const uint8_t> BytesFrom(uint32_t offset) const;

  std::span<const uint8_t> bytes_;
  HostBlockHead head_;
};

}  // namespace vzdocx

// Spells the host's records out number by number, without the filter's structs, so that a mistake in one shows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/byte_buffer.h"

namespace vzdocx::test {

class Raw {
 public:
  Raw& U8(std::initializer_list<int64_t> values) { return Numbers(values, 1); }
  Raw& U16(std::initializer_list<int64_t> values) { return Numbers(values, 2); }
  Raw& U32(std::initializer_list<int64_t> values) { return Numbers(values, 4); }
  Raw& Zeros(size_t count) { return Add(ByteBuffer(count)); }
  // Each with its NUL.
  Raw& Ansi(std::string_view text) { return Add(ByteBuffer(text.begin(), text.end())).Zeros(1); }
  Raw& Wide(std::u16string_view text) {
    for (const char16_t c : text) U16({c});
    return Zeros(2);
  }
  Raw& Add(std::span<const uint8_t> more) {
    for (const uint8_t byte : more) bytes_.push_back(byte);
    return *this;
  }

  const ByteBuffer& bytes() const { return bytes_; }
  int64_t size() const { return static_cast<int64_t>(bytes_.size()); }

 private:
  Raw& Numbers(std::initializer_list<int64_t> values, int width) {
    for (const int64_t value : values) {
      for (int i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(value >> 8 * i));
    }
    return *this;
  }

  ByteBuffer bytes_;
};

// A text block of one paragraph, in one run of 10-point Arial. `text` is the text head and the text, which has
// `length` characters; `optional` holds the tables that `flags` announce.
inline ByteBuffer RawTextBlock(Raw text, int length, int flags = 0, const Raw& optional = {}) {
  text.U32({18 + 20 + 50 + 6 + 62 + optional.size()}).U16({1, 1, 1, 1, 0, 0, 0, 0, flags});
  text.U16({1, 1, length, 0}).U32({0x40000000, 0, 0x50000000});
  text.U16({-200, 0, 0, 0, 400}).Zeros(8).Ansi("Arial").Zeros(26);
  text.U16({1, 1, length + 1});
  text.U16({0, 0, 0, 0, 0, 0, 100, 0, 0, 0});
  for (int slot = 0; slot < 14; ++slot) text.U8({1}).U16({0x7FFF});
  return text.Add(optional.bytes()).bytes();
}

inline ByteBuffer RawTextBlock(std::u16string_view text) {
  const auto length = static_cast<int>(text.size());
  return RawTextBlock(Raw().U16({length, 2}).Wide(text), length);
}

// The head of a document record for a page of 10000 by 12000 twips with the margins 100, 200, 300 and 400.
inline Raw RawRecordHead(int title_bytes = 0, int styles = 0, int strings = 0, int string_bytes = 0) {
  Raw head;
  head.U16({48, 0}).U32({10000, 12000}).U16({100, 200, 300, 400}).U32({0x80000000, 0});
  return head.U16({title_bytes, 0, styles, 0, strings}).U32({string_bytes}).Zeros(6);
}

inline ByteBuffer RawDocument(const ByteBuffer& text_block, const Raw& record = RawRecordHead(),
                              const Raw& section_table = Raw().U16({0})) {
  Raw block;
  block.U16({1800, 1}).U32({14}).U16({0}).U32({0}).Add(text_block);
  return block.U32({0, record.size()}).Add(record.bytes()).Add(section_table.bytes()).bytes();
}

}  // namespace vzdocx::test

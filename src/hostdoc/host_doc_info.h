// Builds the document record of an import: page values, title, path, styles and the styles' strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "hostdoc/document_records.h"
#include "hostdoc/string_pool.h"

namespace vzdocx {

class HostDocInfo {
 public:
  // The page values. The lengths and counts are filled in when the record is written.
  HostDocHeader& header() { return header_; }
  const HostDocHeader& header() const { return header_; }
  const std::u16string& title() const { return title_; }

  // Both are cut to what the record can hold.
  void SetTitle(std::u16string_view title);
  void SetPath(std::u16string_view path);

  // Appends a style. Its two sizes are filled in, and an over-long name is cut.
  void AddStyle(HostStyleRecord record, std::u16string_view name);
  // The id of a string that a style's list format refers to; 0 for an empty one.
  uint16_t AddString(std::u16string_view text);

  ByteBuffer Write() const;
  // The record in the nested block of a text frame: the same styles and strings, without title and path.
  ByteBuffer WriteFrameRecord(Sides<int16_t> insets, uint32_t fill_color, uint16_t border_width,
                              bool grows_with_text = false) const;

 private:
  ByteBuffer WriteRecord(HostDocHeader header, std::u16string_view title, std::u16string_view path) const;

  HostDocHeader header_;
  std::u16string title_;
  std::u16string path_;
  uint16_t style_count_ = 0;
  ByteBuffer style_records_;
  StringPool strings_;
};

}  // namespace vzdocx

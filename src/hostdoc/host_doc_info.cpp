// Builds the document record of an import.
#include "hostdoc/host_doc_info.h"

#include <limits>

#include "core/strings.h"
#include "hostdoc/bytes.h"

namespace vzdocx {
namespace {

// A name's size in bytes, with its NUL, must fit 16 bits.
std::u16string_view CutToRecord(std::u16string_view text) {
  // 65535 / 2 - 1 is 32766 characters, which take 65534 bytes with the NUL. The text is cut at an
  // embedded NUL first, since a reader would stop there anyway.
  return CutText(UpToNul(text), std::numeric_limits<uint16_t>::max() / sizeof(char16_t) - 1);
}

// Zero stands for no text at all. Any other size includes the NUL and must match what WriteRecord
// puts out.
uint16_t OptionalTextSize(std::u16string_view text) {
  return Narrow<uint16_t>(text.empty() ? 0 : TerminatedSize(text));
}

}  // namespace

void HostDocInfo::SetTitle(std::u16string_view title) { title_ = CutToRecord(title); }

void HostDocInfo::SetPath(std::u16string_view path) { path_ = CutToRecord(path); }

// The name is cut before its size is taken, so the size matches the text written. "Normal" has 6
// characters and gives 14 bytes with the NUL.
void HostDocInfo::AddStyle(HostStyleRecord record, std::u16string_view name) {
  style_count_ = Narrow<uint16_t>(style_count_ + 1);
  name = CutToRecord(name);
  record.name_bytes = Narrow<uint16_t>(TerminatedSize(name));
  record.record_size = Narrow<uint32_t>(sizeof(record) + record.name_bytes);
  ByteWriter out(style_records_);
  out.Record(record);
  out.TerminatedText(name);
}

uint16_t HostDocInfo::AddString(std::u16string_view text) { return Narrow<uint16_t>(strings_.Add(text)); }

ByteBuffer HostDocInfo::Write() const { return WriteRecord(header_, title_, path_); }

// The insets travel in the margin fields and the fill in the page colour, while a page size of 0
// stands for none.
ByteBuffer HostDocInfo::WriteFrameRecord(Sides<int16_t> insets, uint32_t fill_color, uint16_t border_width,
                                         bool grows_with_text) const {
  const HostDocHeader header = {.frame_grows_with_text = static_cast<uint16_t>(grows_with_text ? 1 : 0),
                                .page_width = 0,
                                .page_height = 0,
                                .margins = insets,
                                .page_color = fill_color,
                                .frame_border_width = border_width};
  return WriteRecord(header, {}, {});
}

// The header is a copy, so header_ keeps its page values untouched. Counts are taken at this
// moment, so styles and strings must be added before the call.
ByteBuffer HostDocInfo::WriteRecord(HostDocHeader header, std::u16string_view title, std::u16string_view path) const {
  header.title_bytes = OptionalTextSize(title);
  header.path_bytes = OptionalTextSize(path);
  header.style_count = style_count_;
  header.string_count = Narrow<uint16_t>(strings_.size());
  header.string_bytes = Narrow<uint32_t>(strings_.byte_total());

  ByteBuffer bytes;
  ByteWriter out(bytes);
  // IsValidHostHeader and ReadDocumentRecord expect this very order, with the strings last. An
  // empty title or path writes nothing, not even a NUL, as its size is 0.
  out.Record(header);
  if (!title.empty()) out.TerminatedText(title);
  if (!path.empty()) out.TerminatedText(path);
  out.Bytes(style_records_);
  strings_.WriteStrings(out);
  return bytes;
}

}  // namespace vzdocx

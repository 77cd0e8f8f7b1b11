// Text in the host's records, which need not be aligned.
#include "hostdoc/bytes.h"

#include "core/characters.h"

namespace vzdocx {
namespace {

// The number of whole units before the first NUL, or of all of them.
uint32_t UnitsBeforeNul(std::span<const uint8_t> bytes) {
  // A last odd byte is ignored. Both bytes of a unit must be zero to end the text: 41 00 00 00
  // yields 1.
  size_t offset = 0;
  while (offset + 1 < bytes.size() && (bytes[offset] != 0 || bytes[offset + 1] != 0)) offset += sizeof(char16_t);
  return Narrow<uint32_t>(offset / sizeof(char16_t));
}

}  // namespace

std::u16string ByteReader::Text(uint32_t count) {
  // Taken before the string is allocated, so a count beyond the input throws without reserving
  // memory for it.
  const auto bytes = Bytes(uint64_t{count} * sizeof(char16_t));
  std::u16string text(count, u'\0');
  if (count != 0) std::memcpy(text.data(), bytes.data(), bytes.size());
  return text;
}

std::u16string ByteReader::TerminatedText() {
  std::u16string text = Text(UnitsBeforeNul(rest_));
  // Without a NUL, Text has taken every whole unit and at most one byte is left, so this throws.
  Skip(sizeof(char16_t));
  return text;
}

void ByteWriter::Bytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Zeros(size_t count) { bytes_.resize(bytes_.size() + count); }

void ByteWriter::Chars(std::string_view chars) { bytes_.insert(bytes_.end(), chars.begin(), chars.end()); }

void ByteWriter::Text(std::u16string_view text) {
  Bytes({reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)});
}

void ByteWriter::TerminatedText(std::u16string_view text) {
  Text(text);
  Zeros(sizeof(char16_t));
}

std::u16string TextUpToNul(std::span<const uint8_t> bytes) { return ByteReader(bytes).Text(UnitsBeforeNul(bytes)); }

std::u16string_view CutText(std::u16string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  // With limit 3 and a high surrogate as the third unit, two units remain. The test for 0 keeps
  // limit - 1 from wrapping.
  const bool splits_pair = limit != 0 && IsHighSurrogate(text[limit - 1]);
  return text.substr(0, splits_pair ? limit - 1 : limit);
}

}  // namespace vzdocx

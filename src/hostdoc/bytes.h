// Reading and writing the host's packed little-endian records. All bytes from outside pass through ByteReader.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/error.h"

namespace vzdocx {

static_assert(std::endian::native == std::endian::little, "records are copied as they stand in memory");

// A type without padding, so that its bytes are its value.
template <typename T>
concept PackedRecord = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

template <PackedRecord T>
std::span<const uint8_t> BytesOf(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof(T)};
}

inline std::string_view CharsOf(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Takes values off the front of a range of bytes, and throws its error code when too few are left.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes, FilterErrorCode error = FilterErrorCode::kUnusableInput)
      : rest_(bytes), error_(error) {}

  std::span<const uint8_t> rest() const { return rest_; }
  size_t remaining() const { return rest_.size(); }

  std::span<const uint8_t> Bytes(uint64_t count) {
    Require(count <= rest_.size(), error_);
    const auto taken = rest_.first(static_cast<size_t>(count));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }
  void Skip(uint64_t count) { Bytes(count); }

  template <PackedRecord T>
  T Record() {
    T record;
    std::memcpy(static_cast<void*>(&record), Bytes(sizeof(T)).data(), sizeof(T));
    return record;
  }

  template <PackedRecord T>
  std::vector<T> Records(uint32_t count) {
    const auto bytes = Bytes(uint64_t{count} * sizeof(T));
    std::vector<T> records(count);
    if (count != 0) std::memcpy(static_cast<void*>(records.data()), bytes.data(), bytes.size());
    return records;
  }

  // `count` UTF-16 units, NULs included.
  std::u16string Text(uint32_t count);
  // UTF-16 text and its NUL, which must be there and is not returned.
  std::u16string TerminatedText();

 private:
  std::span<const uint8_t> rest_;
  FilterErrorCode error_;
};

// Appends values to a vector of bytes.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  size_t size() const { return bytes_.size(); }

  void Bytes(std::span<const uint8_t> bytes);
  void Zeros(size_t count);
  void Chars(std::string_view chars);
  void Text(std::u16string_view text);
  void TerminatedText(std::u16string_view text);

  template <PackedRecord T>
  void Record(T record) {
    Bytes(BytesOf(record));
  }

  template <PackedRecord T>
  void Records(const std::vector<T>& records) {
    Bytes({reinterpret_cast<const uint8_t*>(records.data()), records.size() * sizeof(T)});
  }

  // Overwrites a record written earlier, typically a head whose sizes are known by now.
  template <PackedRecord T>
  void Patch(size_t offset, T record) {
    Require(offset <= size() && sizeof(T) <= size() - offset, FilterErrorCode::kInternalError);
    std::memcpy(bytes_.data() + offset, &record, sizeof(T));
  }

 private:
  std::vector<uint8_t>& bytes_;
};

// The bytes that UTF-16 text takes with its NUL.
constexpr size_t TerminatedSize(std::u16string_view text) { return (text.size() + 1) * sizeof(char16_t); }

// The UTF-16 text in `bytes`, up to a NUL or their end.
std::u16string TextUpToNul(std::span<const uint8_t> bytes);

// At most `limit` units of the text, without splitting a surrogate pair.
std::u16string_view CutText(std::u16string_view text, size_t limit);

}  // namespace vzdocx

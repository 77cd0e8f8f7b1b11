// Writes a Windows metafile record by record.
#include "platform/wmf_recorder.h"

#include <algorithm>
#include <cstring>

namespace vzdocx::platform {

// Builds a metafile in bytes_, whose first 18 bytes are reserved for the header. Records are
// appended through Add, which also keeps the header's largest record and object count up to date.
// Finish must come last: it adds the end record, fills in the header and moves the bytes out.
void WmfRecorder::Add(WmfFunction function, std::initializer_list<int32_t> parameters,
                      std::initializer_list<std::span<const uint8_t>> data) {
  constexpr size_t kHeadWords = 3;
  size_t data_size = 0;
  for (const auto& piece : data) data_size += piece.size();
  // The head is the two size words and the function. Two parameters and 5 bytes of data make 3 + 2
  // + 3 = 8 words.
  const auto words = static_cast<uint32_t>(kHeadWords + parameters.size() + (data_size + 1) / sizeof(uint16_t));
  if (words > header_.largest_record) header_.largest_record = words;
  if (function == WmfFunction::kCreatePalette) ++header_.object_count;

  AddWord(words);
  AddWord(HighWord(words));
  AddWord(static_cast<uint16_t>(function));
  for (const int32_t parameter : parameters) AddWord(static_cast<uint16_t>(parameter));
  for (const auto& piece : data) bytes_.insert(bytes_.end(), piece.begin(), piece.end());
  if (data_size % sizeof(uint16_t) != 0) bytes_.push_back(0);
}

void WmfRecorder::SetWindow(int16_t width, int16_t height) {
  Add(WmfFunction::kSetWindowOrg, {0, 0});
  Add(WmfFunction::kSetWindowExt, {height, width});
}

std::vector<uint8_t> WmfRecorder::Finish() {
  Add(WmfFunction::kEnd, {});
  header_.size = static_cast<uint32_t>(bytes_.size() / sizeof(uint16_t));
  std::memcpy(bytes_.data(), &header_, sizeof(header_));
  return std::move(bytes_);
}

void WmfRecorder::AddWord(size_t value) {
  bytes_.push_back(static_cast<uint8_t>(value));
  bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

}  // namespace vzdocx::platform

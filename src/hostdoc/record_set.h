// A list of distinct host records (fonts, paragraph formats, cell borders), found again by their bytes.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hostdoc/bytes.h"

namespace vzdocx {

template <PackedRecord Record>
class RecordSet {
 public:
  // The 1-based index of the record, which is appended unless an equal one is there.
  uint32_t FindOrAdd(const Record& record) {
    if (const uint32_t index = Find(record)) return index;
    records_.push_back(record);
    return indices_[record] = Narrow<uint32_t>(records_.size());
  }

  // The 1-based index of the record, or 0.
  uint32_t Find(const Record& record) const {
    const auto found = indices_.find(record);
    return found == indices_.end() ? 0 : found->second;
  }

  // The record with a 1-based index. One outside the list is an internal error.
  const Record& Get(size_t index) const {
    Require(index >= 1 && index <= records_.size(), FilterErrorCode::kInternalError);
    return records_[index - 1];
  }

  const std::vector<Record>& records() const { return records_; }
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  void Clear() { *this = {}; }

 private:
  struct Hash {
    size_t operator()(const Record& record) const {
      return std::hash<std::string_view>()({reinterpret_cast<const char*>(&record), sizeof(Record)});
    }
  };

  std::vector<Record> records_;
  std::unordered_map<Record, uint32_t, Hash> indices_;
};

}  // namespace vzdocx

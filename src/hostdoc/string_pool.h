// Distinct strings under the small ids by which host records refer to them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_map.h"

namespace vzdocx {

class ByteWriter;

class StringPool {
 public:
  // The 1-based id of the string, which is stored unless it is there already; 0 for an empty string. The host ends
  // a string at its first NUL, so the pool does too.
  uint32_t Add(std::u16string_view text);

  // Empty for 0 and for an id that was never given. The view lasts until the next Add.
  std::u16string_view Get(uint32_t id) const;

  size_t size() const { return strings_.size(); }
  bool empty() const { return strings_.empty(); }
  size_t byte_total() const { return byte_total_; }

  // Writes `byte_total` bytes: the strings in id order, each with its NUL.
  void WriteStrings(ByteWriter& out) const;

 private:
  std::vector<std::u16string> strings_;
  StringMap<uint32_t> ids_;
  size_t byte_total_ = 0;
};

}  // namespace vzdocx

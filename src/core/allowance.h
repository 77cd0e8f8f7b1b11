// A bound on content that is stored once and used many times, by which a small input could ask for any amount of
// memory and time.
#pragma once

#include <cstdint>

#include "core/error.h"

namespace vzdocx {

class Allowance {
 public:
  // What any conversion may repeat. A mail merge of a thousand letters, each with the same large logo, comes near it.
  static constexpr uint64_t kUsual = uint64_t{1} << 30;

  explicit Allowance(uint64_t bytes = kUsual) : left_(bytes) {}

  // Going beyond the allowance is refused as if there were no memory for it.
  void Spend(uint64_t bytes) {
    Require(bytes <= left_, FilterErrorCode::kOutOfMemory);
    left_ -= bytes;
  }
  void SpendOnText(uint64_t length) { Spend(length * sizeof(char16_t)); }

 private:
  uint64_t left_;
};

}  // namespace vzdocx

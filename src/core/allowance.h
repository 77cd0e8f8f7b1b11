// A bound on content that is stored once and used many times, by which a small input could ask for any amount of
// memory and time.
#pragma once

#include <cstdint>
#include <utility>

#include "core/error.h"

namespace vzdocx {

class Allowance {
 public:
  // What any conversion may repeat. A mail merge of a thousand letters, each with the same large logo, comes near it.
  static constexpr uint64_t kUsual = uint64_t{1} << 30;

  explicit Allowance(uint64_t bytes = kUsual) : left_(bytes) {}

  // Going beyond the allowance is refused as if there were no memory for it. It is then used up, so that the refusal
  // comes again after a step that forgives failures.
  void Spend(uint64_t bytes) {
    const uint64_t available = std::exchange(left_, 0);
    Require(bytes <= available, FilterErrorCode::kOutOfMemory);
    left_ = available - bytes;
  }
  void SpendOnText(uint64_t length) { Spend(length * sizeof(char16_t)); }

 private:
  uint64_t left_;
};

}  // namespace vzdocx

// Integer arithmetic that is defined for every input.
#pragma once

#include <cstdint>
#include <limits>
#include <utility>

namespace vzdocx {

// The nearest value that `To` can hold.
template <typename To, typename From>
constexpr To Saturate(From value) {
  if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
  if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) { return Saturate<int32_t>(int64_t{a} + b); }
constexpr int32_t SaturatingSub(int32_t a, int32_t b) { return Saturate<int32_t>(int64_t{a} - b); }
constexpr int32_t SaturatingMul(int32_t a, int32_t b) { return Saturate<int32_t>(int64_t{a} * b); }

// value * numerator / denominator, halves rounded away from zero; -1 for a zero denominator or a result out of range.
constexpr int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{value} * numerator * (denominator < 0 ? -1 : 1);
  const int64_t divisor = denominator < 0 ? -int64_t{denominator} : denominator;
  const int64_t result = (product + (product < 0 ? -(divisor / 2) : divisor / 2)) / divisor;
  return std::in_range<int32_t>(result) ? static_cast<int32_t>(result) : -1;
}

}  // namespace vzdocx

// How the filter fails: one exception type, holding the code that the host gets back.
#pragma once

#include <cstdint>
#include <utility>

namespace vzdocx {

enum class FilterErrorCode : uint16_t {
  kSuccess = 0,
  kUnusableInput = 1,  // not a DOCX package, or a malformed host block
  kInvalidContent = 2,
  kOutOfMemory = 3,
  kReadError = 4,  // also: no input at all
  kWriteError = 5,
  kInternalError = 9,
  kUnsupportedVersion = 10,
};

class CFError {
 public:
  explicit CFError(FilterErrorCode code) : code_(code) {}
  FilterErrorCode code() const { return code_; }

 private:
  FilterErrorCode code_;
};

[[noreturn]] void ThrowFilterError(FilterErrorCode code);

inline void Require(bool holds, FilterErrorCode code) {
  if (!holds) [[unlikely]]
    ThrowFilterError(code);
}

// A count, id or position in the narrower type of a host record. One that does not fit is never wrapped.
template <typename To, typename From>
To Narrow(From value) {
  Require(std::in_range<To>(value), FilterErrorCode::kInternalError);
  return static_cast<To>(value);
}

}  // namespace vzdocx

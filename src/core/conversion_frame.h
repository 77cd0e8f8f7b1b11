// The frame around both conversions: it prepares the thread and lets no exception reach the host.
#pragma once

#include <cstdint>
#include <new>

#include "core/error.h"
#include "platform/call_scope.h"

namespace vzdocx {

// Runs `convert` and returns the code for the host. The converter belongs inside `convert`, so that it ends in time.
template <typename Conversion>
uint16_t RunConversion(Conversion&& convert) noexcept {
  const platform::CallScope scope;
  FilterErrorCode code = FilterErrorCode::kSuccess;
  try {
    convert();
  } catch (const CFError& error) {
    code = error.code();
  } catch (const std::bad_alloc&) {
    code = FilterErrorCode::kOutOfMemory;
  } catch (...) {
    code = FilterErrorCode::kInternalError;
  }
  return static_cast<uint16_t>(code);
}

}  // namespace vzdocx

// The device context of the screen, held for a scope.
#pragma once

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

struct ScreenContext {
  ScreenContext() = default;
  ~ScreenContext() {
    if (dc != nullptr) ReleaseDC(nullptr, dc);
  }
  ScreenContext(const ScreenContext&) = delete;
  ScreenContext& operator=(const ScreenContext&) = delete;

  HDC dc = GetDC(nullptr);
};

}  // namespace vzdocx::platform

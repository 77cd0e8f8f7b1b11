// The host's window is a real one.
#include "platform/host_window.h"

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

bool IsHostWindow(WindowHandle window) { return IsWindow(static_cast<HWND>(window)); }

intptr_t SendToHostWindow(WindowHandle window, uint32_t message, void* argument) {
  // Some handles that are no window mean "every window".
  if (!IsHostWindow(window)) return 0;
  return SendMessageA(static_cast<HWND>(window), message, 0, reinterpret_cast<LPARAM>(argument));
}

}  // namespace vzdocx::platform

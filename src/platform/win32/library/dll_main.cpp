// The module entry. The heap is the runtime's and every table is constant, so the handle is all there is to keep.
#include "platform/win32/windows_api.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) vzdocx::platform::SetModuleHandle(module);
  return TRUE;
}

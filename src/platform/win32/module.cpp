// The module's handle and its string resource.
#include "platform/module.h"

#include <array>

#include "platform/win32/library/resource.h"
#include "platform/win32/windows_api.h"

namespace vzdocx::platform {
namespace {

// Set by DllMain when the module loads, and read by ApplicationName to find the string resource.
HINSTANCE module_handle = nullptr;

}  // namespace

void SetModuleHandle(HINSTANCE module) { module_handle = module; }

std::u16string ApplicationName() {
  constexpr int kRoom = 32;
  // Unsigned, so that byte 0xE9 widens to U+00E9 and not to U+FFE9.
  std::array<unsigned char, kRoom> name{};
  const int size = LoadStringA(module_handle, VZDOCX_APPLICATION_NAME_ID, reinterpret_cast<char*>(name.data()), kRoom);
  return {name.begin(), name.begin() + size};
}

}  // namespace vzdocx::platform

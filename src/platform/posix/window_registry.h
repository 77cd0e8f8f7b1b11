// The callbacks that a host has registered to stand in for windows. Any thread may call.
#pragma once

#include "platform/host_window.h"
#include "vzdocx/filter.h"

namespace vzdocx::platform {

// Null without a procedure or without memory.
WindowHandle RegisterHostWindow(VZ_WindowProc procedure, void* context) noexcept;
void UnregisterHostWindow(WindowHandle window);

}  // namespace vzdocx::platform

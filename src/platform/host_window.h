// The host's parent window, which can tell how much room the content of a text frame needs.
#pragma once

#include <cstdint>
#include <optional>

namespace vzdocx::platform {

using WindowHandle = void*;

bool IsHostWindow(WindowHandle window);

// Returns the window's answer; 0 when the handle is no window.
intptr_t SendToHostWindow(WindowHandle window, uint32_t message, void* argument);

struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;
};

// Shows the window the document block of a frame's story and asks for the least size that holds it.
// Nothing when the window declines or throws.
std::optional<PixelSize> MeasureFrameContent(WindowHandle window, uint16_t host_version, const void* frame_block);

}  // namespace vzdocx::platform

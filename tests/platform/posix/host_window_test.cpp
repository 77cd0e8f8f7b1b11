// The exchange with a registered host window.
#include "platform/host_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/posix/window_registry.h"

namespace vzdocx::platform {
namespace {

// Decides how the window behaves and keeps the last request it was sent, for the test to compare.
struct Host {
  bool accepts = true;
  bool throws = false;
  std::array<uint8_t, 72> request{};
};

// Stands in for the host's window procedure. The test registers it with a Host as context, which
// comes back here on each message.
intptr_t Answer(void* context, unsigned message, uintptr_t /*wparam*/, intptr_t lparam) {
  Host& host = *static_cast<Host*>(context);
  void* argument = reinterpret_cast<void*>(lparam);  // NOLINT(performance-no-int-to-ptr)
  // Comes before any message is handled, so the exception leaves from the first one sent.
  if (host.throws) throw std::runtime_error("from the host");
  if (message == 0x0800) std::memcpy(host.request.data(), argument, host.request.size());
  if (message == 0x0024) {
    // The width and height of the answer are the 32-bit integers at indexes 6 and 7 of the
    // structure.
    static_cast<int32_t*>(argument)[6] = 120;
    static_cast<int32_t*>(argument)[7] = 45;
  }
  return host.accepts ? 1 : 0;
}

TEST(HostWindow, MeasuresAFramesContent) {
  Host host;
  const WindowHandle window = RegisterHostWindow(Answer, &host);
  ASSERT_TRUE(IsHostWindow(window));
  const void* block = &host;
  const PixelSize size = MeasureFrameContent(window, 1800, block).value();
  EXPECT_EQ(size.width, 120);
  EXPECT_EQ(size.height, 45);
  // The width leads the request in little-endian order: 1800 is 0x0708, hence 0x08, 0x07.
  std::array<uint8_t, 72> request = {0x08, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // The pointer stands at offset 18, which is not aligned for it, so it is copied and not
  // assigned.
  std::memcpy(&request[18], &block, sizeof(block));
  request[34] = 10;
  EXPECT_EQ(host.request, request);

  // A refusal and an exception both come back as an empty result; the exception must not reach the
  // caller. The host is overwritten in place because the window holds its address.
  for (const Host& unwilling : {Host{.accepts = false}, Host{.throws = true}}) {
    host = unwilling;
    EXPECT_FALSE(MeasureFrameContent(window, 1800, block));
  }

  // The host is willing again, so only the missing registration can make the last measurement
  // fail.
  host = {};
  UnregisterHostWindow(window);
  EXPECT_FALSE(IsHostWindow(window));
  EXPECT_FALSE(MeasureFrameContent(window, 1800, block));
}

}  // namespace
}  // namespace vzdocx::platform

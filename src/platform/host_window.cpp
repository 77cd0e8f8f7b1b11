// The exchange of messages in which the host measures the content of a text frame.
#include "platform/host_window.h"

#include <array>

namespace vzdocx::platform {
namespace {

constexpr uint32_t kLoadContentMessage = 0x0800;
constexpr uint32_t kGetMinMaxInfoMessage = 0x0024;
constexpr uint16_t kDocumentBlockFormat = 10;

#pragma pack(push, 1)
struct LoadContentRequest {
  uint16_t host_version = 0;
  int64_t file = -1;
  std::array<uint8_t, 8> unused_1{};
  const void* block = nullptr;
  std::array<uint8_t, 8> unused_2{};
  uint16_t format = kDocumentBlockFormat;
  std::array<uint8_t, 36> unused_3{};
};
#pragma pack(pop)
static_assert(sizeof(LoadContentRequest) == 72);

struct MinMaxInfo {
  PixelSize reserved;
  PixelSize max_size;
  PixelSize max_position;
  PixelSize min_track_size;
  PixelSize max_track_size;
};
static_assert(sizeof(MinMaxInfo) == 40);

}  // namespace

std::optional<PixelSize> MeasureFrameContent(WindowHandle window, uint16_t host_version, const void* frame_block) {
  try {
    LoadContentRequest request{.host_version = host_version, .block = frame_block};
    if (SendToHostWindow(window, kLoadContentMessage, &request) == 0) return std::nullopt;
    MinMaxInfo answer;
    SendToHostWindow(window, kGetMinMaxInfoMessage, &answer);
    return answer.min_track_size;
  } catch (...) {
    return std::nullopt;  // The frame keeps the size that the document gives it.
  }
}

}  // namespace vzdocx::platform

// The screen's resolution, the system's colours and the installed fonts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vzdocx::platform {

struct ScreenDpi {
  int32_t horizontal = 96;
  int32_t vertical = 96;
};

// Both values are above 0.
ScreenDpi GetScreenDpi();

// The values are the indices that Windows uses.
enum class SystemColor : uint8_t {
  kScrollBar = 0,
  kBackground = 1,
  kActiveCaption = 2,
  kInactiveCaption = 3,
  kMenu = 4,
  kWindow = 5,
  kWindowFrame = 6,
  kMenuText = 7,
  kWindowText = 8,
  kCaptionText = 9,
  kActiveBorder = 10,
  kInactiveBorder = 11,
  kAppWorkspace = 12,
  kHighlight = 13,
  kHighlightText = 14,
  kButtonFace = 15,
  kButtonShadow = 16,
  kGrayText = 17,
  kButtonText = 18,
  kInactiveCaptionText = 19,
  kButtonHighlight = 20,
  k3dDarkShadow = 21,
  k3dLight = 22,
  kInfoText = 23,
  kInfoBackground = 24,
  kHotLight = 26,
  kGradientActiveCaption = 27,
  kGradientInactiveCaption = 28,
  kMenuHighlight = 29,
  kMenuBar = 30,
};

// As 0x00BBGGRR; nothing for a colour that the system does not have.
std::optional<uint32_t> GetSystemColor(SystemColor color);

struct FontRequest {
  std::u16string_view face_name;
  int16_t height = 0;
  int16_t weight = 0;
  bool italic = false;
  uint8_t charset = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
};

// The Unicode ranges and the code pages that a font covers.
struct FontSignature {
  std::array<uint32_t, 4> unicode_ranges{};
  std::array<uint32_t, 2> code_pages{};
};

// Nothing unless the system answers the request with a font of exactly that face name.
std::optional<FontSignature> InstalledFontSignature(const FontRequest& request);

}  // namespace vzdocx::platform

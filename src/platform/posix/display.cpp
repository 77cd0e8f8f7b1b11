// A display that is the same everywhere: 96 dpi, the default palette of Windows, no installed fonts.
#include "platform/display.h"

namespace vzdocx::platform {

// Answers questions about the display with constants, so that results don't depend on the machine.
// The colors are laid out as in a Windows COLORREF, with red in the lowest byte.
ScreenDpi GetScreenDpi() { return {}; }

std::optional<uint32_t> GetSystemColor(SystemColor color) {
  using enum SystemColor;
  switch (color) {
    case kBackground:
    case kMenuText:
    case kWindowText:
    case kCaptionText:
    case kButtonText:
    case kInactiveCaptionText:
    case kInfoText: return 0x000000;
    case kWindow:
    case kHighlightText:
    case kButtonHighlight: return 0xFFFFFF;
    case kMenu:
    case kButtonFace:
    case kMenuBar: return 0xF0F0F0;
    // Blue 0xD7, green 0x78, red 0x00: the blue of a selection, which would be written 0078D7 in
    // RGB order.
    case kHighlight:
    case kMenuHighlight: return 0xD77800;
    case kScrollBar: return 0xC8C8C8;
    case kActiveCaption: return 0xD1B499;
    case kInactiveCaption: return 0xDBCDBF;
    case kWindowFrame: return 0x646464;
    case kActiveBorder: return 0xB4B4B4;
    case kInactiveBorder: return 0xFCF7F4;
    case kAppWorkspace: return 0xABABAB;
    case kButtonShadow: return 0xA0A0A0;
    case kGrayText: return 0x6D6D6D;
    case k3dDarkShadow: return 0x696969;
    case k3dLight: return 0xE3E3E3;
    case kInfoBackground: return 0xE1FFFF;
    case kHotLight: return 0xCC6600;
    case kGradientActiveCaption: return 0xEAD1B9;
    case kGradientInactiveCaption: return 0xF2E4D7;
  }
  // Reached only by a value that no case names.
  return std::nullopt;
}

// Without a signature for whatever font is requested, callers have to manage without one.
std::optional<FontSignature> InstalledFontSignature(const FontRequest& /*request*/) { return std::nullopt; }

}  // namespace vzdocx::platform

// The screen, the system's colours and its fonts, through GDI.
#include "platform/display.h"

#include <algorithm>
#include <string>

#include "platform/code_page.h"
#include "platform/win32/screen_context.h"

namespace vzdocx::platform {
namespace {

// Answers questions about the screen, the system colours and installed fonts through a short-lived
// screen context. InstalledFontSignature selects a font made from the request, and
// SignatureOfSelectedFont then asks GDI which face it really got. GDI silently substitutes another
// font for a missing one, so only an equal face name, case included, counts as installed.
std::optional<FontSignature> SignatureOfSelectedFont(HDC dc, const std::string& wanted_face) {
  std::array<char, LF_FACESIZE> face{};
  if (GetTextFaceA(dc, LF_FACESIZE, face.data()) == 0 || wanted_face != face.data()) return std::nullopt;
  FONTSIGNATURE found{};
  GetTextCharsetInfo(dc, &found, 0);
  FontSignature signature;
  std::copy(std::begin(found.fsUsb), std::end(found.fsUsb), signature.unicode_ranges.begin());
  std::copy(std::begin(found.fsCsb), std::end(found.fsCsb), signature.code_pages.begin());
  return signature;
}

}  // namespace

ScreenDpi GetScreenDpi() {
  const ScreenContext screen;
  if (screen.dc == nullptr) return {};
  const ScreenDpi dpi = {GetDeviceCaps(screen.dc, LOGPIXELSX), GetDeviceCaps(screen.dc, LOGPIXELSY)};
  // One unusable value discards both, so the caller never gets a mixed pair.
  return dpi.horizontal > 0 && dpi.vertical > 0 ? dpi : ScreenDpi();
}

std::optional<uint32_t> GetSystemColor(SystemColor color) {
  // Black is also the answer for an unknown index; only the brush tells the two apart.
  const DWORD value = GetSysColor(static_cast<int>(color));
  if (value == 0 && GetSysColorBrush(static_cast<int>(color)) == nullptr) return std::nullopt;
  // Red is in the lowest byte: pure red is 0x0000FF, pure blue 0xFF0000.
  return value;
}

std::optional<FontSignature> InstalledFontSignature(const FontRequest& request) {
  const std::string face = EncodeText(kDefaultCodePage, request.face_name);
  // LF_FACESIZE is 32 and includes the terminator, so a face of 31 bytes fits and one of 32 does
  // not.
  if (face.empty() || face.size() >= LF_FACESIZE) return std::nullopt;
  // Zeroed, which also supplies the terminator that the copy of the face leaves out.
  LOGFONTA description{};
  description.lfHeight = request.height;
  description.lfWeight = request.weight;
  description.lfItalic = request.italic;
  description.lfCharSet = request.charset;
  description.lfQuality = request.quality;
  description.lfPitchAndFamily = request.pitch_and_family;
  std::copy(face.begin(), face.end(), description.lfFaceName);

  const ScreenContext screen;
  const HFONT font = screen.dc != nullptr ? CreateFontIndirectA(&description) : nullptr;
  if (font == nullptr) return std::nullopt;
  const HGDIOBJ previous = SelectObject(screen.dc, font);
  const std::optional<FontSignature> signature = SignatureOfSelectedFont(screen.dc, face);
  // The font must be out of the context before it is deleted, as GDI does not delete a selected
  // object.
  SelectObject(screen.dc, previous);
  DeleteObject(font);
  return signature;
}

}  // namespace vzdocx::platform

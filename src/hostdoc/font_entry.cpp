// The face names of a font entry, which sit in fields of a fixed size.
#include "hostdoc/font_entry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/strings.h"
#include "hostdoc/bytes.h"

namespace vzdocx {

std::string_view HostFontHead::ansi_face() const {
  const std::string_view field(ansi_face_name.data(), ansi_face_name.size());
  return field.substr(0, field.find('\0'));
}

void HostFontHead::SetAnsiFace(std::string_view name) {
  std::array<char, kFaceNameSize> field = {};  // the name may be a view of the old one
  name.copy(field.data(), kFaceNameSize - 1);
  ansi_face_name = field;
}

std::u16string_view HostFontTail::face() const { return UpToNul({face_name.data(), face_name.size()}); }

void HostFontTail::SetFace(std::u16string_view name) {
  std::array<char16_t, kFaceNameSize> field = {};
  std::ranges::copy(CutText(name, kFaceNameSize - 1), field.begin());
  face_name = field;
}

namespace {

constexpr int64_t kHeightPerAverageWidth = 2;

int64_t RoundedQuotient(int64_t dividend, int64_t divisor) { return (dividend + divisor / 2) / divisor; }

}  // namespace

int16_t HostFontWidth(int16_t height, int32_t scale) {
  const int64_t size = std::abs(int64_t{height});
  if (scale == kNaturalWidthScale || size == 0) return 0;
  const int64_t width = RoundedQuotient(size * scale, kHeightPerAverageWidth * kNaturalWidthScale);
  return static_cast<int16_t>(std::clamp<int64_t>(width, 1, INT16_MAX));
}

int32_t WidthScaleOf(const HostFontHead& font) {
  const int64_t size = std::abs(int64_t{font.height});
  if (font.width <= 0 || size == 0) return kNaturalWidthScale;
  const int64_t scale = RoundedQuotient(int64_t{font.width} * kHeightPerAverageWidth * kNaturalWidthScale, size);
  return static_cast<int32_t>(std::clamp<int64_t>(scale, 1, kMaxWidthScale));
}

}  // namespace vzdocx

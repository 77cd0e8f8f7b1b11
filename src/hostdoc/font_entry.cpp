// The face names of a font entry, which sit in fields of a fixed size.
#include "hostdoc/font_entry.h"

#include <algorithm>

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

}  // namespace vzdocx

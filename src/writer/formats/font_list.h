// The fonts that the exported document uses, and its font table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_map.h"
#include "core/xml/xml_writer.h"
#include "hostdoc/text_block.h"

namespace vzdocx::writer {

// A font's id is its 1-based place in the list; 0 is no font.
class FontList {
 public:
  // Starts with the three fonts that every document has.
  FontList();

  // The face is the 8-bit one where there is no other. A font without a face gives 0.
  uint32_t AddFontFromHead(const FontEntry& font);
  // The id of each of the block's fonts, in their order.
  std::vector<uint32_t> MapBlockFonts(const TextBlockContent& block);

  uint32_t symbol_font() const { return symbol_font_; }
  std::u16string_view Face(uint32_t id) const { return fonts_.at(id - 1).face; }

  void WriteFontTable(XmlWriter& xml) const;

 private:
  struct Font {
    std::u16string face;
    HostFontPitch pitch = HostFontPitch::kDefault;
    HostFontFamily family = HostFontFamily::kAny;
    Charset charset = Charset::kAnsi;
  };

  uint32_t AddFont(Font font);

  std::vector<Font> fonts_;
  StringMap<uint32_t> ids_;  // by the face in lower case
  uint32_t symbol_font_ = 0;
};

}  // namespace vzdocx::writer

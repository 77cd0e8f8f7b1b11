// The fonts that the document names. It only grows, and a font is referred to by its 0-based place in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/string_map.h"
#include "hostdoc/font_entry.h"
#include "platform/display.h"
#include "reader/formats/char_format.h"

namespace vzdocx::reader {

inline constexpr std::u16string_view kDefaultFaceName = u"Times New Roman";

struct FontRecord {
  FontEntry font;
  platform::FontSignature signature;

  // A regular font of ten points.
  explicit FontRecord(std::u16string_view face_name = {});

  bool HasSignature() const;
  // Takes the signature of the installed font, if there is one.
  void Realize();
};

class FontTable {
 public:
  const FontRecord& operator[](uint32_t font) const { return fonts_.at(font); }
  uint32_t default_font() const { return default_font_; }

  // Face names are compared without regard to ASCII case. A face that is new takes the character set.
  uint32_t FindOrAddFont(std::u16string_view face_name, Charset charset = Charset::kAnsi);
  // Prefers an entry with the symbol character set.
  uint32_t FindOrAddSymbolFont(std::u16string_view face_name);

  // The entry that the font table or the theme is describing.
  FontRecord& working_font() { return working_font_; }
  void AddWorkingFont() { Add(working_font_); }
  // The character set must match as well.
  uint32_t FindOrAddWorkingFont();
  // Until the theme says otherwise, this is every theme font too.
  void AddDefaultFont();

  // A theme font may have no face, and then a reference to it keeps the face beside it.
  static constexpr uint32_t kNoFace = UINT32_MAX;
  uint32_t theme_font(ThemeFont font) const { return theme_fonts_[static_cast<size_t>(font)]; }
  void SetThemeFont(ThemeFont font, uint32_t index) { theme_fonts_[static_cast<size_t>(font)] = index; }
  uint32_t EffectiveFont(FontReference reference) const {
    const uint32_t themed = reference.theme == ThemeFont::kUnknown ? kNoFace : theme_font(reference.theme);
    return themed == kNoFace ? reference.font : themed;
  }

  // The faces that the theme gives each script, for the theme fonts that have none of their own.
  void AddScriptFace(bool major, std::u16string_view script, std::u16string_view face);
  std::u16string_view ScriptFace(bool major, std::u16string_view script) const;

 private:
  // The entries that share a face name.
  struct Face {
    std::vector<uint32_t> first_of_each_charset;  // in table order
    std::optional<uint32_t> last_ansi;
  };

  uint32_t Add(FontRecord record);
  const Face* FindFace(std::u16string_view face_name);

  std::vector<FontRecord> fonts_;
  StringMap<Face> faces_;        // by name in lower case
  StringMap<uint32_t> renamed_;  // entries that are not found by the name they were made for
  std::u16string folded_name_;   // kept for its capacity
  FontRecord working_font_;
  uint32_t default_font_ = 0;
  std::array<uint32_t, ThemeFontValues.size()> theme_fonts_{};
  struct ScriptFaceEntry {
    bool major = false;
    std::u16string script;
    std::u16string face;
  };
  std::vector<ScriptFaceEntry> script_faces_;
};

}  // namespace vzdocx::reader

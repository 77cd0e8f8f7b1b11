// The character format as the document states it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/color.h"
#include "core/vocabulary/elements.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"
#include "core/xml/language_parsers.h"
#include "hostdoc/font_entry.h"

namespace vzdocx::reader {

class PropTokenList;
struct PropToken;

// A run names one font for each of these kinds of characters.
enum class FontSlot : uint8_t { kAscii, kEastAsian, kHighAnsi, kComplexScript };

struct FontReference {
  uint32_t font = 0;                      // 0-based into the font table
  ThemeFont theme = ThemeFont::kUnknown;  // if there is one, it takes the font's place
};

struct CharFormat {
  static constexpr int32_t kDefaultSize = 20;

  uint32_t style = 0;           // 1-based into the style table; 0 for none
  int32_t size = kDefaultSize;  // half-points, like the next two
  int32_t complex_script_size = kDefaultSize;
  int32_t position = 0;                      // above the baseline
  int32_t width_scale = kNaturalWidthScale;  // percent
  ColorRef highlight = AutoColor;
  ColorRef color = AutoColor;
  ThemeColorRef theme_color;
  Lcid language = kUnknownLanguage;
  Lcid bidi_language = kUnknownLanguage;
  Lcid east_asian_language = kUnknownLanguage;
  std::array<FontReference, 4> fonts;  // by FontSlot
  Shading shading;
  Hint hint = Hint::default_;
  Underline underline = Underline::none;
  VerticalAlignRun vertical_align = VerticalAlignRun::baseline;
  bool bold = false;
  bool italic = false;
  bool complex_script = false;
  bool complex_script_bold = false;
  bool complex_script_italic = false;
  bool right_to_left = false;
  bool caps = false;
  bool small_caps = false;
  bool strike = false;
  bool double_strike = false;
  bool hidden = false;
  bool always_hidden = false;  // w:specVanish

  FontReference& font(FontSlot slot) { return fonts[static_cast<size_t>(slot)]; }
  const FontReference& font(FontSlot slot) const { return fonts[static_cast<size_t>(slot)]; }
  void SetAllFonts(uint32_t index) { fonts.fill({.font = index}); }
  // Right-to-left text takes the complex-script face, size, bold and italic as well.
  bool IsComplexScript() const { return complex_script || right_to_left; }

  // Stores one parsed attribute of w:color, w:lang, w:rFonts or w:u.
  void Apply(Element element, Attribute attribute, int32_t value);
  // Stores the parsed attributes of one of those elements.
  void ApplyAll(Element element, std::span<const PropToken> attributes);
};

// The switch that an on/off element of w:rPr sets; null for any other element.
bool CharFormat::*RunSwitchOf(Element element);

// The slot whose face name an attribute of w:rFonts holds.
std::optional<FontSlot> FontSlotNamedBy(Attribute attribute);

enum class ReplayMode : uint8_t {
  kAssign,
  kToggle,  // a style's bold, italic and the like invert what is there
  // Toggles too. Twelve points in the default paragraph style do not override the size that a table style has set.
  kDefaultStyle,
};

void ReplayRunProps(CharFormat& format, const PropTokenList& list, ReplayMode mode);

// What a replay does with more than assigning the value.
bool IsToggleProperty(Element element);
inline constexpr int32_t kYieldingFontSize = 24;

}  // namespace vzdocx::reader

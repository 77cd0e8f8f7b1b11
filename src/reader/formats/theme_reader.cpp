// The theme part: its colour scheme and its font scheme.
#include <algorithm>
#include <optional>
#include <span>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// Reads the theme part into the theme's colour slots and the font table's theme fonts. The
// handlers descend from the root one level at a time: each recognises the elements it knows and
// pushes the handler for what lies inside them. An East Asian or complex font without a face is
// marked as such during the parse, while the faces listed by script are stored beside it.
// ResolveThemeScriptFonts joins the two by the languages in the settings, so it has to run after
// both the theme and the settings are read.
std::optional<ThemeColor> SchemeSlotOf(Element element) {
  switch (element) {
    case Element::accent1: return ThemeColor::accent1;
    case Element::accent2: return ThemeColor::accent2;
    case Element::accent3: return ThemeColor::accent3;
    case Element::accent4: return ThemeColor::accent4;
    case Element::accent5: return ThemeColor::accent5;
    case Element::accent6: return ThemeColor::accent6;
    case Element::dk1: return ThemeColor::dark1;
    case Element::dk2: return ThemeColor::dark2;
    case Element::lt1: return ThemeColor::light1;
    case Element::lt2: return ThemeColor::light2;
    case Element::hlink: return ThemeColor::hyperlink;
    case Element::folHlink: return ThemeColor::followedHyperlink;
    default: return std::nullopt;
  }
}

// The latin element gives the ASCII font alone; ReadThemePart copies that to the HAnsi font
// afterwards.
std::optional<ThemeFont> ThemeFontOf(Element script, bool is_major) {
  switch (script) {
    case Element::latin: return is_major ? ThemeFont::majorAscii : ThemeFont::minorAscii;
    case Element::cs: return is_major ? ThemeFont::majorBidi : ThemeFont::minorBidi;
    case Element::ea: return is_major ? ThemeFont::majorEastAsia : ThemeFont::minorEastAsia;
    default: return std::nullopt;
  }
}

// Maps a language to the script name under which the theme lists a face for it. A row above 0x3FF
// matches one whole identifier, while a smaller one matches every variant of its primary language
// that has no row of its own.
struct ScriptOfLanguage {
  Lcid language;  // a whole identifier, or only its primary language
  std::u16string_view script;
  Charset charset = Charset::kAnsi;  // of a face that the font table does not describe
};

// The low ten bits of a language identifier are its primary language, and the bits above tell its
// variants apart: 0x0411 & 0x3FF = 0x11.
constexpr Lcid kPrimaryLanguageMask = 0x3FF;

// The names of scripts are those of ISO 15924, as the theme's a:font elements use them.
constexpr ScriptOfLanguage kEastAsianScripts[] = {
    {0x0404, u"Hant", Charset::kBig5}, {0x0C04, u"Hant", Charset::kBig5}, {0x1404, u"Hant", Charset::kBig5},
    {0x7C04, u"Hant", Charset::kBig5}, {0x04, u"Hans", Charset::kGb2312}, {0x11, u"Jpan", Charset::kShiftJis},
    {0x12, u"Hang", Charset::kHangul},
};

// The rows with whole identifiers are exceptions to their primary language. 0x0846 would otherwise
// fall under 0x46 and 0x0859 under 0x59, both with another script. 0x0850 has no row for 0x50
// behind it, so other variants of that language find no script.
constexpr ScriptOfLanguage kComplexScripts[] = {
    {0x0846, u"Arab", Charset::kArabic},
    {0x0859, u"Arab", Charset::kArabic},
    {0x0850, u"Mong"},
    {0x01, u"Arab", Charset::kArabic},
    {0x20, u"Arab", Charset::kArabic},
    {0x29, u"Arab", Charset::kArabic},
    {0x63, u"Arab", Charset::kArabic},
    {0x8C, u"Arab", Charset::kArabic},
    {0x0D, u"Hebr", Charset::kHebrew},
    {0x3D, u"Hebr", Charset::kHebrew},
    {0x1E, u"Thai", Charset::kThai},
    {0x80, u"Uigh"},
    {0x39, u"Deva"},
    {0x4E, u"Deva"},
    {0x4F, u"Deva"},
    {0x57, u"Deva"},
    {0x61, u"Deva"},
    {0x59, u"Deva"},
    {0x45, u"Beng"},
    {0x4D, u"Beng"},
    {0x46, u"Guru"},
    {0x47, u"Gujr"},
    {0x48, u"Orya"},
    {0x49, u"Taml"},
    {0x4A, u"Telu"},
    {0x4B, u"Knda"},
    {0x4C, u"Mlym"},
    {0x5B, u"Sinh"},
    {0x51, u"Tibt"},
    {0x5A, u"Syrc"},
    {0x65, u"Thaa"},
    {0x53, u"Khmr"},
    {0x54, u"Laoo"},
    {0x5E, u"Ethi"},
    {0x73, u"Ethi"},
    {0x5C, u"Cher"},
    {0x78, u"Yiii"},
};

// The whole identifier first, as some languages are written in more than one script.
const ScriptOfLanguage* ScriptOf(Lcid language, std::span<const ScriptOfLanguage> scripts) {
  // 0x0846 matches its own row and gives Arab, whereas 0x0446 has none and is found as 0x46, Guru.
  // In the opposite order the first would come out as Guru too.
  for (const Lcid key : {language, language & kPrimaryLanguageMask}) {
    const auto found = std::ranges::find(scripts, key, &ScriptOfLanguage::language);
    // The pointer leads into one of the constant tables above, so it stays valid after the call.
    if (found != scripts.end()) return &*found;
  }
  return nullptr;
}

// With the face empty if the element names none.
FontRecord ReadThemeFont(Dispatcher& dispatch) {
  FontRecord record;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::optional<int8_t> number = ParseInt8(attribute->value);
    if (attribute->name == Attribute::charset && number) record.font.charset = static_cast<Charset>(*number);
    if (attribute->name == Attribute::pitchFamily && number) {
      // The attribute is a signed byte, so a value above 127 arrives as a negative number. The
      // cast restores it: -110 becomes 146.
      record.font.pitch_and_family = static_cast<uint8_t>(*number);
    }
    if (attribute->name == Attribute::typeface && !attribute->value.empty()) record.font.SetFace(attribute->value);
  }
  return record;
}

}  // namespace

void CFImport::ReadThemePart() {
  ParsePart(MainPart::kTheme, Phase::kTheme, &CFImport::OnThemeRoot, theme_, fonts_, settings_);

  // The theme has no element for the HAnsi fonts. These copies and those of the colours below take
  // the values of the moment, so they have to follow the parse.
  fonts_.SetThemeFont(ThemeFont::majorHAnsi, fonts_.theme_font(ThemeFont::majorAscii));
  fonts_.SetThemeFont(ThemeFont::minorHAnsi, fonts_.theme_font(ThemeFont::minorAscii));
  // Dark text on a light background, unless the settings map the colours otherwise.
  theme_.CopySlot(ThemeColor::background1, ThemeColor::light1);
  theme_.CopySlot(ThemeColor::background2, ThemeColor::light2);
  theme_.CopySlot(ThemeColor::text1, ThemeColor::dark1);
  theme_.CopySlot(ThemeColor::text2, ThemeColor::dark2);
}

void CFImport::OnThemeRoot() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) == Element::theme) PushHandler(&CFImport::OnThemeElement);
}

void CFImport::OnThemeElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) == Element::themeElements) {
    PushHandler(&CFImport::OnThemeElementsElement);
  }
}

void CFImport::OnThemeElementsElement() {
  switch (dispatch_.ElementIn(Namespace::kDrawingMain)) {
    case Element::clrScheme: return PushHandler(&CFImport::OnColorSchemeElement);
    case Element::fontScheme: return PushHandler(&CFImport::OnFontSchemeElement);
    default: return;
  }
}

void CFImport::OnColorSchemeElement() {
  const std::optional<ThemeColor> color = SchemeSlotOf(dispatch_.ElementIn(Namespace::kDrawingMain));
  if (!color) return;
  // The slot is chosen before the handler is pushed, because OnColorElement reads into whichever
  // slot is current.
  theme_.BeginSchemeColor(*color);
  PushHandler(&CFImport::OnColorElement);
}

void CFImport::OnFontSchemeElement() {
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  // Both elements share a handler, which tells them apart again by asking for the enclosing
  // element.
  if (element == Element::majorFont || element == Element::minorFont) PushHandler(&CFImport::OnThemeFontElement);
}

void CFImport::OnThemeFontElement() {
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  const bool is_major = dispatch_.EnclosingElement() == Element::majorFont;
  // These elements list one face per script. They are merely stored here, as the document's
  // language decides later which of them counts.
  if (element == Element::font) return ReadScriptFace(is_major);
  const std::optional<ThemeFont> font = ThemeFontOf(element, is_major);
  if (!font) return;
  // The reference is to the working font itself and not to a copy, so a default face set below
  // also reaches FindOrAddWorkingFont().
  FontRecord& record = fonts_.working_font() = ReadThemeFont(dispatch_);
  if (record.font.face().empty()) {
    // East Asian and complex scripts take the face that the theme gives the document's language, once the settings
    // have named it.
    if (element != Element::latin) return fonts_.SetThemeFont(*font, FontTable::kNoFace);
    // ResolveThemeScriptFonts does not deal with Latin fonts, so a missing face has to be replaced
    // at once.
    record.font.SetFace(kDefaultFaceName);
  }
  fonts_.SetThemeFont(*font, fonts_.FindOrAddWorkingFont());
}

void CFImport::ReadScriptFace(bool is_major) {
  std::u16string_view script;
  std::u16string_view face;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->name == Attribute::script) script = attribute->value;
    if (attribute->name == Attribute::typeface) face = attribute->value;
  }
  // The attributes can come in either order, so both are gathered first. An entry without a face
  // is dropped, since an empty face is how ResolveThemeScriptFonts recognises that a script has
  // none.
  if (!face.empty()) fonts_.AddScriptFace(is_major, script, face);
}

// Fills in the fonts that OnThemeFontElement left at kNoFace. For an East Asian language of 0x0411
// the script is Jpan, so the face that the theme lists for Jpan is added with the Shift-JIS
// charset. A font stays at kNoFace if the language matches no row or the theme lists no face for
// the script.
void CFImport::ResolveThemeScriptFonts() {
  const auto resolve = [&](ThemeFont font, bool is_major, const ScriptOfLanguage* script) {
    // A face that the theme names outright is kept, whatever the language.
    if (fonts_.theme_font(font) != FontTable::kNoFace || script == nullptr) return;
    const std::u16string_view face = fonts_.ScriptFace(is_major, script->script);
    if (!face.empty()) fonts_.SetThemeFont(font, fonts_.FindOrAddFont(face, script->charset));
  };
  const ScriptOfLanguage* east_asian = ScriptOf(settings_.theme_east_asian_language, kEastAsianScripts);
  const ScriptOfLanguage* complex = ScriptOf(settings_.theme_bidi_language, kComplexScripts);
  resolve(ThemeFont::majorEastAsia, true, east_asian);
  resolve(ThemeFont::minorEastAsia, false, east_asian);
  resolve(ThemeFont::majorBidi, true, complex);
  resolve(ThemeFont::minorBidi, false, complex);
}

}  // namespace vzdocx::reader

// The theme part: its colour scheme and its font scheme.
#include <optional>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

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

std::optional<ThemeFont> ThemeFontOf(Element script, bool is_major) {
  switch (script) {
    case Element::latin: return is_major ? ThemeFont::majorAscii : ThemeFont::minorAscii;
    case Element::cs: return is_major ? ThemeFont::majorBidi : ThemeFont::minorBidi;
    case Element::ea: return is_major ? ThemeFont::majorEastAsia : ThemeFont::minorEastAsia;
    default: return std::nullopt;
  }
}

FontRecord ReadThemeFont(Dispatcher& dispatch) {
  FontRecord record(kDefaultFaceName);
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::optional<int8_t> number = ParseInt8(attribute->value);
    if (attribute->name == Attribute::charset && number) record.font.charset = static_cast<Charset>(*number);
    if (attribute->name == Attribute::pitchFamily && number) {
      record.font.pitch_and_family = static_cast<uint8_t>(*number);
    }
    if (attribute->name == Attribute::typeface && !attribute->value.empty()) record.font.SetFace(attribute->value);
  }
  return record;
}

}  // namespace

void CFImport::ReadThemePart() {
  ParsePart(MainPart::kTheme, Phase::kTheme, &CFImport::OnThemeRoot);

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
  theme_.BeginSchemeColor(*color);
  PushHandler(&CFImport::OnColorElement);
}

void CFImport::OnFontSchemeElement() {
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  if (element == Element::majorFont || element == Element::minorFont) PushHandler(&CFImport::OnThemeFontElement);
}

void CFImport::OnThemeFontElement() {
  const std::optional<ThemeFont> font =
      ThemeFontOf(dispatch_.ElementIn(Namespace::kDrawingMain), dispatch_.EnclosingElement() == Element::majorFont);
  if (!font) return;
  fonts_.working_font() = ReadThemeFont(dispatch_);
  fonts_.SetThemeFont(*font, fonts_.FindOrAddWorkingFont());
}

}  // namespace vzdocx::reader

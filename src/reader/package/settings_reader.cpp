// The settings part.
#include <cstdint>
#include <optional>

#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// Reads the settings part into settings_ and, for the colour scheme mapping, into theme_. The root
// handler pushes the handler for the single settings, and a compat element pushes a further one
// for its children. A setting that the part does not mention keeps the value that it had before.
// The helpers at the top judge values that need more than a plain conversion.
VZDOCX_KEYWORDS(ColorMapping, 12, accent1, accent2, accent3, accent4, accent5, accent6, dark1, dark2, followedHyperlink,
                hyperlink, light1, light2);

std::optional<ThemeColor> MappedSlot(Attribute name) {
  switch (name) {
    case Attribute::accent1: return ThemeColor::accent1;
    case Attribute::accent2: return ThemeColor::accent2;
    case Attribute::accent3: return ThemeColor::accent3;
    case Attribute::accent4: return ThemeColor::accent4;
    case Attribute::accent5: return ThemeColor::accent5;
    case Attribute::accent6: return ThemeColor::accent6;
    case Attribute::bg1: return ThemeColor::background1;
    case Attribute::bg2: return ThemeColor::background2;
    case Attribute::followedHyperlink: return ThemeColor::followedHyperlink;
    case Attribute::hyperlink: return ThemeColor::hyperlink;
    case Attribute::t1: return ThemeColor::text1;
    case Attribute::t2: return ThemeColor::text2;
    default: return std::nullopt;
  }
}

// Each copy sees the result of those before it.
void ReadColorSchemeMapping(Dispatcher& dispatch, Theme& theme) {
  // With accent1="accent2" followed by accent2="accent1", both slots end up with the colour that
  // accent2 had, since the second copy reads the slot that the first has just changed.
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const std::optional<ThemeColor> target = MappedSlot(attribute->WordName());
    // ColorMapping has no text or background names, so a value such as text1 is skipped and the
    // slot keeps its colour.
    if (target && FindKeyword<ColorMapping>(attribute->value)) {
      theme.CopySlot(*target, KeywordOrUnknown<ThemeColor>(attribute->value));
    }
  }
}

// A width that puts fewer than two stops on the host's line counts as absent: a single stop cannot show the width.
uint32_t UsableTabWidth(std::optional<int32_t> width) {
  // The product is taken in 64 bits, so a huge width cannot overflow. If kNoTabPosition were 1000,
  // a width of 499 would pass, as 998 lies below it, and 500 would give the default.
  if (!width || *width <= 0 || int64_t{*width} * 2 >= kNoTabPosition) return DocumentSettings::kDefaultTabWidth;
  return static_cast<uint32_t>(*width);
}

// The layout rules of the version of Word that the document was made for; only those of 15 and later change what the
// filter shows.
bool ReadsAsModeFifteen(Dispatcher& dispatch) {
  // Name, uri and value count only together and may come in any order, so they are gathered before
  // the test. With the right name and uri, 14 gives false and 15 gives true.
  std::u16string_view name;
  std::u16string_view uri;
  std::u16string_view value;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::name) name = attribute->value;
    if (attribute->WordName() == Attribute::uri) uri = attribute->value;
    if (attribute->WordName() == Attribute::val) value = attribute->value;
  }
  return name == u"compatibilityMode" && uri == u"http://schemas.microsoft.com/office/word" && ParseInt(value) >= 15;
}

}  // namespace

void CFImport::ReadSettingsPart() {
  ParsePart(MainPart::kSettings, Phase::kSettings, &CFImport::OnSettingsRoot, settings_, theme_);
}

void CFImport::OnSettingsRoot() {
  if (dispatch_.WordElement() == Element::settings) PushHandler(&CFImport::OnSettingsElement);
}

void CFImport::OnSettingsElement() {
  switch (dispatch_.WordElement()) {
    // The element states the opposite of the field, so its value is turned round: true clears
    // borders_surround_header.
    case Element::bordersDoNotSurroundHeader: settings_.borders_surround_header = !dispatch_.ReadValBool(); break;
    case Element::bordersDoNotSurroundFooter: settings_.borders_surround_footer = !dispatch_.ReadValBool(); break;
    case Element::clrSchemeMapping: ReadColorSchemeMapping(dispatch_, theme_); break;
    case Element::compat: PushHandler(&CFImport::OnCompatElement); break;
    case Element::displayBackgroundShape: settings_.shows_page_color = dispatch_.ReadValBool(); break;
    case Element::defaultTabStop:
      // Without a value the tab stops stay as they are, whereas a value that cannot be used sets
      // the default width.
      if (const auto width = dispatch_.ReadWordVal()) {
        settings_.SetDefaultTabStops(UsableTabWidth(ParseTwipsMeasure(*width)));
      }
      break;
    case Element::themeFontLang:
      while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
        if (attribute->WordName() == Attribute::eastAsia) {
          settings_.theme_east_asian_language = ParseLanguage(attribute->value);
        }
        if (attribute->WordName() == Attribute::bidi) settings_.theme_bidi_language = ParseLanguage(attribute->value);
      }
      break;
    case Element::evenAndOddHeaders:
      // Only true is stored, so a later false does not undo it.
      if (dispatch_.ReadValBool()) settings_.even_and_odd_headers = true;
      break;
    case Element::gutterAtTop: settings_.gutter_at_top = dispatch_.ReadValBool(); break;
    default: break;
  }
}

void CFImport::OnCompatElement() {
  if (dispatch_.WordElement() == Element::compatSetting) {
    // Compat settings of other names give false here, which must not clear what an earlier one has
    // set.
    if (ReadsAsModeFifteen(dispatch_)) settings_.table_indent_to_cell_edge = true;
    return;
  }
  // Both switches below turn a behaviour off, so a false value has nothing to change. A strict
  // document gets no further than compatSetting, which is handled above.
  if (dispatch_.IsStrict() || !dispatch_.ReadValBool()) return;
  switch (dispatch_.WordElement()) {
    case Element::doNotUseHTMLParagraphAutoSpacing: settings_.html_auto_spacing = false; break;
    case Element::noTabHangInd: settings_.hanging_indent_tab = false; break;
    default: break;
  }
}

}  // namespace vzdocx::reader

// The children of w:rPr, for runs and for styles.
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/units.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

// What a run or a style looks like.
struct RunLook {
  const HostFontHead& font;
  std::u16string_view face;
  int16_t baseline_offset = 0;
  uint32_t text_color = kHostAutoColor;
  uint32_t background_color = kNoBackground;
};

RunLook LookOf(const ExportStyle& style) {
  const HostStyleRecord& record = style.record;
  return {record.font, style.face, record.baseline_offset, record.text_color, record.background_color};
}

int32_t HalfPoints(int32_t height) { return std::abs(height) / kTwipsPerHalfPoint; }

struct Script {
  VerticalAlignRun align = VerticalAlignRun::baseline;
  int32_t position = 0;  // twips by which the text is raised besides
};

// Text sizes are whole half-points, but their share for a script seldom is.
bool IsScriptHeight(int32_t height) {
  return height % kTwipsPerHalfPoint != 0 && ScriptHeight(FullHeight(height)) == height;
}

// Smaller text raised or lowered by the shares of the import is a superscript or a subscript. A script's height
// tells it from plain small text, so what it is raised by besides, in whole half-points, is a position of its own.
std::optional<Script> ScriptOf(const RunLook& look) {
  const int32_t height = std::abs(look.font.height);
  if (look.baseline_offset == 0) return std::nullopt;
  const bool raised = look.baseline_offset > 0;
  for (const bool superscript : {raised, !raised}) {
    const int32_t rest = look.baseline_offset - ScriptOffset(height, superscript);
    if (rest == 0 || (IsScriptHeight(height) && rest % kTwipsPerHalfPoint == 0)) {
      return Script{superscript ? VerticalAlignRun::superscript : VerticalAlignRun::subscript, rest};
    }
  }
  return std::nullopt;
}

// In half-points, as written: a superscript or a subscript at the size of the text around it. Its height went through
// the import's shares, which may lose a twip; sizes are whole half-points, so the nearest one is the size it came from.
int32_t WrittenSize(const RunLook& look) {
  const int32_t height = std::abs(look.font.height);
  if (!ScriptOf(look)) return HalfPoints(height);
  return (FullHeight(height) + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint;
}

// Semibold and the weights above bold look bold too.
bool IsBold(const HostFontHead& font) { return font.weight >= kSemiboldWeight; }

Underline UnderlineKeyword(HostUnderline underline) {
  if (HasUnderlineBit(underline, HostUnderline::kWordsOnly)) return Underline::words;
  switch (underline) {
    case HostUnderline::kSingle: return Underline::single;
    case HostUnderline::kDouble: return Underline::double_;
    case HostUnderline::kWave: return Underline::wave;
    default: return Underline::none;
  }
}

// A character style is no measure, as its record is only valid where it sets something.
Flags<CharProperty> Differences(const RunLook& look, const ExportStyle* base) {
  using enum CharProperty;
  Flags<CharProperty> differences = kAll;
  if (base != nullptr && base->is_paragraph_style()) {
    const RunLook inherited = LookOf(*base);
    differences.Set(kFont, look.face != inherited.face);
    differences.Set(kBold, IsBold(look.font) != IsBold(inherited.font));
    differences.Set(kItalic, look.font.italic != inherited.font.italic);
    differences.Set(kStrikeOut, look.font.strike_out != inherited.font.strike_out);
    differences.Set(kTextColor, look.text_color != inherited.text_color);
    differences.Set(kSize, WrittenSize(look) != WrittenSize(inherited));
    differences.Set(kUnderline, look.font.underline != inherited.font.underline);
    differences.Set(kBackground, look.background_color != inherited.background_color);
  }
  if (base == nullptr) differences.Set(kUnderline, look.font.underline != HostUnderline::kNone);
  differences.Set(kBaselineOffset, look.baseline_offset != 0 || (base != nullptr && base->record.baseline_offset != 0));
  return differences;
}

// The host keeps the width with the size, for which it is reckoned.
bool WritesWidthScale(const RunLook& look, Flags<CharProperty> which, const ExportStyle* base) {
  const int32_t scale = WidthScaleOf(look.font);
  const bool inherits = base != nullptr && base->is_paragraph_style();
  return scale != (inherits ? WidthScaleOf(base->record.font) : kNaturalWidthScale) ||
         (which.Has(CharProperty::kSize) && scale != kNaturalWidthScale);
}

void WriteLook(XmlNode& out, const RunLook& look, Flags<CharProperty> which, const ExportStyle* base) {
  using enum CharProperty;
  const std::optional<Script> script = ScriptOf(look);
  // The host has one look for all scripts, so the complex-script twins say the same.
  if (which.Has(kFont)) SetFaces(out.AddElement(Element::rFonts), look.face).SetAttr(Attribute::cs, look.face);
  if (which.Has(kBold)) {
    WriteOnOff(out, Element::b, IsBold(look.font));
    WriteOnOff(out, Element::bCs, IsBold(look.font));
  }
  if (which.Has(kItalic)) {
    WriteOnOff(out, Element::i, look.font.italic != 0);
    WriteOnOff(out, Element::iCs, look.font.italic != 0);
  }
  if (which.Has(kStrikeOut)) WriteOnOff(out, Element::strike, look.font.strike_out != 0);
  if (which.Has(kTextColor)) out.AddVal(Element::color, ColorToHex(look.text_color));
  if (WritesWidthScale(look, which, base)) out.AddVal(Element::w, WidthScaleOf(look.font));
  if (which.Has(kBaselineOffset) && (!script || script->position != 0)) {
    out.AddVal(Element::position, (script ? script->position : look.baseline_offset) / kTwipsPerHalfPoint);
  }
  if (which.Has(kSize)) {
    const int32_t size = WrittenSize(look);
    out.AddVal(Element::sz, size);
    out.AddVal(Element::szCs, size);
  }
  if (which.Has(kUnderline)) out.AddVal(Element::u, KeywordText(UnderlineKeyword(look.font.underline)));
  if (which.Has(kBackground)) WriteShading(out, look.background_color);
  const auto base_is_script = [base] {
    return base != nullptr && base->is_paragraph_style() && ScriptOf(LookOf(*base)).has_value();
  };
  if (which.Has(kBaselineOffset) && (script || base_is_script())) {
    out.AddVal(Element::vertAlign, KeywordText(script.value_or(Script()).align));
  }
}

}  // namespace

XmlNode& SetFaces(XmlNode& fonts, std::u16string_view face) {
  return fonts.SetAttr(Attribute::ascii, face).SetAttr(Attribute::hAnsi, face).SetAttr(Attribute::eastAsia, face);
}

void WriteRunProps(XmlNode& properties, const FontEntry& font, const HostCharRun& run, const ExportStyle& style,
                   Flags<CharProperty> always) {
  RunLook look = {font, font.face(), run.baseline_offset, run.text_color, run.background_color};
  std::u16string widened_face;  // only the rare font without a UTF-16 face needs a copy
  if (look.face.empty()) look.face = widened_face = FaceOf(font);
  WriteLook(properties, look, Differences(look, &style) | always, &style);
}

void WriteStyleRunProps(XmlNode& properties, const ExportStyle& style) {
  const RunLook look = LookOf(style);
  Flags<CharProperty> defined = style.is_paragraph_style() ? CharProperty::kAll : style.record.char_properties;
  // A character style's superscript is smaller text in the host, but the size is that of the text it marks.
  if (!style.is_paragraph_style() && ScriptOf(look)) defined.Clear(CharProperty::kSize);
  WriteLook(properties, look, Differences(look, style.base) & defined, style.base);
}

void WriteParagraphEndSize(XmlNode& properties, int32_t height) {
  properties.AddElement(Element::rPr).AddVal(Element::sz, HalfPoints(height));
}

}  // namespace vzdocx::writer

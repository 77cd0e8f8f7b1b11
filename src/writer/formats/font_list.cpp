// Gathers the fonts of the document and writes its font table.
#include "writer/formats/font_list.h"

#include <utility>

#include "core/vocabulary/keywords.h"
#include "writer/formats/style_list.h"

namespace vzdocx::writer {
namespace {

constexpr size_t kCharsetDigits = 2;

bool IsEastAsian(Charset charset) {
  using enum Charset;
  return charset == kShiftJis || charset == kHangul || charset == kGb2312 || charset == kBig5;
}

// The font table has one character set for each face, though the text may use the face with several.
Charset ReconcileCharsets(Charset listed, Charset offered) {
  const auto always_wins = [](Charset charset) { return charset == Charset::kDefault || charset == Charset::kSymbol; };
  if (always_wins(offered)) return offered;
  if (always_wins(listed) || IsEastAsian(listed)) return listed;
  return offered == Charset::kAnsi || IsEastAsian(offered) ? offered : listed;
}

FontFamily FamilyKeyword(HostFontFamily family) {
  switch (family) {
    case HostFontFamily::kRoman: return FontFamily::roman;
    case HostFontFamily::kSwiss: return FontFamily::swiss;
    case HostFontFamily::kModern: return FontFamily::modern;
    case HostFontFamily::kScript: return FontFamily::script;
    case HostFontFamily::kDecorative: return FontFamily::decorative;
    default: return FontFamily::auto_;
  }
}

Pitch PitchKeyword(HostFontPitch pitch) {
  switch (pitch) {
    case HostFontPitch::kFixed: return Pitch::fixed;
    case HostFontPitch::kVariable: return Pitch::variable;
    default: return Pitch::default_;
  }
}

}  // namespace

FontList::FontList() {
  AddFont({u"Arial", HostFontPitch::kVariable, HostFontFamily::kSwiss, Charset::kAnsi});
  AddFont({u"Times New Roman", HostFontPitch::kVariable, HostFontFamily::kRoman, Charset::kAnsi});
  symbol_font_ = AddFont({u"Symbol", HostFontPitch::kVariable, HostFontFamily::kRoman, Charset::kSymbol});
}

uint32_t FontList::AddFont(Font font) {
  if (font.face.empty()) return 0;
  std::u16string key = font.face;
  ToLowerAscii(key);
  const auto [entry, is_new] = ids_.try_emplace(std::move(key), Narrow<uint32_t>(fonts_.size() + 1));
  if (is_new) {
    fonts_.push_back(std::move(font));
  } else {
    Charset& listed = fonts_[entry->second - 1].charset;
    listed = ReconcileCharsets(listed, font.charset);
  }
  return entry->second;
}

uint32_t FontList::AddFontFromHead(const FontEntry& font) {
  return AddFont({FaceOf(font), font.pitch(), font.family(), font.charset});
}

std::vector<uint32_t> FontList::MapBlockFonts(const TextBlockContent& block) {
  std::vector<uint32_t> ids;
  ids.reserve(block.fonts.size());
  for (const FontEntry& font : block.fonts) ids.push_back(AddFontFromHead(font));
  return ids;
}

void FontList::WriteFontTable(XmlWriter& xml) const {
  XmlNode& root = xml.CreateRoot(Namespace::kWord, Element::fonts);
  for (const Font& font : fonts_) {
    XmlNode& element = root.AddElement(Element::font).SetAttr(Attribute::name, font.face);
    element.AddVal(Element::charset, FormatHex(static_cast<uint8_t>(font.charset), kCharsetDigits));
    element.AddVal(Element::family, KeywordText(FamilyKeyword(font.family)));
    element.AddVal(Element::pitch, KeywordText(PitchKeyword(font.pitch)));
  }
}

}  // namespace vzdocx::writer

// Makes a list level from the host's list format, and writes it.
#include "writer/formats/list_level.h"

#include <algorithm>

#include "core/units.h"
#include "hostdoc/number_styles.h"
#include "writer/formats/font_list.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

constexpr char16_t kSymbolPage = 0xF000;  // where Word keeps the characters of symbol fonts
constexpr char16_t kDefaultBullet = kSymbolPage + kDefaultBulletSymbol;
constexpr int32_t kPresetIndent = 360;

int32_t RoundToHalfPoints(int32_t twips) { return (twips + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint; }

uint32_t AddAffix(uint16_t text_id, char16_t character, std::span<const std::u16string> strings, StringPool& texts) {
  if (text_id != 0) return text_id <= strings.size() ? texts.Add(strings[text_id - 1]) : 0;
  return character > kNoListAffix ? texts.Add({&character, 1}) : 0;
}

// A level is never underlined with a wave.
HostUnderline WithoutWave(HostUnderline underline) {
  return static_cast<HostUnderline>(static_cast<uint8_t>(underline) % static_cast<uint8_t>(HostUnderline::kWave));
}

ListLevelLook CommonLook(const ListContext& context) {
  const HostListFormat& list = context.paragraph.list;
  ListLevelLook look;
  look.level = std::clamp<uint32_t>(list.level, 1, kListLevelCount) - 1;
  look.size = context.font.height < 0 ? RoundToHalfPoints(-context.font.height) : kDefaultFontSize;
  look.separator = list.separator;
  if (look.separator == HostListSeparator::kTabStop) {
    look.tab_left_indent = context.paragraph.format.left_indent;
    look.tab_first_line_indent = context.paragraph.format.first_line_indent;
  }
  look.text_color = context.text_color;
  look.background_color = context.background_color;
  look.bold = context.font.weight >= kBoldWeight;
  return look;
}

void SetBullet(ListLevelLook& look, const HostListFormat& list) {
  look.type = HostNumberStyle::kBullet;
  look.bullet = kDefaultBullet;
  if (list.style != HostNumberStyle::kBullet) return;
  if (list.bullet_symbol != 0) look.bullet = static_cast<char16_t>(kSymbolPage + list.bullet_symbol);
  if (list.bullet_size > 0) look.size = RoundToHalfPoints(list.bullet_size);
}

void SetNumber(ListLevelDef& level, const ListContext& context, StringPool& texts) {
  const HostListFormat& list = context.paragraph.list;
  level.restart = list.flags.Has(HostListFlag::kRestart);
  level.compound = list.flags.Has(HostListFlag::kCompound);
  level.start = list.start;

  ListLevelLook& look = level.look;
  look.type = list.style;
  look.prefix_id = AddAffix(list.prefix_text, list.prefix_char, context.strings, texts);
  look.suffix_id = AddAffix(list.suffix_text, list.suffix_char, context.strings, texts);
  look.italic = context.font.italic != 0;
  look.strike_out = context.font.strike_out != 0;
  look.underline = WithoutWave(context.font.underline);
}

LevelSuffix SuffixKeyword(HostListSeparator separator) {
  switch (separator) {
    case HostListSeparator::kUnset:
    case HostListSeparator::kNothing: return LevelSuffix::nothing;
    case HostListSeparator::kSpace: return LevelSuffix::space;
    default: return LevelSuffix::tab;
  }
}

Underline UnderlineKeyword(HostUnderline underline) {
  if (HasUnderlineBit(underline, HostUnderline::kWordsOnly)) return Underline::words;
  if (HasUnderlineBit(underline, HostUnderline::kDouble)) return Underline::double_;
  return underline == HostUnderline::kNone ? Underline::none : Underline::single;
}

void WriteLevelIndents(XmlNode& properties, const ListLevelDef& level) {
  if (level.first_line_indent < 0 && level.left_indent != 0 && level.look.separator == HostListSeparator::kTabStop) {
    WriteTab(properties.AddElement(Element::tabs), TabJc::num, level.left_indent);
  }
  XmlNode& indents = properties.AddElement(Element::ind).SetAttr(Attribute::left, level.left_indent);
  SetFirstLineIndent(indents, level.first_line_indent);
}

// Everything is spelled out, or the number would take it from the paragraph mark.
void WriteLevelFont(XmlNode& properties, const ListLevelDef& level, const FontList& fonts) {
  const ListLevelLook& look = level.look;
  if (level.font_id != 0) {
    XmlNode& faces = properties.AddElement(Element::rFonts).SetAttr(Attribute::hint, KeywordText(Hint::default_));
    SetFaces(faces, fonts.Face(level.font_id));
  }
  WriteOnOff(properties, Element::b, look.bold);
  WriteOnOff(properties, Element::i, look.italic);
  WriteOnOff(properties, Element::strike, look.strike_out);
  properties.AddVal(Element::color, ColorToHex(look.text_color));
  properties.AddVal(Element::position, 0);
  if (look.size > 0) properties.AddVal(Element::sz, look.size);
  properties.AddVal(Element::u, KeywordText(UnderlineKeyword(look.underline)));
  WriteShading(properties, look.background_color);
}

}  // namespace

ListLevelDef ListLevelDef::Preset(uint32_t level, bool is_bullet, uint32_t dot_id) {
  ListLevelDef preset;
  preset.look.level = level;
  if (is_bullet) {
    preset.look.type = HostNumberStyle::kBullet;
    preset.look.bullet = kDefaultBullet;
  } else {
    preset.look.suffix_id = dot_id;
  }
  preset.left_indent = kPresetIndent * static_cast<int32_t>(level + 1);
  preset.first_line_indent = -kPresetIndent;
  return preset;
}

std::u16string ListLevelDef::BuildText(const StringPool& texts) const {
  if (look.is_bullet()) return {look.bullet};
  return std::u16string(texts.Get(look.prefix_id)) + BuildTextAbove(texts);
}

std::u16string ListLevelDef::BuildTextAbove(const StringPool& texts, std::optional<uint32_t> suffix_id) const {
  std::u16string text = {u'%', static_cast<char16_t>(u'1' + look.level)};
  text += texts.Get(suffix_id.value_or(look.suffix_id));
  return text;
}

std::optional<ListLevelDef> MakeListLevel(const ListContext& context, StringPool& texts) {
  const HostListFormat& list = context.paragraph.list;
  const bool is_bullet = list.style == HostNumberStyle::kBullet || list.style > HostNumberStyle::kLowerRoman;
  if (!list.is_list() || (!is_bullet && list.level > kListLevelCount)) return std::nullopt;

  ListLevelDef level = {.look = CommonLook(context),
                        .defined = true,
                        .left_indent = context.paragraph.format.left_indent,
                        .first_line_indent = context.paragraph.format.first_line_indent,
                        .font_id = context.font_id,
                        .style = context.style};
  if (is_bullet) {
    SetBullet(level.look, list);
  } else {
    SetNumber(level, context, texts);
  }
  return level;
}

void WriteListLevel(XmlNode& parent, const ListLevelDef& level, std::u16string_view text, const FontList& fonts) {
  XmlNode& element = parent.AddElement(Element::lvl).SetAttr(Attribute::ilvl, level.look.level);
  element.AddVal(Element::start, level.defined && !level.look.is_bullet() ? level.start : 1);
  element.AddVal(Element::numFmt, KeywordText(NumFmtName(level.look.type)));
  if (level.style != nullptr) element.AddVal(Element::pStyle, level.style->id);
  element.AddVal(Element::suff, KeywordText(SuffixKeyword(level.look.separator)));
  element.AddVal(Element::lvlText, text);
  if (level.left_indent != 0 || level.first_line_indent != 0) {
    WriteLevelIndents(element.AddElement(Element::pPr), level);
  }
  if (level.defined) WriteLevelFont(element.AddElement(Element::rPr), level, fonts);
}

}  // namespace vzdocx::writer

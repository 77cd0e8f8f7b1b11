// A paragraph's place in a list becomes the host's list record, or plain text where the host has nothing like it.
#include <string_view>
#include <vector>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// The host draws every bullet in the Symbol font. 0 if that has no such glyph.
char16_t SymbolCodeOf(char16_t bullet, const FontEntry& font) {
  if (EqualsNoCase(font.face(), u"Symbol")) return bullet;
  return font.charset == Charset::kSymbol ? u'\0' : char16_t{UnicodeToSymbolChar(bullet)};
}

void SetBullet(HostListFormat& record, char16_t symbol_code, int32_t size, int32_t text_size) {
  record.style = HostNumberStyle::kBullet;
  record.bullet_symbol = symbol_code == 0 ? kDefaultBulletSymbol : static_cast<uint8_t>(symbol_code);
  const bool has_own_size = symbol_code != 0 && size != text_size;
  record.bullet_size = has_own_size ? Saturate<int16_t>(int64_t{size} * kTwipsPerHalfPoint) : kBulletSizeOfText;
}

}  // namespace

void CFImport::ApplyNumbering(const StyleRecord* numbered_style) {
  const bool style_mode = styles_.style_mode;
  ListItem item = list_counters_.CountParagraph(numbering_, formats_.para.num_id, formats_.para.list_level, style_mode);
  paragraph_.list_applied = true;
  if (item.level == nullptr) return;
  package_.allowance().SpendOnText(item.level->text.size());

  // The level's run properties are for the label alone.
  const CharFormat text_format = formats_.run;
  const FontSlotState text_font_slot = font_slot_;
  ReplayParaProps(formats_.para, item.level->paragraph_props);
  // A list that a style names lies beneath what the style and those it is based on say themselves.
  if (numbered_style != nullptr) ReplayParaProps(formats_.para, numbered_style->own.paragraph);
  // Word's list tab at the indent is where a tab after the number goes anyway; the writer gives every list its own.
  // A right-to-left paragraph's number moves without it, so there it stays.
  std::erase_if(formats_.para.tab_stops, [&](const TabStop& stop) {
    return stop.kind == TabJc::num && stop.position == formats_.para.left_indent && !formats_.para.right_to_left;
  });
  ReplayRunProps(formats_.run, item.level->run_props, style_mode ? ReplayMode::kToggle : ReplayMode::kAssign);
  font_slot_ = ChooseFontSlot(kObjectMark, font_slot_, formats_.run, fonts_);
  const std::u16string_view label = item.label;
  if (item.level->shown_format() == NumberFormat::bullet && !label.empty()) {
    const FontEntry& font = fonts_[ChooseFont(label.front(), formats_.run, fonts_)].font;
    SetBullet(item.record, SymbolCodeOf(label.front(), font), formats_.run.size, text_format.size);
  } else if (!style_mode) {
    EmitLiteralLabel(label);
  }
  formats_.run = text_format;
  font_slot_ = text_font_slot;

  if (item.record.is_list()) {
    paragraph_.entry.list = item.record;
    if (!style_mode) collector_.UseListRecords();
  } else if (!style_mode && item.record.separator != HostListSeparator::kNothing) {
    const auto separator = static_cast<char16_t>(item.record.separator);
    SelectFontSlot(separator);
    collector_.Append(separator);
  }
}

void CFImport::EmitLiteralLabel(std::u16string_view label) {
  while (!label.empty()) {
    package_.allowance().Spend(sizeof(CharRun));  // the font may change at every character
    const size_t count = SelectFontSlotOfStretch(label);
    collector_.Append(label.substr(0, count));
    CommitRun();
    label.remove_prefix(count);
  }
}

}  // namespace vzdocx::reader

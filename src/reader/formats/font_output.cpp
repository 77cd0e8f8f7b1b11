// Ends a run wherever the font changes, and writes symbol characters.
#include "hostdoc/windows_1252.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// The host addresses a symbol font's glyphs by the Western characters that have their byte values.
char16_t SymbolCharacter(char16_t code, Charset charset) {
  constexpr char16_t kFirstPrivateSymbol = 0xF020;
  constexpr char16_t kLastPrivateSymbol = 0xF0FF;
  const bool is_byte =
      (code >= kFirstPrivateSymbol && code <= kLastPrivateSymbol) || (charset == Charset::kSymbol && code <= UINT8_MAX);
  return is_byte ? Windows1252ToUnicode(static_cast<uint8_t>(code)) : code;
}

}  // namespace

FontSlotState CFImport::GetFontSlot(char16_t c) const { return ChooseFontSlot(c, font_slot_, formats_.run, fonts_); }

void CFImport::SelectFontSlot(char16_t c) {
  const FontSlotState next = GetFontSlot(c);
  if (next == font_slot_) return;
  CommitRun();
  font_slot_ = next;
}

size_t CFImport::SelectFontSlotOfStretch(std::u16string_view text) {
  SelectFontSlot(text.front());
  return 1 + CountKeepingFontSlot(text.substr(1), font_slot_, formats_.run, fonts_);
}

void CFImport::EmitSymbol(char16_t code, std::optional<uint32_t> font, int32_t size) {
  CommitRun();
  CharFormat& run = formats_.run;
  const CharFormat kept = run;
  if (font) run.SetAllFonts(*font);
  if (size != 0) run.size = run.complex_script_size = size;
  EmitChar(SymbolCharacter(code, fonts_[ChooseFont(code, run, fonts_)].font.charset));
  run = kept;
}

}  // namespace vzdocx::reader

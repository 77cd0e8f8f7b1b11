// Chooses among a run's four fonts by the character's Unicode block, as Word does.
#include "reader/formats/font_slot.h"

#include <algorithm>

#include "reader/formats/code_page_sets.h"
#include "reader/formats/font_table.h"

namespace vzdocx::reader {
namespace {

// Maps a character and a run's format to a font, and for ANSI fonts to a character set as well.
// SlotOf picks one of the four slots, FontIn turns the slot into a table index, and ChooseFontSlot
// adds the character set in the light of the state before. CountKeepingFontSlot repeats that
// choice to measure how far a state lasts. Nothing is remembered here: the caller holds the state
// and passes it in, and the font table is only read.
constexpr char16_t kLastAscii = 0x7F;
constexpr char16_t kNoBreakSpace = 0xA0;
constexpr Lcid kTraditionalChinese = 1028;
constexpr Lcid kSimplifiedChinese = 2052;

// The last four give the East Asian font under w:hint="eastAsia", on their conditions, and else the high-ANSI one.
enum class Rule : uint8_t {
  kAscii,
  kHighAnsi,
  kEastAsian,
  kHinted,
  kHintedLatin1,
  kHintedChinese,        // by language
  kHintedChineseOrFont,  // by language or by the font's character set
};

// A block starts right after the last character of the row before it.
struct Block {
  char16_t last;
  Rule rule;
};

// The rows must ascend and end at 0xFFFF, since SlotOf takes the first row whose last character is
// not below the given one and does not check for a miss. U+3042, for example, passes 0x2FEF and
// stops at 0x319F, which is East Asian. Both halves of a surrogate pair fall in the row that ends
// at 0xDFFF.
constexpr Block kBlocks[] = {
    {0x007F, Rule::kAscii},         {0x009F, Rule::kHighAnsi},
    {0x00FF, Rule::kHintedLatin1},  {0x02AF, Rule::kHintedChineseOrFont},
    {0x04FF, Rule::kHinted},        {0x058F, Rule::kHighAnsi},
    {0x07BF, Rule::kAscii},         {0x10FF, Rule::kHighAnsi},
    {0x11FF, Rule::kEastAsian},     {0x1DFF, Rule::kHighAnsi},
    {0x1EFF, Rule::kHintedChinese}, {0x1FFF, Rule::kHighAnsi},
    {0x27BF, Rule::kHinted},        {0x2E7F, Rule::kHighAnsi},
    {0x2EFF, Rule::kHinted},        {0x2FDF, Rule::kEastAsian},
    {0x2FEF, Rule::kHighAnsi},      {0x319F, Rule::kEastAsian},
    {0x31FF, Rule::kHighAnsi},      {0x4DBF, Rule::kEastAsian},
    {0x4DFF, Rule::kHighAnsi},      {0x9FAF, Rule::kEastAsian},
    {0x9FFF, Rule::kHighAnsi},      {0xA4CF, Rule::kEastAsian},
    {0xABFF, Rule::kHighAnsi},      {0xD7AF, Rule::kEastAsian},
    {0xD7FF, Rule::kHighAnsi},      {0xDFFF, Rule::kEastAsian},
    {0xF8FF, Rule::kHinted},        {0xFAFF, Rule::kEastAsian},
    {0xFB1C, Rule::kHinted},        {0xFDFF, Rule::kAscii},
    {0xFE2F, Rule::kHighAnsi},      {0xFE6F, Rule::kEastAsian},
    {0xFEFE, Rule::kAscii},         {0xFEFF, Rule::kHighAnsi},
    {0xFFEF, Rule::kEastAsian},     {0xFFFF, Rule::kHighAnsi},
};

// The Latin-1 signs that East Asian fonts have, and the vowels with tone marks that Chinese ones have as well.
constexpr std::u16string_view kEastAsianSigns =
    u"\xA1\xA4\xA7\xA8\xAA\xAD\xAF\xB0\xB1\xB2\xB3\xB4\xB6\xB7\xB8\xB9\xBA\xBC\xBD\xBE\xBF\xD7\xF7";
constexpr std::u16string_view kPinyinVowels = u"\xE0\xE1\xE8\xE9\xEA\xEC\xED\xF2\xF3\xF9\xFA\xFC";

// A theme font goes before the font named directly, so two slots with different references can
// still give the same index.
uint32_t FontIn(FontSlot slot, const CharFormat& format, const FontTable& fonts) {
  return fonts.EffectiveFont(format.font(slot));
}

bool FollowsHint(char16_t c, Rule rule, const CharFormat& format, const FontTable& fonts) {
  const Lcid language = format.east_asian_language;
  const bool chinese = language == kTraditionalChinese || language == kSimplifiedChinese;
  const auto is_among = [c](std::u16string_view characters) { return characters.find(c) != characters.npos; };
  switch (rule) {
    case Rule::kHinted: return true;
    // The section sign, 0xA7, follows the hint in any language, but 0xE9 does so only in Chinese
    // text.
    case Rule::kHintedLatin1: return is_among(kEastAsianSigns) || (chinese && is_among(kPinyinVowels));
    case Rule::kHintedChinese: return chinese;
    case Rule::kHintedChineseOrFont: {
      const Charset charset = fonts[FontIn(FontSlot::kEastAsian, format, fonts)].font.charset;
      return chinese || charset == Charset::kBig5 || charset == Charset::kGb2312;
    }
    default: return false;
  }
}

FontSlot SlotOf(char16_t c, const CharFormat& format, const FontTable& fonts) {
  // Complex script goes before the ASCII test, so even plain letters of such a run take the
  // complex script font.
  if (format.IsComplexScript()) return FontSlot::kComplexScript;
  if (c <= kLastAscii) return FontSlot::kAscii;
  // Here the blocks are not consulted: with the default font in the East Asian slot and one font
  // in both Latin slots, even an ideograph gets the ASCII font.
  if (FontIn(FontSlot::kEastAsian, format, fonts) == fonts.default_font() &&
      FontIn(FontSlot::kAscii, format, fonts) == FontIn(FontSlot::kHighAnsi, format, fonts)) {
    return FontSlot::kAscii;
  }
  const Rule rule = std::ranges::lower_bound(kBlocks, c, {}, &Block::last)->rule;
  if (rule == Rule::kAscii) return FontSlot::kAscii;
  if (rule == Rule::kEastAsian) return FontSlot::kEastAsian;
  const bool hinted = format.hint == Hint::eastAsia && FollowsHint(c, rule, format, fonts);
  return hinted ? FontSlot::kEastAsian : FontSlot::kHighAnsi;
}

}  // namespace

uint32_t ChooseFont(char16_t c, const CharFormat& format, const FontTable& fonts) {
  return FontIn(SlotOf(c, format, fonts), format, fonts);
}

FontSlotState ChooseFontSlot(char16_t c, FontSlotState state, const CharFormat& format, const FontTable& fonts) {
  const uint32_t font = ChooseFont(c, format, fonts);
  const FontRecord& record = fonts[font];
  // Such a font has one fixed character set, so neither the character nor the earlier state
  // matters.
  if (record.font.charset != Charset::kAnsi) return {font, record.font.charset};

  // The character set stays for as long as it has the characters, so that spaces and punctuation split no run.
  const bool same_font = font == state.font;
  if (same_font && c < kNoBreakSpace) return state;
  // No pages remain if the font has no signature or claims none that hold the character. The state
  // is then not kept, and PreferredCharset decides from an empty set.
  const CodePageSet pages = record.HasSignature() ? CodePagesHolding(c) & record.signature.code_pages[0] : 0;
  // A character found in several of the font's pages stays in the current set, even where
  // PreferredCharset would name another.
  if (same_font && (pages & CodePageSetOf(state.charset)) != 0) return state;
  return {font, PreferredCharset(pages)};
}

size_t CountKeepingFontSlot(std::u16string_view text, FontSlotState state, const CharFormat& format,
                            const FontTable& fonts) {
  const auto keeps = [&](char16_t c) { return ChooseFontSlot(c, state, format, fonts) == state; };
  // One probe is enough because SlotOf gives all of ASCII the same slot. If the font is the
  // state's own, the state stays, and if it is another, the states differ whatever the character
  // set.
  const bool ascii_keeps = keeps(u' ');  // all of ASCII is treated alike
  const auto end = std::ranges::find_if_not(text, [&](char16_t c) { return c <= kLastAscii ? ascii_keeps : keeps(c); });
  return static_cast<size_t>(end - text.begin());
}

}  // namespace vzdocx::reader

// Learns from the system which characters its code pages hold.
#include "reader/formats/code_page_sets.h"

#include <array>
#include <string>
#include <string_view>

#include "hostdoc/windows_1252.h"
#include "platform/code_page.h"

namespace vzdocx::reader {
namespace {

struct KnownCodePage {
  platform::CodePage number;
  CodePageSet bit;
  Charset charset;
};

constexpr platform::CodePage kJapanese = 932;
constexpr CodePageSet kWesternBit = 0x1;

// The Chinese and Korean ones are never chosen for a character: their fonts have those character sets already.
constexpr KnownCodePage kCodePages[] = {
    {kWindows1252, kWesternBit, Charset::kAnsi},
    {1250, 0x2, Charset::kEastEurope},
    {1251, 0x4, Charset::kRussian},
    {1253, 0x8, Charset::kGreek},
    {1254, 0x10, Charset::kTurkish},
    {1255, 0x20, Charset::kHebrew},
    {1256, 0x40, Charset::kArabic},
    {1257, 0x80, Charset::kBaltic},
    {1258, 0x100, Charset::kVietnamese},
    {874, 0x10000, Charset::kThai},
    {kJapanese, 0x20000, Charset::kShiftJis},
};

constexpr char16_t kNumeroSign = 0x2116;
constexpr char16_t kTradeMarkSign = 0x2122;

constexpr bool IsTracked(char16_t c) {
  return (c >= u'\u00A0' && c <= u'\u06FF') || (c >= u'\u0E00' && c <= u'\u0E7F') ||
         (c >= u'\u2000' && c <= u'\u20CF') || c == kNumeroSign || c == kTradeMarkSign;
}

// Every byte sequence of the code page that may stand for a tracked character.
std::string CandidateBytes(platform::CodePage code_page) {
  constexpr int kFirstNonAscii = 0x80;
  constexpr int kFirstTrailByte = 0x40;
  constexpr std::string_view kLeadBytesOfSigns = "\x81\x83\x84\x87";
  std::string bytes;
  if (code_page != kJapanese) {
    for (int byte = kFirstNonAscii; byte <= UINT8_MAX; ++byte) bytes += static_cast<char>(byte);
    return bytes;
  }
  for (const char lead : kLeadBytesOfSigns) {
    // The space brings the decoder back in step after a pair that has no meaning.
    for (int trail = kFirstTrailByte; trail <= UINT8_MAX; ++trail) bytes += {lead, static_cast<char>(trail), ' '};
  }
  return bytes;
}

using SetsByCharacter = std::array<CodePageSet, kTradeMarkSign + 1>;

SetsByCharacter DecodeCodePages() {
  SetsByCharacter sets{};
  for (const KnownCodePage& page : kCodePages) {
    for (const char16_t c : platform::DecodeText(page.number, CandidateBytes(page.number))) {
      if (IsTracked(c)) sets[c] |= page.bit;
    }
  }
  return sets;
}

}  // namespace

CodePageSet CodePagesHolding(char16_t c) {
  if (!IsTracked(c)) return 0;
  static const SetsByCharacter sets = DecodeCodePages();
  return sets[c];
}

CodePageSet CodePageSetOf(Charset charset) {
  for (const KnownCodePage& page : kCodePages) {
    if (page.charset == charset) return page.bit;
  }
  return 0;
}

Charset PreferredCharset(CodePageSet pages) {
  if (pages == 0 || (pages & kWesternBit) != 0) return Charset::kAnsi;
  const platform::CodePage system = platform::AnsiCodePage();
  const KnownCodePage* choice = nullptr;
  for (const KnownCodePage& page : kCodePages) {
    if ((pages & page.bit) != 0 && (choice == nullptr || page.number == system)) choice = &page;
  }
  return choice != nullptr ? choice->charset : Charset::kAnsi;
}

}  // namespace vzdocx::reader

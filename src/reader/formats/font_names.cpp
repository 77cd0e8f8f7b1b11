// Fonts that documents are known to describe wrongly, script suffixes of face names, and names of character sets.
#include "reader/formats/font_names.h"

#include <algorithm>
#include <string>

#include "core/strings.h"
#include "core/token_search.h"

namespace vzdocx::reader {
namespace {

using enum Charset;

constexpr int16_t kHeaviestWeight = 900;
constexpr std::u16string_view kWingdings = u"Wingdings";
constexpr std::u16string_view kMincho = u"MS Mincho";
constexpr std::u16string_view kJapaneseMincho = u"\uFF2D\uFF33 \u660E\u671D";
constexpr std::u16string_view kLineDraw = u"MS LineDraw";
constexpr std::u16string_view kWesternSuffix = u" Western";

// What NormalizeFontEntry lets through; any other character set becomes kAnsi there.
// CharsetFromName can return some that are not listed, such as kPc437 and kMacGreek.
constexpr Charset kHostCharsets[] = {kAnsi,   kDefault, kSymbol, kMac,     kShiftJis, kHangul,
                                     kJohab,  kGb2312,  kBig5,   kGreek,   kTurkish,  kVietnamese,
                                     kHebrew, kArabic,  kBaltic, kRussian, kThai,     kEastEurope};

// Compared as whole names, while the prefixes below accept any ending. Case does not matter in
// either.
constexpr std::u16string_view kSymbolFaces[] = {u"Marlett",  u"Monotype Sorts", kLineDraw,
                                                u"MT Extra", u"StarBats",       u"StarMath",
                                                u"Symbol",   u"Webdings",       u"ZapfDingbats"};
constexpr std::u16string_view kSymbolFacePrefixes[] = {u"Bookshelf Symbol ", u"VzFntB", u"VzFntN"};

// Older systems offered one font under a name for each of its scripts.
constexpr NamedValue<Charset> kScriptSuffixes[] = {
    {u" Baltic", kBaltic},   {u" CE", kEastEurope}, {u" Cyr", kRussian},
    {u" Greek", kGreek},     {u" Tur", kTurkish},   {u" (Arabic)", kArabic},
    {u" (Hebrew)", kHebrew}, {u" (Thai)", kThai},   {u" (Vietnamese)", kVietnamese},
};

constexpr NamedValue<Charset> kCharsetNames[] = {
    {u"big5", kBig5},
    {u"gb2312", kGb2312},
    {u"gbk", kGb2312},
    {u"ibm437", kPc437},
    {u"ibm850", kOem},
    {u"iso-8859-9", kTurkish},
    {u"iso88599", kTurkish},
    {u"johab", kJohab},
    {u"ks c-5601-1992", kJohab},
    {u"ks_c-5601-1987", kHangul},
    {u"ks_c_5601-1987", kHangul},
    {u"ksc56011987", kHangul},
    {u"ksc56011992", kJohab},
    {u"macintosh", kMac},
    {u"shift_jis", kShiftJis},
    {u"shiftjis", kShiftJis},
    {u"windows-1250", kEastEurope},
    {u"windows-1251", kRussian},
    {u"windows-1253", kGreek},
    {u"windows-1254", kTurkish},
    {u"windows-1255", kHebrew},
    {u"windows-1256", kArabic},
    {u"windows-1257", kBaltic},
    {u"windows-1258", kVietnamese},
    {u"windows-874", kThai},
    {u"x-mac-arabic", kMacArabic},
    {u"x-mac-ce", kMacEastEurope},
    {u"x-mac-chinesesimp", kMacSimplifiedChinese},
    {u"x-mac-chinesetrad", kMacTraditionalChinese},
    {u"x-mac-cyrillic", kMacCyrillic},
    {u"x-mac-greek", kMacGreek},
    {u"x-mac-hebrew", kMacHebrew},
    {u"x-mac-japanese", kMacJapanese},
    {u"x-mac-korean", kMacKorean},
    {u"x-mac-thai", kMacThai},
    {u"x-mac-turkish", kMacTurkish},
};
// The lookup relies on this order, so a row added in the wrong place stops the build.
static_assert(IsSortedTable(kCharsetNames));

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
  // A text shorter than the prefix is compared as it is and fails on length, so it needs no test
  // of its own.
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// "Wingdings", "Wingdings2" or "Wingdings 2".
bool IsWingdings(std::u16string_view face) {
  if (!StartsWithNoCase(face, kWingdings)) return false;
  std::u16string_view number = face.substr(kWingdings.size());
  if (number.empty()) return true;
  if (number.front() == u' ') number.remove_prefix(1);
  // One digit from 1 to 9 may follow, so "Wingdings 10" and "Wingdings 0" are refused. The size is
  // tested first because nothing is left of "Wingdings " once its space is removed.
  return number.size() == 1 && IsAsciiDigit(number.front()) && number.front() != u'0';
}

bool IsSymbolFace(std::u16string_view face) {
  return IsWingdings(face) || std::ranges::any_of(kSymbolFaces, [&](auto name) { return EqualsNoCase(face, name); }) ||
         std::ranges::any_of(kSymbolFacePrefixes, [&](auto prefix) { return StartsWithNoCase(face, prefix); });
}

void RespellFace(FontEntry& font) {
  if (EqualsNoCase(font.face(), u"Wingdings-Regular")) {
    font.SetFace(kWingdings);
  } else if (EqualsNoCase(font.face(), u"Zapf Dingbats")) {
    font.SetFace(u"ZapfDingbats");
  } else if (IsWingdings(font.face())) {
    // Overwrites just the first nine characters, which IsWingdings has shown to be there, and so
    // keeps a number: "WINGDINGS 2" becomes "Wingdings 2". SetFace with the bare name would lose
    // it.
    std::ranges::copy(kWingdings, font.face_name.begin());
  }
}

void CorrectKnownFace(FontEntry& font) {
  const auto is = [&](std::u16string_view name) { return EqualsNoCase(font.face(), name); };
  if (IsSymbolFace(font.face())) {
    // A pitch that the document states is kept; only a default one is filled in.
    if (font.pitch() == HostFontPitch::kDefault) {
      font.set_pitch(is(kLineDraw) ? HostFontPitch::kFixed : HostFontPitch::kVariable);
    }
    // A symbol font listed as ANSI or default gets the symbol character set, but any other stated
    // set stays.
    if (font.charset == kAnsi || font.charset == kDefault) font.charset = kSymbol;
  } else if (is(u"Courier")) {
    font.pitch_and_family = PitchAndFamily(HostFontPitch::kDefault, HostFontFamily::kModern);
  } else if (is(u"Times New Roman")) {
    font.pitch_and_family = PitchAndFamily(HostFontPitch::kVariable, HostFontFamily::kRoman);
  } else if (is(u"Courier New")) {
    if (font.charset == kShiftJis) font.charset = kAnsi;
  } else if (is(u"ER Kurier 1251") || is(u"Russian Baltica")) {
    if (font.charset == kAnsi) font.charset = kRussian;
  } else if (is(kMincho) || is(kJapaneseMincho)) {
    // Unlike the branches above, this one replaces the character set whatever it was.
    font.charset = kShiftJis;
  }
}

bool CutSuffix(FontEntry& font, std::u16string_view suffix) {
  const std::u16string_view face = font.face();
  // The name must be longer than the suffix, so a face is never cut down to nothing. The match is
  // case-sensitive, unlike the other comparisons of faces here.
  if (face.size() <= suffix.size() || !face.ends_with(suffix)) return false;
  font.SetFace(face.substr(0, face.size() - suffix.size()));
  return true;
}

void ApplyScriptSuffix(FontEntry& font) {
  if (CutSuffix(font, kWesternSuffix)) {
    // CorrectKnownFace ran while the name was still "MS Mincho Western" and did not know it, so
    // the character set is put right here. Other faces with this suffix keep theirs.
    if (EqualsNoCase(font.face(), kMincho)) font.charset = kShiftJis;
    return;
  }
  for (const auto& [suffix, charset] : kScriptSuffixes) {
    // CutSuffix has already shortened the face when it returns true. "Arial CE" becomes "Arial"
    // with kEastEurope, and the search ends, so one suffix at most is removed.
    if (!CutSuffix(font, suffix)) continue;
    font.charset = charset;
    return;
  }
}

// Letters and digits alone, without the zeros that follow a digit.
std::u16string LooseSpelling(std::u16string_view name) {
  std::u16string loose;
  for (const char16_t c : name) {
    if (c == u'0' && !loose.empty() && IsAsciiDigit(loose.back())) continue;
    if (IsAsciiLower(c) || IsAsciiDigit(c)) loose += c;
  }
  return loose;
}

}  // namespace

void NormalizeFontEntry(FontEntry& font) {
  // Must come before the next test, which would turn this set into kAnsi, as it is not in
  // kHostCharsets.
  if (font.charset == kMacJapanese) font.charset = kShiftJis;
  if (std::ranges::count(kHostCharsets, font.charset) == 0) font.charset = kAnsi;
  // A weight outside 0 to 900 is dropped to 0, not moved to the nearer end.
  if (font.weight < 0 || font.weight > kHeaviestWeight) font.weight = 0;
  // Goes before CorrectKnownFace, which does not know "Wingdings-Regular" or "Zapf Dingbats" as
  // symbol faces until they are respelled.
  RespellFace(font);
  CorrectKnownFace(font);
  // Comes last, so the script in a name's suffix overrides the character set chosen so far.
  ApplyScriptSuffix(font);
}

std::optional<Charset> CharsetFromName(std::u16string_view name) {
  std::u16string lower(name);
  // The table is in lower case, and LooseSpelling drops capitals, so both lookups need this first.
  ToLowerAscii(lower);
  const auto* row = FindTokenInRecords(lower, kCharsetNames);
  // The exact name is tried first, then one without punctuation: "Shift-JIS" is not found as
  // "shift-jis" but is as "shiftjis".
  if (row == nullptr) row = FindTokenInRecords(LooseSpelling(lower), kCharsetNames);
  // A name found neither way gives nullopt, as "windows-1252" does, and the choice is left to the
  // caller.
  return row != nullptr ? std::optional(row->value) : std::nullopt;
}

}  // namespace vzdocx::reader

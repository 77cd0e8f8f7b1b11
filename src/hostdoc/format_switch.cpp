// The names that a field's \* switch accepts.
#include "hostdoc/format_switch.h"

#include <string>

#include "core/strings.h"
#include "core/text_scanner.h"
#include "core/token_search.h"

namespace vzdocx {
namespace {

using enum FieldNumberFormat;

// clang-format off
constexpr FormatSwitch kNumberFormatNames[] = {
    {u"AIUEO", kAiueo}, {u"ALPHABETIC", kUpperLetter}, {u"ARABICABJAD", kArabicAbjad},
    {u"ARABICALPHA", kArabicAlpha}, {u"Arabic", kArabic}, {u"ArabicDash", kArabicDash},
    {u"BAHTTEXT", kNone}, {u"CHARFORMAT", kNone}, {u"CHINESENUM1", kChineseNum1},
    {u"CHINESENUM2", kChineseNum2}, {u"CHINESENUM3", kChineseNum3}, {u"CHOSUNG", kChosung},
    {u"CIRCLENUM", kCircleNum}, {u"Caps", kNone}, {u"CardText", kCardinalText},
    {u"DBCHAR", kDbChar}, {u"DBNUM1", kDbNum1}, {u"DBNUM2", kDbNum2},
    {u"DBNUM3", kDbNum3}, {u"DBNUM4", kDbNum4}, {u"DollarText", kNone},
    {u"FirstCap", kNone}, {u"GANADA", kGanada}, {u"GB1", kGb1},
    {u"GB2", kGb2}, {u"GB3", kGb3}, {u"GB4", kGb4},
    {u"HEBREW1", kHebrew1}, {u"HEBREW2", kHebrew2}, {u"HINDIARABIC", kHindiArabic},
    {u"HINDICARDTEXT", kHindiCardText}, {u"HINDILETTER1", kHindiLetter1}, {u"HINDILETTER2", kHindiLetter2},
    {u"Hex", kHex}, {u"IROHA", kIroha}, {u"KANJINUM1", kKanjiNum1},
    {u"KANJINUM2", kKanjiNum2}, {u"KANJINUM3", kKanjiNum3}, {u"Lower", kNone},
    {u"MERGEFORMAT", kNone}, {u"OrdText", kOrdinalText}, {u"Ordinal", kOrdinal},
    {u"Roman", kUpperRoman}, {u"SBCHAR", kSbChar}, {u"THAIARABIC", kThaiArabic},
    {u"THAICARDTEXT", kThaiCardText}, {u"THAILETTER", kThaiLetter}, {u"Upper", kNone},
    {u"VIETCARDTEXT", kVietCardText}, {u"ZODIAC1", kZodiac1}, {u"ZODIAC2", kZodiac2},
    {u"ZODIAC3", kZodiac3}, {u"alphabetic", kLowerLetter}, {u"roman", kLowerRoman},
};

// Spellings whose case selects the case of the number.
constexpr NamedValue<std::u16string_view> kGermanNumberFormatNames[] = {
    {u"ALPHABETISCH", u"ALPHABETIC"}, {u"ARABIC", u"Arabic"}, {u"ARABISCH", u"Arabic"},
    {u"Alphabetic", u"ALPHABETIC"}, {u"ROMAN", u"Roman"}, {u"Roman", u"Roman"},
    {u"R\u00D6MISCH", u"Roman"}, {u"aLPHABETISCH", u"alphabetic"}, {u"alphabetisch", u"alphabetic"},
    {u"r\u00D6MISCH", u"roman"}, {u"r\u00F6misch", u"roman"},
};

// Searched with the ASCII letters in upper case.
constexpr NamedValue<std::u16string_view> kLocalizedNumberFormatNames[] = {
    {u"ALLEINITIAL", u"Caps"}, {u"ALPHABETISCH", u"ALPHABETIC"}, {u"ARABE", u"Arabic"},
    {u"ARABIC", u"Arabic"}, {u"ARABICDASH", u"ArabicDash"}, {u"ARABISCH", u"Arabic"},
    {u"CAPS", u"Caps"}, {u"CARDTEXT", u"CardText"}, {u"COMFORMATO", u"MERGEFORMAT"},
    {u"DOLLARTEXT", u"DollarText"}, {u"FIRSTCAP", u"FirstCap"}, {u"FORMATVERBINDEN", u"MERGEFORMAT"},
    {u"FUSIONFORMAT", u"MERGEFORMAT"}, {u"GROSSBUCHSTABEN", u"Upper"}, {u"GRO\u00DFSCHRIFT", u"Upper"},
    {u"GRUNDTEXT", u"CardText"}, {u"HEX", u"Hex"}, {u"INITIAL", u"Caps"},
    {u"KLEINBUCHSTABEN", u"Lower"}, {u"KLEINSCHRIFT", u"Lower"}, {u"LOWER", u"Lower"},
    {u"MIN\u00DAS", u"Lower"}, {u"ORDINAL", u"Ordinal"}, {u"ORDNUNGSZAHL", u"Ordinal"},
    {u"ORDTEXT", u"OrdText"}, {u"ROMAN", u"Roman"}, {u"R\u00D6MISCH", u"Roman"},
    {u"SATZANFANGGROSS", u"FirstCap"}, {u"UPPER", u"Upper"}, {u"W\u00C4HRUNGSTEXT", u"DollarText"},
    {u"ZEICHENFORMAT", u"CHARFORMAT"},
};
// clang-format on

static_assert(IsSortedTable(kNumberFormatNames) && IsSortedTable(kGermanNumberFormatNames) &&
              IsSortedTable(kLocalizedNumberFormatNames));

// The lookup is by exact case, because the table holds pairs that differ in nothing else: "Roman"
// is kUpperRoman and "roman" is kLowerRoman. Other spellings are turned into a name of this table
// by NormalizeFormatSwitchName.
std::optional<FormatSwitch> FindFormatSwitch(std::u16string_view name) {
  const FormatSwitch* found = FindTokenInRecords(name, kNumberFormatNames);
  return found != nullptr ? std::optional(*found) : std::nullopt;
}

// Empty when another switch comes first.
std::u16string_view TakeArgument(TextScanner& in) {
  in.SkipBlanks();
  // A quoted argument may hold blanks and backslashes, so it runs to the closing quote instead of
  // the end of a word.
  if (in.Accept(u'"')) return in.TakeUntil(u'"');
  // The backslash is only peeked at and stays in the scanner, so that the caller's search for the
  // next switch still finds it.
  return in.Peek() == u'\\' ? std::u16string_view() : in.TakeWord();
}

}  // namespace

// Goes from the strictest match to the loosest: the exact name, then the German spellings whose
// case matters, then the upper-case form. "aRABIC" passes the first two, becomes "ARABIC" and
// reaches "Arabic" through the localized table.
std::optional<FormatSwitch> NormalizeFormatSwitchName(std::u16string_view argument) {
  if (const auto exact = FindFormatSwitch(argument)) return exact;
  if (const auto* german = FindTokenInRecords(argument, kGermanNumberFormatNames)) {
    return FindFormatSwitch(german->value);
  }

  std::u16string upper(argument);
  ToUpperAscii(upper);
  // Many names of the main table are in upper case themselves, so "mergeformat" is found here
  // without the localized names.
  std::optional<FormatSwitch> found = FindFormatSwitch(upper);
  // A localized name counts only when the main table has no match: "hex" becomes "HEX", which is
  // found here and leads to "Hex".
  if (const auto* localized = FindTokenInRecords(upper, kLocalizedNumberFormatNames); !found && localized != nullptr) {
    found = FindFormatSwitch(localized->value);
  }
  // Upper-casing has lost the case of the argument, so its first letter decides again: "rOMAN"
  // came out as kUpperRoman and turns into "roman". front() is read only after a match, and as no
  // table has an empty name, the argument has a first letter here.
  if (found && IsAsciiLower(argument.front())) {
    if (found->format == kUpperLetter) return FindFormatSwitch(u"alphabetic");
    if (found->format == kUpperRoman) return FindFormatSwitch(u"roman");
  }
  return found;
}

// For the arguments "\* MERGEFORMAT \* roman", the first switch gives kNone and is passed over,
// and the second gives kLowerRoman.
FieldNumberFormat GetFieldNumberFormat(std::u16string_view arguments, FieldNumberFormat fallback) {
  TextScanner in(arguments);
  // The field's own argument is taken first, so that a backslash inside its quotes is not read as
  // the start of a switch.
  TakeArgument(in);
  // Each round starts just behind a backslash. One that ends the text leaves nothing to read and
  // stops the loop, so Take(1) below has a character.
  for (in.TakeUntil(u'\\'); !in.at_end(); in.TakeUntil(u'\\')) {
    const char16_t letter = in.Take(1).front();
    // A switch may have two letters, and the second must not be read as its argument. The asterisk
    // is no letter, so "\*roman" without a blank keeps its whole name.
    if (IsAsciiLetter(letter) && IsAsciiLetter(in.Peek())) in.Take(1);
    // The argument is consumed for other switches too, which keeps a backslash inside its quotes
    // from starting a switch.
    const std::u16string_view argument = TakeArgument(in);
    if (letter != u'*' || argument.empty()) continue;

    const std::optional<FormatSwitch> found = NormalizeFormatSwitchName(argument);
    // An unknown name ends the search, and a later switch is not looked at: "\* Foo \* roman"
    // gives the fallback.
    if (!found) break;
    if (found->format != kNone) return found->format;
  }
  return fallback;
}

}  // namespace vzdocx

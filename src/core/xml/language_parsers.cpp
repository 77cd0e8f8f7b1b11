// Language values, and the table of language tags.
#include "core/xml/language_parsers.h"

#include "core/strings.h"
#include "core/token_search.h"
#include "core/xml/number_parsers.h"

namespace vzdocx {
namespace {

// Turns the text of a language attribute into a Windows language identifier. ParseLanguage first
// tries the text as a number and then looks it up as a tag in this table, so it gives a result for
// every text, with kUnknownLanguage as the last resort. The rows are sorted without regard to
// case, which puts "zh-Hant" before "zh-HK", although 'K' is less than 'a' by code unit. In an
// identifier the low ten bits are the language and the bits above them the regional variant: de-DE
// is 0x0407 and de-AT is 0x0C07, which share 0x007 and differ in the variant, 1 and 3.
constexpr NamedValue<Lcid> LanguageTags[] = {
    {u"af-ZA", 0x0436},       {u"am-ET", 0x045E},      {u"ar-AE", 0x3801},      {u"ar-BH", 0x3C01},
    {u"ar-DZ", 0x1401},       {u"ar-EG", 0x0C01},      {u"ar-IQ", 0x0801},      {u"ar-JO", 0x2C01},
    {u"ar-KW", 0x3401},       {u"ar-LB", 0x3001},      {u"ar-LY", 0x1001},      {u"ar-MA", 0x1801},
    {u"ar-OM", 0x2001},       {u"ar-QA", 0x4001},      {u"ar-SA", 0x0401},      {u"ar-TN", 0x1C01},
    {u"ar-YE", 0x2401},       {u"arn-CL", 0x047A},     {u"as-IN", 0x044D},      {u"az-Cyrl-AZ", 0x082C},
    {u"az-Latn-AZ", 0x042C},  {u"ba-RU", 0x046D},      {u"be-BY", 0x0423},      {u"bg-BG", 0x0402},
    {u"bin-NG", 0x0466},      {u"bn-BD", 0x0845},      {u"bn-IN", 0x0445},      {u"bo-BT", 0x0851},
    {u"bo-CN", 0x0451},       {u"br-FR", 0x047E},      {u"bs-Cyrl-BA", 0x201A}, {u"bs-Latn-BA", 0x141A},
    {u"ca-ES", 0x0403},       {u"chr-US", 0x045C},     {u"co-FR", 0x0483},      {u"cs-CZ", 0x0405},
    {u"cy-GB", 0x0452},       {u"da-DK", 0x0406},      {u"de-AT", 0x0C07},      {u"de-CH", 0x0807},
    {u"de-DE", 0x0407},       {u"de-LI", 0x1407},      {u"de-LU", 0x1007},      {u"dsb-DE", 0x082E},
    {u"dv-MV", 0x0465},       {u"el-GR", 0x0408},      {u"en-AU", 0x0C09},      {u"en-BZ", 0x2809},
    {u"en-CA", 0x1009},       {u"en-CB", 0x2409},      {u"en-GB", 0x0809},      {u"en-HK", 0x3C09},
    {u"en-ID", 0x3809},       {u"en-IE", 0x1809},      {u"en-IN", 0x4009},      {u"en-JM", 0x2009},
    {u"en-MY", 0x4409},       {u"en-NZ", 0x1409},      {u"en-PH", 0x3409},      {u"en-SG", 0x4809},
    {u"en-TT", 0x2C09},       {u"en-US", 0x0409},      {u"en-ZA", 0x1C09},      {u"en-ZW", 0x3009},
    {u"es-AR", 0x2C0A},       {u"es-BO", 0x400A},      {u"es-CL", 0x340A},      {u"es-CO", 0x240A},
    {u"es-CR", 0x140A},       {u"es-DO", 0x1C0A},      {u"es-EC", 0x300A},      {u"es-ES", 0x0C0A},
    {u"es-GT", 0x100A},       {u"es-HN", 0x480A},      {u"es-MX", 0x080A},      {u"es-NI", 0x4C0A},
    {u"es-PA", 0x180A},       {u"es-PE", 0x280A},      {u"es-PR", 0x500A},      {u"es-PY", 0x3C0A},
    {u"es-SV", 0x440A},       {u"es-US", 0x540A},      {u"es-UY", 0x380A},      {u"es-VE", 0x200A},
    {u"et-EE", 0x0425},       {u"eu-ES", 0x042D},      {u"fa-IR", 0x0429},      {u"fi-FI", 0x040B},
    {u"fil-PH", 0x0464},      {u"fo-FO", 0x0438},      {u"fr-BE", 0x080C},      {u"fr-CA", 0x0C0C},
    {u"fr-CG", 0x240C},       {u"fr-CH", 0x100C},      {u"fr-CI", 0x300C},      {u"fr-CM", 0x2C0C},
    {u"fr-FR", 0x040C},       {u"fr-HT", 0x3C0C},      {u"fr-LU", 0x140C},      {u"fr-MA", 0x380C},
    {u"fr-MC", 0x180C},       {u"fr-ML", 0x340C},      {u"fr-SN", 0x280C},      {u"fuv-NG", 0x0467},
    {u"fy-NL", 0x0462},       {u"ga-IE", 0x083C},      {u"gaz-ET", 0x0472},     {u"gl-ES", 0x0456},
    {u"gn-PY", 0x0474},       {u"gsw-FR", 0x0484},     {u"gu-IN", 0x0447},      {u"ha-Latn-NG", 0x0468},
    {u"haw-US", 0x0475},      {u"he-IL", 0x040D},      {u"hi-IN", 0x0439},      {u"hr-BA", 0x101A},
    {u"hr-HR", 0x041A},       {u"hu-HU", 0x040E},      {u"hy-AM", 0x042B},      {u"ibb-NG", 0x0469},
    {u"id-ID", 0x0421},       {u"ig-NG", 0x0470},      {u"ii-CN", 0x0478},      {u"is-IS", 0x040F},
    {u"it-CH", 0x0810},       {u"it-IT", 0x0410},      {u"iu-Cans-CA", 0x045D}, {u"iu-Latn-CA", 0x085D},
    {u"ja-JP", 0x0411},       {u"ka-GE", 0x0437},      {u"kk-KZ", 0x043F},      {u"kl-GL", 0x046F},
    {u"km-KH", 0x0453},       {u"kn-IN", 0x044B},      {u"ko-KR", 0x0412},      {u"kok-IN", 0x0457},
    {u"kr-NG", 0x0471},       {u"ks", 0x0460},         {u"ky-KG", 0x0440},      {u"la", 0x0476},
    {u"lb-LU", 0x046E},       {u"lo-LA", 0x0454},      {u"lt-LT", 0x0427},      {u"lv-LV", 0x0426},
    {u"mi-NZ", 0x0481},       {u"mk-MK", 0x042F},      {u"ml-IN", 0x044C},      {u"mn-MN", 0x0450},
    {u"mn-Mong-CN", 0x0850},  {u"mni", 0x0458},        {u"moh-CA", 0x047C},     {u"mr-IN", 0x044E},
    {u"ms-BN", 0x083E},       {u"ms-MY", 0x043E},      {u"mt-MT", 0x043A},      {u"my-MM", 0x0455},
    {u"nb-NO", 0x0414},       {u"ne-IN", 0x0861},      {u"ne-NP", 0x0461},      {u"nl-BE", 0x0813},
    {u"nl-NL", 0x0413},       {u"nn-NO", 0x0814},      {u"nso-ZA", 0x046C},     {u"oc-FR", 0x0482},
    {u"or-IN", 0x0448},       {u"pa-IN", 0x0446},      {u"pa-PK", 0x0846},      {u"pap-AN", 0x0479},
    {u"pl-PL", 0x0415},       {u"plt-MG", 0x048D},     {u"prs-AF", 0x048C},     {u"ps-AF", 0x0463},
    {u"pt-BR", 0x0416},       {u"pt-PT", 0x0816},      {u"qut-GT", 0x0486},     {u"quz-BO", 0x046B},
    {u"quz-EC", 0x086B},      {u"quz-PE", 0x0C6B},     {u"rm-CH", 0x0417},      {u"ro-MO", 0x0818},
    {u"ro-RO", 0x0418},       {u"ru-MO", 0x0819},      {u"ru-RU", 0x0419},      {u"rw-RW", 0x0487},
    {u"sa-IN", 0x044F},       {u"sah-RU", 0x0485},     {u"sd-IN", 0x0459},      {u"sd-PK", 0x0859},
    {u"se-FI", 0x0C3B},       {u"se-NO", 0x043B},      {u"se-SE", 0x083B},      {u"si-LK", 0x045B},
    {u"sk-SK", 0x041B},       {u"sl-SI", 0x0424},      {u"sma-NO", 0x183B},     {u"sma-SE", 0x1C3B},
    {u"smj-NO", 0x103B},      {u"smj-SE", 0x143B},     {u"smn-FI", 0x243B},     {u"sms-FI", 0x203B},
    {u"so-SO", 0x0477},       {u"sq-AL", 0x041C},      {u"sr-Cyrl-BA", 0x1C1A}, {u"sr-Cyrl-CS", 0x0C1A},
    {u"sr-Latn-BA", 0x181A},  {u"sr-Latn-CS", 0x081A}, {u"st-ZA", 0x0430},      {u"sv-FI", 0x081D},
    {u"sv-SE", 0x041D},       {u"sw-KE", 0x0441},      {u"syr-SY", 0x045A},     {u"ta-IN", 0x0449},
    {u"te-IN", 0x044A},       {u"tg-Cyrl-TJ", 0x0428}, {u"th-TH", 0x041E},      {u"ti-ER", 0x0473},
    {u"ti-ET", 0x0873},       {u"tk-TM", 0x0442},      {u"tmz", 0x045F},        {u"tmz-MA", 0x0C5F},
    {u"tn-ZA", 0x0432},       {u"tr-TR", 0x041F},      {u"ts-ZA", 0x0431},      {u"tt-RU", 0x0444},
    {u"tzm-Latn-DZ", 0x085F}, {u"ug-CN", 0x0480},      {u"uk-UA", 0x0422},      {u"ur-IN", 0x0820},
    {u"ur-PK", 0x0420},       {u"uz-Cyrl-UZ", 0x0843}, {u"uz-Latn-UZ", 0x0443}, {u"ven-ZA", 0x0433},
    {u"vi-VN", 0x042A},       {u"wen-DE", 0x042E},     {u"wo-SN", 0x0488},      {u"xh-ZA", 0x0434},
    {u"yi", 0x043D},          {u"yo-NG", 0x046A},      {u"zh-CN", 0x0804},      {u"zh-Hans", 0x0004},
    {u"zh-Hant", 0x7C04},     {u"zh-HK", 0x0C04},      {u"zh-MO", 0x1404},      {u"zh-SG", 0x1004},
    {u"zh-TW", 0x0404},       {u"zu-ZA", 0x0435},
};
// The lookup relies on this order, and a row out of place could be missed without any other sign.
// The order checked must be the one the search uses, hence NoCaseOrder. The count is to be changed
// together with the rows, so that a row lost or doubled by accident stops the build.
static_assert(std::size(LanguageTags) == 246 && IsSortedTable<NoCaseOrder>(LanguageTags));

// Identifiers are written in hexadecimal with leading zeros, as in "0409".
constexpr size_t kLcidDigits = 4;

}  // namespace

// Matches a listed tag in any case, so "EN-us" gives 0x0409. A bare language such as "en" has no
// row and gives kUnknownLanguage. No row holds that value, so a caller can tell an unlisted tag
// from every listed one.
Lcid ParseLanguageTag(std::u16string_view text) {
  // The search returns a pointer to the matching row, or null when there is none.
  const auto* row = FindTokenInRecordsNoCase(text, LanguageTags);
  return row ? row->value : kUnknownLanguage;
}

// Four hexadecimal digits take precedence, so "0409" is 0x0409, which is 1033 in decimal. A
// decimal number is recognised by having another length: "11274" is 0x2C0A, es-AR. Text that is
// neither gives nothing, which tells ParseLanguage to try the tags.
std::optional<Lcid> ParseLcidNumber(std::u16string_view text) {
  // This must come first: "0409" also begins with a digit, and read as decimal it would be 409,
  // another identifier.
  if (const std::optional<uint32_t> hexadecimal = ParseHexDigits(text, kLcidDigits)) return hexadecimal;
  // The empty test has to precede front(), which is undefined for an empty view. Requiring a digit
  // at the start turns away tags such as "de-DE" and signed numbers before the decimal parser sees
  // them.
  if (text.empty() || !IsAsciiDigit(text.front())) return std::nullopt;
  const auto decimal = static_cast<Lcid>(ParseIntUnclamped(text));
  // A decimal zero names no language and counts as no number, so ParseLanguage goes on to the
  // table with "0", finds no row and returns kUnknownLanguage.
  return decimal != 0 ? std::optional(decimal) : std::nullopt;
}

// Trying the number first hides no tag, because no listed tag starts with a digit or consists of
// four hexadecimal digits. An empty text is not a number either and ends as kUnknownLanguage.
Lcid ParseLanguage(std::u16string_view text) {
  const std::optional<Lcid> number = ParseLcidNumber(text);
  return number ? *number : ParseLanguageTag(text);
}

}  // namespace vzdocx

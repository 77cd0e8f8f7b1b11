// The arguments of a field's \* switch, and the number formats they select.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vzdocx {

// Word's number-format codes.
enum class FieldNumberFormat : uint8_t {
  kArabic = 0,
  kUpperRoman = 1,
  kLowerRoman = 2,
  kUpperLetter = 3,
  kLowerLetter = 4,
  kOrdinal = 5,
  kCardinalText = 6,
  kOrdinalText = 7,
  kHex = 8,
  kDbNum1 = 10,
  kDbNum2 = 11,
  kDbChar = 14,
  kSbChar = 15,
  kDbNum3 = 16,
  kDbNum4 = 17,
  kCircleNum = 18,
  kAiueo = 20,
  kIroha = 21,
  kBullet = 23,  // which no switch selects
  kGanada = 24,
  kChosung = 25,
  kGb1 = 26,
  kGb2 = 27,
  kGb3 = 28,
  kGb4 = 29,
  kZodiac1 = 30,
  kZodiac2 = 31,
  kZodiac3 = 32,
  kChineseNum1 = 37,
  kChineseNum2 = 38,
  kChineseNum3 = 39,
  kKanjiNum1 = 41,
  kKanjiNum2 = 42,
  kKanjiNum3 = 43,
  kHebrew1 = 45,
  kArabicAlpha = 46,
  kHebrew2 = 47,
  kArabicAbjad = 48,
  kHindiLetter1 = 49,
  kHindiLetter2 = 50,
  kHindiArabic = 51,
  kHindiCardText = 52,
  kThaiLetter = 53,
  kThaiArabic = 54,
  kThaiCardText = 55,
  kVietCardText = 56,
  kArabicDash = 57,
  kNone = 255,  // the switch is about case or character formatting
};

struct FormatSwitch {
  std::u16string_view name;
  FieldNumberFormat format;
};

// The switch that an argument names, also in another case or language.
std::optional<FormatSwitch> NormalizeFormatSwitchName(std::u16string_view argument);

// The format that the first \* switch about numbers selects. `arguments` is the instruction after its keyword.
FieldNumberFormat GetFieldNumberFormat(std::u16string_view arguments, FieldNumberFormat fallback);

}  // namespace vzdocx

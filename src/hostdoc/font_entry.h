// The host's description of a font, in text blocks and style records.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "hostdoc/host_values.h"

namespace vzdocx {

// Windows character sets. A host may use others as well.
enum class Charset : uint8_t {
  kAnsi = 0,
  kDefault = 1,
  kSymbol = 2,
  kMac = 77,
  kMacJapanese = 78,
  kMacKorean = 79,
  kMacSimplifiedChinese = 80,
  kMacTraditionalChinese = 81,
  kMacHebrew = 83,
  kMacArabic = 84,
  kMacGreek = 85,
  kMacTurkish = 86,
  kMacThai = 87,
  kMacEastEurope = 88,
  kMacCyrillic = 89,
  kShiftJis = 128,
  kHangul = 129,
  kJohab = 130,
  kGb2312 = 134,
  kBig5 = 136,
  kGreek = 161,
  kTurkish = 162,
  kVietnamese = 163,
  kHebrew = 177,
  kArabic = 178,
  kBaltic = 186,
  kRussian = 204,
  kThai = 222,
  kEastEurope = 238,
  kPc437 = 254,
  kOem = 255,
  kNone = 255,  // where a character set may be left open
};

enum class HostFontPitch : uint8_t { kDefault = 0, kFixed = 1, kVariable = 2 };
enum class HostFontFamily : uint8_t {
  kAny = 0,
  kRoman = 0x10,
  kSwiss = 0x20,
  kModern = 0x30,
  kScript = 0x40,
  kDecorative = 0x50,
};

constexpr uint8_t PitchAndFamily(HostFontPitch pitch, HostFontFamily family) {
  return static_cast<uint8_t>(static_cast<uint8_t>(pitch) | static_cast<uint8_t>(family));
}

// The host treats these as bits: kWordsOnly joins a line style.
enum class HostUnderline : uint8_t { kNone = 0, kSingle = 1, kDouble = 2, kWordsOnly = 4, kWords = 5, kWave = 8 };
constexpr bool HasUnderlineBit(HostUnderline underline, HostUnderline bit) {
  return (static_cast<uint8_t>(underline) & static_cast<uint8_t>(bit)) != 0;
}

inline constexpr int16_t kRegularWeight = 400;
inline constexpr int16_t kSemiboldWeight = 600;
inline constexpr int16_t kBoldWeight = 700;
inline constexpr uint8_t kProofQuality = 2;
inline constexpr size_t kFaceNameSize = 32;  // with the NUL

struct HostFontHead {
  static constexpr uint8_t kPitchMask = 0x03;
  static constexpr uint8_t kFamilyMask = 0xF0;

  int16_t height = 0;  // minus the size in twips
  int16_t width = 0;
  int16_t escapement = 0;
  int16_t orientation = 0;
  int16_t weight = 0;
  uint8_t italic = 0;
  HostUnderline underline = HostUnderline::kNone;
  uint8_t strike_out = 0;
  Charset charset = Charset::kAnsi;
  uint8_t output_precision = 0;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
  std::array<char, kFaceNameSize> ansi_face_name = {};

  HostFontPitch pitch() const { return static_cast<HostFontPitch>(pitch_and_family & kPitchMask); }
  HostFontFamily family() const { return static_cast<HostFontFamily>(pitch_and_family & kFamilyMask); }
  void set_pitch(HostFontPitch value) { pitch_and_family = PitchAndFamily(value, family()); }
  void set_family(HostFontFamily value) { pitch_and_family = PitchAndFamily(pitch(), value); }

  // Up to the NUL, or the whole field when the host left none.
  std::string_view ansi_face() const;
  // Cuts the name to what fits with its NUL and zeroes the rest.
  void SetAnsiFace(std::string_view name);

  bool operator==(const HostFontHead&) const = default;
};
static_assert(sizeof(HostFontHead) == 50);

struct HostFontTail {
  Reserved<16> reserved = {};
  std::array<char16_t, kFaceNameSize> face_name = {};

  std::u16string_view face() const;
  void SetFace(std::u16string_view name);

  bool operator==(const HostFontTail&) const = default;
};
static_assert(sizeof(HostFontTail) == 80);

// Documents scale the width of letters by a percentage of the font's own; the host gives a font the width of an
// average letter, 0 for the font's own. Without the font's metrics an average letter is taken to be half as wide as
// the font is high.
inline constexpr int32_t kNaturalWidthScale = 100;
inline constexpr int32_t kMaxWidthScale = 600;
int16_t HostFontWidth(int16_t height, int32_t scale);
int32_t WidthScaleOf(const HostFontHead& font);

// A text block stores the two halves in separate tables.
struct FontEntry : HostFontHead, HostFontTail {
  bool operator==(const FontEntry&) const = default;
};
static_assert(sizeof(FontEntry) == 130);

}  // namespace vzdocx

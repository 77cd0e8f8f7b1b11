// Single code points in UTF-16 and UTF-8. Whole texts are converted by ToUtf8 and FromUtf8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vzdocx {

inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr char32_t kHighSurrogateBase = 0xD800;
inline constexpr char32_t kLowSurrogateBase = 0xDC00;
inline constexpr int kSurrogateBits = 10;

constexpr char32_t CodePointOfPair(char16_t high, char16_t low) {
  return kFirstSupplementary + ((high - kHighSurrogateBase) << kSurrogateBits) + (low - kLowSurrogateBase);
}

// Appends the code point in UTF-16, as a surrogate pair where it needs one.
void AppendCodePoint(std::u16string& out, char32_t code);

namespace utf8 {

inline constexpr int kTrailBits = 6;
inline constexpr uint8_t kTrailMark = 0x80;
inline constexpr uint8_t kTrailMask = 0x3F;

// Both are indexed by the number of bytes that follow the first.
inline constexpr int kMaxTrailBytes = 3;
inline constexpr char32_t kLeastCodePoint[] = {0, 0x80, 0x800, kFirstSupplementary};
inline constexpr uint8_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};

// Takes one character off the front of `bytes`. Nothing where they begin with none in its shortest form; then what is
// taken is the first byte and the trail bytes after it, up to the first that does not fit.
std::optional<char32_t> Read(std::string_view& bytes);

// Returns the end of what it wrote.
template <typename Output>
Output Write(Output out, char32_t code) {
  int trails = 0;
  while (trails < kMaxTrailBytes && code >= kLeastCodePoint[trails + 1]) ++trails;
  *out++ = static_cast<char>(kLeadMark[trails] | code >> (kTrailBits * trails));
  while (trails-- > 0) *out++ = static_cast<char>(kTrailMark | (code >> (kTrailBits * trails) & kTrailMask));
  return out;
}

}  // namespace utf8
}  // namespace vzdocx

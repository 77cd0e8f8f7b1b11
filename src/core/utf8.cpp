// Conversion between UTF-16 and UTF-8.
#include <bit>

#include "core/strings.h"

namespace vzdocx {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kHighSurrogateBase = 0xD800;
constexpr char32_t kLowSurrogateBase = 0xDC00;
constexpr int kSurrogateBits = 10;

constexpr int kTrailBits = 6;
constexpr uint8_t kTrailMark = 0x80;
constexpr uint8_t kTrailMask = 0x3F;

// Indexed by the number of bytes that follow the first.
constexpr int kMaxTrailBytes = 3;
constexpr char32_t kLeastCodePoint[] = {0, 0x80, 0x800, kFirstSupplementary};
constexpr uint8_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};

char32_t TakeCodePoint(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacementCharacter;
  const char16_t second = text.front();
  text.remove_prefix(1);
  return kFirstSupplementary + ((first - kHighSurrogateBase) << kSurrogateBits) + (second - kLowSurrogateBase);
}

char32_t TakeCodePoint(std::string_view& bytes) {
  const auto lead = static_cast<uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < kTrailMark) return lead;
  const int trail_bytes = std::countl_one(lead) - 1;
  if (trail_bytes == 0 || trail_bytes > kMaxTrailBytes) return kReplacementCharacter;

  char32_t code = lead - kLeadMark[trail_bytes];
  for (int i = 0; i < trail_bytes; ++i) {
    if (bytes.empty() || std::countl_one(static_cast<uint8_t>(bytes.front())) != 1) return kReplacementCharacter;
    code = code << kTrailBits | (bytes.front() & kTrailMask);
    bytes.remove_prefix(1);
  }
  const bool is_surrogate = code < kFirstSupplementary && IsSurrogate(static_cast<char16_t>(code));
  return code < kLeastCodePoint[trail_bytes] || code > kLastCodePoint || is_surrogate ? kReplacementCharacter : code;
}

void AppendCodePoint(std::string& out, char32_t code) {
  int trail_bytes = kMaxTrailBytes;
  while (code < kLeastCodePoint[trail_bytes]) --trail_bytes;
  out += static_cast<char>(kLeadMark[trail_bytes] | code >> (kTrailBits * trail_bytes));
  while (trail_bytes-- > 0) out += static_cast<char>(kTrailMark | (code >> (kTrailBits * trail_bytes) & kTrailMask));
}

void AppendCodePoint(std::u16string& out, char32_t code) {
  if (code < kFirstSupplementary) {
    out += static_cast<char16_t>(code);
    return;
  }
  code -= kFirstSupplementary;
  out += static_cast<char16_t>(kHighSurrogateBase + (code >> kSurrogateBits));
  out += static_cast<char16_t>(kLowSurrogateBase + code % (1 << kSurrogateBits));
}

template <typename Target, typename Source>
Target Transcode(Source source) {
  Target target;
  target.reserve(source.size());
  while (!source.empty()) AppendCodePoint(target, TakeCodePoint(source));
  return target;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return Transcode<std::string>(text); }

std::u16string FromUtf8(std::string_view bytes) { return Transcode<std::u16string>(bytes); }

}  // namespace vzdocx

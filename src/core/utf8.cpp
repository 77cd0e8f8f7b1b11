// Conversion between UTF-16 and UTF-8.
#include "core/utf8.h"

#include <bit>
#include <iterator>

#include "core/strings.h"

namespace vzdocx {

// The code is not checked here: a surrogate value goes out as the single unit it is, and one above
// kLastCodePoint would give a first unit outside the high surrogates.
void AppendCodePoint(std::u16string& out, char32_t code) {
  if (code < kFirstSupplementary) {
    out += static_cast<char16_t>(code);
    return;
  }
  // The 20 bits left are split into two tens. U+1F600 leaves 0xF600: 0x3D goes into the high unit
  // 0xD83D and 0x200 into the low unit 0xDE00.
  code -= kFirstSupplementary;
  out += static_cast<char16_t>(kHighSurrogateBase + (code >> kSurrogateBits));
  out += static_cast<char16_t>(kLowSurrogateBase + code % (1 << kSurrogateBits));
}

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The text must not be empty. An unpaired surrogate costs one unit only, so in a high surrogate
// followed by "A" the "A" is still read as itself.
char32_t TakeCodePoint(std::u16string_view& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (!IsHighSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) return kReplacementCharacter;
  const char16_t second = text.front();
  text.remove_prefix(1);
  return CodePointOfPair(first, second);
}

// A failed Read has still taken at least one byte, which is what lets the loop in Transcode end.
char32_t TakeCodePoint(std::string_view& bytes) { return utf8::Read(bytes).value_or(kReplacementCharacter); }

// Inside this unnamed namespace the overload hides the UTF-16 one from unqualified calls, so
// Transcode needs the using-declaration that follows.
void AppendCodePoint(std::string& out, char32_t code) { utf8::Write(std::back_inserter(out), code); }
using vzdocx::AppendCodePoint;  // the UTF-16 one, beside it for Transcode

template <typename Target, typename Source>
Target Transcode(Source source) {
  Target target;
  // Enough for UTF-16 made from UTF-8, which never has more units than there were bytes. The other
  // way one unit may need three bytes, and the string grows.
  target.reserve(source.size());
  while (!source.empty()) AppendCodePoint(target, TakeCodePoint(source));
  return target;
}

}  // namespace

// The caller must make sure that `bytes` is not empty, as the first byte is read unchecked.
std::optional<char32_t> utf8::Read(std::string_view& bytes) {
  const auto lead = static_cast<uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < kTrailMark) return lead;
  // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
  // trail byte has one and gives 0; 0xF8 and above give more than kMaxTrailBytes.
  const int trail_bytes = std::countl_one(lead) - 1;
  if (trail_bytes == 0 || trail_bytes > kMaxTrailBytes) return std::nullopt;

  // For E2 82 AC this starts with 2, then becomes 0x82 and finally 0x20AC.
  char32_t code = lead - kLeadMark[trail_bytes];
  for (int i = 0; i < trail_bytes; ++i) {
    // The byte that does not fit is left in place, because it may begin the next character: C3 41
    // gives nothing, and the next call reads "A".
    if (bytes.empty() || std::countl_one(static_cast<uint8_t>(bytes.front())) != 1) return std::nullopt;
    code = code << kTrailBits | (bytes.front() & kTrailMask);
    bytes.remove_prefix(1);
  }
  // The range is tested before the cast, which would otherwise cut a valid 0x1D800 down to 0xD800
  // and take it for a surrogate.
  const bool is_surrogate = code < kFirstSupplementary && IsSurrogate(static_cast<char16_t>(code));
  // C0 AF, for example, spells 0x2F in two bytes, below the least value of 0x80 for that length,
  // and is refused.
  if (code < kLeastCodePoint[trail_bytes] || code > kLastCodePoint || is_surrogate) return std::nullopt;
  return code;
}

std::string ToUtf8(std::u16string_view text) { return Transcode<std::string>(text); }

std::u16string FromUtf8(std::string_view bytes) { return Transcode<std::u16string>(bytes); }

}  // namespace vzdocx

// One escaping routine for both encodings.
#include "core/xml/xml_escape.h"

#include <algorithm>
#include <array>

#include "core/characters.h"
#include "core/utf8.h"

namespace vzdocx {
namespace {

constexpr char32_t kFirstNonAscii = 0x80;
constexpr char16_t kFirstNonCharacter = 0xFFFE;

// What stands for a character that cannot stand for itself; empty when it is dropped, null when it needs nothing.
constexpr const char* ReferenceFor(char16_t c, XmlContext context) {
  const bool in_attribute = context == XmlContext::kAttribute;
  switch (c) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'\r': return "&#13;";  // A parser would make a line feed of it.
    case u'"': return in_attribute ? "&quot;" : nullptr;
    case u'\t': return in_attribute ? "&#9;" : nullptr;
    case u'\n': return in_attribute ? "&#10;" : nullptr;
    default: return c < u' ' || IsSurrogate(c) || c >= kFirstNonCharacter ? "" : nullptr;
  }
}

// The ASCII characters that need nothing in any context.
constexpr auto kStandsForItself = [] {
  std::array<bool, kFirstNonAscii> table{};
  for (size_t c = 0; c < table.size(); ++c) {
    table[c] = ReferenceFor(static_cast<char16_t>(c), XmlContext::kAttribute) == nullptr;
  }
  return table;
}();

// `character` is one code unit or a surrogate pair.
char16_t* Encode(char16_t* out, std::u16string_view character) {
  return std::copy(character.begin(), character.end(), out);
}

char* Encode(char* out, std::u16string_view character) {
  return utf8::Write(out, character.size() > 1 ? CodePointOfPair(character[0], character[1]) : character[0]);
}

template <typename Char>
Char* Escape(Char* out, std::u16string_view text, XmlContext context) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < kFirstNonAscii && kStandsForItself[c]) [[likely]] {
      *out++ = static_cast<Char>(c);
    } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      out = Encode(out, {&text[i++], 2});
    } else if (const char* reference = ReferenceFor(c, context)) {
      while (*reference != '\0') *out++ = static_cast<Char>(*reference++);
    } else {
      out = Encode(out, {&text[i], 1});
    }
  }
  return out;
}

}  // namespace

void AppendEscapedXml(std::u16string& out, std::u16string_view text, XmlContext context) {
  // Most text needs no reference at all: that much is copied as it stands.
  const auto plain_end =
      std::ranges::find_if_not(text, [](char16_t c) { return c < kFirstNonAscii && kStandsForItself[c]; });
  const auto plain = static_cast<size_t>(plain_end - text.begin());
  out.append(text.substr(0, plain));
  text.remove_prefix(plain);
  if (text.empty()) return;
  const size_t old_size = out.size();
  out.resize(old_size + text.size() * kMaxEscapedXmlSize);
  out.resize(Escape(out.data() + old_size, text, context) - out.data());
}

char* WriteEscapedXml(char* out, std::u16string_view text, XmlContext context) { return Escape(out, text, context); }

}  // namespace vzdocx

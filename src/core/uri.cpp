// The parser of paths and URIs. It first normalises the text before the fragment, then measures the components.
#include "core/uri.h"

#include <algorithm>

#include "core/characters.h"
#include "core/strings.h"
#include "core/utf8.h"

namespace vzdocx {
namespace {

constexpr size_t kNotFound = std::u16string::npos;
constexpr size_t kDriveLength = 2;  // "C:"
constexpr std::u16string_view kAuthorityMark = u"//";
constexpr std::u16string_view kUncMark = u"\\\\";

constexpr size_t kEscapeLength = 3;  // "%41"
constexpr std::u16string_view kUpperHexDigits = u"0123456789ABCDEF";
constexpr int kNibbleBits = 4;
constexpr uint8_t kNibbleMask = 0xF;

// The byte that a valid escape at `i` stands for.
std::optional<uint8_t> EscapedByteAt(std::u16string_view text, size_t i) {
  if (i + 2 >= text.size() || text[i] != u'%') return std::nullopt;
  const std::optional<uint8_t> high = HexDigitValue(text[i + 1]);
  const std::optional<uint8_t> low = HexDigitValue(text[i + 2]);
  if (!high || !low) return std::nullopt;
  return static_cast<uint8_t>(*high << 4 | *low);
}

struct EscapedCharacter {
  char32_t code = 0;
  size_t escapes = 0;  // one for each byte of its UTF-8 form
};

// The character that the escapes from `i` on spell in UTF-8; nothing where they spell none, or not in the
// shortest form.
std::optional<EscapedCharacter> EscapedCharacterAt(std::u16string_view text, size_t i) {
  std::string bytes;
  while (bytes.size() <= static_cast<size_t>(utf8::kMaxTrailBytes)) {
    const std::optional<uint8_t> byte = EscapedByteAt(text, i + bytes.size() * kEscapeLength);
    if (!byte) break;
    bytes += static_cast<char>(*byte);
  }
  if (bytes.empty()) return std::nullopt;
  std::string_view rest = bytes;
  const std::optional<char32_t> code = utf8::Read(rest);
  if (!code) return std::nullopt;
  return EscapedCharacter{*code, bytes.size() - rest.size()};
}

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstAfterControls = 0xA0;  // the C1 controls lie below it
constexpr char32_t kNonCharacterMask = 0xFFFE;  // the last two code points of each plane

struct CodeRange {
  char32_t first = 0;
  char32_t last = 0;
};

// Of the characters beyond ASCII, what RFC 3987 admits only in a query (private use), or nowhere, or wants escaped
// (the marks of bidirectional text).
constexpr CodeRange kKeptEscaped[] = {{0x200E, 0x200F}, {0x202A, 0x202E},   {0xD800, 0xF8FF},
                                      {0xFDD0, 0xFDEF}, {0xE0000, 0xE0FFF}, {0xF0000, kLastCodePoint}};

bool IsNonCharacter(char32_t c) { return (c & kNonCharacterMask) == kNonCharacterMask; }

bool IsControl(char32_t c) { return c < u' ' || (c >= kDelete && c < kFirstAfterControls); }

bool IsAsciiOneOf(char32_t c, std::u16string_view set) {
  return c < utf8::kTrailMark && set.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
}

bool IsIriCharacter(char32_t c) {
  if (c < utf8::kTrailMark) {
    return IsAsciiLetter(static_cast<char16_t>(c)) || IsAsciiDigit(static_cast<char16_t>(c)) ||
           IsAsciiOneOf(c, u"-._~");
  }
  if (IsControl(c) || IsNonCharacter(c)) return false;
  return std::ranges::none_of(kKeptEscaped,
                              [c](const CodeRange& range) { return c >= range.first && c <= range.last; });
}

bool IsPathCharacter(char32_t c) { return !IsControl(c) && !IsNonCharacter(c) && !IsAsciiOneOf(c, u"%/\\?#"); }

// What a URI reference may hold as it is, but for the '%' of an escape. A fragment can hold no second '#'.
bool IsUriCharacter(char16_t c, bool in_fragment) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || IsAsciiOneOf(c, u"-._~:/?[]@!$&'()*+,;=") ||
         (c == u'#' && !in_fragment);
}

void AppendEscape(std::u16string& text, char byte) {
  const auto value = static_cast<uint8_t>(byte);
  text.append({u'%', kUpperHexDigits[value >> kNibbleBits], kUpperHexDigits[value & kNibbleMask]});
}

bool IsSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

bool IsBaseMode(UriMode mode) { return mode == UriMode::kBaseDirectory || mode == UriMode::kBaseFile; }

// Removes the first mark and all that follows from the text, and returns what followed.
std::u16string CutAt(std::u16string& text, char16_t mark) {
  const size_t position = text.find(mark);
  if (position == kNotFound) return {};
  std::u16string tail = text.substr(position + 1);
  text.resize(position);
  return tail;
}

// Makes the drive letter at `start` read "C:/".
void NormalizeDrive(std::u16string& text, size_t start) {
  text[start + 1] = u':';
  const size_t root = start + kDriveLength;
  if (root == text.size() || !IsSeparator(text[root])) text.insert(root, 1, u'/');
}

UriParts ParseDrivePath(std::u16string& text) {
  NormalizeDrive(text, 0);
  return {.kind = UriKind::kDrivePath, .scheme_length = 1, .path_start = kDriveLength + 1};
}

// `start` is where the server name begins.
void LocateAuthority(UriParts& parts, std::u16string_view text, size_t start, char16_t separator) {
  const size_t end = text.find(separator, start);
  parts.authority_position = start - 1;
  parts.authority_length = std::min(end, text.size()) - start;
  if (end != kNotFound) parts.path_start = end + 1;
}

UriParts ParseUncPath(std::u16string_view text) {
  const std::u16string_view rest = text.substr(kUncMark.size());
  if (rest.empty() || rest.front() == u'\\' || rest.front() == u'?') return {};
  UriParts parts{.kind = UriKind::kUncPath};
  LocateAuthority(parts, text, kUncMark.size(), u'\\');
  return parts;
}

// 0 when the text does not begin with a scheme and its ':'.
size_t SchemeLengthOf(std::u16string_view text) {
  if (text.empty() || !IsAsciiLetter(text.front())) return 0;
  const auto end = std::ranges::find_if_not(
      text, [](char16_t c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.'; });
  return end != text.end() && *end == u':' ? static_cast<size_t>(end - text.begin()) : 0;
}

UriParts ClassifyReference(std::u16string_view text) {
  UriParts parts{.kind = UriKind::kRelative, .scheme_length = SchemeLengthOf(text)};
  if (!parts.has_scheme()) return parts;
  std::u16string scheme(parts.SchemeOf(text));
  ToLowerAscii(scheme);
  parts.kind = UriKind::kUri;
  parts.scheme = KeywordOrUnknown<UriScheme>(scheme);
  parts.opaque = !text.substr(parts.scheme_length + 1).starts_with(u'/');
  return parts;
}

void FindFileForm(UriParts& parts, std::u16string& text) {
  const std::u16string_view path = std::u16string_view(text).substr(parts.path_start);
  if (path.size() < kDriveLength) return;
  if (IsSeparator(path[0]) && IsSeparator(path[1])) {
    parts.file_form = UriKind::kUncPath;
  } else if (IsAsciiLetter(path[0]) && (path[1] == u':' || path[1] == u'|')) {
    parts.file_form = UriKind::kDrivePath;
    NormalizeDrive(text, parts.path_start);
  }
}

// A URI or a relative reference. Its query moves to `query`.
UriParts ParseReference(std::u16string& text, std::u16string& query, UriMode mode) {
  UriParts parts = ClassifyReference(text);
  const bool relative = parts.kind == UriKind::kRelative;
  if (IsBaseMode(mode) && (relative || parts.opaque)) return {};

  // A backslash in the query is no separator.
  query = CutAt(text, u'?');
  if (relative) ReplaceChar(text, u'\\', u'/');
  const size_t start = relative ? 0 : parts.scheme_length + 1;
  const std::u16string_view rest = std::u16string_view(text).substr(start);
  if (rest.starts_with(kAuthorityMark)) {
    LocateAuthority(parts, text, start + kAuthorityMark.size(), u'/');
  } else if (rest.starts_with(u'/')) {
    parts.path_start = start + 1;
  }
  if (parts.is_file_uri()) FindFileForm(parts, text);
  return parts;
}

// The text has no fragment any more. It is left as it is when it is not recognised.
UriParts ParseMainPart(std::u16string& text, std::u16string& query, UriMode mode) {
  if (text.size() >= kDriveLength && IsAsciiLetter(text[0]) && text[1] == u':') return ParseDrivePath(text);
  if (text.starts_with(kUncMark)) return ParseUncPath(text);
  return ParseReference(text, query, mode);
}

void MakeDirectory(UriParts& parts, std::u16string& text, UriMode mode) {
  if (parts.path_start == 0 || text.ends_with(u'/')) return;
  if (mode == UriMode::kBaseDirectory) {
    text += u'/';
  } else {
    text.resize(text.rfind(u'/') + 1);
  }
}

// Returns where the component starts, or 0 for an empty one, which loses its mark.
size_t AppendComponent(std::u16string& text, char16_t mark, std::u16string_view component) {
  if (component.empty()) return 0;
  text += mark;
  text += component;
  return text.size() - component.size();
}

}  // namespace

UriParts ParseUri(std::u16string& text, UriMode mode) {
  std::u16string fragment = CutAt(text, u'#');
  if (text.empty() && fragment.empty()) return {};

  std::u16string query;
  UriParts parts = ParseMainPart(text, query, mode);
  if (parts.kind != UriKind::kNone) {
    ReplaceChar(text, u'\\', u'/');
    if (IsBaseMode(mode)) MakeDirectory(parts, text, mode);
    if (mode != UriMode::kWhole) query = fragment = {};
  }

  parts.main_length = text.size();
  if (parts.path_start != 0 || (parts.kind == UriKind::kRelative && !parts.has_authority())) {
    parts.path_length = text.size() - parts.path_start;
  } else if (IsBaseMode(mode)) {
    parts.path_start = parts.authority_position;
  }
  parts.query_start = AppendComponent(text, u'?', query);
  parts.query_length = query.size();
  parts.fragment_start = AppendComponent(text, u'#', fragment);
  parts.fragment_length = fragment.size();
  return parts;
}

std::optional<std::u16string> FileUriToPath(std::u16string_view text, const UriParts& parts) {
  size_t start = parts.path_start;
  if (parts.file_form == UriKind::kNone) {
    if (!parts.is_file_uri() || parts.authority_length == 0) return std::nullopt;
    start = parts.authority_position - 1;  // the "//" before the server
  }
  std::u16string path(text.substr(start));
  PercentDecode(path, Unescape::kPath);
  ReplaceChar(path, u'/', u'\\');
  return path;
}

void PercentDecode(std::u16string& text, Unescape what) {
  if (text.find(u'%') == kNotFound) return;
  std::u16string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const std::optional<EscapedCharacter> escaped = EscapedCharacterAt(text, i);
    if (escaped && (what == Unescape::kIri ? IsIriCharacter(escaped->code) : IsPathCharacter(escaped->code))) {
      AppendCodePoint(decoded, escaped->code);
      i += escaped->escapes * kEscapeLength;
    } else {
      decoded += text[i++];
    }
  }
  text = std::move(decoded);
}

void PercentEncode(std::u16string& text) {
  std::u16string encoded;
  encoded.reserve(text.size());
  bool in_fragment = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsUriCharacter(c, in_fragment) || EscapedByteAt(text, i)) {
      encoded += c;
    } else {
      const size_t units = IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
      for (const char byte : ToUtf8(std::u16string_view(text).substr(i, units))) AppendEscape(encoded, byte);
      i += units - 1;
    }
    in_fragment = in_fragment || c == u'#';
  }
  text = std::move(encoded);
}

void UnescapeUri(std::u16string& text, Unescape what) {
  ParseUri(text);
  PercentDecode(text, what);
}

void NormalizePartName(std::u16string& name) {
  // What stands before the first '/' is kept whatever follows; a segment goes together with the '/' before it.
  size_t slash = name.find(u'/');
  std::u16string result = name.substr(0, slash);
  size_t removable = 0;  // segments at the end of the result that a ".." may take away
  while (slash != kNotFound) {
    const size_t start = slash + 1;
    slash = name.find(u'/', start);
    const std::u16string_view segment = std::u16string_view(name).substr(start, slash - start);
    if (segment == u".." && removable > 0) {
      result.resize(result.rfind(u'/'));
      --removable;
    } else if (segment != u".") {
      result.append(1, u'/').append(segment);
      if (segment != u"..") ++removable;
      continue;
    }
    if (slash == kNotFound) result += u'/';
  }
  name = std::move(result);
}

}  // namespace vzdocx

// The parser of paths and URIs. It first normalises the text before the fragment, then measures the components.
#include "core/uri.h"

#include <algorithm>

#include "core/strings.h"

namespace vzdocx {
namespace {

constexpr size_t kNotFound = std::u16string::npos;
constexpr size_t kDriveLength = 2;  // "C:"
constexpr std::u16string_view kAuthorityMark = u"//";
constexpr std::u16string_view kUncMark = u"\\\\";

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

  if (relative) ReplaceChar(text, u'\\', u'/');
  query = CutAt(text, u'?');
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
  if (parts.file_form == UriKind::kNone) return std::nullopt;
  std::u16string path(text.substr(parts.path_start));
  PercentDecode(path);
  ReplaceChar(path, u'/', u'\\');
  return path;
}

void PercentDecode(std::u16string& text) {
  size_t length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'%' && i + 2 < text.size()) {
      const std::optional<uint8_t> high = HexDigitValue(text[i + 1]);
      const std::optional<uint8_t> low = HexDigitValue(text[i + 2]);
      if (high && low) {
        c = static_cast<char16_t>(*high << 4 | *low);
        i += 2;
      }
    }
    text[length++] = c;
  }
  text.resize(length);
}

void UnescapeUri(std::u16string& text) {
  ParseUri(text);
  PercentDecode(text);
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

// Splits paths and URIs into their components, decodes percent escapes and normalises part names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/vocabulary/keyword_table.h"

namespace vzdocx {

VZDOCX_KEYWORDS(UriScheme, 3, file, http, https);

enum class UriKind : uint8_t { kNone, kDrivePath, kUncPath, kUri, kRelative };

constexpr bool IsLocalPath(UriKind kind) { return kind == UriKind::kDrivePath || kind == UriKind::kUncPath; }

enum class UriMode : uint8_t {
  kWhole,
  // Both base modes cut the query and the fragment off.
  kBaseDirectory,  // only absolute, hierarchical forms; the path names a directory and is made to end in '/'
  kBaseFile,       // the same, but the path names a file, whose name is removed
};

// Positions in the text as ParseUri left it. A start of 0 means that the component is absent, except that the path
// of a relative reference may begin there.
struct UriParts {
  UriKind kind = UriKind::kNone;
  UriKind file_form = UriKind::kNone;  // the kind of path that a file URI holds
  UriScheme scheme = UriScheme::kUnknown;
  bool opaque = false;  // no '/' follows the scheme's ':'

  size_t main_length = 0;         // before the query or fragment
  size_t scheme_length = 0;       // 1 for a drive letter
  size_t authority_position = 0;  // of the second '/' of "//"
  size_t authority_length = 0;
  size_t path_start = 0;  // behind the '/' that opens the path
  size_t path_length = 0;
  size_t query_start = 0;
  size_t query_length = 0;
  size_t fragment_start = 0;
  size_t fragment_length = 0;

  bool has_scheme() const { return scheme_length != 0; }
  bool has_authority() const { return authority_position != 0; }
  bool is_file_uri() const { return scheme == UriScheme::file; }

  // The components of the text that was parsed, without their delimiters.
  std::u16string_view SchemeOf(std::u16string_view text) const { return text.substr(0, scheme_length); }
  std::u16string_view AuthorityOf(std::u16string_view text) const {
    return has_authority() ? text.substr(authority_position + 1, authority_length) : std::u16string_view();
  }
  std::u16string_view PathOf(std::u16string_view text) const { return text.substr(path_start, path_length); }
  std::u16string_view QueryOf(std::u16string_view text) const { return text.substr(query_start, query_length); }
  std::u16string_view FragmentOf(std::u16string_view text) const {
    return text.substr(fragment_start, fragment_length);
  }
};

// Normalises the text in place: backslashes become slashes, a drive letter gets its '/', a final '#' or '?' goes.
UriParts ParseUri(std::u16string& text, UriMode mode = UriMode::kWhole);

// The drive or UNC path that a parsed file URI holds, decoded and with backslashes; nothing for any other text.
// A server named as the authority ("file://server/share") gives a UNC path.
std::optional<std::u16string> FileUriToPath(std::u16string_view text, const UriParts& parts);

// Escapes, in UTF-8, every character that a URI reference cannot hold. Escapes that are there already stay, and so
// do the delimiters, the first '#' among them.
void PercentEncode(std::u16string& text);

// Which escapes of UTF-8 characters are decoded. Those of controls and of bytes that are not UTF-8 never are.
enum class Unescape : uint8_t {
  kIri,   // only what a valid IRI may hold: letters, digits, "-._~" and the characters beyond ASCII that it allows
  kPath,  // all but what would change how the path reads as a URI again: '%', '/', '\', '?' and '#'
};

void PercentDecode(std::u16string& text, Unescape what);

// ParseUri, then PercentDecode.
void UnescapeUri(std::u16string& text, Unescape what);

// Removes the "." and ".." segments that can be resolved.
void NormalizePartName(std::u16string& name);

}  // namespace vzdocx

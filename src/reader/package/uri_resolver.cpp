// Relative targets are joined to the base; absolute ones, and those within the document, stay as they are.
#include "reader/package/uri_resolver.h"

#include <algorithm>

#include "core/strings.h"
#include "reader/host_settings.h"

namespace vzdocx::reader {
namespace {

// The host opens a linked picture's path as a file, whose name has no escapes; its query and fragment keep theirs.
void DecodeFileName(std::u16string& path) {
  const size_t end = std::min(path.find_first_of(u"?#"), path.size());
  std::u16string name = path.substr(0, end);
  PercentDecode(name, Unescape::kPath);  // which leaves the escapes of '?' and '#'
  path.replace(0, end, name);
}

}  // namespace

std::u16string UriResolver::ResolveDocumentNames(const HostSettings& host, std::u16string_view hyperlink_base) {
  // The document's own base holds for its relative links wherever the document is kept. Only that base goes with
  // the document: the place that the host opened it from says nothing of where it will be saved.
  base_ = Uri(hyperlink_base, UriMode::kBaseDirectory);
  if (!base_.IsValid()) {
    base_ = Uri(host.document_path, UriMode::kBaseDirectory);
    if (!base_.IsValid()) base_ = Uri(host.fallback_base, UriMode::kBaseFile);
    return {};
  }

  std::u16string path = FileUriToPath(base_.text, base_.parts).value_or(base_.text);
  if (IsLocalPath(base_.parts.kind)) ReplaceChar(path, u'/', u'\\');
  return path;
}

std::u16string UriResolver::ResolveUri(std::u16string_view target, UriUse use) const {
  Uri uri(target, UriMode::kWhole);
  if (!uri.IsValid()) return {};
  if (auto path = FileUriToPath(uri.text, uri.parts)) return *std::move(path);

  // A relative target without a base is a URI reference, unless it is written with the backslashes of a path; one
  // that a local base makes a path takes them. A linked picture is always a file to the host.
  const bool written_as_path = use == UriUse::kLinkedImage || target.find(u'\\') != std::u16string_view::npos;
  bool backslashes = IsLocalPath(uri.parts.kind) || (uri.parts.kind == UriKind::kRelative && written_as_path);
  bool path = IsLocalPath(uri.parts.kind);
  const bool in_document =
      uri.parts.kind == UriKind::kRelative && uri.parts.main_length == 0 && uri.parts.query_start == 0;  // "#name"
  if (in_document) {
    backslashes = false;
  } else if (uri.parts.kind == UriKind::kRelative && base_.IsValid()) {
    uri.text = JoinToBase(uri);
    path = backslashes = IsLocalPath(base_.parts.kind);
  }

  if (use == UriUse::kLink) UnescapeUri(uri.text, path ? Unescape::kPath : Unescape::kIri);
  if (use == UriUse::kLinkedImage && backslashes) DecodeFileName(uri.text);
  if (backslashes) ReplaceChar(uri.text, u'/', u'\\');
  return std::move(uri.text);
}

std::u16string UriResolver::JoinToBase(const Uri& relative) const {
  const auto& [text, parts] = relative;
  std::u16string joined;
  if (base_.parts.has_scheme()) joined.append(base_.parts.SchemeOf(base_.text)).append(u":");
  const Uri& server = parts.has_authority() ? relative : base_;
  if (server.parts.has_authority()) joined.append(u"//").append(server.parts.AuthorityOf(server.text));

  if (parts.path_start != 0) {
    joined.append(u"/").append(parts.PathOf(text));
  } else if (!parts.has_authority()) {
    std::u16string path = u"/";
    path.append(base_.parts.PathOf(base_.text)).append(parts.PathOf(text));
    NormalizePartName(path);
    joined += path;
  }
  if (parts.query_start != 0) joined.append(u"?").append(parts.QueryOf(text));
  if (parts.fragment_start != 0) joined.append(u"#").append(parts.FragmentOf(text));
  return joined;
}

}  // namespace vzdocx::reader

// The folder or web directory of the document, to which the targets of its links are made relative.
#include "writer/link_base.h"

#include <algorithm>

#include "core/strings.h"

namespace vzdocx::writer {
namespace {

constexpr size_t kLocalRootMark = 2;  // "C:", or the "//" before a server

// A drive or server, and the path below it, which begins with '/'.
struct RootedPath {
  std::u16string root;
  std::u16string path;
};

// What kind of path it is, be it written as one or as a file URI.
UriKind LocalForm(const UriParts& parts) { return parts.is_file_uri() ? parts.file_form : parts.kind; }

std::u16string_view MainPart(const ParsedUri& uri) {
  return std::u16string_view(uri.text).substr(0, uri.parts.main_length);
}

std::u16string PathFromRoot(const ParsedUri& uri) { return u'/' + std::u16string(uri.parts.PathOf(uri.text)); }

std::u16string Decoded(std::u16string_view text) {
  std::u16string decoded(text);
  PercentDecode(decoded, Unescape::kPath);
  return decoded;
}

RootedPath SplitLocal(const ParsedUri& uri) {
  if (uri.parts.kind == UriKind::kDrivePath) return {uri.text.substr(0, 1), PathFromRoot(uri)};
  if (uri.parts.kind == UriKind::kUncPath) return {std::u16string(uri.parts.AuthorityOf(uri.text)), PathFromRoot(uri)};

  const std::u16string_view rest = uri.parts.PathOf(uri.text).substr(kLocalRootMark);
  if (uri.parts.file_form == UriKind::kDrivePath) return {uri.text.substr(uri.parts.path_start, 1), Decoded(rest)};
  const std::u16string_view server = rest.substr(0, rest.find(u'/'));
  return {Decoded(server), Decoded(rest.substr(server.size()))};
}

RootedPath SplitUri(const ParsedUri& uri) {
  std::u16string root(uri.parts.SchemeOf(uri.text));
  if (uri.parts.has_authority()) root.append(u"//").append(uri.parts.AuthorityOf(uri.text));
  return {root, PathFromRoot(uri)};
}

// The way from a directory to a path below the same root; empty when the two are one.
std::u16string RelativePath(std::u16string_view directory, std::u16string_view path, bool ignore_case) {
  size_t shared = 1;  // the length of the directories that both lie in
  for (size_t i = 1; i < std::min(directory.size(), path.size()); ++i) {
    if (ignore_case ? AsciiLower(directory[i]) != AsciiLower(path[i]) : directory[i] != path[i]) break;
    if (path[i] == u'/') shared = i + 1;
  }
  std::u16string relative;
  for (size_t i = shared; i < directory.size(); ++i) {
    if (directory[i] == u'/') relative += u"../";
  }
  if (shared < path.size()) relative += path.substr(shared);
  return relative;
}

}  // namespace

std::u16string LinkBase::HyperlinkBase() const {
  return base_.parts.kind == UriKind::kNone ? std::u16string() : AbsoluteForm(base_);
}

std::u16string LinkBase::MakeRelativeTarget(std::u16string_view target) const {
  const ParsedUri parsed(target, UriMode::kWhole);
  if (parsed.parts.kind == UriKind::kNone) return {};
  const std::optional<std::u16string> relative = RelativeForm(parsed);
  const std::u16string query_and_fragment = parsed.text.substr(MainPart(parsed).size());
  return (relative ? *relative : AbsoluteForm(parsed)) + query_and_fragment;
}

std::optional<std::u16string> LinkBase::RelativeForm(const ParsedUri& target) const {
  if (target.parts.opaque || target.parts.path_length == 0) return std::nullopt;
  const bool both_uris = base_.parts.kind == UriKind::kUri && target.parts.kind == UriKind::kUri;
  const UriKind form = LocalForm(base_.parts);
  if (!both_uris && (!IsLocalPath(form) || form != LocalForm(target.parts))) return std::nullopt;

  const RootedPath from = both_uris ? SplitUri(base_) : SplitLocal(base_);
  const RootedPath to = both_uris ? SplitUri(target) : SplitLocal(target);
  if (!EqualsNoCase(from.root, to.root)) return std::nullopt;

  const bool ignore_case = IsLocalPath(base_.parts.kind) && IsLocalPath(target.parts.kind);
  std::u16string relative = RelativePath(from.path, to.path, ignore_case);
  if (relative.empty()) return std::nullopt;
  if (base_.parts.kind != UriKind::kUri) ReplaceChar(relative, u'/', u'\\');
  return relative;
}

std::u16string LinkBase::AbsoluteForm(const ParsedUri& target) const {
  std::u16string text(MainPart(target));
  if (std::optional<std::u16string> path = FileUriToPath(text, target.parts)) return *path;
  // A relative reference stays one, unless it is written as a path beside a document that is no web page.
  const UriKind kind = target.parts.kind;
  const bool is_relative_path = kind == UriKind::kRelative && target.has_backslash && base_.parts.kind != UriKind::kUri;
  if (IsLocalPath(kind) || is_relative_path) ReplaceChar(text, u'/', u'\\');
  return text;
}

}  // namespace vzdocx::writer

// The folder or web directory of the document, to which the targets of its links are made relative.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/uri.h"

namespace vzdocx::writer {

// A path or URI as ParseUri left it.
struct ParsedUri {
  ParsedUri(std::u16string_view source, UriMode mode)
      : text(source), parts(ParseUri(text, mode)), has_backslash(source.find(u'\\') != std::u16string_view::npos) {}

  std::u16string text;
  UriParts parts;
  bool has_backslash = false;  // before ParseUri turned it into a slash
};

class LinkBase {
 public:
  // A path that is not absolute gives no base.
  explicit LinkBase(std::u16string_view path) : base_(path, UriMode::kBaseDirectory) {}

  // A local base as a path with backslashes, any other as a URI; empty without a base.
  std::u16string HyperlinkBase() const;

  // Relative where the target shares its drive or server with the base, else absolute. Empty for an unusable target.
  std::u16string MakeRelativeTarget(std::u16string_view target) const;

 private:
  std::optional<std::u16string> RelativeForm(const ParsedUri& target) const;
  std::u16string AbsoluteForm(const ParsedUri& target) const;

  ParsedUri base_;
};

}  // namespace vzdocx::writer

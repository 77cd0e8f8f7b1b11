// Resolves the targets of links against the names that the host and the document give.
#pragma once

#include <string>
#include <string_view>

#include "core/uri.h"

namespace vzdocx::reader {

struct HostSettings;

enum class UriUse : uint8_t {
  kLink,         // percent escapes are decoded where that keeps the target's meaning
  kLinkedImage,  // only a path is decoded, as far as it names the file
};

class UriResolver {
 public:
  // Returns the document's own base as the document record shows it; empty if it has none.
  std::u16string ResolveDocumentNames(const HostSettings& host, std::u16string_view hyperlink_base);

  // Empty for a target that is neither a path nor a URI.
  std::u16string ResolveUri(std::u16string_view target, UriUse use) const;

 private:
  struct Uri {
    Uri() = default;
    Uri(std::u16string_view source, UriMode mode) : text(source), parts(ParseUri(text, mode)) {}
    bool IsValid() const { return parts.kind != UriKind::kNone; }

    std::u16string text;
    UriParts parts;
  };

  std::u16string JoinToBase(const Uri& relative) const;

  Uri base_;
};

}  // namespace vzdocx::reader

// XML namespaces on top of a parser that knows none. Expat's own processing builds a string for every name; this
// looks each qualified name up once, and enforces the same rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interner.h"
#include "platform/sax_reader.h"

namespace vzdocx::platform {

// Converts the parser's UTF-8, which is always valid, into `buffer`; that only ever grows.
std::u16string_view Widen(std::string_view utf8, std::u16string& buffer);

// After a successful Open it is also the attributes of that tag.
class NamespaceResolver final : public SaxAttributes {
 public:
  explicit NamespaceResolver(SaxHandler& handler) : handler_(handler) {}

  void BeginDocument();

  // Enters an element, given its name and its null-terminated list of attribute names and values.
  // False when the tag breaks the rules of namespaces.
  [[nodiscard]] bool Open(const char* name, const char* const* attributes);
  // The name of the innermost open element.
  SaxName Current() const { return Resolve(*open_.back().name, *open_.back().uri); }
  void Close();

  std::u16string_view value(size_t index) const override;

 private:
  struct Uri {
    std::u16string text;
    int32_t token = 0;
  };
  struct Prefix {
    std::u16string text;
    const Uri* uri = nullptr;  // null while unbound
  };
  struct Name {
    std::u16string qualified;
    size_t local_start = 0;
    Prefix* prefix = nullptr;  // for a declaration, the one that it declares
    int32_t token = 0;
    bool valid = false;
    bool is_declaration = false;
  };
  struct Attribute {
    const Name* name = nullptr;
    const char* value = nullptr;
  };
  struct Value {
    std::u16string buffer;
    std::u16string_view text;
    uint64_t tag = 0;  // the start tag for which `text` was converted
  };
  struct OpenElement {
    const Name* name = nullptr;
    const Uri* uri = nullptr;
    size_t outer_bindings = 0;
  };
  struct ShadowedBinding {
    Prefix* prefix = nullptr;
    const Uri* uri = nullptr;
  };

  static SaxName Resolve(const Name& name, const Uri& uri) {
    const std::u16string_view qualified = name.qualified;
    return {uri.token, name.token, uri.text, qualified.substr(name.local_start), qualified};
  }

  const Uri& InternUri(std::string_view uri);
  Prefix& InternPrefix(std::string_view prefix);
  Name MakeName(std::string_view qualified, bool is_attribute);
  bool Declare(Prefix& prefix, std::string_view uri);
  void Bind(Prefix& prefix, const Uri& uri);
  void UnbindDownTo(size_t count);
  bool ResolveAttributes();
  bool AreAttributesDistinct() const;

  SaxHandler& handler_;
  Interner<char, Uri> uris_;
  Interner<char, Prefix> prefixes_;
  Interner<char, Name> element_names_;
  Interner<char, Name> attribute_names_;
  const Uri* no_namespace_ = nullptr;

  std::vector<OpenElement> open_;
  std::vector<ShadowedBinding> shadowed_;

  uint64_t tag_ = 0;
  std::vector<Attribute> attributes_;
  std::vector<SaxName> resolved_;
  std::vector<SaxDeclaration> declared_;
  mutable std::vector<Value> values_;
};

}  // namespace vzdocx::platform

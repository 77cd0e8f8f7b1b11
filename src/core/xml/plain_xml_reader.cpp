// A scanner for the plain form of XML; it gives up at the first thing outside that form.
#include "core/xml/plain_xml_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/interner.h"

namespace vzdocx {
namespace {

using platform::SaxHandler;
using platform::SaxName;

constexpr std::u16string_view kDeclaration = u"xmlns";
constexpr char16_t kFirstAllowed = u' ';
constexpr char16_t kFirstSurrogate = 0xD800;
constexpr char16_t kLastSurrogate = 0xDFFF;
constexpr char16_t kFirstNonCharacter = 0xFFFE;

bool IsNameStart(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool IsNameChar(char16_t c) { return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; }

bool IsValueChar(char16_t c) {
  if (c > u'&') return c != u'<' && (c < kFirstSurrogate || (c > kLastSurrogate && c < kFirstNonCharacter));
  return c >= kFirstAllowed && c != u'"' && c != u'&';
}

struct QualifiedName {
  std::u16string_view prefix;  // empty for none
  std::u16string_view local;
  std::u16string_view qualified;
};

struct PlainAttribute {
  QualifiedName name;
  std::u16string_view value;
};

}  // namespace

class PlainXmlReader::Scanner final : public platform::SaxAttributes {
 public:
  explicit Scanner(SaxHandler& handler) : handler_(handler) {}

  PlainXml Read(std::u16string_view xml) {
    xml_ = xml;
    at_ = 0;
    open_.clear();
    if (!Accept(u'<') || !ReadRootTag()) return PlainXml::kNotPlain;
    while (!open_.empty()) {
      ReadSpace();
      if (!Accept(u'<') || !(Accept(u'/') ? ReadEndTag() : ReadStartTag())) return PlainXml::kNotPlain;
    }
    return at_ == xml_.size() ? PlainXml::kRead : PlainXml::kNotPlain;
  }

  std::u16string_view value(size_t index) const override { return values_[index]; }

 private:
  struct Binding {
    std::u16string_view prefix;  // empty for the default namespace
    std::u16string_view uri;
    std::optional<int32_t> token;  // once it is needed
  };

  bool Accept(char16_t c) {
    if (at_ == xml_.size() || xml_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Indentation between tags, which is text like any other. A carriage return would be taken out of it.
  void ReadSpace() {
    const auto end = std::find_if_not(xml_.begin() + static_cast<ptrdiff_t>(at_), xml_.end(),
                                      [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; });
    const auto space = static_cast<size_t>(end - xml_.begin()) - at_;
    if (space == 0) return;
    handler_.Characters(xml_.substr(at_, space));
    at_ += space;
  }

  bool SkipNcName() {
    if (at_ == xml_.size() || !IsNameStart(xml_[at_])) return false;
    const auto end = std::find_if_not(xml_.begin() + static_cast<ptrdiff_t>(at_) + 1, xml_.end(),
                                      [](char16_t c) { return IsNameChar(c); });
    at_ = static_cast<size_t>(end - xml_.begin());
    return true;
  }

  std::optional<QualifiedName> ReadName() {
    const size_t start = at_;
    if (!SkipNcName()) return std::nullopt;
    size_t local = start;
    if (Accept(u':')) {
      local = at_;
      if (!SkipNcName()) return std::nullopt;
    }
    const std::u16string_view qualified = xml_.substr(start, at_ - start);
    return QualifiedName{qualified.substr(0, local == start ? 0 : local - start - 1), qualified.substr(local - start),
                         qualified};
  }

  std::optional<std::u16string_view> ReadValue() {
    if (!Accept(u'=') || !Accept(u'"')) return std::nullopt;
    const size_t start = at_;
    const auto end = std::find_if_not(xml_.begin() + static_cast<ptrdiff_t>(start), xml_.end(),
                                      [](char16_t c) { return IsValueChar(c); });
    at_ = static_cast<size_t>(end - xml_.begin());
    const std::u16string_view value = xml_.substr(start, at_ - start);
    return Accept(u'"') ? std::optional(value) : std::nullopt;
  }

  // Reads a tag from its name to its end. False when it is not plain.
  bool ReadTag(std::optional<QualifiedName>& name, bool& is_empty) {
    name = ReadName();
    if (!name) return false;
    attributes_.clear();
    while (Accept(u' ')) {
      const std::optional<QualifiedName> attribute = ReadName();
      if (!attribute) return false;
      const std::optional<std::u16string_view> value = ReadValue();
      if (!value) return false;
      attributes_.push_back({*attribute, *value});
    }
    is_empty = Accept(u'/');
    return Accept(u'>');
  }

  // The stored controls of a document all begin with the same root tag, which declares the namespaces of the document:
  // that is read once.
  bool ReadRootTag() {
    const std::u16string_view last = root_tag_;
    if (!last.empty() && xml_.size() >= last.size() &&
        std::memcmp(xml_.data(), last.data(), last.size() * sizeof(char16_t)) == 0) {
      at_ = last.size();
      attributes_.clear();
      return Open(root_name_, root_is_empty_);
    }
    root_tag_.clear();
    bindings_.clear();
    std::optional<QualifiedName> name;
    bool is_empty = false;
    if (!ReadTag(name, is_empty) || !Declare()) return false;
    if (attributes_.empty()) Remember(*name, is_empty);
    return Open(*name, is_empty);
  }

  // Keeps the root tag, and makes what was read of it a view of that copy.
  void Remember(const QualifiedName& name, bool is_empty) {
    root_tag_ = xml_.substr(0, at_);
    const auto rebased = [this](std::u16string_view view) {
      if (view.empty()) return view;
      return std::u16string_view(root_tag_).substr(static_cast<size_t>(view.data() - xml_.data()), view.size());
    };
    for (Binding& binding : bindings_) binding = {rebased(binding.prefix), rebased(binding.uri), binding.token};
    root_name_ = {rebased(name.prefix), rebased(name.local), rebased(name.qualified)};
    root_is_empty_ = is_empty;
  }

  // Takes the root's declarations out of its attributes.
  bool Declare() {
    std::erase_if(attributes_, [this](const PlainAttribute& attribute) {
      const QualifiedName& name = attribute.name;
      const bool is_default = name.prefix.empty() && name.local == kDeclaration;
      if (!is_default && name.prefix != kDeclaration) return false;
      bindings_.push_back({is_default ? std::u16string_view() : name.local, attribute.value, std::nullopt});
      return true;
    });
    for (size_t i = 0; i < bindings_.size(); ++i) {
      const Binding& binding = bindings_[i];
      // What the rules of namespaces say of "xml", "xmlns" and empty URIs is left to the full reader.
      if (binding.uri.empty() || binding.prefix == u"xml" || binding.prefix == kDeclaration) return false;
      if (binding.uri == u"http://www.w3.org/XML/1998/namespace" || binding.uri == u"http://www.w3.org/2000/xmlns/") {
        return false;
      }
      const auto same_prefix = [&binding](const Binding& other) { return other.prefix == binding.prefix; };
      if (std::any_of(bindings_.begin(), bindings_.begin() + static_cast<ptrdiff_t>(i), same_prefix)) return false;
    }
    return true;
  }

  // The URI and token of a prefix; without a prefix, what the default namespace is for elements or attributes.
  std::optional<Binding> Resolve(std::u16string_view prefix, bool is_attribute) {
    const auto found =
        is_attribute && prefix.empty() ? bindings_.end() : std::ranges::find(bindings_, prefix, &Binding::prefix);
    if (found == bindings_.end()) return prefix.empty() ? std::optional(Binding{{}, {}, TokenOf({})}) : std::nullopt;
    if (!found->token) found->token = TokenOf(found->uri);
    return *found;
  }

  int32_t TokenOf(std::u16string_view uri) {
    return uri_tokens_.Get(uri, [&] { return handler_.NamespaceTokenOf(uri); }).second;
  }

  bool ReadStartTag() {
    std::optional<QualifiedName> name;
    bool is_empty = false;
    return ReadTag(name, is_empty) && !HasDeclaration() && Open(*name, is_empty);
  }

  // Resolves the names of the tag just read, and tells the handler.
  bool Open(const QualifiedName& name, bool is_empty) {
    const std::optional<Binding> space = Resolve(name.prefix, /*is_attribute=*/false);
    if (!space) return false;
    const SaxName element = {*space->token, handler_.ElementTokenOf(name.local), space->uri, name.local,
                             name.qualified};
    resolved_.clear();
    values_.clear();
    for (const PlainAttribute& attribute : attributes_) {
      const std::optional<Binding> attribute_space = Resolve(attribute.name.prefix, /*is_attribute=*/true);
      if (!attribute_space || HasTwin(attribute)) return false;
      resolved_.push_back({*attribute_space->token, handler_.AttributeTokenOf(attribute.name.local),
                           attribute_space->uri, attribute.name.local, attribute.name.qualified});
      values_.push_back(attribute.value);
    }
    names_ = resolved_;

    handler_.StartElement(element, *this);
    if (is_empty) {
      handler_.EndElement(element);
    } else {
      open_.push_back(element);
    }
    return true;
  }

  bool ReadEndTag() {
    const std::optional<QualifiedName> name = ReadName();
    if (!name || name->qualified != open_.back().qualified || !Accept(u'>')) return false;
    handler_.EndElement(open_.back());
    open_.pop_back();
    return true;
  }

  bool HasDeclaration() const {
    return std::ranges::any_of(attributes_, [](const PlainAttribute& attribute) {
      return attribute.name.prefix == kDeclaration || attribute.name.qualified == kDeclaration;
    });
  }

  // Whether an earlier attribute of the tag has the same local name: perhaps the same name after all.
  bool HasTwin(const PlainAttribute& attribute) const {
    return std::any_of(attributes_.data(), &attribute,
                       [&attribute](const PlainAttribute& other) { return other.name.local == attribute.name.local; });
  }

  SaxHandler& handler_;
  platform::Interner<char16_t, int32_t> uri_tokens_;
  std::u16string_view xml_;
  size_t at_ = 0;
  std::u16string root_tag_;  // the last one that declared namespaces and had no other attribute
  QualifiedName root_name_;
  bool root_is_empty_ = false;
  std::vector<Binding> bindings_;           // of root_tag_ while it is not empty
  std::vector<PlainAttribute> attributes_;  // of the current tag
  std::vector<SaxName> resolved_;           // the names of its attributes
  std::vector<std::u16string_view> values_;
  std::vector<SaxName> open_;  // the innermost last
};

PlainXmlReader::PlainXmlReader(SaxHandler& handler) : scanner_(std::make_unique<Scanner>(handler)) {}

PlainXmlReader::~PlainXmlReader() = default;

PlainXml PlainXmlReader::Read(std::u16string_view xml) { return scanner_->Read(xml); }

}  // namespace vzdocx

// Prefixes, their bindings, and the constraints of "Namespaces in XML 1.0".
#include "platform/posix/namespace_resolver.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vzdocx::platform {
namespace {

// Turns the qualified names of each tag into namespaces, local names and handler tokens.
// BeginDocument resets the bindings; after that each successful Open is matched by a Close. Open
// first applies the tag's declarations, then resolves the element and its attributes. Names,
// prefixes and URIs live in tables and are referred to by pointer, so their entries must stay in
// place. Bindings sit in the prefixes themselves, with the previous ones on the stack `shadowed_`.
constexpr std::string_view kXmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsUri = "http://www.w3.org/2000/xmlns/";

std::u16string Widened(std::string_view utf8) {
  std::u16string text;
  // Widen first grows the string to the UTF-8 length, then its result gives the true one: the 3
  // bytes of a euro sign shrink to 1 unit.
  text.resize(Widen(utf8, text).size());
  return text;
}

// The parser has seen to it that these are name characters.
bool IsLocalName(std::string_view name) {
  // Turns down "a:", "a:b:c" and "a:1b". The last consists of name characters, but its local part
  // begins with one that can't start a name.
  return !name.empty() && name.find(':') == std::string_view::npos &&
         std::string_view("0123456789-.").find(name.front()) == std::string_view::npos;
}

}  // namespace

// Relies on well-formed UTF-8. The result points into `buffer` and holds until that is changed.
std::u16string_view Widen(std::string_view utf8, std::u16string& buffer) {
  constexpr int kTrailBits = 6;
  constexpr uint8_t kTrailMask = 0x3F;
  constexpr char32_t kFirstSupplementary = 0x10000;
  constexpr int kSurrogateBits = 10;
  constexpr char32_t kHighSurrogate = 0xD800;
  constexpr char32_t kLowSurrogate = 0xDC00;

  // UTF-16 never needs more units than UTF-8 needs bytes; four bytes become two units. The buffer
  // never shrinks, so it can be reused cheaply.
  if (buffer.size() < utf8.size()) buffer.resize(utf8.size());
  char16_t* out = buffer.data();
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i++]);
    if (static_cast<int8_t>(lead) >= 0) [[likely]] {
      *out++ = lead;
      continue;
    }
    // The leading ones of the first byte give the length: 0xF0 has four, and the mask 0x0F keeps
    // its payload.
    const int length = std::countl_one(lead);
    char32_t c = lead & (UINT8_MAX >> length);
    for (int trail = 1; trail < length; ++trail) c = c << kTrailBits | (static_cast<uint8_t>(utf8[i++]) & kTrailMask);
    if (c >= kFirstSupplementary) {
      *out++ = static_cast<char16_t>(kHighSurrogate + ((c - kFirstSupplementary) >> kSurrogateBits));
      // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D, and the remainder by 0x400 is 0x200. The
      // low half needs no subtraction, as 0x10000 is a multiple of 0x400.
      c = kLowSurrogate + c % (1 << kSurrogateBits);
    }
    *out++ = static_cast<char16_t>(c);
  }
  return {buffer.data(), out};
}

void NamespaceResolver::BeginDocument() {
  open_.clear();
  // Prefixes outlive a document, so the bindings left by the last one have to be undone.
  UnbindDownTo(0);
  no_namespace_ = &InternUri("");
  Bind(InternPrefix(""), *no_namespace_);
  Bind(InternPrefix("xml"), InternUri(kXmlUri));
}

bool NamespaceResolver::Open(const char* name, const char* const* attributes) {
  // Taken before the first declaration, so that Close undoes exactly the bindings of this tag.
  const size_t outer_bindings = shadowed_.size();
  ++tag_;
  attributes_.clear();
  declared_.clear();
  // A declaration holds for the whole tag, so all of them come before any name is resolved.
  for (; *attributes != nullptr; attributes += 2) {
    const std::string_view key = attributes[0];
    const Name& attribute = attribute_names_.Get(key, [&] { return MakeName(key, /*is_attribute=*/true); }).second;
    if (!attribute.valid) return false;
    if (!attribute.is_declaration) {
      attributes_.push_back({&attribute, attributes[1]});
    } else if (!Declare(*attribute.prefix, attributes[1])) {
      return false;
    }
  }
  declarations_ = declared_;

  const std::string_view key = name;
  const Name& element = element_names_.Get(key, [&] { return MakeName(key, /*is_attribute=*/false); }).second;
  // An invalid name has no prefix set, so validity is tested first. A null URI means an undeclared
  // prefix.
  if (!element.valid || element.prefix->uri == nullptr) return false;
  open_.push_back({&element, element.prefix->uri, outer_bindings});
  return ResolveAttributes();
}

void NamespaceResolver::Close() {
  UnbindDownTo(open_.back().outer_bindings);
  open_.pop_back();
}

std::u16string_view NamespaceResolver::value(size_t index) const {
  Value& value = values_[index];
  // Values are widened only on request and once per tag; the new number in `tag_` makes older
  // texts stale.
  if (value.tag != tag_) {
    value.text = Widen(attributes_[index].value, value.buffer);
    value.tag = tag_;
  }
  return value.text;
}

const NamespaceResolver::Uri& NamespaceResolver::InternUri(std::string_view uri) {
  const auto make = [&] {
    std::u16string text = Widened(uri);
    const int32_t token = handler_.NamespaceTokenOf(text);
    return Uri{std::move(text), token};
  };
  return uris_.Get(uri, make).second;
}

NamespaceResolver::Prefix& NamespaceResolver::InternPrefix(std::string_view prefix) {
  return prefixes_.Get(prefix, [&] { return Prefix{Widened(prefix)}; }).second;
}

NamespaceResolver::Name NamespaceResolver::MakeName(std::string_view qualified, bool is_attribute) {
  const size_t colon = qualified.find(':');
  const bool has_prefix = colon != std::string_view::npos;
  const std::string_view prefix = qualified.substr(0, has_prefix ? colon : 0);
  const std::string_view local = qualified.substr(has_prefix ? colon + 1 : 0);

  Name name;
  // A colon at the start, as in ":a", would mean an empty prefix.
  name.valid = colon != 0 && IsLocalName(local);
  if (!name.valid) return name;
  // "xmlns:w" declares the prefix w and plain "xmlns" the empty one. For an element neither is a
  // declaration.
  name.is_declaration = is_attribute && (has_prefix ? prefix : local) == "xmlns";
  if (name.is_declaration) {
    name.prefix = &InternPrefix(has_prefix ? local : "");
    return name;
  }
  name.prefix = &InternPrefix(prefix);
  name.qualified = Widened(qualified);
  // Counted in UTF-16 units, 2 for "w:val". It is zero only without a prefix, which
  // ResolveAttributes relies on.
  name.local_start = has_prefix ? name.prefix->text.size() + 1 : 0;
  const std::u16string_view local_text = std::u16string_view(name.qualified).substr(name.local_start);
  name.token = is_attribute ? handler_.AttributeTokenOf(local_text) : handler_.ElementTokenOf(local_text);
  return name;
}

bool NamespaceResolver::Declare(Prefix& prefix, std::string_view uri) {
  // The prefix xmlns can't be declared at all, and xml and its URI go only with each other.
  if (prefix.text == u"xmlns" || uri == kXmlnsUri || (prefix.text == u"xml") != (uri == kXmlUri)) return false;
  // An empty URI may undo the default namespace, but not the binding of a prefix.
  if (uri.empty() && !prefix.text.empty()) return false;
  const Uri& interned = InternUri(uri);
  Bind(prefix, interned);
  declared_.push_back({prefix.text, interned.text, interned.token});
  return true;
}

void NamespaceResolver::Bind(Prefix& prefix, const Uri& uri) {
  shadowed_.push_back({&prefix, prefix.uri});
  prefix.uri = &uri;
}

void NamespaceResolver::UnbindDownTo(size_t count) {
  // Goes backwards, so the oldest binding wins: with w bound to A and inside that to B, unwinding
  // restores A, then null.
  for (; shadowed_.size() > count; shadowed_.pop_back()) shadowed_.back().prefix->uri = shadowed_.back().uri;
}

bool NamespaceResolver::ResolveAttributes() {
  resolved_.clear();
  if (values_.size() < attributes_.size()) values_.resize(attributes_.size());
  const Prefix* last_prefix = nullptr;
  bool mixed_prefixes = false;
  for (const Attribute& attribute : attributes_) {
    const Name& name = *attribute.name;
    // An attribute without a prefix is in no namespace; the default one applies to elements only.
    const Uri* uri = no_namespace_;
    if (name.local_start != 0) {
      uri = name.prefix->uri;
      if (uri == nullptr) return false;
      // One prefix alone can't produce duplicates the parser would miss. Comparing neighbors is
      // enough, since two different prefixes anywhere imply a change somewhere.
      mixed_prefixes |= last_prefix != nullptr && last_prefix != name.prefix;
      last_prefix = name.prefix;
    }
    resolved_.push_back(Resolve(name, *uri));
  }
  names_ = resolved_;
  return !mixed_prefixes || AreAttributesDistinct();
}

// The parser compares qualified names only, but two prefixes may stand for one namespace.
bool NamespaceResolver::AreAttributesDistinct() const {
  constexpr size_t kFewAttributes = 16;
  const auto key = [](const SaxName& name) {
    // Equal URIs share one interned text, so its address can stand for it.
    return std::pair(reinterpret_cast<uintptr_t>(name.uri.data()), name.local);
  };
  // Up to 16 attributes take at most 120 comparisons and no allocation. Beyond that, sorting
  // brings equal keys together.
  if (resolved_.size() <= kFewAttributes) {
    for (size_t i = 1; i < resolved_.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        if (key(resolved_[i]) == key(resolved_[j])) return false;
      }
    }
    return true;
  }
  std::vector<std::pair<uintptr_t, std::u16string_view>> keys(resolved_.size());
  std::transform(resolved_.begin(), resolved_.end(), keys.begin(), key);
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

}  // namespace vzdocx::platform

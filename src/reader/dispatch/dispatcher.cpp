// Opening and closing elements, and reading the attributes of a start tag.
#include "reader/dispatch/dispatcher.h"

#include "core/strings.h"
#include "core/xml/number_parsers.h"

namespace vzdocx::reader {
namespace {

// Keeps one frame for each open element it takes, offers a start tag to the handler held in the
// frame above, and hands out the tag's attributes through a single forward cursor. Open either
// pushes a frame or counts the element as skipped, so an end tag must ask CloseSkipped before it
// may run the end handler and pop a frame. The readers share the cursor: what one passes over is
// gone for the next.
template <typename Name>
NameToken<Name> TokenOf(const platform::SaxName& name) {
  const auto ns = static_cast<Namespace>(name.namespace_token);
  const bool strict = IsStrictNamespace(ns);
  return {static_cast<Name>(name.name_token), strict ? ToTransitional(ns) : ns, strict};
}

bool IsCompatibilityWrapper(const NameToken<Element>& element) {
  const Element name = element.NameIn(Namespace::kMarkupCompatibility);
  return name == Element::AlternateContent || name == Element::Choice || name == Element::Fallback;
}

}  // namespace

void Dispatcher::BeginPart(Handler root) {
  *this = {};
  frames_.back().child = root;
}

Handler Dispatcher::Open(const platform::SaxName& name, const platform::SaxAttributes& attributes) {
  ++start_tags_;
  const Handler handler = frames_.back().child;
  // Below a skipped element the top frame still belongs to the last element taken, so the count
  // has to be tested too. Skipping a with a child b counts 1, 2, then back to 1 and 0.
  if (skipped_depth_ != 0 || handler == nullptr ||
      static_cast<Namespace>(name.namespace_token) == Namespace::kUnknown) {
    ++skipped_depth_;
    return nullptr;
  }
  const NameToken<Element> element = TokenOf<Element>(name);
  // A wrapper inherits `unwrapped`: for r > AlternateContent > Choice both wrappers carry r, so
  // EnclosingElement finds the run through them.
  frames_.push_back({element, IsCompatibilityWrapper(element) ? frames_.back().unwrapped : element.name});
  start_tag_ = &name;
  cursor_.attributes = &attributes;
  cursor_.next = 0;
  return handler;
}

const XmlAttribute* Dispatcher::NextAttribute() {
  while (cursor_.attributes != nullptr && cursor_.next < cursor_.attributes->size()) {
    const size_t index = cursor_.next++;
    NameToken<Attribute> token = TokenOf<Attribute>(cursor_.attributes->name(index));
    if (token.ns == Namespace::kNone) token = {token.name, element().ns, element().strict};

    // Drops mc:Ignorable on a w: element, for example, but keeps Requires on mc:Choice, whose
    // element is itself in that namespace.
    const bool about_compatibility = token.ns == Namespace::kMarkupCompatibility && element().ns != token.ns;
    if (token.name == Attribute::kUnknown || token.ns == Namespace::kUnknown || about_compatibility) continue;
    cursor_.current = {token, cursor_.attributes->value(index)};
    return &cursor_.current;
  }
  return nullptr;
}

const XmlAttribute* Dispatcher::FindAttribute(Attribute name) {
  const XmlAttribute* attribute = NextAttribute();
  while (attribute != nullptr && attribute->name != name) attribute = NextAttribute();
  return attribute;
}

std::optional<std::u16string_view> Dispatcher::ReadVal() {
  const XmlAttribute* val = FindAttribute(Attribute::val);
  return val != nullptr ? std::optional(val->value) : std::nullopt;
}

std::optional<std::u16string_view> Dispatcher::ReadWordAttribute(Attribute name) {
  const XmlAttribute* attribute = FindAttribute(name);
  return attribute != nullptr && attribute->ns == Namespace::kWord ? std::optional(attribute->value) : std::nullopt;
}

std::optional<int32_t> Dispatcher::ReadValNumber() {
  const auto val = ReadVal();
  return val ? std::optional(ParseInt(*val)) : std::nullopt;
}

bool Dispatcher::ReadValBool() {
  const auto val = ReadVal();
  // A missing value and one that ParseOnOff cannot read both count as on.
  return !val || ParseOnOff(*val).value_or(true);
}

std::optional<ColorRef> Dispatcher::ReadValColor() {
  constexpr size_t kDigits = 6;
  const auto rrggbb = ParseHexDigits(ReadVal().value_or(u""), kDigits);
  return rrggbb ? std::optional(FromRrggbb(*rrggbb)) : std::nullopt;
}

}  // namespace vzdocx::reader

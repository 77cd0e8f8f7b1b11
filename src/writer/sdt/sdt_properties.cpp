// Parses the stored XML of a content control, keeping what the rules allow.
#include "writer/sdt/sdt_properties.h"

#include <algorithm>

#include "core/xml/number_parsers.h"
#include "core/xml/plain_xml_reader.h"
#include "hostdoc/field_data.h"
#include "platform/sax_reader.h"
#include "writer/sdt/sdt_rules.h"

namespace vzdocx::writer {
namespace {

using platform::SaxAttributes;
using platform::SaxName;

// Counted in UTF-16 units. A longer value is not cut: its attribute is dropped, and the element
// with it if the rule requires that attribute.
constexpr size_t kMaxValueLength = 65533;

// A name without a namespace is in every one.
bool IsIn(const SaxName& name, Namespace space) {
  // The token is what Parser::NamespaceTokenOf returned, so the cast only undoes the one made
  // there.
  const auto own = static_cast<Namespace>(name.namespace_token);
  return own == Namespace::kNone || ToTransitional(own) == space;
}

// Looks at direct children only, so an element is allowed under one parent and unknown under
// another. The first match wins: dataBinding has a rule in two namespaces, and one without a
// namespace gets the kWord rule, which is listed first.
const SdtElementRule* FindRule(const SdtElementRule& parent, const SaxName& name) {
  for (const SdtElementRule& rule : std::span(parent.first_child, parent.child_count)) {
    if (rule.name == static_cast<Element>(name.name_token) && IsIn(name, rule.space)) return &rule;
  }
  return nullptr;
}

std::vector<SdtAttribute> CollectSdtAttributes(const SdtElementRule& element, const SaxAttributes& attributes) {
  std::vector<SdtAttribute> kept;
  for (size_t index = 0; index < attributes.size(); ++index) {
    const SaxName& name = attributes.name(index);
    // An attribute may come in the element's own namespace or in the one that the rule names. It
    // is stored in the latter, so a Word 2012 color with its val in either namespace is written
    // with the val of kWord.
    if (!IsIn(name, element.attribute_space) && !IsIn(name, element.space)) continue;
    const auto rule =
        std::ranges::find(element.attributes, static_cast<Attribute>(name.name_token), &SdtAttributeRule::name);
    if (rule == element.attributes.end()) continue;

    std::u16string_view value = attributes.value(index);
    if (value.size() > kMaxValueLength || !rule->accepts(value)) continue;
    // The test function itself marks the on/off attributes. Values that passed another test are
    // kept as they were written.
    if (rule->accepts == IsOnOff) value = NormalizeOnOff(value).value_or(value);
    kept.push_back({element.attribute_space, rule->name, std::u16string(value)});
  }
  return kept;
}

// Whether it has all that the schema demands.
bool IsComplete(const SdtElement& element) {
  // Children are counted after filtering: a placeholder whose docPart lacks its val loses the
  // docPart first and then goes too.
  if (element.rule->needs_child && element.children.empty()) return false;
  return std::ranges::all_of(element.rule->attributes, [&element](const SdtAttributeRule& rule) {
    return !rule.is_required || std::ranges::count(element.attributes, rule.name, &SdtAttribute::name) != 0;
  });
}

}  // namespace

XmlNode& SdtElement::Replay(XmlNode& parent) const {
  XmlNode& node = parent.AddElement(rule->space, rule->name);
  for (const SdtAttribute& attribute : attributes) node.SetAttr(attribute.space, attribute.name, attribute.value);
  for (const SdtElement& child : children) child.Replay(node);
  return node;
}

// Keeps a stack of open elements. A start tag that has a rule pushes one, and its end tag pops it,
// checks it and moves it into the element below.
class SdtLoader::Parser final : public platform::SaxHandler {
 public:
  std::optional<SdtElement> Parse(std::u16string_view xml) {
    // The import stores the plain form; what else a host may hand back goes to the full reader.
    Restart();
    if (plain_reader_.Read(xml) != PlainXml::kRead) {
      // The plain reader may have reported elements before it gave up, and these must not mix with
      // those of the second pass.
      Restart();
      if (reader_.Parse(xml) != platform::SaxResult::kSuccess) return std::nullopt;
    }
    // Nothing arrives here when the root was no sdt or was itself incomplete.
    if (open_.front().children.empty()) return std::nullopt;
    return std::move(open_.front().children.front());
  }

 private:
  void Restart() {
    open_.assign(1, {&document_rule_, {}, {}});
    skipped_depth_ = 0;
    has_type_ = false;
  }

  int32_t NamespaceTokenOf(std::u16string_view uri) override { return static_cast<int32_t>(FindNamespace(uri)); }
  int32_t ElementTokenOf(std::u16string_view name) override { return static_cast<int32_t>(FindElement(name)); }
  int32_t AttributeTokenOf(std::u16string_view name) override { return static_cast<int32_t>(FindAttribute(name)); }

  void StartElement(const SaxName& name, const SaxAttributes& attributes) override {
    const SdtElementRule* rule = skipped_depth_ == 0 ? FindRule(*open_.back().rule, name) : nullptr;
    if (rule == nullptr || (rule->is_type && has_type_)) {
      // Everything below a skipped element is skipped as well. With one child inside, the depth
      // goes 1, 2, 1, 0, and only then are rules looked up again.
      ++skipped_depth_;
      return;
    }
    // Set at the start tag, before IsComplete has judged the element. This holds as long as no
    // type rule has a required attribute or needs a child.
    if (rule->is_type) has_type_ = true;
    open_.push_back({rule, CollectSdtAttributes(*rule, attributes), {}});
  }

  void EndElement(const SaxName& /*name*/) override {
    if (skipped_depth_ != 0) {
      --skipped_depth_;
      return;
    }
    SdtElement element = std::move(open_.back());
    open_.pop_back();
    if (!IsComplete(element)) return;
    // The rules lie in one array, in schema order, which the stored XML mostly keeps already.
    if (!std::ranges::is_sorted(element.children, {}, &SdtElement::rule)) {
      // Stable, so that elements sharing one rule, such as the items of a list, keep their stored
      // order.
      std::ranges::stable_sort(element.children, {}, &SdtElement::rule);
    }
    open_.back().children.push_back(std::move(element));
  }

  void Characters(std::u16string_view /*text*/) override {}

  // Stands for the document, whose only permitted child is the root rule. The stack keeps its
  // address.
  const SdtElementRule document_rule_ = {.first_child = &SdtRootRule(), .child_count = 1};
  PlainXmlReader plain_reader_{*this};
  platform::SaxReader reader_{*this};
  std::vector<SdtElement> open_;  // the document comes first
  size_t skipped_depth_ = 0;
  bool has_type_ = false;
};

// Defined here because the unique_ptr needs the complete Parser to destroy it.
SdtLoader::SdtLoader() = default;
SdtLoader::~SdtLoader() = default;

std::optional<SdtElement> SdtLoader::LoadSdtProperties(std::u16string_view data) {
  const std::u16string_view stored = FirstFieldToken(data);
  const size_t start = stored.find(u'<');
  if (start == std::u16string_view::npos) return std::nullopt;
  if (!parser_) parser_ = std::make_unique<Parser>();
  return parser_->Parse(stored.substr(start));
}

}  // namespace vzdocx::writer

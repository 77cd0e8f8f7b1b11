// SAX events back to XML text.
#include "reader/dispatch/xml_capture.h"

#include "core/xml/xml_escape.h"

namespace vzdocx::reader {

// Leaves the root's tag open, so that it ends up as an empty element if nothing follows. The
// declarations make prefixes that were bound outside the root resolve when the text is parsed
// alone.
void XmlCapture::Start(const platform::SaxName& root, const PrefixScope& prefixes) {
  running_ = true;
  root_ = static_cast<Element>(root.name_token);
  xml_.clear();
  OpenTag(root.qualified);
  for (const auto& [prefix, declaration] : prefixes.in_force()) {
    // The export, which gets a content control back, speaks Transitional only.
    const auto ns = static_cast<Namespace>(declaration.namespace_token);
    // Only the root's declarations are translated; those that AddStartTag meets further down are
    // copied as they are.
    const bool translate = IsContentControl() && IsStrictNamespace(ns);
    AddDeclaration(prefix, translate ? NamespaceUri(ToTransitional(ns)) : declaration.uri);
  }
}

void XmlCapture::AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes) {
  OpenTag(name.qualified);
  for (const platform::SaxDeclaration& declaration : attributes.declarations()) {
    AddDeclaration(declaration.prefix, declaration.uri);
  }
  for (size_t i = 0; i < attributes.size(); ++i) {
    xml_ += u' ';
    xml_ += attributes.name(i).qualified;
    AddValue(attributes.value(i));
  }
}

void XmlCapture::AddText(std::u16string_view text) {
  CompleteTag();
  AppendEscapedXml(xml_, text, XmlContext::kText);
}

// An element whose tag is still incomplete has had no content and becomes <w:p/>; otherwise the
// name on top of the stack gives </w:p>. At least one element must be open.
bool XmlCapture::AddEndTag() {
  if (tag_incomplete_) {
    xml_ += u"/>";
    tag_incomplete_ = false;
  } else {
    xml_ += u"</";
    xml_ += open_elements_.back();
    xml_ += u'>';
  }
  open_elements_.pop_back();
  return open_elements_.empty();
}

std::u16string XmlCapture::Finish() {
  while (!open_elements_.empty()) AddEndTag();
  running_ = false;
  return xml_;
}

void XmlCapture::OpenTag(std::u16string_view name) {
  CompleteTag();
  xml_ += u'<';
  xml_ += name;
  // The stack keeps a view, not a copy, so the characters of the name must stay valid until the
  // element is closed.
  open_elements_.push_back(name);
  tag_incomplete_ = true;
}

void XmlCapture::CompleteTag() {
  if (tag_incomplete_) xml_ += u'>';
  tag_incomplete_ = false;
}

void XmlCapture::AddDeclaration(std::u16string_view prefix, std::u16string_view uri) {
  // The default namespace has an empty prefix and gives xmlns="…", while the prefix w gives
  // xmlns:w="…".
  xml_ += prefix.empty() ? u" xmlns" : u" xmlns:";
  xml_ += prefix;
  AddValue(uri);
}

void XmlCapture::AddValue(std::u16string_view value) {
  xml_ += u"=\"";
  AppendEscapedXml(xml_, value, XmlContext::kAttribute);
  xml_ += u'"';
}

}  // namespace vzdocx::reader

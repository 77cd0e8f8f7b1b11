// The layout of an output part, and its namespace declarations.
#include "core/xml/xml_serializer.h"

#include <algorithm>
#include <cstring>

namespace vzdocx {

void XmlSerializer::WriteDocument(const XmlNode& root, std::span<const Namespace> root_declarations) {
  Write("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n");
  OpenElement(root, root_declarations);
  size_t depth = 0;
  for (const XmlNode* node = &root;;) {
    if (node->first_child_ != nullptr) {
      node = node->first_child_;
      ++depth;
    } else {
      for (LeaveScopeOf(*node); node->next_ == nullptr; LeaveScopeOf(*node)) {
        if (node == &root) return Flush();
        node = node->parent_;
        WriteLineBreak(--depth);
        WriteEndTag(*node);
      }
      node = node->next_;
    }
    WriteLineBreak(depth);
    OpenElement(*node, {});
  }
}

void XmlSerializer::OpenElement(const XmlNode& node, std::span<const Namespace> declarations) {
  Write("<");
  WriteName(NamespacePrefix(node.namespace_), ElementName(node.name_));
  WriteDeclarations(node, declarations);
  std::string_view text;
  for (const XmlNode::Item* item = node.items_; item != nullptr; item = item->next) {
    if (item->key_size == 0) {
      text = item->markup();
    } else {
      Write(item->markup());
    }
  }
  if (text.empty()) return node.first_child_ != nullptr ? Write(">") : Write("/>");
  Write(">");
  Write(text);
  if (node.first_child_ == nullptr) WriteEndTag(node);
}

void XmlSerializer::WriteEndTag(const XmlNode& node) {
  Write("</");
  WriteName(NamespacePrefix(node.namespace_), ElementName(node.name_));
  Write(">");
}

void XmlSerializer::WriteDeclarations(const XmlNode& node, std::span<const Namespace> declarations) {
  const auto declare_prefix_of = [&](Namespace space) {
    const std::u16string_view prefix = NamespacePrefix(space);
    if (!prefix.empty() && BoundTo(prefix) == Namespace::kNone) Declare(node, space);
  };
  for (const Namespace space : declarations) declare_prefix_of(space);

  const bool as_parent = node.parent_ != nullptr && node.parent_->namespace_ == node.namespace_;
  if (!as_parent && BoundTo(NamespacePrefix(node.namespace_)) != node.namespace_) Declare(node, node.namespace_);

  for (const XmlNode::Item* item = node.items_; item != nullptr; item = item->next) {
    if (item->to_declare != Namespace::kNone) declare_prefix_of(item->to_declare);
  }
}

void XmlSerializer::Declare(const XmlNode& node, Namespace space) {
  in_scope_.push_back({space, &node});
  const std::u16string_view prefix = NamespacePrefix(space);
  Write(prefix.empty() ? " xmlns" : " xmlns:");
  WriteName(u"", prefix);
  Write("=\"");
  WriteName(u"", NamespaceUri(space));
  Write("\"");
}

Namespace XmlSerializer::BoundTo(std::u16string_view prefix) const {
  const auto found = std::find_if(in_scope_.rbegin(), in_scope_.rend(), [prefix](const Declaration& declaration) {
    return NamespacePrefix(declaration.space) == prefix;
  });
  return found != in_scope_.rend() ? found->space : Namespace::kNone;
}

void XmlSerializer::LeaveScopeOf(const XmlNode& node) {
  while (!in_scope_.empty() && in_scope_.back().element == &node) in_scope_.pop_back();
}

void XmlSerializer::WriteName(std::u16string_view prefix, std::u16string_view name) {
  used_ = WriteQualifiedName(Reserve(prefix.size() + 1 + name.size()), prefix, name) - buffer_.data();
}

void XmlSerializer::WriteLineBreak(size_t depth) {
  constexpr size_t kDeepestIndent = 254;
  const size_t tabs = std::min(depth, kDeepestIndent);
  char* out = Reserve(1 + tabs);
  *out = '\n';
  std::memset(out + 1, '\t', tabs);
  used_ += 1 + tabs;
}

void XmlSerializer::Write(std::string_view text) {
  if (text.size() > kBufferSize) {
    Flush();
    return sink_({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  std::memcpy(Reserve(text.size()), text.data(), text.size());
  used_ += text.size();
}

char* XmlSerializer::Reserve(size_t size) {
  if (size > kBufferSize - used_) [[unlikely]]
    Flush();
  return buffer_.data() + used_;
}

void XmlSerializer::Flush() {
  sink_({reinterpret_cast<const uint8_t*>(buffer_.data()), used_});
  used_ = 0;
}

}  // namespace vzdocx

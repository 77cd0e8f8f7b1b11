// The layout of an output part, and its namespace declarations.
#include "core/xml/xml_serializer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/error.h"

namespace vzdocx {

// Walks a tree of nodes without recursion and hands it to a sink as indented UTF-8. WriteUpTo
// drives the walk: OpenElement and CloseElement return the element whose turn is next, and null
// means that open_ has no further child and gets its end tag. Output gathers in one fixed buffer,
// which Flush empties before the sink pointer is dropped. open_, depth_ and in_scope_ outlive a
// call, so a later call resumes at the first child open_ then has.
void XmlSerializer::WriteUpTo(const XmlNode* stop, const ByteSink& sink) {
  sink_ = &sink;
  if (open_ == nullptr) Write("<?xml version='1.0' encoding='UTF-8' standalone='yes'?>");
  const XmlNode* next = open_ != nullptr ? open_->first_child_ : &root_;
  while (next != nullptr || open_ != stop) next = next != nullptr ? OpenElement(*next) : CloseElement();
  Flush();
  sink_ = nullptr;
}

// Scope entries are matched by element address, so each one moves to the replacement; otherwise
// LeaveScopeOf would not find it when the new element closes. Both parent chains must reach a
// shared ancestor after the same number of steps.
void XmlSerializer::ReplaceOpen(const XmlNode& node) {
  Require(open_ != nullptr, FilterErrorCode::kInternalError);
  for (const XmlNode *old = open_, *now = &node; old != now; old = old->parent_, now = now->parent_) {
    Require(old != nullptr && now != nullptr, FilterErrorCode::kInternalError);
    for (Declaration& declaration : in_scope_) {
      if (declaration.element == old) declaration.element = now;
    }
  }
  open_ = &node;
}

const XmlNode* XmlSerializer::OpenElement(const XmlNode& node) {
  WriteLineBreak();
  WriteStart(node);
  if (node.first_child_ == nullptr) {
    // An element without children is complete already and never becomes open_, so its declarations
    // end here.
    LeaveScopeOf(node);
    return node.next_;
  }
  open_ = &node;
  ++depth_;
  return node.first_child_;
}

const XmlNode* XmlSerializer::CloseElement() {
  const XmlNode& node = *std::exchange(open_, open_->parent_);
  // Lowered before the line break, so that the end tag gets the same indent as the start tag.
  --depth_;
  WriteLineBreak();
  WriteEndTag(node);
  LeaveScopeOf(node);
  return node.next_;
}

void XmlSerializer::WriteStart(const XmlNode& node) {
  Write("<");
  WriteName(NamespacePrefix(node.namespace_), ElementName(node.name_));
  WriteDeclarations(node);
  std::string_view text;
  for (const XmlNode::Item* item = node.items_; item != nullptr; item = item->next) {
    if (item->key_size == 0) {
      // Held back, because attributes set after the text follow it in the list and still belong
      // inside the start tag.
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

// Runs between the element's name and its attributes. An attribute's prefix is declared only while
// unbound, but the element's own namespace must be the exact one bound. A child whose namespace
// has the same prefix as another therefore declares it anew, and the outer binding shows again
// once the child's scope is left.
void XmlSerializer::WriteDeclarations(const XmlNode& node) {
  const auto declare_prefix_of = [&](Namespace space) {
    const std::u16string_view prefix = NamespacePrefix(space);
    if (!prefix.empty() && BoundTo(prefix) == Namespace::kNone) Declare(node, space);
  };
  if (&node == &root_) std::ranges::for_each(root_declarations_, declare_prefix_of);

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
  // Searched from the back, since the innermost declaration of a prefix hides the outer ones.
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

void XmlSerializer::WriteLineBreak() {
  constexpr size_t kDeepestIndent = 254;
  // Deeper levels all share one indent: at depth 300 the line still starts with 254 tabs.
  const size_t tabs = std::min(depth_, kDeepestIndent);
  char* out = Reserve(1 + tabs);
  *out = '\n';
  std::memset(out + 1, '\t', tabs);
  used_ += 1 + tabs;
}

void XmlSerializer::Write(std::string_view text) {
  if (text.size() > kBufferSize) {
    // What is buffered comes earlier in the document, so it must go out before the long text
    // bypasses the buffer.
    Flush();
    return (*sink_)({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  std::memcpy(Reserve(text.size()), text.data(), text.size());
  used_ += text.size();
}

// Returns room for `size` bytes, at most kBufferSize, but does not claim it: the caller advances
// used_ itself.
char* XmlSerializer::Reserve(size_t size) {
  if (size > kBufferSize - used_) [[unlikely]]
    Flush();
  return buffer_.data() + used_;
}

void XmlSerializer::Flush() {
  (*sink_)({reinterpret_cast<const uint8_t*>(buffer_.data()), used_});
  used_ = 0;
}

}  // namespace vzdocx

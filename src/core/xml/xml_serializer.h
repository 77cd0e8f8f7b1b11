// Turns a tree of XmlNodes into text: one element to a line, indented with tabs. It uses no recursion.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "core/xml/xml_writer.h"

namespace vzdocx {

// Writes "prefix:name", or the name alone, and returns its end. The names of the format are ASCII.
inline char* WriteQualifiedName(char* out, std::u16string_view prefix, std::u16string_view name) {
  for (const char16_t c : prefix) *out++ = static_cast<char>(c);
  if (!prefix.empty()) *out++ = ':';
  for (const char16_t c : name) *out++ = static_cast<char>(c);
  return out;
}

class XmlSerializer {
 public:
  // The root's declarations are read by the first call of WriteUpTo.
  XmlSerializer(const XmlNode& root, std::span<const Namespace> root_declarations)
      : root_(root), root_declarations_(root_declarations), buffer_(kBufferSize) {}

  // Writes up to the end tag of `stop`, which must have a child, or to the end of the document when that is null.
  // The next call goes on with whatever children `stop` has by then, from the first.
  void WriteUpTo(const XmlNode* stop, const ByteSink& sink);
  // `node`, a sibling of the element that was left open, takes its place; its start tag counts as written. Where its
  // parent is not that element's parent, the parents take each other's places in turn, up to one that they share.
  void ReplaceOpen(const XmlNode& node);

 private:
  static constexpr size_t kBufferSize = 32768;

  struct Declaration {
    Namespace space = Namespace::kNone;
    const XmlNode* element = nullptr;
  };

  // These two return the element whose turn it is next: a child of `open_`, or null for its end tag.
  const XmlNode* OpenElement(const XmlNode& node);
  const XmlNode* CloseElement();
  // Writes up to the first child, or the whole element when it has none.
  void WriteStart(const XmlNode& node);
  void WriteEndTag(const XmlNode& node);
  void WriteDeclarations(const XmlNode& node);
  void Declare(const XmlNode& node, Namespace space);
  Namespace BoundTo(std::u16string_view prefix) const;
  void LeaveScopeOf(const XmlNode& node);

  void WriteName(std::u16string_view prefix, std::u16string_view name);
  void WriteLineBreak();
  void Write(std::string_view text);
  char* Reserve(size_t size);
  void Flush();

  const XmlNode& root_;
  std::span<const Namespace> root_declarations_;
  const XmlNode* open_ = nullptr;  // the innermost element that still lacks its end tag
  size_t depth_ = 0;               // the number of such elements

  const ByteSink* sink_ = nullptr;  // only during WriteUpTo
  std::vector<char> buffer_;
  size_t used_ = 0;
  std::vector<Declaration> in_scope_;
};

}  // namespace vzdocx

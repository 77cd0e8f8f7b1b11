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
  explicit XmlSerializer(const ByteSink& sink) : sink_(sink), buffer_(kBufferSize) {}

  void WriteDocument(const XmlNode& root, std::span<const Namespace> root_declarations);

 private:
  static constexpr size_t kBufferSize = 32768;

  struct Declaration {
    Namespace space = Namespace::kNone;
    const XmlNode* element = nullptr;
  };

  // Writes up to the first child, or the whole element when it has none.
  void OpenElement(const XmlNode& node, std::span<const Namespace> declarations);
  void WriteEndTag(const XmlNode& node);
  void WriteDeclarations(const XmlNode& node, std::span<const Namespace> declarations);
  void Declare(const XmlNode& node, Namespace space);
  Namespace BoundTo(std::u16string_view prefix) const;
  void LeaveScopeOf(const XmlNode& node);

  void WriteName(std::u16string_view prefix, std::u16string_view name);
  void WriteLineBreak(size_t depth);
  void Write(std::string_view text);
  char* Reserve(size_t size);
  void Flush();

  const ByteSink& sink_;
  std::vector<char> buffer_;
  size_t used_ = 0;
  std::vector<Declaration> in_scope_;
};

}  // namespace vzdocx

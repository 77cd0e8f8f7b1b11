// The namespace declarations in force at the element being dispatched.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/vocabulary/namespaces.h"
#include "platform/sax_reader.h"

namespace vzdocx::reader {

// Tracks which declaration each prefix has while elements open and close. Enter logs its changes
// under the element's depth and Leave unwinds those on top of the log with that depth, so both
// need the same depth, and inner elements must leave before outer ones.
class PrefixScope {
 public:
  using PrefixMap = std::map<std::u16string_view, platform::SaxDeclaration>;

  void Enter(size_t depth, std::span<const platform::SaxDeclaration> declarations) {
    for (const platform::SaxDeclaration& declaration : declarations) Declare(depth, declaration);
  }
  void Leave(size_t depth) {
    while (!undo_.empty() && undo_.back().depth == depth) UndoLast();
  }

  const PrefixMap& in_force() const { return in_force_; }
  // kUnknown for an empty or undeclared prefix.
  Namespace NamespaceOf(std::u16string_view prefix) const;

 private:
  struct Undo {
    size_t depth = 0;
    std::u16string_view prefix;
    std::optional<platform::SaxDeclaration> shadowed;
  };

  void Declare(size_t depth, const platform::SaxDeclaration& declaration);
  void UndoLast();

  // The keys own no characters, so a declared prefix must outlive its entry.
  PrefixMap in_force_;
  std::vector<Undo> undo_;
};

}  // namespace vzdocx::reader

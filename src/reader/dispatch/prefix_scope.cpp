// Declaring prefixes, and taking the declarations back when their element ends.
#include "reader/dispatch/prefix_scope.h"

#include <utility>

namespace vzdocx::reader {

// Resolves prefixes against the map in force, and pairs each declaration with an undo entry so
// that an element's end can restore the outer scope.
Namespace PrefixScope::NamespaceOf(std::u16string_view prefix) const {
  const auto found = in_force_.find(prefix);
  if (prefix.empty() || found == in_force_.end()) return Namespace::kUnknown;
  return static_cast<Namespace>(found->second.namespace_token);
}

void PrefixScope::Declare(size_t depth, const platform::SaxDeclaration& declaration) {
  Undo& undo = undo_.emplace_back(Undo{depth, declaration.prefix, std::nullopt});
  const auto [entry, added] = in_force_.try_emplace(declaration.prefix, declaration);
  // A redeclared prefix saves the outer declaration for UndoLast; for a new one `shadowed` stays
  // empty, and undoing erases the entry.
  if (!added) undo.shadowed = std::exchange(entry->second, declaration);
}

void PrefixScope::UndoLast() {
  const Undo& undo = undo_.back();
  if (undo.shadowed) {
    in_force_[undo.prefix] = *undo.shadowed;
  } else {
    in_force_.erase(undo.prefix);
  }
  undo_.pop_back();
}

}  // namespace vzdocx::reader

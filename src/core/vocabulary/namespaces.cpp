// The table of namespaces, and the twins of the Strict ones.
#include "core/vocabulary/namespaces.h"

#define VZDOCX_NAMESPACE_ROW(enumerator, uri, prefix) {uri, prefix},

namespace vzdocx {
namespace {

struct NamespaceRow {
  std::u16string_view name;  // the URI
  std::u16string_view prefix;
};

constexpr NamespaceRow NamespaceTable[] = {VZDOCX_NAMESPACES(VZDOCX_NAMESPACE_ROW)};
static_assert(std::size(NamespaceTable) == 70 && IsSortedTable(NamespaceTable));

NamespaceRow RowOf(Namespace ns) {
  const auto row = static_cast<size_t>(ns);
  return row < std::size(NamespaceTable) ? NamespaceTable[row] : NamespaceRow{};
}

// The Strict namespaces form three runs, each in the same order as the run of its twins.
struct TwinRun {
  Namespace first_strict;
  Namespace first_transitional;
};

constexpr TwinRun kTwinRunsFromLast[] = {
    {Namespace::kStrictPresentation, Namespace::kPresentation},
    {Namespace::kStrictBibliography, Namespace::kBibliography},
    {Namespace::kStrictChart, Namespace::kChart},
};

}  // namespace

Namespace FindNamespace(std::u16string_view uri) {
  if (uri.empty()) return Namespace::kNone;
  const std::optional<size_t> row = FindToken(uri, NamespaceTable);
  return row ? static_cast<Namespace>(*row) : Namespace::kUnknown;
}

std::u16string_view NamespaceUri(Namespace ns) { return RowOf(ns).name; }

std::u16string_view NamespacePrefix(Namespace ns) { return RowOf(ns).prefix; }

Namespace ToTransitional(Namespace ns) {
  if (!IsStrictNamespace(ns)) return ns;
  const TwinRun* run = kTwinRunsFromLast;
  while (ns < run->first_strict) ++run;
  const int offset = static_cast<int>(ns) - static_cast<int>(run->first_strict);
  return static_cast<Namespace>(static_cast<int>(run->first_transitional) + offset);
}

}  // namespace vzdocx

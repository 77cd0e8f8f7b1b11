// The table of relationship types.
#include "core/vocabulary/relationship_types.h"

#include <array>

#include "core/vocabulary/name_index.h"

namespace vzdocx {
namespace {

constexpr std::array<std::u16string_view, 151> RelationshipTypes = {VZDOCX_RELATIONSHIP_TYPES(VZDOCX_TEXT)};
static_assert(RelationshipTypes.back().size() != 0 && IsSortedTable(RelationshipTypes));

// The types share long beginnings, which make every comparison of a binary search slow.
constexpr NameIndex<RelationshipType, RelationshipTypes.size()> kIndex(RelationshipTypes);

}  // namespace

KeywordTable KeywordsOf(RelationshipType) { return RelationshipTypes; }

RelationshipType FindRelationshipType(std::u16string_view uri) { return kIndex.Find(uri); }

}  // namespace vzdocx

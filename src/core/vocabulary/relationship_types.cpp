// The table of relationship types.
#include "core/vocabulary/relationship_types.h"

namespace vzdocx {
namespace {

constexpr std::u16string_view RelationshipTypes[] = {VZDOCX_RELATIONSHIP_TYPES(VZDOCX_TEXT)};
static_assert(std::size(RelationshipTypes) == 151 && IsSortedTable(RelationshipTypes));

}  // namespace

KeywordTable KeywordsOf(RelationshipType) { return RelationshipTypes; }

}  // namespace vzdocx

// The table of attribute names.
#include "core/vocabulary/attributes.h"

#include "core/vocabulary/keyword_table.h"
#include "core/vocabulary/name_index.h"

namespace vzdocx {
namespace {

constexpr auto kSpelling = SpellKeywords(VZDOCX_QUOTE(VZDOCX_ATTRIBUTE_NAMES));
constexpr auto AttributeNames = SplitKeywords<319>(kSpelling);
// The comparison is strict, so a name listed twice stops the build as well as one out of order.
static_assert(IsSortedTable(AttributeNames));

constexpr NameIndex<Attribute, AttributeNames.size()> kIndex(AttributeNames);

}  // namespace

// The match is exact in case, since names such as `bwMode` and `bwmode` are separate attributes.
Attribute FindAttribute(std::u16string_view local_name) { return kIndex.Find(local_name); }

std::u16string_view AttributeName(Attribute attribute) { return TextOfRow(AttributeNames, attribute); }

}  // namespace vzdocx

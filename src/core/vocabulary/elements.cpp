// The table of element names.
#include "core/vocabulary/elements.h"

#include "core/vocabulary/keyword_table.h"
#include "core/vocabulary/name_index.h"

namespace vzdocx {
namespace {

constexpr auto kSpelling = SpellKeywords(VZDOCX_QUOTE(VZDOCX_ELEMENT_NAMES));
constexpr auto ElementNames = SplitKeywords<449>(kSpelling);
static_assert(IsSortedTable(ElementNames));

// 449 names give bit_ceil(4 * 449) = 2048 slots, so a probe for an unlisted name reaches a free
// slot and yields kUnknown. The index keeps a reference to ElementNames, not a copy.
constexpr NameIndex<Element, ElementNames.size()> kIndex(ElementNames);

}  // namespace

Element FindElement(std::u16string_view local_name) { return kIndex.Find(local_name); }

std::u16string_view ElementName(Element element) { return TextOfRow(ElementNames, element); }

}  // namespace vzdocx

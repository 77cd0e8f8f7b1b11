// The table of content types.
#include "core/vocabulary/content_types.h"

namespace vzdocx {
namespace {

constexpr std::u16string_view ContentTypes[] = {VZDOCX_CONTENT_TYPES(VZDOCX_TEXT)};
static_assert(std::size(ContentTypes) == 51 && IsSortedTable(ContentTypes));

}  // namespace

KeywordTable KeywordsOf(ContentType) { return ContentTypes; }

}  // namespace vzdocx

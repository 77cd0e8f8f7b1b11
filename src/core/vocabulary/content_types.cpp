// The table of content types.
#include "core/vocabulary/content_types.h"

#include "core/strings.h"

namespace vzdocx {
namespace {

constexpr std::u16string_view ContentTypes[] = {VZDOCX_CONTENT_TYPES(VZDOCX_TEXT)};
static_assert(std::size(ContentTypes) == 57 && IsSortedTable(ContentTypes));
// FindContentType searches without regard to case, and a binary search needs the table sorted by
// the very order it compares with. Ordinal order alone does not ensure that: "Z" comes before "a"
// in one and after it in the other.
static_assert(IsSortedTable<NoCaseOrder>(ContentTypes));

}  // namespace

KeywordTable KeywordsOf(ContentType) { return ContentTypes; }

// Parameters are cut off before trimming, so that a space in front of the ';' goes too. An
// unlisted or empty type gives nullopt, not kUnknown.
std::optional<ContentType> FindContentType(std::u16string_view text) {
  text = TrimSpaces(text.substr(0, text.find(u';')));
  // The alias is handled here because each table row stands for an enumerator of its own.
  if (EqualsNoCase(text, u"image/jpg")) return ContentType::kJpeg;
  const std::optional<size_t> row = FindTokenNoCase(text, ContentTypes);
  return row ? std::optional(static_cast<ContentType>(*row)) : std::nullopt;
}

}  // namespace vzdocx

// The keywords of the host's field kinds, and its choice among them.
#include "hostdoc/field_kinds.h"

#include <array>

#include "core/strings.h"
#include "core/token_search.h"

namespace vzdocx {
namespace {

// By kind; a few kinds have no keyword.
constexpr auto kFieldNames = [] {
  std::array<std::u16string_view, kFieldKindCount> names;
  names.fill(u"");
#define VZDOCX_FIELD_NAME(name, number, keyword) names[number] = u##keyword;
  VZDOCX_FIELD_KINDS(VZDOCX_FIELD_NAME)
#undef VZDOCX_FIELD_NAME
  return names;
}();

constexpr auto kKindsByName = SortedIndexOf(std::span(kFieldNames));

constexpr size_t IndexOf(FieldKind kind) { return static_cast<size_t>(kind); }

}  // namespace

std::u16string_view FieldName(FieldKind kind) { return kFieldNames.at(IndexOf(kind)); }

FieldKind FieldKindFromName(std::u16string_view keyword) {
  if (keyword.empty()) return FieldKind::kUnknown;
  return static_cast<FieldKind>(FindTokenByIndex(keyword, kFieldNames, kKindsByName).value_or(0));
}

ImportedFieldKinds ImportedFieldKinds::Usual() {
  using enum FieldKind;
  ImportedFieldKinds usual;
  usual.wants_fields_ = true;
  usual.kinds_.set();
  // The import has better forms for these.
  for (const FieldKind kind : {kUnknown, kNumPages, kPage, kSymbol, kEmbed, kIncludePicture, kHyperlink}) {
    usual.kinds_.reset(IndexOf(kind));
  }
  return usual;
}

ImportedFieldKinds ImportedFieldKinds::ReadFieldNameList(std::span<const std::u16string> keywords) {
  ImportedFieldKinds listed;
  listed.wants_fields_ = true;
  for (const std::u16string& written : keywords) {
    std::u16string keyword(TrimSpaces(written));
    ToUpperAscii(keyword);
    const FieldKind kind = FieldKindFromName(keyword);
    if (kind != FieldKind::kUnknown && kind != FieldKind::kEmbed) listed.kinds_.set(IndexOf(kind));
  }
  return listed;
}

bool ImportedFieldKinds::IsFieldKindImported(FieldKind kind, bool in_header_or_footer) const {
  // Outside headers and footers the host has no other form for a page number or count.
  const bool is_page_field = kind == FieldKind::kPage || kind == FieldKind::kNumPages;
  return wants_fields_ && (kinds_.test(IndexOf(kind)) || (is_page_field && !in_header_or_footer));
}

}  // namespace vzdocx

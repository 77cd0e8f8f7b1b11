// Field instructions, and the host's form of them: the keyword and each argument or switch with a NUL, then one more.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hostdoc/field_kinds.h"
#include "hostdoc/form_field.h"

namespace vzdocx {

// `arguments` is the instruction after its keyword.
std::u16string BuildFieldData(FieldKind kind, std::u16string_view arguments);
std::u16string BuildFormFieldData(FieldKind kind, const FormFieldRecord& record);
std::u16string BuildContentControlData(FieldKind kind, std::u16string_view xml);

// The kind that the data's keyword names, whatever its case and the spaces around it; kUnknown for malformed data.
FieldKind FieldKindOfData(std::u16string_view data);
// The keyword and the tokens, joined by spaces. A last token without its NUL is left out.
std::u16string InstructionOfFieldData(std::u16string_view data);
// The token after the keyword, which is a content control's XML; empty when it is missing or has no NUL.
std::u16string_view FirstFieldToken(std::u16string_view data);

struct HyperlinkInstruction {
  std::u16string target;
  std::u16string location;
};

// `arguments` is the instruction after HYPERLINK. Either result may be empty.
HyperlinkInstruction ParseHyperlinkInstruction(std::u16string_view arguments);

// Whether Word made the bookmark for its own use.
bool IsHiddenBookmarkName(std::u16string_view name);

}  // namespace vzdocx

// The properties of a form field, written as w:ffData.
#pragma once

#include <string_view>

#include "core/xml/xml_writer.h"
#include "hostdoc/field_kinds.h"

namespace vzdocx::writer {

// `begin` is the field's first w:fldChar, and `data` the host's field data.
void WriteFormFieldData(XmlNode& begin, FieldKind kind, std::u16string_view data);

}  // namespace vzdocx::writer

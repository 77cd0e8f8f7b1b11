// The instruction of the Word field that stands for a host field or link.
#pragma once

#include <string>

#include "hostdoc/text_block.h"
#include "writer/link_base.h"

namespace vzdocx::writer {

// Empty when the record is no field to Word, or is unusable.
std::u16string FieldInstruction(const TextProperty& record, const LinkBase& links);

}  // namespace vzdocx::writer

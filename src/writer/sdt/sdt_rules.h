// Which elements, attributes and values of a content control's stored properties are written again.
#pragma once

#include <span>
#include <string_view>

#include "core/vocabulary/attributes.h"
#include "core/vocabulary/elements.h"
#include "core/vocabulary/namespaces.h"

namespace vzdocx::writer {

struct SdtAttributeRule {
  Attribute name = Attribute::kUnknown;
  bool (*accepts)(std::u16string_view value) = nullptr;
  bool is_required = false;  // without it, the element is left out
};

bool IsOnOff(std::u16string_view value);

struct SdtElementRule {
  Element name = Element::kUnknown;
  std::span<const SdtAttributeRule> attributes = {};
  // In the order of the schema. No rule leads back to itself, which bounds the depth of what is kept.
  const SdtElementRule* first_child = nullptr;
  size_t child_count = 0;
  Namespace space = Namespace::kWord;
  Namespace attribute_space = Namespace::kWord;
  bool is_type = false;      // it says what kind of control this is; only the first such is kept
  bool needs_child = false;  // without one, it is left out
};

// The rule for w:sdt, from which all others descend.
const SdtElementRule& SdtRootRule();

}  // namespace vzdocx::writer

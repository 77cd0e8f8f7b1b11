// Walking a list of recorded properties.
#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {
namespace {

// Splits the flat list of tokens into properties: a token with an element opens one, and those
// without an element that follow it are its attributes.
bool IsAttribute(const PropToken& token) { return token.element == Element::kUnknown; }

template <typename Set>
Set ReadAttributeSet(const RecordedProp& prop) {
  Set set;
  for (const PropToken& token : prop.attributes) set.Apply(token.attribute, token.value);
  return set;
}

}  // namespace

void PropTokenList::DropPropWithoutAttributes() {
  // An opening token at the end of the list means that no attribute followed it.
  if (!tokens_.empty() && !IsAttribute(tokens_.back())) tokens_.pop_back();
}

void PropTokenList::InsertBase(const PropTokenList& base) {
  tokens_.insert(tokens_.begin(), base.tokens_.begin(), base.tokens_.end());
  Compact();
}

bool PropTokenCursor::Next() {
  if (rest_.empty()) return false;
  size_t length = 1;
  while (length < rest_.size() && IsAttribute(rest_[length])) ++length;
  const PropToken& head = rest_.front();
  // The attributes are a view into the list, so the list must not change while a cursor walks it.
  current_ = {head.element, head.child, head.value, rest_.subspan(1, length - 1)};
  rest_ = rest_.subspan(length);
  return true;
}

Shading ReadShadingAttrs(const RecordedProp& prop) { return ReadAttributeSet<Shading>(prop); }
BorderLine ReadBorderAttrs(const RecordedProp& prop) { return ReadAttributeSet<BorderLine>(prop); }
TableWidth ReadTableWidthAttrs(const RecordedProp& prop) { return ReadAttributeSet<TableWidth>(prop); }

}  // namespace vzdocx::reader

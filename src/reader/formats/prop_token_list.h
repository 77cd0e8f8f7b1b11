// Properties as a style, a table condition or a list level gave them, kept to be replayed on top of other formats.
//
//   for (PropTokenCursor prop(list); prop.Next();) switch (prop->element) { ... }
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/vocabulary/attributes.h"
#include "core/vocabulary/elements.h"
#include "core/xml/attribute_sets.h"

namespace vzdocx::reader {

// Opens a property, or is one of the attributes that follow. Values are parsed already: a keyword is its row (kUnknown
// included), a switch 0 or 1.
struct PropToken {
  Element element = Element::kUnknown;  // kUnknown in an attribute
  Element child = Element::kUnknown;
  Attribute attribute = Attribute::kUnknown;
  int32_t value = 0;
};

// A group such as w:tblBorders or w:tcMar appears once for each of its children.
struct RecordedProp {
  Element element = Element::kUnknown;
  Element child = Element::kUnknown;  // the side, in a group
  int32_t value = 0;                  // of a property without attributes
  std::span<const PropToken> attributes;

  template <typename Keyword>
  Keyword keyword() const {
    return static_cast<Keyword>(value);
  }
};

class PropTokenList {
 public:
  bool empty() const { return tokens_.empty(); }
  std::span<const PropToken> tokens() const { return tokens_; }

  void RecordProp(Element element, int32_t value = 0) { tokens_.push_back({.element = element, .value = value}); }
  void RecordChild(Element group, Element child) { tokens_.push_back({.element = group, .child = child}); }
  // Belongs to the property recorded last.
  void RecordAttribute(Attribute name, int32_t value) { tokens_.push_back({.attribute = name, .value = value}); }
  void DropPropWithoutAttributes();
  void Clear() { tokens_.clear(); }

  // Leaves out of a long list what later properties override, which bounds its length and changes no replay.
  void Compact();
  // Puts the properties of a base style before these.
  void InsertBase(const PropTokenList& base);

 private:
  std::vector<PropToken> tokens_;
};

class PropTokenCursor {
 public:
  explicit PropTokenCursor(const PropTokenList& list) : rest_(list.tokens()) {}

  bool Next();
  const RecordedProp& operator*() const { return current_; }
  const RecordedProp* operator->() const { return &current_; }

 private:
  std::span<const PropToken> rest_;
  RecordedProp current_;
};

// The set's defaults with the property's attributes applied.
Shading ReadShadingAttrs(const RecordedProp& prop);
BorderLine ReadBorderAttrs(const RecordedProp& prop);
TableWidth ReadTableWidthAttrs(const RecordedProp& prop);

// A value that may be the row of no keyword.
template <typename Keyword>
Keyword KeywordOr(int32_t row, Keyword fallback) {
  return static_cast<Keyword>(row) == Keyword::kUnknown ? fallback : static_cast<Keyword>(row);
}

}  // namespace vzdocx::reader

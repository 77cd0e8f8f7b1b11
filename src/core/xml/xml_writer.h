// Builds one output part as a tree of elements and saves it as indented UTF-8.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "core/vocabulary/attributes.h"
#include "core/vocabulary/elements.h"
#include "core/vocabulary/namespaces.h"
#include "core/xml/xml_arena.h"

namespace vzdocx {

// What an attribute or an element's text can be given: text, or an integer, which is written in decimal.
// It only refers to its text, so it is for arguments alone.
class XmlValue {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  XmlValue(std::u16string_view text) : text_(text) {}
  XmlValue(const std::u16string& text) : text_(text) {}
  XmlValue(const char16_t* text) : text_(text) {}
  template <std::integral Integer>
  XmlValue(Integer number) : number_(static_cast<int64_t>(number)), is_number_(true) {}
  // NOLINTEND(google-explicit-constructor)

 private:
  friend class XmlNode;

  std::u16string_view text_;
  int64_t number_ = 0;
  bool is_number_ = false;
};

// One element. It stays in place as long as its writer lives, unless that saves it early. Every name takes the usual
// prefix of its namespace, and a namespace that no ancestor declares is declared where it is used.
class XmlNode {
 public:
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  // Append a child; the first form keeps this element's namespace.
  XmlNode& AddElement(Element name) { return AddElement(namespace_, name); }
  XmlNode& AddElement(Namespace space, Element name);
  // Appends <w:name w:val="value"/> and returns it.
  XmlNode& AddVal(Element name, XmlValue value) { return AddElement(name).SetAttr(Attribute::val, value); }
  // A new child of this element's namespace in front of the child `next`, or at the end when that is null.
  XmlNode& InsertElement(Element name, XmlNode* next);

  // Removes this element, unless it has a child element or is the root: attributes and text do not count.
  // Returns null when it was removed, after which it must not be used.
  XmlNode* DiscardIfEmpty();

  // Setting an attribute again replaces its value. Each returns this element, so calls can be chained.
  // The first form does as the schemas do: on a WordprocessingML element (w, w14, w15) the attribute takes the
  // element's prefix, on any other element it has none.
  XmlNode& SetAttr(Attribute name, XmlValue value);
  XmlNode& SetAttr(Namespace space, Attribute name, XmlValue value);
  // For a name outside the vocabulary, written as it stands. A prefix in it must be declared on the root.
  XmlNode& SetNamedAttr(std::u16string_view qualified_name, XmlValue value);
  // VML's "opacity", from a transparency of 0 (nothing is written) to 255.
  XmlNode& SetOpacity(uint32_t transparency);

  // Replaces the text, which stands before any child element.
  XmlNode& SetText(XmlValue text);

  Element name() const { return name_; }
  XmlNode* parent() const { return parent_; }  // null for the root
  XmlNode* first_child() const { return first_child_; }
  XmlNode* last_child() const { return first_child_ != nullptr ? first_child_->previous_ : nullptr; }
  XmlNode* next_sibling() const { return next_; }
  // The first child of that name, or null.
  XmlNode* FindChild(Element name) const;

 private:
  friend class XmlWriter;
  friend class XmlSerializer;

  // An attribute or the text, followed in memory by its finished UTF-8: ` name="value"`, or the escaped text.
  struct Item {
    Item* next = nullptr;
    uint32_t size = 0;
    uint16_t key_size = 0;                    // of ` name="`; 0 for the text
    Namespace to_declare = Namespace::kNone;  // an attribute's, where it is not the element's own

    std::string_view markup() const { return {reinterpret_cast<const char*>(this + 1), size}; }
    std::string_view key() const { return markup().substr(0, key_size); }
  };

  XmlNode(XmlArena& arena, XmlNode* parent, Namespace space, Element name)
      : arena_(&arena), parent_(parent), namespace_(space), name_(name) {}
  static XmlNode* Create(XmlArena& arena, XmlNode* parent, Namespace space, Element name);
  XmlNode& NewChild(Namespace space, Element name, XmlNode* next);
  // The text when `name` is empty.
  Item& SetItem(std::u16string_view prefix, std::u16string_view name, const XmlValue& value);

  XmlArena* arena_;
  XmlNode* parent_;
  XmlNode* first_child_ = nullptr;
  XmlNode* next_ = nullptr;
  XmlNode* previous_ = nullptr;  // the first child's is the last child
  Item* items_ = nullptr;        // in the order of their creation
  Namespace namespace_;
  Element name_;
};

class XmlSerializer;

class XmlWriter {
 public:
  XmlWriter();
  ~XmlWriter();
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  // Called once. The root declares the given namespaces in order, passing over those without a prefix, and then its own
  // if that is not among them. `ignorable` becomes mc:Ignorable unless it is empty.
  XmlNode& CreateRoot(Namespace space, Element name, std::span<const Namespace> declared = {},
                      std::u16string_view ignorable = {});
  XmlNode& CreateRoot(Namespace space, Element name, std::initializer_list<Namespace> declared,
                      std::u16string_view ignorable = {}) {
    return CreateRoot(space, name, std::span(declared.begin(), declared.size()), ignorable);
  }

  XmlNode* root() const { return root_; }  // null before CreateRoot

  // Hands the document, or the rest of it, to the sink in pieces. Elements need no closing: the tree is saved as it
  // stands.
  void SaveToStream(const ByteSink& sink);
  // Keeps the tree of a large part small: saves the document up to the last child that `parent` has so far, and removes
  // those children, which must not be used again. `parent` is the same at every call, and nothing in front of its next
  // child may change any more.
  void SaveChildren(XmlNode& parent, const ByteSink& sink);
  // The same, except that the last child, which must have a child of its own, stays open: what it holds so far is
  // saved and removed, and what is added to it later follows. Returns that child, which has moved: from here on only
  // the returned element may be used. With more `levels`, the last child of the open element stays open too, and so
  // on; each of them is then the only child of the one around it.
  XmlNode& SaveChildrenKeepingLastOpen(XmlNode& parent, const ByteSink& sink, size_t levels = 1);

 private:
  XmlSerializer& serializer();

  XmlArena arena_;
  XmlArena children_arena_;          // for what the next SaveChildren removes
  std::vector<XmlNode*> kept_open_;  // the elements that SaveChildrenKeepingLastOpen left open last, outermost first
  XmlNode* root_ = nullptr;
  std::vector<Namespace> declared_;
  std::unique_ptr<XmlSerializer> serializer_;  // while the document is saved in part
};

}  // namespace vzdocx

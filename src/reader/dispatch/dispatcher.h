// The open elements of the part being parsed, the handlers they installed, and the attributes of the newest one.
//
// An element is offered to the child handler that its parent installed. A handler that installs nothing for it
// thereby skips its whole subtree, and whatever it does install ends with the element.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/vocabulary/attributes.h"
#include "core/vocabulary/elements.h"
#include "core/vocabulary/namespaces.h"
#include "platform/sax_reader.h"

namespace vzdocx::reader {

class CFImport;

using Handler = void (CFImport::*)();
using TextHandler = void (CFImport::*)(std::u16string_view);

// An element or attribute name as tokens. A Strict namespace is held as its Transitional twin, with `strict` set.
template <typename Name>
struct NameToken {
  Name name = Name::kUnknown;
  Namespace ns = Namespace::kUnknown;
  bool strict = false;

  // The name if it belongs to that namespace, else kUnknown: what a handler switches on.
  Name NameIn(Namespace wanted) const { return ns == wanted ? name : Name::kUnknown; }
  Name WordName() const { return NameIn(Namespace::kWord); }
};

// An attribute of a start tag. One without a prefix takes the namespace of its element. The value lives as long as the
// handler runs.
struct XmlAttribute : NameToken<Attribute> {
  std::u16string_view value;
};

class Dispatcher {
 public:
  // The element being started or ended.
  const NameToken<Element>& element() const { return frames_.back().element; }
  Element ElementIn(Namespace ns) const { return element().NameIn(ns); }
  Element WordElement() const { return element().WordName(); }
  bool IsStrict() const { return element().strict; }

  // The root has depth 1.
  size_t depth() const { return frames_.size() - 1; }
  Element ParentElement() const { return frames_[depth() - 1].element.name; }
  // The nearest enclosing element that is no wrapper of markup compatibility.
  Element EnclosingElement() const { return frames_[depth() - 1].unwrapped; }
  // Counts every start tag of the part, skipped ones too, so that both passes number an element alike.
  uint32_t start_tag_number() const { return start_tags_; }

  // What a handler installs for the element it was offered.
  void PushHandlers(Handler child, Handler end) {
    frames_.back().child = child;
    frames_.back().end = end;
  }
  void TakeBranch() { frames_.back().child = frames_[depth() - 1].child; }
  // Character data goes to this handler, skipped or not, until it is replaced; null drops it.
  void SetTextHandler(TextHandler handler) { text_handler_ = handler; }

  // The attributes of the start tag, in document order, without those that the vocabulary does not know. These all
  // read on from where the last call stopped, and only while the tag's handler runs.
  const XmlAttribute* NextAttribute();
  const XmlAttribute* FindAttribute(Attribute name);                     // in any namespace
  std::optional<std::u16string_view> ReadVal();                          // in any namespace
  std::optional<std::u16string_view> ReadWordAttribute(Attribute name);  // the first of that name, if it is a w: one
  std::optional<std::u16string_view> ReadWordVal() { return ReadWordAttribute(Attribute::val); }
  std::optional<int32_t> ReadValNumber();
  bool ReadValBool();  // true unless it is there and says off
  std::optional<ColorRef> ReadValColor();

  // For the SAX callbacks.
  void BeginPart(Handler root);
  // Returns the handler to offer the element to, or null if it is skipped.
  Handler Open(const platform::SaxName& name, const platform::SaxAttributes& attributes);
  const platform::SaxName& start_tag() const { return *start_tag_; }
  void EndStartTag() { cursor_.attributes = nullptr; }
  // Whether the end tag belongs to an element that was skipped; if not, `end_handler` is to run and `Close` to follow.
  bool CloseSkipped() {
    if (skipped_depth_ == 0) return false;
    --skipped_depth_;
    return true;
  }
  Handler end_handler() const { return frames_.back().end; }
  void Close() { frames_.pop_back(); }
  TextHandler text_handler() const { return text_handler_; }

 private:
  struct ElementFrame {
    NameToken<Element> element;
    Element unwrapped = Element::kUnknown;  // this element, or for a wrapper the one that encloses it
    Handler child = nullptr;
    Handler end = nullptr;
  };

  struct AttributeCursor {
    const platform::SaxAttributes* attributes = nullptr;
    size_t next = 0;
    XmlAttribute current;
  };

  std::vector<ElementFrame> frames_ = {ElementFrame()};  // the first stands for the part and holds the root's handler
  size_t skipped_depth_ = 0;                             // open elements inside a skipped subtree, which get no frame
  uint32_t start_tags_ = 0;
  TextHandler text_handler_ = nullptr;
  const platform::SaxName* start_tag_ = nullptr;
  AttributeCursor cursor_;
};

}  // namespace vzdocx::reader

// The children of one element, held back until its end, so that the reader can take them in the order in which they
// apply rather than in the order in which a producer happened to write them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/elements.h"
#include "platform/sax_reader.h"

namespace vzdocx::reader {

// It keeps the reader's views of names, and so must not outlive the parse.
class HeldChildren {
 public:
  bool holding() const { return depth_ != 0; }
  // Holds what follows the start tag being handled, up to its end tag. Does nothing while children are played.
  void Begin();
  void AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes);
  void AddText(std::u16string_view text);
  // False for the end tag of the holding element itself, which ends the holding.
  bool AddEndTag();

  // Sends the WordprocessingML children named in `first` to the handler, in that order of names, then all the others,
  // and forgets them. Within each name the document's order holds.
  void Play(platform::SaxHandler& handler, std::span<const Element> first);
  void Clear();

 private:
  enum class Kind : uint8_t { kStartTag, kEndTag, kText };
  struct Range {
    size_t first = 0;
    size_t count = 0;
  };
  struct Event {
    Kind kind = Kind::kText;
    platform::SaxName name;  // of a start tag
    Range attributes;        // of a start tag, in `attribute_names_` and `values_`
    Range declarations;      // of a start tag
    Range text;              // in `text_`
  };
  struct Child {
    Element name = Element::kUnknown;  // of the WordprocessingML element; kUnknown for others and for text
    size_t first = 0;                  // its events
    size_t end = 0;
  };
  class Player;

  void PlayChild(Player& player, const Child& child) const;
  Range AddToText(std::u16string_view text);
  std::u16string_view TextOf(Range range) const;

  std::vector<Event> events_;
  std::vector<platform::SaxName> attribute_names_;
  std::vector<Range> values_;  // in `text_`
  std::vector<platform::SaxDeclaration> declarations_;
  std::u16string text_;
  std::vector<Child> children_;
  std::vector<const platform::SaxName*> open_;  // while they are played
  size_t depth_ = 0;                            // 1 among the children of the holding element
  bool playing_ = false;
};

}  // namespace vzdocx::reader

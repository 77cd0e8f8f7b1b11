// Holding an element's children back, and playing them in the order that the reader asks for.
#include "reader/dispatch/held_children.h"

#include <algorithm>

#include "core/vocabulary/namespaces.h"

namespace vzdocx::reader {

// Is also the attributes of the start tag that it plays.
class HeldChildren::Player final : private platform::SaxAttributes {
 public:
  Player(HeldChildren& held, platform::SaxHandler& handler) : held_(held), handler_(handler) {}

  void Play(const Event& event) {
    switch (event.kind) {
      case Kind::kStartTag:
        // Names and values were appended in step, so one range serves both; value() adds
        // `first_value_` to reach the same attribute.
        names_ = std::span(held_.attribute_names_).subspan(event.attributes.first, event.attributes.count);
        declarations_ = std::span(held_.declarations_).subspan(event.declarations.first, event.declarations.count);
        first_value_ = event.attributes.first;
        // The pointer goes into `events_`, which must therefore not grow during playing.
        held_.open_.push_back(&event.name);
        return handler_.StartElement(event.name, *this);
      case Kind::kEndTag: {
        // End events are stored without a name. It comes from the innermost start tag played,
        // which is popped before the handler runs.
        const platform::SaxName& name = *held_.open_.back();
        held_.open_.pop_back();
        return handler_.EndElement(name);
      }
      case Kind::kText: return handler_.Characters(held_.TextOf(event.text));
    }
  }

 private:
  std::u16string_view value(size_t index) const override { return held_.TextOf(held_.values_[first_value_ + index]); }

  HeldChildren& held_;
  platform::SaxHandler& handler_;
  size_t first_value_ = 0;
};

void HeldChildren::Begin() {
  // A handler that runs during playing may ask to hold again. Clearing then would destroy the
  // events being iterated.
  if (playing_) return;
  Clear();
  depth_ = 1;
}

void HeldChildren::AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes) {
  // Only a tag met at depth 1 is a direct child and gets an entry; deeper ones just add events to
  // it. Its `end` stays 0 until the matching end tag.
  if (depth_++ == 1) {
    const auto ns = static_cast<Namespace>(name.namespace_token);
    // Strict names are mapped first, so that both variants match the names passed to Play.
    const bool is_word = ToTransitional(ns) == Namespace::kWord;
    children_.push_back(
        {.name = is_word ? static_cast<Element>(name.name_token) : Element::kUnknown, .first = events_.size()});
  }
  Event event;
  event.kind = Kind::kStartTag;
  event.name = name;
  event.attributes = {attribute_names_.size(), attributes.size()};
  for (size_t i = 0; i < attributes.size(); ++i) {
    attribute_names_.push_back(attributes.name(i));
    values_.push_back(AddToText(attributes.value(i)));
  }
  const std::span<const platform::SaxDeclaration> declared = attributes.declarations();
  event.declarations = {declarations_.size(), declared.size()};
  declarations_.insert(declarations_.end(), declared.begin(), declared.end());
  events_.push_back(event);
}

void HeldChildren::AddText(std::u16string_view text) {
  // Text directly in the holding element becomes a child of its own, one for each call, complete
  // at once.
  if (depth_ == 1) children_.push_back({.first = events_.size()});
  Event event;
  event.text = AddToText(text);
  events_.push_back(event);
  if (depth_ == 1) children_.back().end = events_.size();
}

bool HeldChildren::AddEndTag() {
  // With one child the depth runs 1, 2, 1, 0: the child's end tag is stored and closes its range,
  // while the holder's own is not stored and is left to the caller.
  if (--depth_ == 0) return false;
  Event event;
  event.kind = Kind::kEndTag;
  events_.push_back(event);
  if (depth_ == 1) children_.back().end = events_.size();
  return true;
}

void HeldChildren::Play(platform::SaxHandler& handler, std::span<const Element> first) {
  // What a handler throws ends the parse; the next one must not find these again.
  struct Forget {
    HeldChildren& held;
    ~Forget() { held.Clear(); }
  } forget{*this};
  playing_ = true;
  Player player(*this, handler);
  // One pass over the children for each name keeps document order within a name. A name listed
  // twice would play its children twice.
  for (const Element name : first) {
    for (const Child& child : children_) {
      if (child.name == name) PlayChild(player, child);
    }
  }
  for (const Child& child : children_) {
    // The rest includes text and elements of other namespaces, which carry kUnknown.
    if (std::ranges::find(first, child.name) == first.end()) PlayChild(player, child);
  }
}

void HeldChildren::Clear() {
  events_.clear();
  attribute_names_.clear();
  values_.clear();
  declarations_.clear();
  text_.clear();
  children_.clear();
  open_.clear();
  depth_ = 0;
  playing_ = false;
}

void HeldChildren::PlayChild(Player& player, const Child& child) const {
  for (size_t i = child.first; i < child.end; ++i) player.Play(events_[i]);
}

HeldChildren::Range HeldChildren::AddToText(std::u16string_view text) {
  // Offsets stay valid when `text_` reallocates, as views into it would not.
  const Range range = {text_.size(), text.size()};
  text_ += text;
  return range;
}

std::u16string_view HeldChildren::TextOf(Range range) const {
  return std::u16string_view(text_).substr(range.first, range.count);
}

}  // namespace vzdocx::reader

// Keeps recorded lists short. Each style holds the properties of all its bases, and each use replays them, so a long
// chain of styles or one overgrown style would otherwise take quadratic time.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "reader/formats/char_format.h"
#include "reader/formats/para_format.h"
#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {
namespace {

constexpr size_t kShortListLength = 128;
// Enough to clear a full set of stops and set another, twice over.
constexpr size_t kMaxTabChanges = 4 * kMaxTabStops;

// Is shown the properties from last to first, and tells which of them still have an effect.
class EffectFilter {
 public:
  bool HasEffect(const RecordedProp& prop) {
    switch (prop.element) {
      case Element::sz:
      case Element::szCs: return SizeHasEffect(prop);
      case Element::tabs: return TabHasEffect(ReadTabStopAttrs(prop));
      default: return settled_.emplace(prop.element, prop.child).second;
    }
  }

  bool HasEffect(Element element, Attribute attribute) { return attributes_.emplace(element, attribute).second; }

 private:
  // The size that may yield leaves the one before it in play.
  bool SizeHasEffect(const RecordedProp& prop) {
    if (settled_.contains({prop.element, prop.child})) return false;
    if (prop.value == kYieldingFontSize) return HasEffect(prop.element, Attribute::val);
    return settled_.emplace(prop.element, prop.child).second;
  }

  bool TabHasEffect(TabStop stop) {
    return stop.IsUsable() && tab_positions_.size() < kMaxTabChanges && tab_positions_.insert(stop.position).second;
  }

  std::set<std::pair<Element, Element>> settled_;
  std::set<std::pair<Element, Attribute>> attributes_;
  std::set<int32_t> tab_positions_;
};

// What all the occurrences of one toggle property come to.
struct ToggleSum {
  bool cleared = false;
  int inversions = 0;  // since then; two do not cancel out, as a replay that assigns takes them for "on"

  void Add(int32_t value) { *this = value == 0 ? ToggleSum{true, 0} : ToggleSum{cleared, inversions % 2 + 1}; }
};

// The others replace all that an earlier one said.
bool SetsAttributesSingly(Element element) {
  return element == Element::color || element == Element::lang || element == Element::rFonts || element == Element::u ||
         element == Element::ind || element == Element::spacing;
}

std::vector<PropToken> EffectiveTokens(std::span<const RecordedProp> props) {
  std::vector<PropToken> reversed;
  EffectFilter filter;
  for (auto prop = props.rbegin(); prop != props.rend(); ++prop) {
    const bool singly = SetsAttributesSingly(prop->element);
    if (!singly && !filter.HasEffect(*prop)) continue;
    const size_t before = reversed.size();
    for (auto token = prop->attributes.rbegin(); token != prop->attributes.rend(); ++token) {
      if (!singly || filter.HasEffect(prop->element, token->attribute)) reversed.push_back(*token);
    }
    if (singly && reversed.size() == before) continue;
    reversed.push_back({.element = prop->element, .child = prop->child, .value = prop->value});
  }
  return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

void PropTokenList::Compact() {
  if (tokens_.size() <= kShortListLength) return;
  std::vector<RecordedProp> props;
  std::map<Element, ToggleSum> toggles;
  for (PropTokenCursor prop(*this); prop.Next();) {
    if (IsToggleProperty(prop->element)) {
      toggles[prop->element].Add(prop->value);
    } else {
      props.push_back(*prop);
    }
    if (EndsParaReplay(*prop)) break;
  }

  tokens_ = EffectiveTokens(props);
  for (const auto& [element, sum] : toggles) {
    if (sum.cleared) RecordProp(element, 0);
    for (int i = 0; i < sum.inversions; ++i) RecordProp(element, 1);
  }
}

}  // namespace vzdocx::reader

// Keeps recorded lists short. Each style holds the properties of all its bases, and each use replays them, so a long
// chain of styles or one overgrown style would otherwise take quadratic time.
#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "reader/formats/char_format.h"
#include "reader/formats/para_format.h"
#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {
namespace {

constexpr size_t kShortListLength = 128;
// Enough to clear the stops of a style, a table style and a list level at once.
constexpr size_t kMaxClearedTabs = 4 * kMaxTabStops;

// Is shown the properties from last to first, and admits those that still have an effect, noting what each settles.
class EffectFilter {
 public:
  bool Admits(const RecordedProp& prop) {
    switch (prop.element) {
      case Element::sz:
      case Element::szCs: return AdmitsSize(prop);
      // In a table some of their keywords change nothing, and others add up.
      case Element::jc:
      case Element::hMerge:
      case Element::vMerge: return keywords_.emplace(prop.element, prop.value).second;
      default: return settled_.emplace(prop.element, prop.child).second;
    }
  }

  bool Admits(Element element, Attribute attribute) { return attributes_.emplace(element, attribute).second; }

 private:
  // The size that may yield leaves the one before it in play.
  bool AdmitsSize(const RecordedProp& prop) {
    if (settled_.contains({prop.element, prop.child})) return false;
    if (prop.value == kYieldingFontSize) return Admits(prop.element, Attribute::val);
    return settled_.emplace(prop.element, prop.child).second;
  }

  std::set<std::pair<Element, Element>> settled_;
  std::set<std::pair<Element, Attribute>> attributes_;
  std::set<std::pair<Element, int32_t>> keywords_;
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
    if (!singly && !filter.Admits(*prop)) continue;
    const size_t before = reversed.size();
    for (auto token = prop->attributes.rbegin(); token != prop->attributes.rend(); ++token) {
      if (!singly || filter.Admits(prop->element, token->attribute)) reversed.push_back(*token);
    }
    if (singly && reversed.size() == before) continue;
    reversed.push_back({.element = prop->element, .child = prop->child, .value = prop->value});
  }
  return {reversed.rbegin(), reversed.rend()};
}

// A paragraph keeps only its leftmost stops. The clearing comes first, as it makes room for them.
void RecordTabChanges(PropTokenList& list, const std::map<int32_t, TabJc>& kinds_by_position) {
  const auto record = [&](bool clearing, size_t room) {
    for (const auto& [position, kind] : kinds_by_position) {
      if ((kind == TabJc::clear) != clearing) continue;
      if (room-- == 0) return;
      RecordTabStop(list, {kind, position});
    }
  };
  record(/*clearing=*/true, kMaxClearedTabs);
  record(/*clearing=*/false, kMaxTabStops);
}

}  // namespace

void PropTokenList::Compact() {
  if (tokens_.size() <= kShortListLength) return;
  std::map<Element, int32_t> toggles;  // the last value of each, as a replay takes only that
  std::map<int32_t, TabJc> tab_changes;
  std::vector<RecordedProp> others;
  for (PropTokenCursor prop(*this); prop.Next();) {
    if (IsToggleProperty(prop->element)) {
      toggles[prop->element] = prop->value;
    } else if (prop->element != Element::tabs) {
      others.push_back(*prop);
    } else if (const TabStop stop = ReadTabStopAttrs(*prop); stop.IsUsable()) {
      tab_changes[stop.position] = stop.kind;
    }
    if (EndsParaReplay(*prop)) break;
  }

  // The others go last, as one of them may end the replay.
  const std::vector<PropToken> rest = EffectiveTokens(others);
  tokens_ = std::vector<PropToken>();
  for (const auto& [element, value] : toggles) RecordProp(element, value);
  RecordTabChanges(*this, tab_changes);
  tokens_.insert(tokens_.end(), rest.begin(), rest.end());
}

}  // namespace vzdocx::reader

// Storing paragraph properties in a paragraph format, and replaying recorded ones.
#include "reader/formats/para_format.h"

#include <algorithm>

#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {

// Stores parsed paragraph properties in a ParaFormat, whether they come from direct formatting or
// from a recorded list. ReplayParaProps walks such a list in order, so a later value wins, and
// hands lengths to Apply and stops to AddTabStop, which direct formatting calls too. AddTabStop
// keeps the stops sorted with one at each position, which its own binary search relies on.
void ParaFormat::AddTabStop(TabStop stop) {
  if (!stop.IsUsable()) return;
  const auto place = std::ranges::lower_bound(tab_stops, stop.position, {}, &TabStop::position);
  const bool taken = place != tab_stops.end() && place->position == stop.position;
  if (stop.kind == TabJc::clear) {
    // A clear is never stored: where no stop has its position, it has no effect.
    if (taken) tab_stops.erase(place);
  } else if (taken) {
    *place = stop;
  } else {
    tab_stops.insert(place, stop);
    // The new stop goes in before the rightmost is dropped, so with 64 stops a 65th beyond them
    // all is itself the one that goes.
    if (tab_stops.size() > kMaxTabStops) tab_stops.pop_back();
  }
}

void ParaFormat::Apply(Attribute attribute, int32_t value) {
  switch (attribute) {
    case Attribute::left:
    case Attribute::start: left_indent = value; break;
    case Attribute::right:
    case Attribute::end: right_indent = value; break;
    case Attribute::firstLine: first_line_indent = value; break;
    // Shares its field with firstLine, so whichever is applied last wins: a hanging of 360 is
    // stored as -360.
    case Attribute::hanging: first_line_indent = -value; break;
    case Attribute::before: space_before = value; break;
    case Attribute::beforeLines: lines_before = value; break;
    case Attribute::beforeAutospacing: auto_space_before = value != 0; break;
    case Attribute::after: space_after = value; break;
    case Attribute::afterLines: lines_after = value; break;
    case Attribute::afterAutospacing: auto_space_after = value != 0; break;
    case Attribute::line: line = value; break;
    case Attribute::lineRule: line_rule = KeywordOr(value, LineSpacingRule::auto_); break;
    default: break;
  }
}

// Direct formatting and the replay both look switches up here. A new one also needs a case in
// RecordPPrElement, which has its own list, or styles will not record it.
bool ParaFormat::*ParaSwitchOf(Element element) {
  switch (element) {
    case Element::keepLines: return &ParaFormat::keep_lines;
    case Element::keepNext: return &ParaFormat::keep_next;
    case Element::pageBreakBefore: return &ParaFormat::page_break_before;
    case Element::widowControl: return &ParaFormat::widow_control;
    case Element::contextualSpacing: return &ParaFormat::contextual_spacing;
    case Element::bidi: return &ParaFormat::right_to_left;
    default: return nullptr;
  }
}

bool EndsParaReplay(const RecordedProp& prop) {
  return prop.element == Element::pBdr && (prop.child == Element::start || prop.child == Element::end ||
                                           prop.child == Element::insideH || prop.child == Element::insideV);
}

void ReplayParaProps(ParaFormat& format, const PropTokenList& list) {
  // Next must run before the property is looked at. A side that ends the replay leaves everything
  // after it unapplied, not just itself.
  for (PropTokenCursor prop(list); prop.Next() && !EndsParaReplay(*prop);) {
    switch (prop->element) {
      case Element::ilvl: format.list_level = prop->value; break;
      case Element::numId: format.num_id = prop->value; break;
      // An unknown keyword was recorded as such and resets the alignment to left instead of
      // keeping the inherited one.
      case Element::jc: format.justification = KeywordOr(prop->value, Jc::left); break;
      case Element::shd: format.shading = ReadShadingAttrs(*prop); break;
      case Element::tabs: format.AddTabStop(ReadTabStopAttrs(*prop)); break;
      case Element::ind:
      case Element::spacing:
        // Applied one by one, so a w:ind that gives only the left indent keeps the inherited right
        // one. Shading and borders are replaced whole.
        for (const PropToken& token : prop->attributes) format.Apply(token.attribute, token.value);
        break;
      case Element::pBdr:
        if (const auto side = BorderSideOf(prop->child)) format.borders[*side] = ReadBorderAttrs(*prop);
        break;
      default:
        if (const auto member = ParaSwitchOf(prop->element)) format.*member = prop->value != 0;
    }
  }
}

void RecordTabStop(PropTokenList& list, TabStop stop) {
  list.RecordChild(Element::tabs, Element::tab);
  list.RecordAttribute(Attribute::pos, stop.position);
  list.RecordAttribute(Attribute::val, static_cast<int32_t>(stop.kind));
}

TabStop ReadTabStopAttrs(const RecordedProp& prop) {
  TabStop stop;
  for (const PropToken& token : prop.attributes) {
    if (token.attribute == Attribute::pos) stop.position = token.value;
    if (token.attribute == Attribute::val) stop.kind = static_cast<TabJc>(token.value);
  }
  return stop;
}

}  // namespace vzdocx::reader

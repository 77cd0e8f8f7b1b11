// Storing run properties in a character format, and replaying recorded ones.
#include "reader/formats/char_format.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {
namespace {

// Fills a CharFormat from recorded run properties. ReplayRunProps walks a list in its recorded
// order: a property with a single value is stored on the spot, one with attributes goes through
// ApplyAll and Apply to the code for its element, and the rest go to ReplaySwitch. A replay adds
// to the format it is given, so that must already hold whatever lies beneath. A style's toggle
// properties are not stored at once: they wait in Toggles until the list ends.
void ApplyColor(CharFormat& format, Attribute attribute, int32_t value) {
  switch (attribute) {
    case Attribute::val: format.color = static_cast<ColorRef>(value); break;
    case Attribute::themeColor: format.theme_color.color = KeywordOr(value, ThemeColor::none); break;
    case Attribute::themeShade: format.theme_color.shade = value; break;
    case Attribute::themeTint: format.theme_color.tint = value; break;
    default: break;
  }
}

void ApplyLanguage(CharFormat& format, Attribute attribute, Lcid language) {
  switch (attribute) {
    case Attribute::val: format.language = language; break;
    case Attribute::bidi: format.bidi_language = language; break;
    case Attribute::eastAsia: format.east_asian_language = language; break;
    default: break;
  }
}

void ApplyFont(CharFormat& format, Attribute attribute, int32_t value) {
  const auto theme = static_cast<ThemeFont>(value);
  switch (attribute) {
    // Sets the theme and leaves the font number beside it, whereas a face name below replaces the
    // whole FontReference and so puts its theme back to kUnknown.
    case Attribute::asciiTheme: format.font(FontSlot::kAscii).theme = theme; break;
    case Attribute::eastAsiaTheme: format.font(FontSlot::kEastAsian).theme = theme; break;
    case Attribute::hAnsiTheme: format.font(FontSlot::kHighAnsi).theme = theme; break;
    case Attribute::cstheme: format.font(FontSlot::kComplexScript).theme = theme; break;
    case Attribute::hint: format.hint = KeywordOr(value, Hint::default_); break;
    default:
      // A face named later takes the place of a theme font named before, by a base style for instance.
      if (const auto slot = FontSlotNamedBy(attribute)) format.font(*slot) = {.font = static_cast<uint32_t>(value)};
  }
}

bool IsThemeFontAttribute(Attribute attribute) {
  return attribute == Attribute::asciiTheme || attribute == Attribute::eastAsiaTheme ||
         attribute == Attribute::hAnsiTheme || attribute == Attribute::cstheme;
}

}  // namespace

void CharFormat::ApplyAll(Element element, std::span<const PropToken> attributes) {
  // Within one w:rFonts a theme font wins over the face beside it, whatever their order.
  const auto apply = [&](bool theme_fonts) {
    for (const PropToken& token : attributes) {
      if (IsThemeFontAttribute(token.attribute) == theme_fonts) Apply(element, token.attribute, token.value);
    }
  };
  // Faces must go first, because storing a face clears the slot's theme. With asciiTheme recorded
  // before ascii, a single pass in recorded order would end with theme at kUnknown.
  apply(false);
  apply(true);
}

namespace {

void ReplaySize(int32_t& size, int32_t value, ReplayMode mode) {
  // The default style's 24 gives way to a size set earlier: over 28 it leaves 28, over 20 it
  // stores 24. Any other value replaces what is there, so 22 over 28 gives 22. A size of exactly
  // 20 counts as not set.
  const bool yields = mode == ReplayMode::kDefaultStyle && value == kYieldingFontSize;
  if (!yields || size == CharFormat::kDefaultSize) size = value;
}

// The on/off properties that a style inverts rather than sets.
constexpr Element kToggleProperties[] = {Element::b,    Element::i,         Element::bCs,    Element::iCs,
                                         Element::caps, Element::smallCaps, Element::strike, Element::vanish};

// A list holds a style with its bases, and there a later value replaces an earlier one. What the style comes to then
// inverts what the formats beneath it say, when it is on; off, it leaves them.
class Toggles {
 public:
  void Set(bool CharFormat::*member, bool on) {
    const auto known = std::ranges::find(values_.begin(), values_.begin() + count_, member, &Value::first);
    if (known != values_.begin() + count_) {
      // Overwritten, not inverted a second time: bold on in a base and again in the style itself
      // must invert once, and two inversions would cancel out.
      known->second = on;
    } else if (count_ < values_.size()) {
      values_[count_++] = {member, on};
    }
  }
  void ApplyTo(CharFormat& format) const {
    for (size_t i = 0; i < count_; ++i) {
      // An exclusive or: with bold on in the style, bold text beneath becomes plain and plain text
      // becomes bold.
      if (values_[i].second) format.*values_[i].first = !(format.*values_[i].first);
    }
  }

 private:
  using Value = std::pair<bool CharFormat::*, bool>;
  // One place for each toggle property is enough, since ReplaySwitch sends no others here and Set
  // keeps one entry per member. Only the first count_ entries are in use.
  std::array<Value, std::size(kToggleProperties)> values_{};
  size_t count_ = 0;
};

void ReplaySwitch(CharFormat& format, const RecordedProp& prop, ReplayMode mode, Toggles& toggles) {
  const auto member = RunSwitchOf(prop.element);
  // Elements that ReplayRunProps has no case for end here unless they are switches, so an unknown
  // one is passed over.
  if (member == nullptr) return;
  // Switches that are no toggles, such as rtl and dstrike, are assigned in every mode, and the
  // last one in the list holds.
  if (mode != ReplayMode::kAssign && IsToggleProperty(prop.element)) return toggles.Set(member, prop.value != 0);
  format.*member = prop.value != 0;
}

}  // namespace

void CharFormat::Apply(Element element, Attribute attribute, int32_t value) {
  switch (element) {
    case Element::color: return ApplyColor(*this, attribute, value);
    case Element::lang: return ApplyLanguage(*this, attribute, static_cast<Lcid>(value));
    case Element::rFonts: return ApplyFont(*this, attribute, value);
    case Element::u: underline = KeywordOr(value, Underline::single); return;
    default: return;
  }
}

// Each element of kToggleProperties needs a case here, because ReplaySwitch looks up the member
// first and drops the element if there is none.
bool CharFormat::*RunSwitchOf(Element element) {
  switch (element) {
    case Element::b: return &CharFormat::bold;
    case Element::i: return &CharFormat::italic;
    case Element::cs: return &CharFormat::complex_script;
    case Element::bCs: return &CharFormat::complex_script_bold;
    case Element::iCs: return &CharFormat::complex_script_italic;
    case Element::rtl: return &CharFormat::right_to_left;
    case Element::caps: return &CharFormat::caps;
    case Element::smallCaps: return &CharFormat::small_caps;
    case Element::strike: return &CharFormat::strike;
    case Element::dstrike: return &CharFormat::double_strike;
    case Element::vanish: return &CharFormat::hidden;
    case Element::specVanish: return &CharFormat::always_hidden;
    default: return nullptr;
  }
}

// Theme attributes and hint have cases of their own in ApplyFont. For anything else without a
// face, nullopt makes ApplyFont leave the format alone.
std::optional<FontSlot> FontSlotNamedBy(Attribute attribute) {
  switch (attribute) {
    case Attribute::ascii: return FontSlot::kAscii;
    case Attribute::eastAsia: return FontSlot::kEastAsian;
    case Attribute::hAnsi: return FontSlot::kHighAnsi;
    case Attribute::cs: return FontSlot::kComplexScript;
    default: return std::nullopt;
  }
}

bool IsToggleProperty(Element element) {
  return std::ranges::find(kToggleProperties, element) != std::end(kToggleProperties);
}

void ReplayRunProps(CharFormat& format, const PropTokenList& list, ReplayMode mode) {
  Toggles toggles;
  for (PropTokenCursor prop(list); prop.Next();) {
    switch (prop->element) {
      case Element::highlight: format.highlight = static_cast<ColorRef>(prop->value); break;
      case Element::position: format.position = prop->value; break;
      case Element::w: format.width_scale = prop->value; break;
      case Element::sz: ReplaySize(format.size, prop->value, mode); break;
      case Element::szCs: ReplaySize(format.complex_script_size, prop->value, mode); break;
      case Element::vertAlign: format.vertical_align = KeywordOr(prop->value, VerticalAlignRun::baseline); break;
      case Element::shd: format.shading = ReadShadingAttrs(*prop); break;
      case Element::color:
      case Element::lang:
      case Element::rFonts:
      case Element::u: format.ApplyAll(prop->element, prop->attributes); break;
      default: ReplaySwitch(format, *prop, mode, toggles);
    }
  }
  // Has to follow the loop, when the list's last word on each toggle is known. It inverts the
  // values from before the call, as the loop does not touch those members in the toggling modes.
  // In kAssign nothing was collected and this does nothing.
  toggles.ApplyTo(format);
}

}  // namespace vzdocx::reader

// A DrawingML colour, of the theme or of a shape: the choice of a colour and the transforms that follow it.
#include <algorithm>
#include <optional>

#include "core/numeric.h"
#include "core/units.h"
#include "core/xml/color_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// a:schemeClr val. The rows are those of ThemeColor.
VZDOCX_KEYWORDS(SchemeColor, 17, accent1, accent2, accent3, accent4, accent5, accent6, bg1, bg2, dk1, dk2, folHlink,
                hlink, lt1, lt2, phClr, tx1, tx2);
// The schemeClr case casts a SchemeColor straight to a ThemeColor, so both lists need the same
// rows in the same order. This checks the count alone; a changed order has to be carried over by
// hand.
static_assert(SchemeColorValues.size() == ThemeColorValues.size());

constexpr int32_t kFullChannel = 255;

// kSet takes the amount itself, kOffset adds it to the present value and kScale multiplies by it,
// as lum, lumOff and lumMod do.
enum class Change : uint8_t { kSet, kOffset, kScale };
// These index the channels array in ChangeChannel, so the order must stay red, green, blue.
enum class Channel : uint8_t { kRed, kGreen, kBlue };

std::optional<int32_t> Percentage(std::u16string_view text) { return ParsePercentage(text, false); }
std::optional<int32_t> PositivePercentage(std::u16string_view text) { return ParsePositivePercentage(text, false); }
std::optional<int32_t> Proportion(std::u16string_view text) { return ParsePositiveFixedPercentage(text, false); }

// Turns a parsed amount into the fraction that ChangeHsl works with. An empty amount stays empty
// and ends in no change. Hue passes kFullCircle as the whole, which makes a quarter turn 0.25.
std::optional<double> Ratio(std::optional<int32_t> value, double whole = kHundredPercent) {
  return value ? std::optional(*value / whole) : std::nullopt;
}

// Like the next two, this leaves the colour alone if the amount could not be read.
void ChangeHsl(ThemeColorSlot& slot, double Hsl::*component, Change change, std::optional<double> amount) {
  if (!amount) return;
  double& value = slot.hsl.*component;
  const double changed = change == Change::kSet      ? *amount
                         : change == Change::kOffset ? value + *amount
                                                     : value * *amount;
  // Results past the range stop at its ends: lightness 0.8 with an offset of 0.3 gives 1.0.
  value = std::clamp(changed, 0.0, 1.0);
  // Channel changes start from rgb, so it has to follow each change of hsl for mixed transforms to
  // build on one another.
  slot.UpdateRgbFromHsl();
}

// `full` is the value at a hundred percent.
int32_t Changed(int32_t value, int32_t full, Change change, int32_t percentage) {
  // An offset is a share of the full value, a scale a share of the present one. With value 200 and
  // full 255, 20% set gives 51, an offset of 20% gives 251, and a scale of 50% gives 100. An
  // offset of 40% would reach 302 and stops at 255.
  const int32_t share = MulDiv(change == Change::kScale ? value : full, percentage, kHundredPercent);
  return std::clamp(change == Change::kOffset ? value + share : share, 0, full);
}

void ChangeChannel(ThemeColorSlot& slot, Channel channel, Change change, std::optional<int32_t> percentage) {
  // A negative scale leaves the colour alone; without this test the clamp in Changed would turn
  // the channel to 0. Negative amounts to set or add do go through to that clamp.
  if (!percentage || (change == Change::kScale && *percentage < 0)) return;
  uint8_t channels[] = {RedOf(slot.rgb), GreenOf(slot.rgb), BlueOf(slot.rgb)};
  uint8_t& value = channels[static_cast<size_t>(channel)];
  // Changed keeps the result within 0 to 255, so the cast loses nothing.
  value = static_cast<uint8_t>(Changed(value, kFullChannel, change, *percentage));
  slot.SetRgb(Rgb(channels[0], channels[1], channels[2]));
}

void ChangeAlpha(ThemeColorSlot& slot, Change change, std::optional<int32_t> percentage) {
  // Alpha is held in the same unit as the percentage, with kHundredPercent as its full value:
  // half, scaled by half, becomes a quarter.
  if (percentage) slot.alpha = Changed(slot.alpha, kHundredPercent, change, *percentage);
}

void Tint(ThemeColorSlot& slot, std::optional<double> kept) {
  // Closes part of the distance to white. Lightness 0.4 with 0.25 kept gives 0.1 + 0.75 = 0.85;
  // with 1 kept nothing changes, with 0 the colour is white.
  if (kept) ChangeHsl(slot, &Hsl::lightness, Change::kSet, slot.hsl.lightness * *kept + (1 - *kept));
}

// Works on what the slot holds now, so the order of calls counts. Lightness 0.4 with lumMod 50%
// and then lumOff 50% goes to 0.2 and 0.7; the other way round it goes to 0.9 and 0.45.
void Transform(ThemeColorSlot& slot, Element transform, std::u16string_view value) {
  using enum Change;
  using enum Channel;
  switch (transform) {
    case Element::hue: return ChangeHsl(slot, &Hsl::hue, kSet, Ratio(ParsePositiveFixedAngle(value), kFullCircle));
    case Element::hueOff: return ChangeHsl(slot, &Hsl::hue, kOffset, Ratio(ParseInt32(value), kFullCircle));
    case Element::hueMod: return ChangeHsl(slot, &Hsl::hue, kScale, Ratio(PositivePercentage(value)));
    case Element::sat: return ChangeHsl(slot, &Hsl::saturation, kSet, Ratio(Percentage(value)));
    case Element::satOff: return ChangeHsl(slot, &Hsl::saturation, kOffset, Ratio(Percentage(value)));
    case Element::satMod: return ChangeHsl(slot, &Hsl::saturation, kScale, Ratio(Percentage(value)));
    case Element::lum: return ChangeHsl(slot, &Hsl::lightness, kSet, Ratio(Percentage(value)));
    case Element::lumOff: return ChangeHsl(slot, &Hsl::lightness, kOffset, Ratio(Percentage(value)));
    case Element::lumMod: return ChangeHsl(slot, &Hsl::lightness, kScale, Ratio(Percentage(value)));
    case Element::tint: return Tint(slot, Ratio(Proportion(value)));
    // The counterpart of tint, towards black: lightness 0.4 with 0.25 kept gives 0.1.
    case Element::shade: return ChangeHsl(slot, &Hsl::lightness, kScale, Ratio(Proportion(value)));
    case Element::red: return ChangeChannel(slot, kRed, kSet, Percentage(value));
    case Element::redOff: return ChangeChannel(slot, kRed, kOffset, Percentage(value));
    case Element::redMod: return ChangeChannel(slot, kRed, kScale, Percentage(value));
    case Element::green: return ChangeChannel(slot, kGreen, kSet, Percentage(value));
    case Element::greenOff: return ChangeChannel(slot, kGreen, kOffset, Percentage(value));
    case Element::greenMod: return ChangeChannel(slot, kGreen, kScale, Percentage(value));
    case Element::blue: return ChangeChannel(slot, kBlue, kSet, Percentage(value));
    case Element::blueOff: return ChangeChannel(slot, kBlue, kOffset, Percentage(value));
    case Element::blueMod: return ChangeChannel(slot, kBlue, kScale, Percentage(value));
    case Element::alpha: return ChangeAlpha(slot, kSet, Proportion(value));
    case Element::alphaOff: return ChangeAlpha(slot, kOffset, ParseFixedPercentage(value, false));
    case Element::alphaMod: return ChangeAlpha(slot, kScale, PositivePercentage(value));
    default: return;
  }
}

// Starting from black gives a missing or unreadable attribute the value that black has, not one
// left in the slot by an earlier colour. The attributes share their names with transforms that set
// a component, and so go through Transform.
void ReadHslColor(Dispatcher& dispatch, ThemeColorSlot& slot) {
  slot.SetRgb(kBlack);  // what the attributes change
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->name == Attribute::hue) Transform(slot, Element::hue, attribute->value);
    if (attribute->name == Attribute::sat) Transform(slot, Element::sat, attribute->value);
    if (attribute->name == Attribute::lum) Transform(slot, Element::lum, attribute->value);
  }
  slot.UpdateRgbFromHsl();
}

void ReadPercentageColor(Dispatcher& dispatch, ThemeColorSlot& slot) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->name == Attribute::r) Transform(slot, Element::red, attribute->value);
    if (attribute->name == Attribute::g) Transform(slot, Element::green, attribute->value);
    if (attribute->name == Attribute::b) Transform(slot, Element::blue, attribute->value);
  }
  slot.SetRgb(slot.rgb);
}

// Returns whether the colour's transforms are to be read.
bool ReadColorChoice(Dispatcher& dispatch, Theme& theme) {
  ThemeColorSlot& slot = theme.current_slot();
  const auto value = [&] { return dispatch.ReadVal().value_or(u""); };
  const auto take = [&](std::optional<ColorRef> color) {
    if (color) slot.SetRgb(*color);
    return color.has_value();
  };
  switch (dispatch.ElementIn(Namespace::kDrawingMain)) {
    // If the value cannot be read, the slot keeps its old colour and false is returned, so that
    // transforms meant for the new colour do not alter the old one.
    case Element::srgbClr: return take(dispatch.ReadValColor());
    case Element::prstClr: return take(ParseNamedColor(value()));
    // The result of take is dropped on purpose: the transforms are read even if the name is
    // unknown, and then change the colour already in the slot.
    case Element::sysClr: take(ParseSystemColor(value())); return true;
    case Element::hslClr: ReadHslColor(dispatch, slot); return true;
    case Element::scrgbClr: ReadPercentageColor(dispatch, slot); return true;
    case Element::schemeClr: {
      const std::optional<SchemeColor> color = FindKeyword<SchemeColor>(value());
      // Copies the scheme colour's whole slot into the current one, so the transforms that follow
      // work on the copy.
      if (color) slot = theme.slot(static_cast<ThemeColor>(*color));
      return color.has_value();
    }
    default: return false;
  }
}

}  // namespace

void CFImport::OnColorElement() {
  // The colour must be in the current slot before its children are read, since OnColorTransform
  // changes it in place, one child at a time.
  if (ReadColorChoice(dispatch_, theme_)) PushHandler(&CFImport::OnColorTransform);
}

void CFImport::OnColorTransform() {
  if (const std::optional<std::u16string_view> value = dispatch_.ReadVal()) {
    Transform(theme_.current_slot(), dispatch_.ElementIn(Namespace::kDrawingMain), *value);
  }
}

}  // namespace vzdocx::reader

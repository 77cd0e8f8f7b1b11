// Fills shading, border lines and widths from parsed attributes.
#include "core/xml/attribute_sets.h"

namespace vzdocx {
namespace {

// Stores parsed attributes in the fields of a shading, a border line or a width, one attribute per
// call. Each Apply switches over the attributes of its own set; shading and border lines hand the
// rest to ApplyThemeColor, whose false ends the chain and reports an attribute outside the set.
// True means that the attribute belongs to the set, even when its keyword was not recognised and a
// fallback was stored. Fields without a call keep what they held before. A keyword arrives as a
// row number, which KeywordOfRow turns into the enumerator, or into nothing.
ThemeColor ThemeColorOfRow(int32_t row) { return KeywordOfRow<ThemeColor>(row).value_or(ThemeColor::none); }

// Shared last step of Shading::Apply and BorderLine::Apply. Shade and tint are stored as they
// come, and kNotGiven stays in them when their attribute is absent.
bool ApplyThemeColor(ThemeColorRef& reference, Attribute attribute, int32_t value) {
  switch (attribute) {
    case Attribute::themeColor: reference.color = ThemeColorOfRow(value); return true;
    case Attribute::themeShade: reference.shade = value; return true;
    case Attribute::themeTint: reference.tint = value; return true;
    default: return false;
  }
}

}  // namespace

// The three themeFill attributes go to theme_fill here, while themeColor, themeShade and themeTint
// reach theme_color through the default branch.
bool Shading::Apply(Attribute attribute, int32_t value) {
  switch (attribute) {
    // An unrecognised pattern becomes kUnknown, which stays distinct from the initial nil of a
    // shading without this attribute.
    case Attribute::val: pattern = KeywordOfRow<Shd>(value).value_or(Shd::kUnknown); return true;
    // The colour travels through the int32_t parameter as a plain number, and the cast gives it
    // its type back.
    case Attribute::color: color = static_cast<ColorRef>(value); return true;
    case Attribute::fill: fill = static_cast<ColorRef>(value); return true;
    case Attribute::themeFill: theme_fill.color = ThemeColorOfRow(value); return true;
    case Attribute::themeFillShade: theme_fill.shade = value; return true;
    case Attribute::themeFillTint: theme_fill.tint = value; return true;
    default: return ApplyThemeColor(theme_color, attribute, value);
  }
}

// An unrecognised style becomes none, which is also the initial value, so afterwards the two cases
// look the same.
bool BorderLine::Apply(Attribute attribute, int32_t value) {
  switch (attribute) {
    case Attribute::val: style = KeywordOfRow<Border>(value).value_or(Border::none); return true;
    // The unit of the size depends on the style, which may arrive in a later call, so the number
    // is kept unconverted. Whoever reads it asks IsLineBorderStyle which unit applies.
    case Attribute::sz: size = value; return true;
    case Attribute::space: space = value; return true;
    case Attribute::color: color = static_cast<ColorRef>(value); return true;
    case Attribute::shadow: shadow = value != 0; return true;
    case Attribute::frame: frame = value != 0; return true;
    default: return ApplyThemeColor(theme_color, attribute, value);
  }
}

// The width is kept as a bare number; its meaning comes from the type, and the two may arrive in
// separate calls.
bool TableWidth::Apply(Attribute attribute, int32_t value) {
  if (attribute == Attribute::w) {
    width = value;
  } else if (attribute != Attribute::type) {
    // Attributes other than w and type leave the set unchanged. An unrecognised type, by contrast,
    // resets the whole set to a dxa width of 0, because a number stored earlier has no meaning
    // without its type.
    return false;
  } else if (const std::optional<TblWidth> known = KeywordOfRow<TblWidth>(value)) {
    type = *known;
  } else {
    *this = {};
  }
  return true;
}

// Lists the line styles by name, so a style added to Border counts as an art border until it is
// entered here, and its size is then read as points instead of eighths of a point.
bool IsLineBorderStyle(Border style) {
  switch (style) {
    case Border::dashDotStroked:
    case Border::dashSmallGap:
    case Border::dashed:
    case Border::dotDash:
    case Border::dotDotDash:
    case Border::dotted:
    case Border::double_:
    case Border::doubleWave:
    case Border::inset:
    case Border::outset:
    case Border::single:
    case Border::thick:
    case Border::thickThinLargeGap:
    case Border::thickThinMediumGap:
    case Border::thickThinSmallGap:
    case Border::thinThickLargeGap:
    case Border::thinThickMediumGap:
    case Border::thinThickSmallGap:
    case Border::thinThickThinLargeGap:
    case Border::thinThickThinMediumGap:
    case Border::thinThickThinSmallGap:
    case Border::threeDEmboss:
    case Border::threeDEngrave:
    case Border::triple:
    case Border::wave: return true;
    default: return false;
  }
}

}  // namespace vzdocx

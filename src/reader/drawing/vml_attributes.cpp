// Parses style, inset, coordorigin and coordsize, and the plain attributes of VML shapes.
#include "reader/drawing/vml_attributes.h"

#include <algorithm>
#include <optional>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/vocabulary/keyword_table.h"
#include "core/xml/color_parsers.h"
#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "hostdoc/font_entry.h"

namespace vzdocx::reader {
namespace {

// A new property needs its place in this list, in the count before it and in the switch of
// ApplyStyleProperty. The values below are shared by all properties, and AlignmentOf, BaseOf and
// SizeBaseOf pick out those that mean something to them.
VZDOCX_KEYWORDS(StyleProperty, 21, height, left, margin_left, margin_top, mso_fit_shape_to_text, mso_height_percent,
                mso_height_relative, mso_position_horizontal, mso_position_horizontal_relative, mso_position_vertical,
                mso_position_vertical_relative, mso_width_percent, mso_width_relative, mso_wrap_distance_bottom,
                mso_wrap_distance_left, mso_wrap_distance_right, mso_wrap_distance_top, position, top, width, z_index);
VZDOCX_KEYWORDS(StyleValue, 22, absolute, auto_, bottom, bottom_margin_area, center, char_, from_left, from_top,
                inner_margin_area, inside, left, left_margin_area, line, margin, outer_margin_area, outside, page,
                right, right_margin_area, text, top, top_margin_area);

enum class Axis : uint8_t { kHorizontal, kVertical };

// The cap lets callers pass the result of a search that found nothing: npos then empties the view,
// as SkipSpaces does with text that is all spaces.
void Skip(std::u16string_view& rest, size_t count) { rest.remove_prefix(std::min(count, rest.size())); }
void SkipSpaces(std::u16string_view& rest) { Skip(rest, rest.find_first_not_of(u' ')); }

// The text before the next `end`, which is stepped over, or all of it.
std::u16string_view TakeUpTo(std::u16string_view& rest, char16_t end) {
  const std::u16string_view taken = rest.substr(0, rest.find(end));
  // The count is that of the untrimmed text plus the end mark. Text that is not empty gets shorter
  // by at least one character, so the loops that call this come to an end.
  Skip(rest, taken.size() + 1);
  return TrimSpaces(taken);
}

// The next of the values that commas or spaces separate; empty between two commas.
std::u16string_view TakeListItem(std::u16string_view& rest) {
  // Spaces around a comma belong to the separator, and only one comma is stepped over at a time.
  // "5pt,,3pt 2pt" gives 5pt, an empty item, 3pt and 2pt. Once the text is used up, each further
  // call gives an empty item.
  SkipSpaces(rest);
  const std::u16string_view item = rest.substr(0, rest.find_first_of(u", "));
  Skip(rest, item.size());
  SkipSpaces(rest);
  if (rest.starts_with(u',')) Skip(rest, 1);
  return item;
}

// A quoted value may hold semicolons, so it is read up to its closing quote, and whatever stands
// between that and the next semicolon is thrown away. 'A;B';x:1 gives A;B and leaves x:1.
std::u16string_view TakeStyleValue(std::u16string_view& rest) {
  SkipSpaces(rest);
  if (!rest.starts_with(u'"') && !rest.starts_with(u'\'')) return TakeUpTo(rest, u';');
  const char16_t quote = rest.front();
  Skip(rest, 1);
  const std::u16string_view value = TakeUpTo(rest, quote);
  TakeUpTo(rest, u';');
  return value;
}

// Both numbers are overwritten even when the text holds one alone; the second is then what
// ParseInt makes of an empty item.
void ParseVmlPair(std::u16string_view text, int32_t& first, int32_t& second) {
  first = ParseInt(TakeListItem(text));
  second = ParseInt(TakeListItem(text));
}

// A keyword of the other axis, such as left for the vertical one, keeps the previous alignment,
// and so does an unknown one. absolute takes the alignment away, so that the offset places the
// shape.
Alignment AlignmentOf(StyleValue value, Axis axis, Alignment previous) {
  const bool horizontal = axis == Axis::kHorizontal;
  switch (value) {
    case StyleValue::absolute: return Alignment::kNone;
    case StyleValue::center: return Alignment::kCenter;
    case StyleValue::inside: return Alignment::kInside;
    case StyleValue::outside: return Alignment::kOutside;
    case StyleValue::from_left:
    case StyleValue::left: return horizontal ? Alignment::kStart : previous;
    case StyleValue::right: return horizontal ? Alignment::kEnd : previous;
    case StyleValue::from_top:
    case StyleValue::top: return horizontal ? previous : Alignment::kStart;
    case StyleValue::bottom: return horizontal ? previous : Alignment::kEnd;
    default: return previous;
  }
}

// The margin areas are not checked against the axis: top and left both come out as the start
// margin. Only line depends on it, because kCharacter stands for the line as well.
RelativeTo BaseOf(StyleValue value, Axis axis, RelativeTo previous) {
  switch (value) {
    case StyleValue::char_: return RelativeTo::kCharacter;
    case StyleValue::line: return axis == Axis::kVertical ? RelativeTo::kCharacter : previous;
    case StyleValue::margin: return RelativeTo::kMargin;
    case StyleValue::page: return RelativeTo::kPage;
    case StyleValue::text: return RelativeTo::kText;
    case StyleValue::left_margin_area:
    case StyleValue::top_margin_area:
    case StyleValue::inner_margin_area: return RelativeTo::kStartMargin;
    case StyleValue::right_margin_area:
    case StyleValue::bottom_margin_area:
    case StyleValue::outer_margin_area: return RelativeTo::kEndMargin;
    default: return previous;
  }
}

// Unlike in BaseOf, the inner and outer areas stay apart from start and end here;
// ApplyRelativeSize is what treats them alike.
SizeBase SizeBaseOf(StyleValue value, SizeBase previous) {
  switch (value) {
    case StyleValue::margin: return SizeBase::kMargin;
    case StyleValue::page: return SizeBase::kPage;
    case StyleValue::left_margin_area:
    case StyleValue::top_margin_area: return SizeBase::kStartMargin;
    case StyleValue::right_margin_area:
    case StyleValue::bottom_margin_area: return SizeBase::kEndMargin;
    case StyleValue::inner_margin_area: return SizeBase::kInsideMargin;
    case StyleValue::outer_margin_area: return SizeBase::kOutsideMargin;
    default: return previous;
  }
}

// In tenths of a percent, up to ten times the base.
void SetShare(std::u16string_view text, RelativeSize& size) {
  constexpr int32_t kTenths = 1000;
  // 500 is 50% and becomes half of kDrawingHundredPercent; 12000 is cut to 10000. A negative share
  // becomes 0, which keeps the plain size.
  size.share = std::clamp(ParseInt(text), 0, 10 * kTenths) * (kDrawingHundredPercent / kTenths);
}

// Indexes from -kBehindTextOffset to -1 move up to 0 to kBehindTextOffset - 1, which keeps the
// order of these shapes among themselves. behind_text has to be set from the index as given, since
// the shift removes the sign that tells them apart.
void SetZIndex(int32_t index, ShapeProps& shape) {
  if (index < 0) shape.behind_text = true;
  if (index < 0 && index >= -kBehindTextOffset) index += kBehindTextOffset;
  shape.z_order = static_cast<uint32_t>(index);
}

int32_t ParseEmuLength(std::u16string_view text, int32_t dpi) {
  return ParseCssLength(text, dpi, 0, CssDefaultUnit::kEmu);
}

}  // namespace

// Looks at the Office names first, then at the VML names that only a shape has, and leaves the
// rest to ReadVmlCommonAttribute, which groups use too.
void VmlAttributeReader::ReadShapeAttribute(const XmlAttribute& attribute) {
  const std::u16string_view value = attribute.value;
  switch (attribute.NameIn(Namespace::kLegacyOffice)) {
    case Attribute::spt:
      // The range is checked before the cast, so that a number from the document cannot become a
      // ShapeType beyond kTextBox. One that is out of range keeps the type that the shape has.
      if (const auto number = Within(ParseInt(value), 0, static_cast<int32_t>(ShapeType::kTextBox))) {
        shape_.type = static_cast<ShapeType>(*number);
      }
      return;
    case Attribute::hr: shape_.is_rule = IsVmlTrue(value); return;
    case Attribute::hrpct:
      // 500 is half of the text's width. A share of 0 or above 1000 is ignored and leaves the rule
      // as wide as it was.
      if (const auto share = Within(ParseInt(value), 1, kWholeRule)) shape_.rule_share = *share;
      return;
    case Attribute::hralign:
      if (value == u"center") shape_.rule_alignment = Alignment::kCenter;
      if (value == u"right") shape_.rule_alignment = Alignment::kEnd;
      if (value == u"left") shape_.rule_alignment = Alignment::kStart;
      return;
    default: break;
  }
  switch (attribute.NameIn(Namespace::kVml)) {
    case Attribute::opacity:
      // On the scale where kOpaque, 0x10000, is solid, half is 0x8000. Text that does not parse
      // keeps the earlier opacity.
      if (const auto opacity = ParseVmlFraction(value)) shape_.opacity = static_cast<int32_t>(*opacity);
      return;
    case Attribute::stroked: shape_.stroked = IsVmlTrue(value); return;
    // Lines and polylines may give their extent by points alone. These are gathered here and
    // become the frame in ApplyPathExtent.
    case Attribute::from:
    case Attribute::to:
    case Attribute::points: return AddPathPoints(value);
    case Attribute::strokeweight:
      // A width of 0 is kept, and outline_width() draws it as the thinnest line; a negative one is
      // ignored.
      if (const int32_t width = ParseEmuLength(value, dpi_.horizontal); width >= 0) shape_.line_width = width;
      return;
    default: return ReadVmlCommonAttribute(attribute);
  }
}

void VmlAttributeReader::ReadGroupAttribute(const XmlAttribute& attribute) {
  // Any other kind of group is a diagram, which makes no sense without its lines.
  if (attribute.NameIn(Namespace::kVml) == Attribute::editas && attribute.value != u"canvas") shape_.dropped = true;
  ReadVmlCommonAttribute(attribute);
}

void VmlAttributeReader::ReadTextboxAttribute(const XmlAttribute& attribute) {
  switch (attribute.name) {
    case Attribute::id: shape_.name_id = names_.Add(attribute.value); return;
    case Attribute::inset: return ParseVmlInset(attribute.value);
    case Attribute::insetmode:
      if (attribute.value != u"custom") shape_.insets = {};
      return;
    // The style of the text box is applied to the shape itself, which is how mso-fit-shape-to-text
    // gets to grows_with_text.
    case Attribute::style: return ParseVmlStyle(attribute.value);
    default: return;
  }
}

void VmlAttributeReader::ReadTextPathAttribute(const XmlAttribute& attribute) {
  switch (attribute.NameIn(Namespace::kVml)) {
    case Attribute::string: shape_.word_art = attribute.value; return;
    case Attribute::style:
      for (std::u16string_view style = attribute.value; !style.empty();) {
        const std::u16string_view name = TakeUpTo(style, u':');
        const std::u16string_view value = TakeStyleValue(style);
        // Ends the loop at a blank rest, such as the space after a last semicolon. What was read
        // before stays.
        if (name.empty() || value.empty()) return;
        if (name == u"font-family") shape_.word_art_font = value;
        // The weight comes as a word or as a number, which counts as bold from kBoldWeight up.
        if (name == u"font-weight") shape_.word_art_bold = value == u"bold" || ParseInt(value) >= kBoldWeight;
        if (name == u"font-style") shape_.word_art_italic = value == u"italic" || value == u"oblique";
      }
      return;
    default: return;
  }
}

void VmlAttributeReader::ReadVmlCommonAttribute(const XmlAttribute& attribute) {
  const std::u16string_view value = attribute.value;
  const Attribute office_name = attribute.NameIn(Namespace::kLegacyOffice);
  if (office_name == Attribute::allowincell) shape_.layout_in_cell = IsVmlTrue(value);
  if (office_name == Attribute::bullet && IsVmlTrue(value)) shape_.dropped = true;

  Rect& space = shape_.child_space;
  switch (attribute.NameIn(Namespace::kVml)) {
    // This is the space in which the members of a group are measured, and ScaleMembers lays it
    // onto the group's frame. An attribute that is left out keeps its half of the default, and
    // EndGroup replaces a width or height below 1 with the group's own.
    case Attribute::coordorigin: return ParseVmlPair(value, space.left, space.top);
    case Attribute::coordsize: return ParseVmlPair(value, space.width, space.height);
    case Attribute::id: shape_.name_id = names_.Add(value); return;
    case Attribute::style: return ParseVmlStyle(value);
    // A colour that does not parse keeps the earlier one, which may come from the shape type.
    // `filled` is kept apart, and FinishShapeProps brings the two together, so their order in the
    // markup does not matter.
    case Attribute::fillcolor: shape_.fill_color = ParseVmlColor(value).value_or(shape_.fill_color); return;
    case Attribute::filled: shape_.filled = IsVmlTrue(value); return;
    default: return;
  }
}

void VmlAttributeReader::ParseVmlStyle(std::u16string_view style) {
  while (!style.empty()) {
    const std::u16string_view name = TakeUpTo(style, u':');
    const std::u16string_view value = TakeStyleValue(style);
    // "width:20pt; " gives one pair and then a blank rest, whose empty name ends the loop.
    if (name.empty() || value.empty()) return;
    ApplyStyleProperty(name, value);
  }
}

void VmlAttributeReader::ApplyStyleProperty(std::u16string_view name, std::u16string_view text) {
  // A length or a number is no keyword and comes out as unknown, which the keyword helpers answer
  // with the previous setting.
  const auto value = KeywordOrUnknown<StyleValue>(text);
  // auto leaves the length as it stands instead of parsing it.
  const auto set_length = [&](int32_t& length, int32_t dpi) {
    if (value != StyleValue::auto_) length = ParseLength(text, dpi);
  };
  // Wrap distances take a bare number as EMU even in a member, whereas set_length goes by the
  // coordinates of the group.
  const auto set_distance = [&](Side side, int32_t dpi) { shape_.distances.Set(side, ParseEmuLength(text, dpi)); };
  AxisPosition& horizontal = shape_.horizontal;
  AxisPosition& vertical = shape_.vertical;

  using enum StyleProperty;
  switch (KeywordOrUnknown<StyleProperty>(name)) {
    case left:
    // Both names write the same field, so they do not add up: the later one in the style counts.
    case margin_left: return set_length(shape_.rect.left, dpi_.horizontal);
    case top:
    case margin_top: return set_length(shape_.rect.top, dpi_.vertical);
    case width: return set_length(shape_.rect.width, dpi_.horizontal);
    case height: return set_length(shape_.rect.height, dpi_.vertical);
    case mso_position_horizontal:
      horizontal.alignment = AlignmentOf(value, Axis::kHorizontal, horizontal.alignment);
      return;
    case mso_position_horizontal_relative:
      horizontal.relative_to = BaseOf(value, Axis::kHorizontal, horizontal.relative_to);
      return;
    case mso_position_vertical: vertical.alignment = AlignmentOf(value, Axis::kVertical, vertical.alignment); return;
    case mso_position_vertical_relative:
      vertical.relative_to = BaseOf(value, Axis::kVertical, vertical.relative_to);
      return;
    case mso_fit_shape_to_text: shape_.grows_with_text = IsVmlTrue(text); return;
    // The share and its base are kept in separate fields and combined only in ApplyRelativeSize,
    // so the two properties may come in either order.
    case mso_width_percent: return SetShare(text, shape_.relative_width);
    case mso_width_relative: shape_.relative_width.base = SizeBaseOf(value, shape_.relative_width.base); return;
    case mso_height_percent: return SetShare(text, shape_.relative_height);
    case mso_height_relative: shape_.relative_height.base = SizeBaseOf(value, shape_.relative_height.base); return;
    case mso_wrap_distance_left: return set_distance(Side::kLeft, dpi_.horizontal);
    case mso_wrap_distance_top: return set_distance(Side::kTop, dpi_.vertical);
    case mso_wrap_distance_right: return set_distance(Side::kRight, dpi_.horizontal);
    case mso_wrap_distance_bottom: return set_distance(Side::kBottom, dpi_.vertical);
    case position:
      // Placed by its margins, even at 0 and without w10:wrap: it floats.
      if (value == StyleValue::absolute && !shape_.is_member()) shape_.may_be_inline = false;
      return;
    case z_index: return SetZIndex(ParseInt(text), shape_);
    case kUnknown: return;
  }
}

void VmlAttributeReader::ParseVmlInset(std::u16string_view text) {
  // Starting from the defaults lets an empty or absent item keep the default of its side. In
  // ",10pt" the first side keeps its default and the second gets 200 twips.
  shape_.insets = kDefaultInsets;
  for (const Side side : kSides) {
    const std::u16string_view length = TakeListItem(text);
    if (!length.empty()) shape_.insets.Set(side, std::max(ParseLength(length, dpi_.vertical), 0));
  }
}

void VmlAttributeReader::AddPathPoints(std::u16string_view text) {
  while (!text.empty()) {
    const int32_t x = ParseLength(TakeListItem(text), dpi_.horizontal);
    const int32_t y = ParseLength(TakeListItem(text), dpi_.vertical);
    // The box outlives the call, so `from` and `to`, which are read one at a time, end up in one
    // box in whichever order they come. The first point opens it without size.
    if (!path_box_) path_box_ = Rect{x, y, 0, 0};
    Rect& box = *path_box_;
    // The far edges are worked out before left and top move, since they are stored only as sizes.
    // In raw units, "10,20 40,5" first gives a box at 10, 20; then right is 40 and bottom 20, and
    // the box becomes left 10, top 5, width 30, height 15.
    const int32_t right = std::max(SaturatingAdd(box.left, box.width), x);
    const int32_t bottom = std::max(SaturatingAdd(box.top, box.height), y);
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.width = SaturatingSub(right, box.left);
    box.height = SaturatingSub(bottom, box.top);
  }
}

// To be called once the attributes are read, because it depends on both the style and the points.
// A frame with an area from the style wins. Otherwise the path gives the size, and its corner is
// added to the offset: left 100 with a path that starts at 10 gives 110.
void VmlAttributeReader::ApplyPathExtent() {
  if (!path_box_ || shape_.rect.HasArea()) return;
  Rect& rect = shape_.rect;
  rect = {SaturatingAdd(rect.left, path_box_->left), SaturatingAdd(rect.top, path_box_->top), path_box_->width,
          path_box_->height};
}

// A member measures in the coordinates of its group.
int32_t VmlAttributeReader::ParseLength(std::u16string_view text, int32_t dpi) const {
  // ShapeList::Begin sets the level that is_member() reads. A shape type has level 1 even when it
  // stands within a group, so its lengths are not read as group coordinates.
  return ParseCssLength(text, dpi, 0, shape_.is_member() ? CssDefaultUnit::kRaw : CssDefaultUnit::kRequired);
}

}  // namespace vzdocx::reader

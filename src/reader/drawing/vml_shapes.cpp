// VML shapes, shape types and groups, and what they hold.
#include <optional>
#include <vector>

#include "core/numeric.h"
#include "core/units.h"
#include "core/xml/color_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"
#include "reader/drawing/drawn_text.h"
#include "reader/drawing/vml_attributes.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {
namespace {

VZDOCX_KEYWORDS(VmlWrap, 5, none, square, through, tight, topAndBottom);

void ReadWrap(Dispatcher& dispatch, ShapeProps& shape) {
  shape.wrap_given = true;
  const XmlAttribute* type = dispatch.FindAttribute(Attribute::type);
  if (type == nullptr || type->ns != Namespace::kLegacyWord) return;
  switch (KeywordOrUnknown<VmlWrap>(type->value)) {
    case VmlWrap::none: shape.wrap = Wrap::kNone; return;
    case VmlWrap::square: shape.wrap = Wrap::kSquare; return;
    case VmlWrap::through: shape.wrap = Wrap::kThrough; return;
    case VmlWrap::tight: shape.wrap = Wrap::kTight; return;
    case VmlWrap::topAndBottom: shape.wrap = Wrap::kTopAndBottom; return;
    case VmlWrap::kUnknown: return;
  }
}

// A washout keeps `gain` of a picture's contrast and raises its black level by half of the rest, which fades it
// toward white as far as a picture that lets the rest of a white page through. Other corrections have no such
// likeness.
std::optional<uint32_t> WashoutOpacity(std::optional<uint32_t> gain, std::optional<uint32_t> black_level) {
  if (!gain || !black_level || *gain >= kVmlFractionOne) return std::nullopt;
  constexpr int64_t kRounding = 2;  // both values are rounded to 16.16
  const int64_t excess = 2 * int64_t{*black_level} - (kVmlFractionOne - *gain);
  return excess >= -kRounding && excess <= kRounding ? gain : std::nullopt;
}

void ReadFill(Dispatcher& dispatch, ShapeProps& shape) {
  shape.filled = true;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    switch (attribute->NameIn(Namespace::kVml)) {
      case Attribute::color: shape.fill_color = ParseVmlColor(attribute->value).value_or(kNoFill); break;
      case Attribute::on: shape.filled = IsVmlTrue(attribute->value); break;
      case Attribute::opacity:
        if (const auto opacity = ParseVmlFraction(attribute->value)) shape.opacity = static_cast<int32_t>(*opacity);
        break;
      default: break;
    }
  }
}

}  // namespace

// What may stand in a w:pict, a w:object and a group alike.
void CFImport::OnVmlElement() {
  switch (dispatch_.ElementIn(Namespace::kVml)) {
    case Element::rect: return BeginVmlShape(ShapeType::kRectangle);
    case Element::roundrect: return BeginVmlShape(ShapeType::kRoundRectangle);
    case Element::oval: return BeginVmlShape(ShapeType::kEllipse);
    case Element::arc: return BeginVmlShape(ShapeType::kArc);
    case Element::line: return BeginVmlShape(ShapeType::kLine);
    // Shapes with a path of their own, which VML makes of v:shape.
    case Element::polyline:
    case Element::curve:
    case Element::shape: return BeginVmlShape(ShapeType::kNone);
    case Element::shapetype: return ReadVmlShapeType();
    default: return;
  }
}

void CFImport::OnVmlGroupElement() {
  switch (dispatch_.ElementIn(Namespace::kVml)) {
    case Element::group: return BeginVmlGroup();
    case Element::image: return BeginVmlShape(ShapeType::kPictureFrame);
    case Element::fill:
    case Element::kUnknown: return OnVmlShapeElement();  // it is about the group itself
    default: return OnVmlElement();
  }
}

// A v:shape comes with kNone, and names its shape type.
void CFImport::BeginVmlShape(ShapeType type) {
  ShapeProps& shape = BeginShape();
  shape.type = type;
  shape.may_be_inline = type == ShapeType::kNone && !shape.is_member();
  // The shape's own attributes override those of its type, wherever the type is named among them.
  std::vector<XmlAttribute> own;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (type == ShapeType::kNone && attribute->NameIn(Namespace::kVml) == Attribute::type) {
      const std::u16string_view name = attribute->value.substr(attribute->value.starts_with(u'#') ? 1 : 0);
      if (const ShapeProps* shape_type = shapes_.FindShapeType(names_.Add(name))) shape.AssignFrom(*shape_type);
    } else {
      own.push_back(*attribute);
    }
  }
  VmlAttributeReader reader(shape, names_, host_.dpi);
  for (const XmlAttribute& attribute : own) reader.ReadShapeAttribute(attribute);
  reader.ApplyPathExtent();
  if (type == ShapeType::kLine) shape.filled = false;  // a line has nothing inside it to fill, whatever it inherits
  if (shape.is_rule) {
    ShapeRule(shape);
    AlignRule(shape);
  }
  package_.allowance().SpendOnText(shape.text_box_content.size());  // its shape type's, or a rule's
  EnterVmlShape(&CFImport::OnVmlShapeElement, &CFImport::EndVmlShape);
}

// A horizontal rule stands in the line, as wide as the text or the cell unless its style says otherwise, and shows its
// fill.
void CFImport::ShapeRule(ShapeProps& shape) const {
  const int32_t text_width = tables_.IsOpen() ? tables_.current().CurrentCellTextWidth() : story_.text_width;
  if (shape.rect.width <= 0) shape.rect.width = MulDiv(text_width, shape.rule_share, kWholeRule);
  shape.may_be_inline = !shape.is_member();
  shape.stroked = false;
  shape.insets = {};
  if (shape.fill_color == kNoFill) shape.fill_color = kRuleGray;
  if (shape.text_box_content.empty()) shape.text_box_content = RuleStory(shape.rect.height);
}

// The host has no alignment of its own for a frame in the line, so a rule that begins its paragraph aligns that.
void CFImport::AlignRule(const ShapeProps& shape) {
  if (!shape.may_be_inline || collector_.HasOpenParagraphText()) return;
  if (const std::optional<HostAlignment> alignment = ParagraphAlignmentFor(shape.rule_alignment)) {
    paragraph_.entry.format.set_alignment(*alignment);
  }
}

void CFImport::BeginVmlGroup() {
  ShapeProps& group = BeginShape();
  group.is_group = true;
  VmlAttributeReader reader(group, names_, host_.dpi);
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) reader.ReadGroupAttribute(*attribute);
  EnterVmlShape(&CFImport::OnVmlGroupElement, &CFImport::EndGroup);
}

void CFImport::EnterVmlShape(Handler child, Handler end) {
  FlagReservedShape();
  ShapeProps& shape = shapes_.Current();
  if (!shape.rect.HasArea()) shape.dropped = true;
  PushHandlers(shape.dropped ? nullptr : child, end);
}

void CFImport::ReadVmlShapeType() {
  if (shapes_.IsReadingShapeType()) return;
  shapes_.BeginShapeType();
  ShapeProps& shape_type = shapes_.Current();
  VmlAttributeReader reader(shape_type, names_, host_.dpi);
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) reader.ReadShapeAttribute(*attribute);
  PushHandlers(shape_type.dropped ? nullptr : &CFImport::OnVmlShapeElement, &CFImport::EndShapeType);
}

void CFImport::OnVmlShapeElement() {
  ShapeProps& shape = shapes_.Current();
  if (dispatch_.ElementIn(Namespace::kLegacyWord) == Element::wrap) return ReadWrap(dispatch_, shape);
  switch (dispatch_.ElementIn(Namespace::kVml)) {
    case Element::fill: return ReadFill(dispatch_, shape);
    case Element::imagedata: return ReadVmlImageData();
    case Element::textpath: return ReadVmlTextPath();
    case Element::textbox:
      if (shape.is_group || shape.is_picture || !shape.text_box_content.empty() || !shape.word_art.empty()) return;
      ReadVmlTextboxAttributes();
      FlagReservedShape();
      if (!shape.dropped) PushHandler(&CFImport::CaptureTextBoxContent);
      return;
    default: return;
  }
}

void CFImport::ReadVmlTextboxAttributes() {
  VmlAttributeReader reader(shapes_.Current(), names_, host_.dpi);
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) reader.ReadTextboxAttribute(*attribute);
}

// VML fills and strokes the letters of WordArt, which a frame holds as text in the colour of the fill.
void CFImport::ReadVmlTextPath() {
  ShapeProps& shape = shapes_.Current();
  if (shape.is_group || shape.is_picture || !shape.text_box_content.empty()) return;
  VmlAttributeReader reader(shape, names_, host_.dpi);
  bool shown = true;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->NameIn(Namespace::kVml) == Attribute::on) shown = IsVmlTrue(attribute->value);
    reader.ReadTextPathAttribute(*attribute);
  }
  if (!shown) shape.word_art.clear();
}

// The text is made once the shape has ended, as a v:fill after the text path gives its colour.
void CFImport::EndVmlShape() {
  ShapeProps& shape = shapes_.Current();
  if (!shape.word_art.empty() && shape.text_box_content.empty() && !shape.dropped) {
    shape.text_box_content = WordArtStory(shape);
    package_.allowance().SpendOnText(shape.text_box_content.size());
    shape.filled = false;
    shape.stroked = false;
    shape.insets = {};
  }
  EndShape();
}

void CFImport::ReadVmlImageData() {
  ShapeProps& shape = shapes_.Current();
  if (shape.is_group || shape.picture) return;
  PictureRecord& picture = drawing_.picture;
  picture.Reset();
  std::u16string link;
  bool names_a_part = false;  // which a placeholder stands for if it cannot be found
  std::optional<uint32_t> gain;
  std::optional<uint32_t> black_level;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute vml = attribute->NameIn(Namespace::kVml);
    if (vml == Attribute::gain) gain = ParseVmlFraction(attribute->value);
    if (vml == Attribute::blacklevel) black_level = ParseVmlFraction(attribute->value);
    const Attribute office = attribute->NameIn(Namespace::kLegacyOffice);
    if (office == Attribute::href) link = attribute->value;
    // Some producers name the picture by o:relid alone; where r:id names one too, r:id wins.
    const bool is_relid = office == Attribute::relid;
    if (is_relid || attribute->NameIn(Namespace::kRelationships) == Attribute::id) {
      names_a_part |= !attribute->value.empty();
      if (!is_relid || (picture.part_name.empty() && picture.caption.empty())) {
        ResolveImageTarget(attribute->value, std::nullopt);
      }
    }
  }
  if (picture.part_name.empty() && picture.caption.empty()) {
    if (!link.empty()) {
      LinkPicture(link);
    } else if (!names_a_part) {
      return;
    }
  }
  if (const std::optional<uint32_t> opacity = WashoutOpacity(gain, black_level)) picture.Fade(*opacity);
  shape.SetPicture(TakePicture());
}

}  // namespace vzdocx::reader

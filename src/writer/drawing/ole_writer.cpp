// w:object for an OLE object in the text, w:pict for an anchored one.
#include "writer/drawing/ole_writer.h"

#include <algorithm>

#include "core/color.h"
#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/vocabulary/vml.h"
#include "writer/drawing/vml_shape.h"

namespace vzdocx::writer {
namespace {

// Writes an embedded OLE object as one run that holds a VML picture of its preview and an
// o:OLEObject for its storage, or a grey text box in place of an object that was lost.
// WriteOleObject first relates the storage and the preview to the part, then fills one holder with
// the shape type if asked for, the preview shape and the OLE element. The last two are tied by
// object.name, the id of one and the ShapeID of the other. Without explicit z-orders the shape
// styles take numbers from the shared ObjectStacking, so the order of calls then decides the
// stacking.
constexpr std::u16string_view kPictureShapeTypeId = u"_x0000_t75";
constexpr std::u16string_view kPictureFrameFormulas[] = {u"if lineDrawn pixelLineWidth 0",
                                                         u"sum @0 1 0",
                                                         u"sum 0 0 @1",
                                                         u"prod @2 1 2",
                                                         u"prod @3 21600 pixelWidth",
                                                         u"prod @3 21600 pixelHeight",
                                                         u"sum @0 0 1",
                                                         u"prod @6 1 2",
                                                         u"prod @7 21600 pixelWidth",
                                                         u"sum @8 21600 0",
                                                         u"prod @7 21600 pixelHeight",
                                                         u"sum @10 21600 0"};

// The preview shape refers to this type by a # and the same id constant. The outline takes its
// corners from the results 4, 5, 9 and 11 of the formulas.
void WritePictureShapeType(XmlNode& parent) {
  XmlNode& type = parent.AddElement(Namespace::kVml, Element::shapetype);
  type.SetAttr(Attribute::id, kPictureShapeTypeId)
      .SetAttr(Attribute::coordsize, kShapeCoordSize)
      .SetAttr(Namespace::kLegacyOffice, Attribute::spt, static_cast<int32_t>(ShapeType::kPictureFrame))
      .SetAttr(Namespace::kLegacyOffice, Attribute::preferrelative, u"t")
      .SetAttr(Attribute::path, u"m@4@5l@4@11@9@11@9@5xe")
      .SetAttr(Attribute::filled, u"f")
      .SetAttr(Attribute::stroked, u"f");
  type.AddElement(Element::stroke).SetAttr(Attribute::joinstyle, u"miter");
  XmlNode& formulas = type.AddElement(Element::formulas);
  for (const std::u16string_view formula : kPictureFrameFormulas) {
    formulas.AddElement(Element::f).SetAttr(Attribute::eqn, formula);
  }
  type.AddElement(Element::path)
      .SetAttr(Namespace::kLegacyOffice, Attribute::extrusionok, u"f")
      .SetAttr(Attribute::gradientshapeok, u"t")
      .SetAttr(Namespace::kLegacyOffice, Attribute::connecttype, u"rect");
  type.AddElement(Namespace::kLegacyOffice, Element::lock)
      .SetAttr(Namespace::kVml, Attribute::ext, u"edit")
      .SetAttr(Attribute::aspectratio, u"t");
}

// Unlike a picture's, an OLE object's size is not rounded.
int32_t ScaleDown(int32_t length, uint16_t percent) {
  // A percent of 0 means that no scale was given. The product needs 64 bits: 50,000 times 60,000
  // is already 3,000,000,000. The division drops the fraction.
  return percent == 0 ? length : Saturate<int32_t>(int64_t{length} * percent / kUnscaled);
}

void WritePreviewShape(XmlNode& parent, const ExportObject& object, const std::u16string& image_id,
                       ObjectStacking& stacking) {
  const ObjectPlacement& placement = object.placement;
  // Each axis has its own scale, and the position is not scaled. BuildShapeStyle turns a negative
  // size into 0 and uses left and top only for an anchored object.
  const ShapeBox box = {ScaleDown(placement.width, placement.scale_x), ScaleDown(placement.height, placement.scale_y),
                        object.left(), object.top()};
  XmlNode& shape = parent.AddElement(Namespace::kVml, Element::shape);
  shape.SetAttr(Attribute::id, object.name)
      .SetAttr(Attribute::type, u"#" + std::u16string(kPictureShapeTypeId))
      .SetAttr(Attribute::style, BuildShapeStyle(object, box, ShapeRole::kPicture, stacking));
  // Only an object in the text gets these two marks; an anchored one gets a wrap element at the
  // end of the shape instead.
  if (!object.anchored) {
    shape.SetAttr(Namespace::kLegacyOffice, Attribute::ole, u"");
    shape.SetAttr(Namespace::kLegacyOffice, Attribute::allowoverlap, u"f");
  }
  WriteShapeFill(shape, object);
  XmlNode& image = shape.AddElement(Element::imagedata)
                       .SetAttr(Namespace::kRelationships, Attribute::id, image_id)
                       .SetAttr(Namespace::kLegacyOffice, Attribute::title, u"");
  // A picture that lets the page through looks like one washed out toward white: with the contrast that it keeps,
  // its black level rises by half of the rest.
  if (const int32_t transparency = std::min(+placement.transparency, +kFullyTransparent); transparency != 0) {
    constexpr auto kWhole = static_cast<int32_t>(kVmlFractionOne);
    // At half of full transparency the gain is half of kWhole and the black level a quarter; at
    // full transparency they are 0 and a half. The clamp above keeps the gain from falling below
    // 0.
    const int32_t gain = MulDiv(kFullyTransparent - transparency, kWhole, kFullyTransparent);
    image.SetAttr(Attribute::gain, FormatInt(gain) + u"f")
        .SetAttr(Attribute::blacklevel, FormatInt((kWhole - gain) / 2) + u"f");
  }
  if (object.anchored) WriteShapeWrap(shape, object);
}

}  // namespace

void WriteOleObject(XmlNode& parent, const ExportObject& object, const OleObject& ole, RelationshipList& relationships,
                    ObjectStacking& stacking, bool declare_type) {
  // Both ids hold only within the part whose list this is, so the list must belong to the part
  // that `parent` is in.
  const std::u16string embedding_id = ole.embedding.RelateFrom(relationships);
  const std::u16string image_id = ole.preview.RelateFrom(relationships);

  XmlNode& holder = parent.AddElement(Element::r).AddElement(object.anchored ? Element::pict : Element::object);
  if (!object.anchored) {
    // The original size is the unscaled one, while the style of the shape carries the scaled one.
    // A negative size is written as 0.
    holder.SetAttr(Attribute::dxaOrig, std::max(+object.placement.width, 0));
    holder.SetAttr(Attribute::dyaOrig, std::max(+object.placement.height, 0));
  }
  if (declare_type) WritePictureShapeType(holder);
  WritePreviewShape(holder, object, image_id, stacking);

  XmlNode& element = holder.AddElement(Namespace::kLegacyOffice, Element::OLEObject).SetAttr(Attribute::Type, u"Embed");
  // An empty ProgID names no server; a reader would look for one of that name.
  if (!ole.prog_id.empty()) element.SetAttr(Attribute::ProgID, ole.prog_id);
  // This relationship leads to the storage; the one on v:imagedata leads to the preview picture.
  element.SetAttr(Attribute::ShapeID, object.name)
      .SetAttr(Attribute::DrawAspect, ole.is_icon ? u"Icon" : u"Content")
      .SetAttr(Attribute::ObjectID, object.name_id)
      .SetAttr(Namespace::kRelationships, Attribute::id, embedding_id);
}

// Here `declare_type` is about the text box type that WriteFrameShape names, not the picture type
// of WriteOleObject, so a caller has to keep track of the two separately.
void WriteOleNotice(XmlNode& parent, const ExportObject& object, ObjectStacking& stacking, bool declare_type) {
  // The border width stays 0, so the box has no line, and it keeps the size of the object because
  // it does not grow with its text.
  constexpr FrameLook kLook = {.fill_color = Rgb(0xCC, 0xCC, 0xCC), .insets = Sides<int16_t>::All(5 * kTwipsPerPoint)};
  // w:sz counts half-points, so 16 is a text of 8 points.
  constexpr int32_t kHalfPoints = 16;
  XmlNode& run =
      WriteFrameShape(parent, object, kLook, stacking, declare_type).AddElement(Element::p).AddElement(Element::r);
  run.AddElement(Element::rPr).AddVal(Element::sz, kHalfPoints);
  run.AddElement(Element::t).SetText(u"Problem with OLE-object");
}

}  // namespace vzdocx::writer

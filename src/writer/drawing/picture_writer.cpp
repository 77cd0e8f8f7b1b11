// w:drawing with its wp:inline or wp:anchor, and the pic:pic inside.
#include "writer/drawing/picture_writer.h"

#include <algorithm>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"

namespace vzdocx::writer {
namespace {

// Writes a picture as one run with a w:drawing, which holds a wp:anchor for an anchored object or
// a wp:inline for one in the text, with the same kind of pic:pic inside. WritePictureDrawing
// creates that frame and hands it to the helpers, which append their children to it, so the order
// of their calls is the order of the markup. Measures arrive in twips and are written in EMU, 635
// to the twip, and are saturated to 32 bits. Without explicit z-orders an anchored picture takes
// its height from a counter in the shared ObjectStacking, so the order of the pictures matters.
int32_t OffsetInEmu(int32_t twips) { return Saturate<int32_t>(TwipsToEmu(twips)); }
// DrawingML allows no negative sizes or distances, so -20 twips become 0 here, while as an offset
// they stay -12,700 EMU.
int32_t LengthInEmu(int32_t twips) { return OffsetInEmu(std::max(twips, 0)); }

// Used for both the extent of the frame and the transform of the picture, so that the two agree.
void SetSize(XmlNode& element, const ExportObject& object) {
  element.SetAttr(Attribute::cx, LengthInEmu(object.ScaledWidth()));
  element.SetAttr(Attribute::cy, LengthInEmu(object.ScaledHeight()));
}

void SetOrigin(XmlNode& element) { element.SetAttr(Attribute::x, 0).SetAttr(Attribute::y, 0); }

// If several flags are set, center wins over left and left over right. An empty result means that
// the object stands at its own offset.
std::u16string_view AlignmentOf(Flags<ObjectFlag> flags) {
  if (flags.Has(ObjectFlag::kAlignCenter)) return u"center";
  if (flags.Has(ObjectFlag::kAlignLeft)) return u"left";
  return flags.Has(ObjectFlag::kAlignRight) ? u"right" : u"";
}

void WriteAnchor(XmlNode& anchor, const ExportObject& object, ObjectStacking& stacking) {
  const Flags<ObjectFlag> flags = object.placement.flags;
  // With explicit z-orders the sign decides and the host's flag is ignored; without them only the
  // flag counts.
  const bool behind = stacking.is_explicit ? object.placement.z_order < 0 : flags.Has(ObjectFlag::kBehindText);
  // An explicit order uses the height already worked out and leaves the counter alone. Otherwise
  // each picture takes the next number and so lies above those written before it.
  anchor.SetAttr(Attribute::simplePos, 0)
      .SetAttr(Attribute::relativeHeight, stacking.is_explicit ? object.stacking_height : stacking.next_drawing_id++)
      .SetAttr(Attribute::behindDoc, behind)
      .SetAttr(Attribute::locked, flags.Has(ObjectFlag::kNoMove))
      .SetAttr(Attribute::layoutInCell, 1)
      .SetAttr(Attribute::allowOverlap, 1)
      .SetAttr(Attribute::hidden, flags.Has(ObjectFlag::kHidden) ? u"true" : u"false");
  // The schema requires this element, although the attribute simplePos of 0 tells readers to
  // ignore it.
  SetOrigin(anchor.AddElement(Element::simplePos));

  XmlNode& horizontal = anchor.AddElement(Element::positionH).SetAttr(Attribute::relativeFrom, u"column");
  // wp:positionH takes either an alignment or an offset, so the object's left is dropped when it
  // is aligned. The vertical position is written as an offset in either case.
  if (const std::u16string_view alignment = AlignmentOf(flags); !alignment.empty()) {
    horizontal.AddElement(Element::align).SetText(alignment);
  } else {
    horizontal.AddElement(Element::posOffset).SetText(OffsetInEmu(object.left()));
  }
  XmlNode& vertical = anchor.AddElement(Element::positionV).SetAttr(Attribute::relativeFrom, u"paragraph");
  vertical.AddElement(Element::posOffset).SetText(OffsetInEmu(object.top()));
}

// An anchor must have exactly one wrap element, so any other value falls to wrapNone.
void WriteWrap(XmlNode& anchor, HostWrap wrap) {
  switch (wrap) {
    case HostWrap::kTopAndBottom: anchor.AddElement(Element::wrapTopAndBottom); break;
    case HostWrap::kSquare: anchor.AddElement(Element::wrapSquare).SetAttr(Attribute::wrapText, u"bothSides"); break;
    default: anchor.AddElement(Element::wrapNone); break;
  }
}

void WriteExtensionElement(XmlNode& properties, const PictureExtension& extension, RelationshipList& relationships) {
  // Readers pass over an extension whose uri they do not know, so the picture still shows without
  // its control.
  XmlNode& control = properties.AddElement(Namespace::kDrawingMain, Element::extLst)
                         .AddElement(Element::ext)
                         .SetAttr(Attribute::uri, kExtensionObjectUri)
                         .AddElement(Namespace::kExtension, Element::NetControl);
  control.SetAttr(Namespace::kExtension, Attribute::val, extension.kind);
  // The default version is left out, so a missing attribute has to be read as
  // kDefaultExtensionVersion.
  if (extension.version != kDefaultExtensionVersion) {
    control.SetAttr(Namespace::kExtension, Attribute::version, extension.version);
  }
  control.SetAttr(Namespace::kRelationships, Attribute::id, extension.custom_xml.RelateFrom(relationships));
}

void WriteNonVisualProperties(XmlNode& pic, const ExportObject& object, const PictureObject& picture,
                              RelationshipList& relationships) {
  XmlNode& non_visual = pic.AddElement(Element::nvPicPr);
  // A linked picture is named after its file, another by its number, such as "Image 7" for a
  // name_id of 7.
  non_visual.AddElement(Element::cNvPr)
      .SetAttr(Attribute::id, 0)
      .SetAttr(Attribute::name, picture.is_linked() ? picture.LinkFileName() : u"Image " + FormatInt(object.name_id));

  XmlNode& properties = non_visual.AddElement(Element::cNvPicPr);
  const Flags<ObjectFlag> flags = object.placement.flags;
  // The locks are written only if there is something to lock, and before the extension list, as
  // the schema wants. kNoMove also sets `locked` on an anchor.
  if (flags.HasAny({ObjectFlag::kNoMove, ObjectFlag::kNoResize})) {
    XmlNode& locks = properties.AddElement(Namespace::kDrawingMain, Element::picLocks);
    if (flags.Has(ObjectFlag::kNoMove)) locks.SetAttr(Attribute::noMove, 1);
    if (flags.Has(ObjectFlag::kNoResize)) locks.SetAttr(Attribute::noResize, 1);
  }
  if (picture.extension) WriteExtensionElement(properties, *picture.extension, relationships);
}

void WriteGraphic(XmlNode& frame, const ExportObject& object, const PictureObject& picture,
                  RelationshipList& relationships) {
  XmlNode& pic = frame.AddElement(Namespace::kDrawingMain, Element::graphic)
                     .AddElement(Element::graphicData)
                     .SetAttr(Attribute::uri, NamespaceUri(Namespace::kPicture))
                     .AddElement(Namespace::kPicture, Element::pic);
  WriteNonVisualProperties(pic, object, picture, relationships);

  XmlNode& fill = pic.AddElement(Element::blipFill);
  // The relationship goes under r:link for a picture kept outside the package and under r:embed
  // for one inside; a blip gets just one of them here.
  XmlNode& blip = fill.AddElement(Namespace::kDrawingMain, Element::blip)
                      .SetAttr(Namespace::kRelationships, picture.is_linked() ? Attribute::link : Attribute::embed,
                               picture.image.RelateFrom(relationships));
  // On a white page a picture that lets the page through looks washed out: it loses as much of its contrast as it
  // gains in brightness. Readers that show no transparency of a picture show that.
  if (const int32_t transparency = std::min(+object.placement.transparency, +kFullyTransparent); transparency != 0) {
    // A quarter of full transparency gives a brightness of 25% and a contrast of -25%. The clamp
    // above keeps both within 100%.
    const int32_t share = MulDiv(transparency, kDrawingHundredPercent, kFullyTransparent);
    blip.AddElement(Element::lum).SetAttr(Attribute::bright, share).SetAttr(Attribute::contrast, -share);
  }
  fill.AddElement(Namespace::kDrawingMain, Element::stretch).AddElement(Element::fillRect);

  XmlNode& shape = pic.AddElement(Element::spPr);
  XmlNode& transform = shape.AddElement(Namespace::kDrawingMain, Element::xfrm);
  // The offset within the frame is 0, since the place on the page is already given by the anchor
  // or the line of text.
  SetOrigin(transform.AddElement(Element::off));
  SetSize(transform.AddElement(Element::ext), object);
  shape.AddElement(Namespace::kDrawingMain, Element::prstGeom)
      .SetAttr(Attribute::prst, u"rect")
      .AddElement(Element::avLst);
}

}  // namespace

void WritePictureDrawing(XmlNode& parent, const ExportObject& object, const PictureObject& picture,
                         RelationshipList& relationships, ObjectStacking& stacking) {
  XmlNode& frame = parent.AddElement(Element::r)
                       .AddElement(Element::drawing)
                       .AddElement(Namespace::kWordDrawing, object.anchored ? Element::anchor : Element::inline_);
  const Sides<int16_t> distances = object.placement.distances;
  frame.SetAttr(Attribute::distT, LengthInEmu(distances.top))
      .SetAttr(Attribute::distB, LengthInEmu(distances.bottom))
      .SetAttr(Attribute::distL, LengthInEmu(distances.left))
      .SetAttr(Attribute::distR, LengthInEmu(distances.right));

  // The schema fixes the order of the children: the positions stand before the extent and the wrap
  // right after it, which is why the anchored case is tested twice. An inline has neither.
  if (object.anchored) WriteAnchor(frame, object, stacking);
  SetSize(frame.AddElement(Element::extent), object);
  if (object.anchored) WriteWrap(frame, object.placement.wrap);

  XmlNode& description = frame.AddElement(Element::docPr);
  description.SetAttr(Attribute::id, object.name_id).SetAttr(Attribute::name, object.name);
  // The description carries the path of the link, while pic:cNvPr shows what LinkFileName gives.
  if (picture.is_linked()) description.SetAttr(Attribute::descr, picture.link_path);
  WriteGraphic(frame, object, picture, relationships);
}

}  // namespace vzdocx::writer

// A DrawingML picture, and the extension that makes one a barcode or a chart.
#include <utility>

#include "core/numeric.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

std::optional<ObjectKind> ParseExtensionKind(std::u16string_view text) {
  const std::optional<uint32_t> number = ParseUInt32(text);
  if (text == u"barcode" || number == static_cast<uint32_t>(ObjectKind::kBarcode)) return ObjectKind::kBarcode;
  if (text == u"chart" || number == static_cast<uint32_t>(ObjectKind::kChart)) return ObjectKind::kChart;
  return std::nullopt;
}

// A locked canvas names the parts of its pictures in DrawingML's main namespace.
Element PicturePart(const Dispatcher& dispatch) {
  const Element element = dispatch.ElementIn(Namespace::kPicture);
  return element != Element::kUnknown ? element : dispatch.ElementIn(Namespace::kDrawingMain);
}

}  // namespace

void CFImport::OnPictureDataElement() {
  if (dispatch_.ElementIn(Namespace::kPicture) == Element::pic && BeginPicture()) PushHandler(&CFImport::OnPicElement);
}

bool CFImport::BeginPicture() {
  const ShapeProps* shape = shapes_.current();
  const Rect& rect = shape != nullptr ? shape->rect : drawing_.inline_rect;
  PictureRecord& picture = drawing_.picture;
  picture.Reset();
  picture.width = rect.width;
  picture.height = rect.height;
  return shape != nullptr ? !shape->dropped : !drawing_.excluded;
}

void CFImport::OnPicElement() {
  const ShapeProps* shape = shapes_.current();
  switch (PicturePart(dispatch_)) {
    case Element::blipFill:
      if (shape == nullptr || !shape->is_group) PushHandler(&CFImport::OnBlipFillElement);
      return;
    case Element::nvPicPr: return PushHandler(&CFImport::OnNvPicPrElement);
    case Element::spPr: return PushHandler(&CFImport::OnSpPrElement);
    default: return;
  }
}

void CFImport::OnBlipFillElement() {
  if (dispatch_.ElementIn(Namespace::kDrawingMain) != Element::blip) return;
  ShapeProps* shape = shapes_.current();
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    if (attribute->name != Attribute::embed && attribute->name != Attribute::link) continue;
    if (attribute->ns != Namespace::kRelationships) continue;
    const TargetMode mode = attribute->name == Attribute::embed ? TargetMode::Internal : TargetMode::External;
    if (ResolveImageTarget(attribute->value, mode) && shape != nullptr) {
      shape->is_picture = true;
      shape->type = ShapeType::kPictureFrame;
    }
  }
  PushHandler(&CFImport::OnBlipEffectElement);
}

// Of a picture's effects the host shows its transparency, and a washout as the transparency that it resembles: the
// same share of contrast taken and of brightness given.
void CFImport::OnBlipEffectElement() {
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  if (element != Element::alphaModFix && element != Element::lum) return;
  int32_t amount = kHundredPercent;
  int32_t bright = 0;
  int32_t contrast = 0;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute name = attribute->NameIn(Namespace::kDrawingMain);
    if (name == Attribute::amt) amount = ParsePositiveFixedPercentage(attribute->value, false).value_or(amount);
    if (name == Attribute::bright) bright = ParseFixedPercentage(attribute->value, false).value_or(bright);
    if (name == Attribute::contrast) contrast = ParseFixedPercentage(attribute->value, false).value_or(contrast);
  }
  int32_t opacity = kHundredPercent;
  if (element == Element::alphaModFix) opacity = amount;
  if (element == Element::lum && contrast < 0 && bright == -contrast) opacity = kHundredPercent + contrast;
  drawing_.picture.Fade(static_cast<uint32_t>(MulDiv(opacity, static_cast<int32_t>(kVmlFractionOne), kHundredPercent)));
}

// The picture's own name counts only where its frame has no id.
void CFImport::OnNvPicPrElement() {
  const Element element = PicturePart(dispatch_);
  if (element == Element::cNvPicPr) PushHandler(&CFImport::OnPicPrElement);
  if (element != Element::cNvPr) return;

  const DocPr properties = ReadDocPr();
  ShapeProps* shape = shapes_.current();
  if (shape == nullptr) {
    if (drawing_.properties.id == 0) TakeDocPr(properties);
  } else if (shape->doc_pr_id == 0) {
    shape->dropped |= properties.excluded;
    shape->doc_pr_id = properties.id;
    shape->name_id = properties.name_id;
  }
}

void CFImport::OnPicPrElement() {
  const Element element = dispatch_.ElementIn(Namespace::kDrawingMain);
  if (element == Element::extLst) PushHandler(&CFImport::OnExtElement);
  if (element != Element::picLocks) return;

  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute name = attribute->NameIn(Namespace::kDrawingMain);
    const bool locked = ParseXsdBoolean(attribute->value).value_or(true);
    if (name == Attribute::noMove) drawing_.picture.no_move = locked;
    if (name == Attribute::noResize) drawing_.picture.no_resize = locked;
  }
}

void CFImport::OnExtElement() {
  if (dispatch_.element().name != Element::ext) return;
  bool is_ours = false;
  while (const XmlAttribute* uri = dispatch_.FindAttribute(Attribute::uri)) {
    is_ours = EqualsNoCase(uri->value, kExtensionObjectUri);
  }
  if (is_ours) PushHandler(&CFImport::ReadExtensionObject);
}

void CFImport::ReadExtensionObject() {
  if (dispatch_.ElementIn(Namespace::kExtension) != Element::NetControl) return;
  std::u16string id;
  std::optional<ObjectKind> kind;
  uint32_t version = kDefaultExtensionVersion;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute name = attribute->NameIn(Namespace::kExtension);
    if (name == Attribute::val) kind = ParseExtensionKind(attribute->value);
    if (name == Attribute::version) version = ParseUInt32(attribute->value).value_or(version);
    if (attribute->NameIn(Namespace::kRelationships) == Attribute::id) id = attribute->value;
  }
  if (kind && version == kDefaultExtensionVersion && !id.empty()) LoadExtensionObjectPart(*kind, id);
}

// Without its data the object is still good as a picture.
void CFImport::LoadExtensionObjectPart(ObjectKind kind, std::u16string_view relationship_id) {
  const RelationshipEntry* data = package_.FindRelationshipById(relationship_id);
  if (data == nullptr || !data->IsInternal()) return;
  if (data->type != RelationshipType::kCustomXml && data->type != RelationshipType::kStrictCustomXml) return;

  const Part* part = package_.GetPart(package_.ResolvePartName(data->target));
  if (part == nullptr) part = package_.GetPart(data->target);  // named from the root, without the leading '/'
  if (part == nullptr) return;
  package_.allowance().Spend(part->possible_size());
  std::optional<ByteBuffer> content = part->GetDataUnlessDamaged();
  if (!content || content->empty()) return;
  drawing_.picture.kind = kind;
  drawing_.picture.extension_data = *std::move(content);
}

}  // namespace vzdocx::reader

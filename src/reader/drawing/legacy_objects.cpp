// w:pict and w:object: the containers of VML shapes, and the OLE objects that such shapes show.
#include <utility>

#include "core/xml/measure_parsers.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

bool IsEmbedding(RelationshipType type) {
  return type == RelationshipType::kOleObject || type == RelationshipType::kStrictOleObject ||
         type == RelationshipType::kPackage || type == RelationshipType::kStrictPackage;
}

// The part of an embedded object, be it a storage or a file such as a workbook; empty if the relationship leads to
// none. What the part holds is looked at when the object is encoded.
std::u16string FindOlePart(PackageIndex& package, std::u16string_view id) {
  const RelationshipEntry* object = id.empty() ? nullptr : package.FindRelationshipById(id);
  if (object == nullptr || !object->IsInternal() || !IsEmbedding(object->type)) return {};
  return package.ResolvePartName(object->target);
}

OleAspect AspectOf(std::u16string_view value) {
  return value == u"Icon" || value == u"icon" ? OleAspect::kIcon : OleAspect::kContent;
}

int32_t FirstPositive(int32_t first, int32_t second, int32_t otherwise) {
  if (first > 0) return first;
  return second > 0 ? second : otherwise;
}

PictureRecord TakeInlinePicture(ShapeProps& shape, const LegacyObjectState& object) {
  PictureRecord picture = std::move(shape.picture.value());
  picture.shape_id = shape.doc_pr_id;
  picture.name_id = shape.name_id;
  picture.width = FirstPositive(picture.width, shape.rect.width, object.width);
  picture.height = FirstPositive(picture.height, shape.rect.height, object.height);
  return picture;
}

}  // namespace

void CFImport::OnVmlChoiceElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::pict && StartOutput()) BeginPict();
  if (element == Element::object && StartOutput()) BeginObject();
}

void CFImport::BeginPict() {
  legacy_object_ = {};
  BeginLegacyObject(&CFImport::OnPictElement);
}

void CFImport::BeginObject() {
  legacy_object_ = {.is_object = true};
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute name = attribute->WordName();
    if (name == Attribute::dxaOrig) legacy_object_.width = ParseTwipsMeasure(attribute->value).value_or(0);
    if (name == Attribute::dyaOrig) legacy_object_.height = ParseTwipsMeasure(attribute->value).value_or(0);
  }
  BeginLegacyObject(&CFImport::OnObjectElement);
}

void CFImport::BeginLegacyObject(Handler child) {
  legacy_object_.anchor_count = collector_.anchors().size();
  legacy_object_.picture_count = collector_.pictures().size();
  legacy_object_.shape_count = shapes_.size();
  ole_objects_.ForgetKeys();
  PushHandlers(child, &CFImport::EndPictObject);
}

void CFImport::OnPictElement() {
  if (dispatch_.ElementIn(Namespace::kLegacyOffice) == Element::OLEObject) return ReadOleObjectElement(OleSource::kVml);
  switch (dispatch_.ElementIn(Namespace::kVml)) {
    case Element::group: return BeginVmlGroup();
    case Element::textbox:
      BeginShape().type = ShapeType::kTextBox;
      ReadVmlTextboxAttributes();
      return EnterVmlShape(&CFImport::CaptureTextBoxContent, &CFImport::EndShape);
    default: return OnVmlElement();
  }
}

void CFImport::OnObjectElement() {
  if (dispatch_.ElementIn(Namespace::kLegacyOffice) == Element::OLEObject) return ReadOleObjectElement(OleSource::kVml);
  switch (dispatch_.WordElement()) {
    case Element::objectEmbed: return ReadOleObjectElement(OleSource::kDrawingMl);
    case Element::drawing: return BeginDrawing();
    default: return OnVmlElement();
  }
}

// A linked object stays a mere picture.
void CFImport::ReadOleObjectElement(OleSource source) {
  if (host_.options.Has(HostOption::kNoOleObjects)) return;
  const bool is_vml = source == OleSource::kVml;
  bool is_embedded = true;
  OleAspect aspect = OleAspect::kContent;
  uint32_t key = 0;
  std::u16string part_name;
  std::u16string prog_id;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const std::u16string_view value = attribute->value;
    if (attribute->NameIn(Namespace::kRelationships) == Attribute::id) part_name = FindOlePart(package_, value);
    if (is_vml) {
      const Attribute name = attribute->NameIn(Namespace::kLegacyOffice);
      if (name == Attribute::Type) is_embedded &= value == u"Embed";
      if (name == Attribute::DrawAspect) aspect = AspectOf(value);
      if (name == Attribute::ProgID) prog_id = value;
      if (name == Attribute::ShapeID) key = names_.Add(value);
    } else {
      if (attribute->WordName() == Attribute::drawAspect) aspect = AspectOf(value);
      if (attribute->WordName() == Attribute::progId) prog_id = value;
      if (attribute->WordName() == Attribute::shapeId) key = ParseUInt32(value).value_or(0);
    }
  }
  if (is_embedded && !part_name.empty() && (key != 0 || !is_vml)) {
    ole_objects_.Add(source, key, std::move(part_name), std::move(prog_id), aspect);
  }
}

// A shape without a picture of its own that shows an object still carries the object's storage, which the host
// shows from its own presentation; the placeholder stands in only where the storage is no use.
bool CFImport::GivePlaceholderToOleShape(ShapeProps& shape) {
  if (shape.is_drawing_ml || shape.is_group || ole_objects_.FindOleObject(OleSource::kVml, shape.name_id) == 0) {
    return false;
  }
  PictureRecord placeholder;
  placeholder.width = shape.rect.width;
  placeholder.height = shape.rect.height;
  placeholder.MakePlaceholder();
  shape.SetPicture(std::move(placeholder));
  return true;
}

// Done at the end, as an object may come before its shape or after it.
void CFImport::AttachOleObjects() {
  const auto attach = [this](PictureRecord& picture, OleSource source, uint32_t key) {
    picture.ole_index = ole_objects_.FindOleObject(source, key);
    const Part* storage = package_.GetPart(ole_objects_.Embedding(picture.ole_index).part_name);
    if (storage != nullptr) package_.allowance().Spend(storage->possible_size());
  };
  for (size_t index = legacy_object_.shape_count; index < shapes_.size(); ++index) {
    ShapeProps& shape = shapes_[index];
    if (!shape.picture && !GivePlaceholderToOleShape(shape)) continue;
    if (shape.is_drawing_ml) {
      attach(*shape.picture, OleSource::kDrawingMl, shape.doc_pr_id);
    } else {
      attach(*shape.picture, OleSource::kVml, shape.name_id);
    }
  }
  for (PictureRecord& picture : collector_.pictures().subspan(legacy_object_.picture_count)) {
    attach(picture, OleSource::kDrawingMl, picture.shape_id);
  }
}

void CFImport::EndPictObject() {
  AttachOleObjects();
  for (size_t index = legacy_object_.shape_count; index < shapes_.size(); ++index) {
    if (!shapes_[index].is_drawing_ml) RepoolWithoutIdPrefix(shapes_[index].name_id);
  }

  std::vector<ShapeAnchor>& anchors = collector_.anchors();
  ShapeProps* last = anchors.size() > legacy_object_.anchor_count ? &shapes_[anchors.back().shape] : nullptr;
  const bool shows_picture = last != nullptr && last->picture;
  // An object stands in the line unless its shape is placed absolutely: then it keeps its place, as any shape does.
  const bool placed = shows_picture && !last->is_inline && (!legacy_object_.is_object || !last->may_be_inline);
  if (placed || (!shows_picture && !legacy_object_.is_object)) return;

  anchors.resize(legacy_object_.anchor_count);
  if (shows_picture) EmitInlinePicture(TakeInlinePicture(*last, legacy_object_));
  shapes_.CutBack(legacy_object_.shape_count);
}

}  // namespace vzdocx::reader

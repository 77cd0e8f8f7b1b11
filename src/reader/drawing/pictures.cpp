// Finds the part or the link of the picture being read, and hands the picture to its shape or to the text.
#include <utility>

#include "hostdoc/image_formats.h"
#include "hostdoc/name_prefixes.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// 0 for a part that has nothing to show, be it missing or damaged: the picture then gets a placeholder.
uint32_t UsableSize(const Part* part, ContentType type) {
  if (part == nullptr || !IsImageType(type)) return 0;
  return part->GetDataUnlessDamaged() ? part->size() : 0;
}

}  // namespace

bool CFImport::ResolveImageTarget(std::u16string_view id, std::optional<TargetMode> mode) {
  if (id.empty()) return false;
  const RelationshipEntry* image = package_.FindRelationshipById(id);
  if (image == nullptr || (mode && image->mode != *mode)) return false;
  if (image->type != RelationshipType::kImage && image->type != RelationshipType::kStrictImage) return false;

  PictureRecord& picture = drawing_.picture;
  if (image->IsExternal()) {
    LinkPicture(image->target);
    return !picture.caption.empty();
  }
  if (!image->IsInternal()) return false;
  picture.part_name = package_.ResolvePartName(image->target);
  const ContentType type = package_.GetPartContentType(picture.part_name).value_or(ContentType::kUnknown);
  picture.content_type = IsImageType(type) ? type : ContentType::kUnknown;
  return IsImageType(type);
}

void CFImport::LinkPicture(std::u16string_view target) {
  PictureRecord& picture = drawing_.picture;
  picture.caption = target;
  if (!target.empty() && !picture.CheckUnknownFormat()) {
    picture.caption = uris_.ResolveUri(target, UriUse::kLinkedImage);
  }
}

// The picture being read, with the size of its bytes, or else its link, or else a placeholder.
PictureRecord CFImport::TakePicture() {
  PictureRecord picture = std::exchange(drawing_.picture, {});
  const Part* part = package_.GetPart(picture.part_name);
  package_.allowance().SpendOnText(picture.caption.size());
  if (part != nullptr) package_.allowance().Spend(part->possible_size());
  picture.data_size = UsableSize(part, picture.content_type);
  if (picture.data_size != 0) {
    picture.caption.clear();
  } else {
    picture.part_name.clear();
    picture.MakePlaceholder();
  }
  return picture;
}

void CFImport::RepoolWithoutIdPrefix(uint32_t& name_id) {
  const std::u16string_view name = names_.Get(name_id);
  if (HasIdPrefix(name)) name_id = names_.Add(std::u16string(StripIdPrefix(name)));  // adding may move `name`
}

void CFImport::GivePictureTo(ShapeProps& shape) {
  drawing_.picture.shape_id = shape.doc_pr_id;
  drawing_.picture.name_id = shape.name_id;
  shape.SetPicture(TakePicture());
}

void CFImport::EmitInlinePicture(PictureRecord picture) {
  collector_.Append(kObjectMark);
  collector_.AddPicture(std::move(picture));
  CommitRun();
}

}  // namespace vzdocx::reader

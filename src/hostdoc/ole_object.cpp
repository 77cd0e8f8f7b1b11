// Puts a preview into an OLE object's storage, and takes it out again.
#include "hostdoc/ole_object.h"

#include <exception>
#include <new>

#include "core/memory.h"
#include "core/zip/zip_package.h"
#include "hostdoc/bitmap.h"
#include "hostdoc/bytes.h"
#include "hostdoc/picture_record.h"
#include "hostdoc/png_decoder.h"
#include "hostdoc/wmf.h"
#include "platform/metafile.h"
#include "platform/ole_storage.h"
#include "platform/wmf_recorder.h"

namespace vzdocx {
namespace {

// Empty when the part is missing or damaged.
ByteBuffer ContentOf(const ZipPackage& package, std::u16string_view part_name) {
  const Part* part = package.GetPart(part_name);
  if (part == nullptr) return {};
  return part->GetDataUnlessDamaged().value_or(ByteBuffer());
}

ByteBuffer PngToMetafile(std::span<const uint8_t> file, Allowance& allowance) {
  const std::optional<Bitmap> bitmap = DecodePng(file, allowance);
  return bitmap ? BitmapToMetafile(*bitmap) : ByteBuffer();
}

ByteBuffer BareMetafile(std::span<const uint8_t> file) {
  if (HasPlaceableHeader(file)) file = file.subspan(sizeof(PlaceableHeader));
  if (file.size() < sizeof(platform::WmfHeader)) return {};
  if (ByteReader(file).Record<platform::WmfHeader>().header_size != platform::WmfHeader().header_size) return {};
  return {file.begin(), file.end()};
}

// Empty when the picture has no part that can be read.
ByteBuffer PictureFileOf(const PictureRecord& picture, const ZipPackage& package) {
  if (picture.data_size == 0 || picture.part_name.empty()) return {};
  return ContentOf(package, picture.part_name);
}

// Empty when the picture cannot serve as a preview.
ByteBuffer PreviewOf(ContentType declared, std::span<const uint8_t> file, Allowance& allowance) {
  if (file.empty()) return {};
  switch (SniffPictureType(declared, file)) {
    case ContentType::kPng: return PngToMetafile(file, allowance);
    case ContentType::kBmp: return BitmapFileToMetafile(file);
    case ContentType::kEmf: return platform::EmfToMetafile(file);
    case ContentType::kWmf: return BareMetafile(file);
    default: return {};
  }
}

// A picture that the host shows from its own bytes, without a metafile made of it.
bool ShowsAsItIs(std::span<const uint8_t> file) {
  const ContentType type = SniffPictureType(ContentType::kUnknown, file);
  return type == ContentType::kJpeg || type == ContentType::kGif || type == ContentType::kBmp;
}

// The drawing as the object's presentation, at the size at which its picture shows.
platform::OlePreview AsPresentation(std::span<const uint8_t> drawing, const OleEmbedding& object,
                                    const PictureRecord& picture) {
  return {drawing, TwipsToHimetric(picture.width), TwipsToHimetric(picture.height), object.aspect == OleAspect::kIcon};
}

// A storage made for a file has no presentation of its own: without a preview nothing would show it.
std::optional<ByteBuffer> StoreEmbeddedFile(std::span<const uint8_t> file, const OleEmbedding& object,
                                            const PictureRecord& picture, const ByteBuffer& preview) {
  const ByteBuffer drawing = preview.empty() ? BareMetafile(picture.placeholder) : preview;
  if (drawing.empty()) return std::nullopt;
  return platform::StorePackage(file, object.prog_id, AsPresentation(drawing, object, picture));
}

}  // namespace

std::optional<ByteBuffer> ReadOleObject(const ZipPackage& package, const OleEmbedding& object,
                                        const PictureRecord& picture, Allowance& allowance) {
  if (object.part_name.empty()) return std::nullopt;
  try {
    ByteBuffer storage = ContentOf(package, object.part_name);
    const bool is_storage = IsCompoundFile(storage);
    if (!is_storage && (storage.empty() || HasCompoundFileSignature(storage))) return std::nullopt;  // damaged
    const ByteBuffer file = PictureFileOf(picture, package);
    const ByteBuffer preview = PreviewOf(picture.content_type, file, allowance);
    if (!is_storage) return StoreEmbeddedFile(storage, object, picture, preview);
    if (preview.empty()) {
      // A storage that cannot be opened would show a placeholder in the place of the picture, or of the placeholder
      // that stands for a shape without one.
      if ((file.empty() || ShowsAsItIs(file)) && !platform::ReadOleStorage(storage)) return std::nullopt;
      return storage;
    }
    return platform::StoreOlePreview(storage, AsPresentation(preview, object, picture));
  } catch (const CFError& error) {
    if (error.code() == FilterErrorCode::kOutOfMemory) throw;
    return std::nullopt;  // the picture stands in for the object
  } catch (const std::bad_alloc&) {
    throw;  // not the object's fault, and the rest of the document would not fare better
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

OleObjectInfo InspectOleObject(std::span<const uint8_t> storage, int32_t width, int32_t height) {
  OleObjectInfo info;
  if (std::optional<platform::OleStorageSummary> summary = platform::ReadOleStorage(storage)) {
    info = {std::move(summary->prog_id), std::move(summary->metafile), std::move(summary->package)};
    if (info.preview.empty()) info.preview = PackedBitmapToMetafile(summary->bitmap);
  }
  if (info.preview.empty()) info.preview = BuildPlaceholderWmf(TwipsToHimetric(width), TwipsToHimetric(height));
  return info;
}

}  // namespace vzdocx

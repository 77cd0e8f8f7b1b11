// One collecting step for each kind of object.
#include "writer/drawing/object_collector.h"

#include <algorithm>

#include "core/error.h"
#include "core/strings.h"
#include "hostdoc/embedded_package.h"
#include "hostdoc/host_doc_block.h"
#include "hostdoc/image_formats.h"
#include "hostdoc/object_records.h"
#include "hostdoc/ole_object.h"
#include "hostdoc/picture_record.h"
#include "hostdoc/wmf.h"
#include "writer/drawing/object_order.h"
#include "writer/story/story_position.h"

namespace vzdocx::writer {
namespace {

// Walks a story's text blocks, passes each record to the step for its kind and adds package parts
// as it goes. A text frame holds a document block of its own, so CollectFrame reads that and goes
// back to CollectBlocks one level deeper. The counters that number the parts run on over stories
// and frames; two collectors on one package would repeat part names. A picture of unknown format
// or a record of unknown kind still yields an object, without content.
ImageFormat WmfImage() { return *ImageFormatOfType(ContentType::kWmf); }

std::u16string NumberedStem(std::u16string_view prefix, uint32_t number) {
  constexpr size_t kDigits = 4;
  return std::u16string(prefix) + FormatPadded(number, kDigits);
}

std::u16string MediaPartName(const std::u16string& stem, const ImageFormat& format) {
  return u"/word/media/" + stem + u"." + std::u16string(format.tag);
}

ObjectFile FileOf(const OutputPart& part, RelationshipType type) { return {PackageUri::OfPart(part.name()), type}; }

// The packages that a storage may hold as its embedded file, by the ProgID of their server and by the content type of
// their main part. They go back into the package as they came; any other file stays inside its storage.
struct EmbeddedFileType {
  std::u16string_view prog_id;
  std::u16string_view main_type;
  std::u16string_view extension;
  ContentType content_type;
};

// Both keys are compared as whole strings. kOtherPackage stays out of the table, because its empty
// ProgID would match a file that is no package and has no ProgID.
constexpr EmbeddedFileType kEmbeddedFileTypes[] = {
    {u"Excel.Sheet.12", u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", u"xlsx",
     ContentType::kWorkbook},
    {u"Excel.SheetMacroEnabled.12", u"application/vnd.ms-excel.sheet.macroEnabled.main+xml", u"xlsm",
     ContentType::kExcelMacroWorkbook},
    {u"PowerPoint.Show.12", u"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml",
     u"pptx", ContentType::kPresentation},
    {u"PowerPoint.ShowMacroEnabled.12", u"application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml", u"pptm",
     ContentType::kPowerPointMacroPresentation},
    {u"Word.Document.12", u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", u"docx",
     ContentType::kWordDocument},
    {u"Word.DocumentMacroEnabled.12", u"application/vnd.ms-word.document.macroEnabled.main+xml", u"docm",
     ContentType::kWordMacroDocument}};
// A package of another kind, such as a drawing, is still a package: its server, named by the ProgID, opens it.
constexpr EmbeddedFileType kOtherPackage = {u"", u"", u"zip", ContentType::kPackage};

// Null for no file, and for one that is no package and whose ProgID is not known.
const EmbeddedFileType* EmbeddedFileTypeOf(std::u16string_view prog_id, std::span<const uint8_t> file) {
  if (file.empty()) return nullptr;
  const auto* found = std::ranges::find(kEmbeddedFileTypes, prog_id, &EmbeddedFileType::prog_id);
  // A known ProgID settles it without a look into the file: Excel.Sheet.12 gives xlsx whatever the
  // main part says.
  if (found != std::end(kEmbeddedFileTypes)) return found;
  const std::optional<std::u16string> main_type = MainContentTypeOf(file);
  if (!main_type) return nullptr;
  found = std::ranges::find(kEmbeddedFileTypes, *main_type, &EmbeddedFileType::main_type);
  return found == std::end(kEmbeddedFileTypes) ? &kOtherPackage : found;
}

}  // namespace

StoryObjects ObjectCollector::CollectBlocks(std::span<const DecodedTextBlock> blocks, uint32_t depth) {
  StoryObjects story;
  for (size_t index = 0; index < blocks.size(); ++index) {
    const DecodedTextBlock& block = blocks[index];
    for (const PlacedObject& record : block.objects) {
      story.in_text.emplace_back(CollectObject(record, block, depth)).block = index;
    }
    for (const PlacedObject& record : block.floating_objects) {
      ExportObject& object = story.anchored.emplace_back(CollectObject(record, block, depth));
      object.block = index;
      object.anchored = true;
    }
  }
  return story;
}

ExportObject ObjectCollector::CollectObject(const PlacedObject& record, const DecodedTextBlock& block, uint32_t depth) {
  ExportObject object;
  object.placement = record.placement;
  object.name_id = names_.MakeUniqueName(block.String(record.placement.name_id));
  object.name = names_.Get(object.name_id);

  switch (record.placement.kind) {
    case ObjectKind::kPicture: CollectPicture(object, record.data); break;
    case ObjectKind::kBarcode: CollectExtension(object, record.data, u"barcode"); break;
    case ObjectKind::kChart: CollectExtension(object, record.data, u"chart"); break;
    case ObjectKind::kOleObject: CollectOleObject(object, record.data); break;
    case ObjectKind::kTextFrame:
      // This test ends the recursion. Depth starts at 0, so frames at depths below
      // kMaxFrameNesting are read, and a deeper one keeps its place without content.
      if (depth < kMaxFrameNesting) object.content = CollectFrame(record.data, depth);
      break;
    default: break;
  }
  return object;
}

void ObjectCollector::CollectExtension(ExportObject& object, std::span<const uint8_t> data, std::u16string_view kind) {
  const ExtensionData extension = ReadExtensionData(data);
  // Without XML the record is a plain picture: it uses up no custom XML number, and its image
  // takes the next image number.
  if (extension.xml.empty()) return CollectPicture(object, extension.picture);

  // Barcodes and charts share one count, so a barcode followed by a chart get the numbers 1 and 2.
  // The image part takes the same stem, and image_count_ stays as it is.
  std::u16string stem = NumberedStem(kind, ++custom_xml_count_);
  OutputPart& part = package_.AddPart(u"/customXML/" + stem + u".xml", ContentType::kTextXml);
  part.SetData(extension.xml);
  CollectPicture(object, extension.picture, std::move(stem),
                 PictureExtension{kind, extension.version, FileOf(part, RelationshipType::kCustomXml)});
}

void ObjectCollector::CollectPicture(ExportObject& object, std::span<const uint8_t> data, std::u16string stem,
                                     std::optional<PictureExtension> extension) {
  PictureData picture = ReadPictureData(data);
  // The import shows a missing picture as a caption, which has the form of a link but leads nowhere.
  if (!picture.link_path.empty() && picture.link_path != kUnknownFormatCaption) {
    // A linked picture adds no part; its relationship points at the path outside the package. The
    // target is made first, because the path is then moved into the object.
    const ObjectFile link = {PackageUri::External(picture.link_path), RelationshipType::kImage};
    object.content = PictureObject{link, std::move(picture.link_path), std::move(extension)};
    return;
  }

  // With neither link nor file, a placeholder is built, which is a WMF whatever format the record
  // names.
  const std::optional<ImageFormat> type =
      picture.file.empty() ? WmfImage() : ImageFormatOfTag(FromUtf8(picture.format));
  // This comes before a number is taken, so an unknown format leaves no gap among the images.
  if (!type) return;
  if (stem.empty()) stem = NumberedStem(u"image", ++image_count_);
  OutputPart& part = package_.AddPart(MediaPartName(stem, *type), type->content_type);
  if (picture.file.empty()) {
    const ObjectPlacement& placement = object.placement;
    // The record's size is in twips and the placeholder's in hundredths of a millimetre: 1440
    // becomes 2540, one inch.
    part.SetDataFromBuffer(BuildPlaceholderWmf(TwipsToHimetric(placement.width), TwipsToHimetric(placement.height)));
  } else {
    part.SetData(picture.file);
  }
  object.content = PictureObject{FileOf(part, RelationshipType::kImage), {}, std::move(extension)};
}

void ObjectCollector::CollectOleObject(ExportObject& object, std::span<const uint8_t> data) {
  const OleItem item = FindOleItem(data);
  if (item.storage.empty()) {
    object.content = BrokenOleObject{};
    return;
  }
  OleObjectInfo info = InspectOleObject(item.storage, object.placement.width, object.placement.height);

  // Raised once per object and before CollectEmbedding reads it, so that the preview and the
  // embedding of an object carry the same number.
  ++ole_count_;
  const ImageFormat wmf = WmfImage();
  OutputPart& preview = package_.AddPart(MediaPartName(NumberedStem(u"OLEImage", ole_count_), wmf), wmf.content_type);
  preview.SetDataFromBuffer(std::move(info.preview));
  // Braces evaluate their items from left to right, so CollectEmbedding still finds the ProgID
  // that the next item moves away.
  object.content = OleObject{FileOf(preview, RelationshipType::kImage), CollectEmbedding(item.storage, info),
                             std::move(info.prog_id), item.aspect == OleAspect::kIcon};
}

ObjectFile ObjectCollector::CollectEmbedding(std::span<const uint8_t> storage, OleObjectInfo& info) {
  const EmbeddedFileType* type = EmbeddedFileTypeOf(info.prog_id, info.package);
  if (type == nullptr) {
    OutputPart& embedding =
        package_.AddPart(NumberedStem(u"/word/embeddings/OLEObject", ole_count_) + u".bin", ContentType::kOleObject);
    embedding.SetData(storage);
    return FileOf(embedding, RelationshipType::kOleObject);
  }
  OutputPart& embedding =
      package_.AddPart(NumberedStem(u"/word/embeddings/Package", ole_count_) + u"." + std::u16string(type->extension),
                       type->content_type);
  // The file is moved out of `info`, so the caller must not use info.package afterwards.
  embedding.SetDataFromBuffer(std::move(info.package));
  return FileOf(embedding, RelationshipType::kPackage);
}

FrameObject ObjectCollector::CollectFrame(std::span<const uint8_t> data, uint32_t depth) {
  const HostDocBlock nested(data);
  const HostBlockHead& head = nested.head();
  Require(head.version <= kHostInterfaceVersion, FilterErrorCode::kUnsupportedVersion);
  Require(head.version == kHostInterfaceVersion && head.text_block_offset >= sizeof(HostBlockHead),
          FilterErrorCode::kUnusableInput);

  // Without frames there must be text blocks; with frames, their offset must lie behind that of
  // the text blocks. Only then is the header read.
  const bool in_order = head.frame_count == 0 ? head.text_block_count != 0 : head.frame_offset > head.text_block_offset;
  const std::optional<HostDocHeader> header = in_order ? nested.ReadHeader() : std::nullopt;
  Require(header.has_value(), FilterErrorCode::kInternalError);
  // Fails only for a block that has frames but no text: with neither, the order test above has
  // already led to kInternalError.
  Require(head.text_block_count != 0, FilterErrorCode::kUnusableInput);

  FrameObject frame = {*header, ReadStory(nested.Story()), {}};
  frame.children = CollectBlocks(frame.blocks, depth + 1);
  // OrderObjectsByAnchor sorts only the body, header and footer stories, so a frame's own objects
  // are sorted here.
  SortByAnchor(frame.children);
  return frame;
}

}  // namespace vzdocx::writer

// Turns the host's object records into export objects, and makes the package parts that they need.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "hostdoc/object_data.h"
#include "hostdoc/ole_object.h"
#include "writer/drawing/export_object.h"
#include "writer/object_names.h"
#include "writer/package/package_writer.h"

namespace vzdocx::writer {

class ObjectCollector {
 public:
  ObjectCollector(PackageWriter& package, ObjectNames& names) : package_(package), names_(names) {}

  // The anchored objects come in the order of their records.
  StoryObjects CollectStory(std::span<const DecodedTextBlock> blocks) { return CollectBlocks(blocks, 0); }
  // `data` is the frame's nested document block; `depth` counts the frames around it.
  FrameObject CollectFrame(std::span<const uint8_t> data, uint32_t depth = 0);

 private:
  // `depth` counts the frames around the story. Frames nested deeper than kMaxFrameNesting are left out.
  StoryObjects CollectBlocks(std::span<const DecodedTextBlock> blocks, uint32_t depth);
  ExportObject CollectObject(const PlacedObject& record, const DecodedTextBlock& block, uint32_t depth);
  void CollectExtension(ExportObject& object, std::span<const uint8_t> data, std::u16string_view kind);
  // `stem` names the image part; if it is empty, the next image number does.
  void CollectPicture(ExportObject& object, std::span<const uint8_t> data, std::u16string stem = {},
                      std::optional<PictureExtension> extension = {});
  void CollectOleObject(ExportObject& object, std::span<const uint8_t> data);
  ObjectFile CollectEmbedding(std::span<const uint8_t> storage, OleObjectInfo& info);

  PackageWriter& package_;
  ObjectNames& names_;
  uint32_t image_count_ = 0;
  uint32_t ole_count_ = 0;
  uint32_t custom_xml_count_ = 0;
};

}  // namespace vzdocx::writer

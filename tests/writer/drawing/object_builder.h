// Object records as a host writes them. Unless a test says otherwise, an object measures 1440 x 720 twips.
#pragma once

#include <string>
#include <vector>

#include "support/block_builder.h"
#include "support/host_calls.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {

using Texts = std::vector<std::string>;

// The head of a picture's data, with `rest` behind it.
inline ByteBuffer PictureBytes(std::string format, const ByteBuffer& rest, int64_t link_length, int64_t skipped) {
  format.resize(4);
  return Join({DoubleWords({0, 24 + std::ssize(rest), 0, 0}), Words({link_length, skipped}), AsBytes(format), rest});
}

inline ByteBuffer Embedded(const std::string& file = "file", const std::string& format = "png") {
  return PictureBytes(format, Join({Words({0}), AsBytes(file)}), 0, 0);
}

inline InlineObject InText(ObjectKind kind, ByteBuffer data) {
  return {.head = {.kind = kind, .width = 1440, .height = 720}, .entry = {}, .data = std::move(data)};
}
inline InlineObject Picture(ByteBuffer data = Embedded()) { return InText(ObjectKind::kPicture, std::move(data)); }

// At the first paragraph.
inline FloatingObject Floating(ObjectKind kind = ObjectKind::kPicture, ByteBuffer data = Embedded()) {
  return {{.kind = kind, .anchor = 1, .width = 1440, .height = 720}, std::move(data)};
}

// One paragraph of nothing but the objects.
inline HostTextBlock TextWith(std::vector<InlineObject> objects, std::vector<FloatingObject> floating = {}) {
  HostTextBlock block = TextBlockOf(std::u16string(objects.size(), u'\1'));
  block.objects = std::move(objects);
  block.floating_objects = std::move(floating);
  return block;
}

inline XmlView BodyWith(const InlineObject& object) { return Export(TextWith({object})).body(); }
inline XmlView BodyWith(const FloatingObject& object) { return Export(TextWith({}, {object})).body(); }
inline uint16_t ResultOf(const InlineObject& object) {
  return CallExport(Block{.story = {TextWith({object})}}.Build()).code;
}

// The contents of the parts that the relationship ids at `path` lead to.
inline Texts FilesAt(const WrittenPackage& package, const std::string& path) {
  Texts files;
  for (const std::string& id : package.body().Texts(path)) files.push_back(package.Content(package.Target(id)));
  return files;
}

}  // namespace vzdocx::test

// The class of a storage made for an embedded file, which only Windows can look up by its ProgID.
#include <gtest/gtest.h>

#include <algorithm>

#include "../drawing_markup.h"
#include "support/picture_files.h"

namespace vzdocx::test {
namespace {

size_t Find(std::span<const uint8_t> bytes, std::span<const uint8_t> piece) {
  return static_cast<size_t>(std::ranges::search(bytes, piece).begin() - bytes.begin());
}

// A host loads an object by its class. This ProgID is registered wherever the system's XML parser is.
TEST(OleClass, IsTheOneThatTheSystemRegistersForTheProgId) {
  const std::string shape = "<v:shape id='s' style='width:2pt;height:1pt'><v:imagedata r:id='preview'/></v:shape>";
  const std::string object = "<o:OLEObject r:id='ole' ShapeID='s' ProgID='Msxml2.DOMDocument.3.0'/>";
  const auto storage_of = [&](const std::string& element) {
    const Package package = RunPackage("<w:object>" + shape + element + "</w:object>")
                                .Image("preview", "media/preview.wmf", FrameWmf(2, 1))
                                .Entry("word/embeddings/a.xml", "<a/>", "application/xml")
                                .Relationship("ole", "package", "embeddings/a.xml");
    return Import(package).object().ole_storage();
  };
  const ByteBuffer class_id = {0x32, 0x8F, 0x07, 0xF5, 0x51, 0xC5, 0xD3, 0x11,
                               0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21};
  const ByteBuffer class_stream_head = DoubleWords({0xFFFE0001, 0xA03, 0xFFFFFFFF});
  const ByteBuffer storage = storage_of(object);
  ASSERT_TRUE(Contains(storage, Join({class_stream_head, class_id})));
  // The root's directory entry holds it too.
  EXPECT_TRUE(Contains(Slice(storage, Find(storage, class_id) + class_id.size()), class_id));

  // An unknown ProgID has no class.
  const std::string unknown = "<o:OLEObject r:id='ole' ShapeID='s' ProgID='No.Such.Class'/>";
  EXPECT_TRUE(Contains(storage_of(unknown), Join({class_stream_head, ByteBuffer(16, 0)})));
}

}  // namespace
}  // namespace vzdocx::test

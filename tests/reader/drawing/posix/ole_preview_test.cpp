// PNG previews of OLE objects, which only the Linux build is sure to decode.
#include <gtest/gtest.h>

#include "../drawing_markup.h"
#include "support/picture_files.h"

namespace vzdocx::test {
namespace {

constexpr uint8_t kRgbAlpha = 6;

// The host shows an object by the presentation in its storage, where a clear pixel must stay as clear as the page.
TEST(OlePreview, DrawsTransparentPixelsAsThePageShowsThem) {
  const std::string shape = "<v:shape id='s' style='width:2pt;height:1pt'><v:imagedata r:id='preview'/></v:shape>";
  const Package package = RunPackage("<w:object>" + shape + "<o:OLEObject r:id='ole' ShapeID='s'/></w:object>")
                              .Image("preview", "media/preview.png", Png(kRgbAlpha, 8, {9, 9, 9, 0, 1, 2, 3, 255}))
                              .Embedding("ole", "embeddings/a.bin", CompoundFile({{"Data", {1}}}));
  const ByteBuffer storage = Import(package).object().ole_storage();
  EXPECT_TRUE(Contains(
      storage, Join({DoubleWords({40, 2, -1, 0x180001, 0, 8, 3780, 3780, 0, 0}), {255, 255, 255, 3, 2, 1, 0, 0}})));
}

}  // namespace
}  // namespace vzdocx::test

// The input is an OLE object with its preview: a byte for the preview's format, a byte for its size in units of eight
// bytes, the preview, and the storage.
#include <algorithm>
#include <array>
#include <string>

#include "checks.h"
#include "support/package_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vzdocx;
  constexpr std::array kPreviews = {"media/preview.png", "media/preview.wmf", "media/preview.emf"};
  if (size < 2) return 0;
  const std::span rest(data + 2, size - 2);
  const size_t preview_size = std::min(size_t{data[1]} * 8, rest.size());

  test::Package package(
      "<w:p><w:r><w:object><v:shape id='s' style='width:9pt;height:9pt'><v:imagedata r:id='preview'/></v:shape>"
      "<o:OLEObject Type='Embed' ProgID='Package' ShapeID='s' r:id='storage'/></w:object></w:r></w:p>");
  package.Image("preview", kPreviews[data[0] % kPreviews.size()], rest.first(preview_size));
  package.Embedding("storage", "embeddings/object.bin", rest.subspan(preview_size));
  fuzz::CheckImport(package.Build());
  return 0;
}

// The input's first byte chooses an XML part of a fixed package, and the rest is the content of that part's root.
#include "checks.h"
#include "hostdoc/bytes.h"
#include "support/rich_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vzdocx;
  if (size == 0) return 0;
  const std::span<const test::RichPart> parts = test::RichParts();
  test::Package package = test::RichDocument();
  parts[data[0] % parts.size()].put(package, CharsOf({data + 1, size - 1}));
  fuzz::CheckImport(package.Build());
  return 0;
}

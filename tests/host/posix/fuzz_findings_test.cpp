// What the fuzzers have found, each cut down to its cause. The leaks show in a build with sanitizers.
#include <gtest/gtest.h>

#include <string>

#include "support/host_calls.h"
#include "support/package_builder.h"
#include "support/picture_files.h"

namespace vzdocx::test {
namespace {

// Where CompoundFile puts the links of a directory entry. The root is entry 0.
enum Link : size_t { kLeftSibling = 68, kRightSibling = 72, kChild = 76 };

ByteBuffer StorageWithLink(size_t entry, Link link, uint8_t target) {
  constexpr size_t kDirectory = 3 * 512;
  constexpr size_t kEntrySize = 128;
  ByteBuffer storage = CompoundFile({{"A", {1}}, {"B", {2}}});
  std::ranges::copy(DoubleWords({target}), &storage[kDirectory + entry * kEntrySize + link]);
  return storage;
}

// With a preview to put into it, the import opens the storage. Without one, that is left to the export.
Package WithOleObject(const ByteBuffer& storage, const ByteBuffer& preview) {
  return Package(
             "<w:p><w:r><w:object><v:shape id='s' style='width:9pt;height:9pt'><v:imagedata r:id='i'/></v:shape>"
             "<o:OLEObject ShapeID='s' r:id='o'/></w:object></w:r></w:p>")
      .Image("i", "a.wmf", preview)
      .Embedding("o", "a.bin", storage);
}

TEST(FuzzFindings, StayMended) {
  struct Finding {
    const char* fault;
    Package package;
  };
  const Finding kFindings[] = {
      {"the import leaked the siblings of a storage's root",
       WithOleObject(StorageWithLink(0, kRightSibling, 1), FrameWmf(9, 9))},
      {"the export leaked them", WithOleObject(StorageWithLink(0, kLeftSibling, 2), {0})},
      {"a table without text could not be exported", Package("<w:tbl><w:tr><w:tc/></w:tr></w:tbl>")},
  };
  // Every block that the import gives is exported.
  for (const auto& [fault, package] : kFindings) {
    const CallResult block = CallImport(package.Build());
    EXPECT_EQ(block.code, VZ_SUCCESS) << fault;
    EXPECT_EQ(CallExport(block.bytes).code, VZ_SUCCESS) << fault;
  }
}

}  // namespace
}  // namespace vzdocx::test

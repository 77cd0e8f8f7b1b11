// Fails each allocation of a conversion in turn. The program replaces the C library's allocator, which the filter, the
// C++ runtime, Expat and zlib all end up in; so it needs glibc, and cannot run under a sanitizer.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <utility>

#include "support/host_calls.h"
#include "support/package_builder.h"
#include "support/picture_files.h"
#include "support/rich_document.h"
#include "support/zip_builder.h"

namespace {

long allocations_until_failure = -1;  // negative: none fails
long live_blocks = 0;

bool Fails() {
  if (allocations_until_failure < 0 || allocations_until_failure-- != 0) return false;
  errno = ENOMEM;
  return true;
}

void* Counted(void* block) {
  if (block != nullptr) ++live_blocks;
  return block;
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);

void* malloc(size_t size) noexcept { return Fails() ? nullptr : Counted(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) noexcept { return Fails() ? nullptr : Counted(__libc_calloc(count, size)); }
void* realloc(void* block, size_t size) noexcept {
  if (block == nullptr) return malloc(size);
  return Fails() ? nullptr : __libc_realloc(block, size);
}
void free(void* block) noexcept {
  if (block != nullptr) --live_blocks;
  __libc_free(block);
}
}
#pragma GCC visibility pop

namespace vzdocx::test {
namespace {

// `convert` takes the slot and returns the filter's code. `same` tells whether a result is as good as the undisturbed
// one.
void FailEachAllocation(const auto& convert, const auto& same) {
  uint64_t slot = 0;
  ASSERT_EQ(convert(slot), VZ_SUCCESS);  // fills whatever the C library keeps for the life of the process
  const ByteBuffer expected = HostMemory(slot).bytes();

  for (long failing = 0;; ++failing) {
    const long live_before = live_blocks;
    slot = 0;
    allocations_until_failure = failing;
    const uint16_t code = convert(slot);
    const bool has_failed = std::exchange(allocations_until_failure, -1) < 0;

    ASSERT_EQ(code, slot != 0 ? VZ_SUCCESS : VZ_OUT_OF_MEMORY) << "allocation " << failing;
    if (slot != 0) {
      ASSERT_TRUE(same(HostMemory(slot).bytes(), expected)) << "allocation " << failing;
    }
    ASSERT_EQ(live_blocks, live_before) << "allocation " << failing;
    if (has_failed) continue;
    EXPECT_GT(failing, 0) << "the allocator was not replaced";
    return;
  }
}

TEST(AllocationFailure, ImportGivesTheWholeDocumentOrOutOfMemory) {
  const HostMemory package(RichDocument().Build());
  FailEachAllocation(
      [&](uint64_t& slot) {
        HostFilterParams params = MakeParams();
        return VZ_Import(package.handle(), VZ_NO_FILE, nullptr, &slot, &params, nullptr);
      },
      std::equal_to());
}

// Parts that the document can do without are read whole, or not at all for want of memory.
TEST(AllocationFailure, AnObjectKeepsItsOwnPartOrTheImportRunsOutOfMemory) {
  const std::string chart =
      "<w:drawing><wp:inline><wp:extent cx='635000' cy='635000'/><a:graphic>"
      "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:nvPicPr>"
      "<pic:cNvPicPr><a:extLst><a:ext uri='{85d670a6-a591-439a-a43b-84359350ac5e}'>"
      "<vz19:NetControl r:id='data' val='chart'/></a:ext></a:extLst></pic:cNvPicPr></pic:nvPicPr>"
      "<pic:blipFill><a:blip r:embed='preview'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline>"
      "</w:drawing>";
  const std::string object =
      "<w:object><v:shape id='s' style='width:72pt;height:72pt'><v:imagedata r:id='preview'/></v:shape>"
      "<o:OLEObject r:id='ole' ShapeID='s'/></w:object>";
  const HostMemory package(Package("<w:p><w:r>" + chart + object + "</w:r></w:p>")
                               .Image("preview", "media/preview.gif", ByteBuffer{1})
                               .Relationship("data", "customXml", "../customXml/item1.xml")
                               .Entry("customXml/item1.xml", "<chart/>")
                               .Embedding("ole", "embeddings/a.bin", CompoundFile({{"Data", AsBytes("data")}}))
                               .Build());
  FailEachAllocation(
      [&](uint64_t& slot) {
        HostFilterParams params = MakeParams();
        return VZ_Import(package.handle(), VZ_NO_FILE, nullptr, &slot, &params, nullptr);
      },
      std::equal_to());
}

TEST(AllocationFailure, ExportGivesTheWholeDocumentOrOutOfMemory) {
  const HostMemory block(CallImport(RichDocument().Build()).bytes);
  FailEachAllocation([&](uint64_t& slot) { return VZ_Export(block.handle(), VZ_NO_FILE, &slot, nullptr, nullptr); },
                     [](const ByteBuffer& a, const ByteBuffer& b) { return StableContent(a) == StableContent(b); });
}

}  // namespace
}  // namespace vzdocx::test

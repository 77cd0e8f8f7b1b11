// What the probes learn from the kernel.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include "core/memory.h"
#include "support/host_system.h"

namespace vzdocx::test {
namespace {

constexpr size_t kPage = Pages::kPageSize;

// A mapping has one set of flags, so changing them for the middle page splits it. A probe that
// stopped at the end of the first mapping would report one page, not three.
TEST(MemoryRegion, GoesOnThroughMappingsOfPlainMemory) {
  Pages pages(3);
  ASSERT_EQ(madvise(pages.begin() + kPage, kPage, MADV_DONTFORK), 0);  // makes three mappings of the one
  EXPECT_EQ(ReadableBytesAt(pages.begin()), 3 * kPage);
}

TEST(MemoryRegion, IsFoundWithoutTheMapOfTheProcess) {
  Pages pages(2);
  if (madvise(pages.begin(), kPage, MADV_POPULATE_READ) != 0) GTEST_SKIP() << "needs Linux 5.14";
  pages.Protect(1, Access::kRead);
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
  // again.
  const rlimit no_files = {0, usual.rlim_max};
  setrlimit(RLIMIT_NOFILE, &no_files);
  // From offset 1, kPage - 1 bytes end exactly with the writable page, and one more byte touches
  // the read-only page. Likewise 2 * kPage bytes can be read, but not one more.
  const bool bad[] = {IsBadWriteRange(pages.begin() + 1, kPage - 1), IsBadWriteRange(pages.begin() + 1, kPage),
                      IsBadReadRange(pages.begin(), 2 * kPage), IsBadReadRange(pages.begin(), 2 * kPage + 1)};
  // The limit is restored before the results are judged, since a failure may need files.
  setrlimit(RLIMIT_NOFILE, &usual);
  EXPECT_FALSE(bad[0] || bad[2]);
  EXPECT_TRUE(bad[1] && bad[3]);
}

}  // namespace
}  // namespace vzdocx::test

/*
 * Exports a block to /dev/full, where Linux answers each write with ENOSPC, and expects
 * VZ_WRITE_ERROR. The descriptor's number travels as the handle's value, and a system that cannot
 * open the device skips the test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/block_builder.h"
#include "support/host_calls.h"

namespace vzdocx::test {
namespace {

TEST(FullDisk, GivesAWriteError) {
  const HostMemory block(Block{.story = {TextBlockOf(u"text")}}.Build());
  const int file = open("/dev/full", O_WRONLY);
  if (file < 0) GTEST_SKIP() << "there is no /dev/full";
  void* handle = reinterpret_cast<void*>(intptr_t{file});  // NOLINT(performance-no-int-to-ptr)
  EXPECT_EQ(VZ_Export(block.handle(), handle, nullptr, nullptr, nullptr), VZ_WRITE_ERROR);
  close(file);
}

}  // namespace
}  // namespace vzdocx::test

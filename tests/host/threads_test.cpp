/*
 * Imports and exports one package on the main thread, then repeats both five times on each of
 * eight threads and expects equal results from buffers that the threads share and only read.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/host_calls.h"
#include "support/rich_document.h"

namespace vzdocx::test {
namespace {

TEST(Threads, EightAtOnceGiveWhatOneGives) {
  const ByteBuffer package = RichDocument().Build();
  const CallResult block = CallImport(package);
  ASSERT_EQ(block.code, VZ_SUCCESS);
  const std::string content = StableContent(CallExport(block.bytes).bytes);

  // Declared last and so destroyed first: the jthreads join while the package, block and content
  // they refer to still exist.
  std::vector<std::jthread> threads;
  while (threads.size() < 8) {
    threads.emplace_back([&] {
      for (int round = 0; round < 5; ++round) {
        EXPECT_TRUE(CallImport(package).bytes == block.bytes);
        EXPECT_EQ(StableContent(CallExport(block.bytes).bytes), content);
      }
    });
  }
}

}  // namespace
}  // namespace vzdocx::test

// Global memory behaves as it does on Windows.
#include "platform/posix/global_heap.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "vzdocx/filter.h"

namespace vzdocx::platform {
namespace {

// Every Lock of a movable block returns the same address and adds one to the count that Flags
// reports. Unlock returns true only while locks remain, so of the three calls after two locks just
// the first does.
TEST(GlobalHeap, CountsTheLocksOfAMovableBlock) {
  GlobalHeap heap;
  void* handle = heap.Alloc(/*movable=*/true, 13);
  EXPECT_EQ(heap.Size(handle), 13u);
  void* address = heap.Lock(handle);
  EXPECT_NE(address, handle);
  EXPECT_EQ(heap.Lock(handle), address);
  EXPECT_EQ(heap.Flags(handle), 2u);
  EXPECT_TRUE(heap.Unlock(handle));
  EXPECT_FALSE(heap.Unlock(handle));
  EXPECT_FALSE(heap.Unlock(handle));
  EXPECT_EQ(heap.Flags(handle), 0u);
  EXPECT_TRUE(heap.Free(handle));
}

// A fixed block's handle is its address, and locking it is not counted. A movable block of size 0
// has no memory to lock and is reported as discarded, but its handle is valid and still has to be
// freed.
TEST(GlobalHeap, HasFixedEmptyAndImpossibleBlocks) {
  GlobalHeap heap;
  void* fixed = heap.Alloc(/*movable=*/false, 5);
  EXPECT_EQ(heap.Lock(fixed), fixed);
  EXPECT_EQ(heap.Flags(fixed), 0u);
  EXPECT_TRUE(heap.Free(fixed));

  void* empty = heap.Alloc(/*movable=*/true, 0);
  EXPECT_EQ(heap.Lock(empty), nullptr);
  EXPECT_EQ(heap.Flags(empty), GMEM_DISCARDED);
  EXPECT_TRUE(heap.Free(empty));

  EXPECT_EQ(heap.Alloc(/*movable=*/true, SIZE_MAX), nullptr);
}

TEST(GlobalHeap, RecognisesInvalidHandles) {
  GlobalHeap heap;
  void* stale = heap.Alloc(/*movable=*/true, 8);
  heap.Free(stale);
  // The new block may take the place of the freed one, and the stale handle must not be mistaken
  // for it.
  void* successor = heap.Alloc(/*movable=*/true, 8);
  for (void* handle : {stale, static_cast<void*>(&heap), static_cast<void*>(nullptr)}) {
    EXPECT_EQ(heap.Flags(handle), GMEM_INVALID_HANDLE);
    EXPECT_EQ(heap.Size(handle), 0u);
    EXPECT_EQ(heap.Lock(handle), nullptr);
    EXPECT_FALSE(heap.Free(handle));
  }
  // The failed calls above must have left the valid block alone.
  EXPECT_TRUE(heap.Free(successor));
}

TEST(GlobalHeap, ServesSeveralThreads) {
  // The heap is declared before the threads. They are joined when the vector is destroyed, which
  // happens first, so the heap outlives them.
  GlobalHeap heap;
  std::vector<std::jthread> threads;
  for (size_t size = 1; size <= 4; ++size) {
    // Each thread uses a size of its own, so a handle given to two threads at once would show the
    // wrong size.
    threads.emplace_back([&heap, size] {
      for (int i = 0; i < 10000; ++i) {
        void* handle = heap.Alloc(/*movable=*/true, size);
        ASSERT_EQ(heap.Size(handle), size);
        ASSERT_TRUE(heap.Free(handle));
      }
    });
  }
}

}  // namespace
}  // namespace vzdocx::platform

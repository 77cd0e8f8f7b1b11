// The probes and GlobalBlock.
#include "core/memory.h"

#include <gtest/gtest.h>

#include "support/host_system.h"

namespace vzdocx {
namespace {

using test::Access;
using test::Pages;
constexpr size_t kPage = Pages::kPageSize;

TEST(Probes, FollowARangeAcrossRegions) {
  Pages pages(2);
  pages.Protect(1, Access::kRead);
  // From offset 100 the writable page has kPage - 100 bytes left, so one byte more reaches into
  // the read-only page.
  const uint8_t* address = pages.begin() + 100;
  EXPECT_FALSE(IsBadWriteRange(address, kPage - 100));
  EXPECT_TRUE(IsBadWriteRange(address, kPage - 99));
  EXPECT_FALSE(IsBadReadRange(address, 2 * kPage - 100));
  EXPECT_TRUE(IsBadReadRange(address, 2 * kPage - 99));
  // The address plus SIZE_MAX wraps round, so a probe that merely compared the computed end would
  // accept this range.
  EXPECT_TRUE(IsBadReadRange(address, SIZE_MAX));
  EXPECT_TRUE(IsBadReadRange(nullptr, 1));
  EXPECT_FALSE(IsBadReadRange(nullptr, 0));

  // The count stops where the protection changes, although the read-only page behind it can be
  // read as well.
  EXPECT_EQ(ReadableBytesAt(address), kPage - 100);
  EXPECT_EQ(ReadableBytesAt(pages.end()), 0u);
  EXPECT_EQ(ReadableBytesAt(nullptr), 0u);
}

TEST(GlobalBlock, FreesOnlyWhatItOwns) {
  GlobalBlock block;
  block.Alloc(5);
  const platform::GlobalHandle handle = block.handle();
  const std::span<uint8_t> bytes = block.Lock();
  // The comparison is with five zeros: a new block comes cleared.
  EXPECT_EQ(ByteBuffer(bytes.begin(), bytes.end()), ByteBuffer(5));
  EXPECT_EQ(GlobalBlock::Borrow(handle).Lock().data(), bytes.data());

  GlobalBlock heir = std::move(block);
  EXPECT_TRUE(platform::IsValidGlobal(handle));
  // Allocating anew frees the block taken over from `block`, even when the new size is zero.
  heir.Alloc(0);
  EXPECT_FALSE(platform::IsValidGlobal(handle));
  EXPECT_TRUE(heir.Lock().empty());
  EXPECT_THROW(GlobalBlock::Borrow(handle).Lock(), std::bad_alloc);
  EXPECT_THROW(heir.Alloc(SIZE_MAX), std::bad_alloc);

  heir.Alloc(1);
  const platform::GlobalHandle released = heir.Release();
  // Release has emptied `heir`, so Free leaves the handle valid and the test has to free it.
  heir.Free();
  EXPECT_EQ(platform::SizeOfGlobal(released), 1u);
  platform::FreeGlobal(released);
}

TEST(IsCompoundFile, NeedsTheSignatureAndMoreThanAHeader) {
  ByteBuffer bytes = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  bytes.resize(512);
  EXPECT_FALSE(IsCompoundFile(bytes));
  bytes.resize(513);
  EXPECT_TRUE(IsCompoundFile(bytes));
  // The eighth byte belongs to the signature too.
  bytes[7] = 0;
  EXPECT_FALSE(IsCompoundFile(bytes));
}

}  // namespace
}  // namespace vzdocx

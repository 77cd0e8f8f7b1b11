// GetFilterInfo writes its 56 bytes, or as many as it may.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/host_system.h"
#include "vzdocx/filter.h"

namespace vzdocx::test {
namespace {

// Hands GetFilterInfo raw bytes, the first of which offers a size, and checks that it writes at
// most that many of its 56, reports the count in the same byte and leaves the rest alone.
void Call(uint8_t* address) { GetFilterInfo(reinterpret_cast<FilterInfoRecord*>(address)); }

TEST(GetFilterInfo, WritesAsMuchAsTheRecordTakes) {
  ByteBuffer whole = {0, 0, 0, 0, 0x08, 0x07, 0, 0, 0x08, 0x07, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 31, 0, 33, 0, 0x2C, 0x01};
  whole.resize(56);
  // An offer of 100 is cut to 56, and below 4 nothing is written, not even the size.
  for (const auto& [offered, written] : {std::pair<uint8_t, uint8_t>{100, 56}, {56, 56}, {10, 10}, {4, 4}, {3, 0}}) {
    ByteBuffer record = {offered, 0, 0, 0};
    record.resize(100, 0xEE);
    ByteBuffer expected = record;
    whole[0] = written;
    std::copy_n(whole.begin(), written, expected.begin());
    Call(record.data());
    EXPECT_EQ(record, expected) << +offered;
  }
}

TEST(GetFilterInfo, LeavesAloneWhatItMayNotTouch) {
  Pages pages(2);
  // Both places offer 56 bytes, but the first is in the page made read-only next, and the second
  // has just 55 bytes left.
  pages.begin()[0] = pages.end()[-55] = 56;
  pages.Protect(0, Access::kRead);
  const ByteBuffer before(pages.begin(), pages.end());
  for (uint8_t* address : {pages.begin(), pages.end() - 55, pages.end() - 3, static_cast<uint8_t*>(nullptr)})
    Call(address);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), pages.begin()));
}

}  // namespace
}  // namespace vzdocx::test

// Exceptions become result codes.
#include "core/conversion_frame.h"

#include <gtest/gtest.h>

namespace vzdocx {
namespace {

TEST(RunConversion, LetsNothingReachTheHost) {
  EXPECT_EQ(RunConversion([] {}), 0);
  EXPECT_EQ(RunConversion([] { ThrowFilterError(FilterErrorCode::kUnsupportedVersion); }), 10);
  EXPECT_EQ(RunConversion([] { throw std::bad_alloc(); }), 3);
  // Exceptions without a code of their own, such as out_of_range, share 9 with hardware faults,
  // while bad_alloc is told apart as 3.
  EXPECT_EQ(RunConversion([] { throw std::out_of_range("index"); }), 9);
  EXPECT_EQ(RunConversion([] { throw platform::HardwareFault(); }), 9);
}

}  // namespace
}  // namespace vzdocx

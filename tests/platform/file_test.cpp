// The host's file.
#include "platform/file.h"

#include <gtest/gtest.h>

#include "support/host_system.h"
#include "support/zip_builder.h"

namespace vzdocx::platform {
namespace {

using test::AsBytes;

// Reading moves the position from 2 to 5, and asking for position and size must not move it.
// Truncation then cuts at 5, and the write continues there, which gives "01234" followed by "ab".
TEST(File, WorksAtItsPosition) {
  test::TempFile file(AsBytes("0123456789"));
  file.Seek(2);
  ByteBuffer bytes(3);
  EXPECT_TRUE(ReadFromFile(file.handle(), bytes));
  EXPECT_EQ(bytes, AsBytes("234"));
  EXPECT_EQ(FilePosition(file.handle()), 5u);
  EXPECT_EQ(FileSize(file.handle()), 10u);
  EXPECT_TRUE(TruncateFile(file.handle()));
  EXPECT_TRUE(WriteToFile(file.handle(), AsBytes("ab")));
  EXPECT_EQ(file.content(), AsBytes("01234ab"));
}

TEST(File, ReportsFailures) {
  const test::TempFile file(AsBytes("01"), test::Access::kRead);
  EXPECT_FALSE(TruncateFile(file.handle()));
  EXPECT_FALSE(WriteToFile(file.handle(), AsBytes("a")));
  ByteBuffer bytes(3);
  // A short read counts as a failure: the file has two bytes and three are wanted.
  EXPECT_FALSE(ReadFromFile(file.handle(), bytes));

  // The temporary file object is gone at the end of this statement, so the handle outlives its
  // file.
  const FileHandle closed = test::TempFile().handle();
  EXPECT_EQ(FilePosition(closed), std::nullopt);
  EXPECT_EQ(FileSize(closed), std::nullopt);
}

}  // namespace
}  // namespace vzdocx::platform

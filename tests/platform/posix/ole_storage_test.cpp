// What Linux has in place of structured storage, the data cache and GDI's conversion of metafiles.
#include "platform/ole_storage.h"

#include <gtest/gtest.h>

#include "platform/metafile.h"
#include "platform/posix/compound_file.h"
#include "support/host_system.h"
#include "support/picture_files.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

using platform::CompoundStorage;

// Collects a storage's own streams by name, without those of its inner storages. Two results can
// then be compared whatever the order of the streams.
Streams StreamsOf(const CompoundStorage& storage) {
  Streams streams;
  for (const auto& [name, bytes] : storage.streams) streams[name] = bytes;
  return streams;
}

// Returns an empty buffer if the storage is refused, which the damage test counts as a refusal.
ByteBuffer WithPreview(const ByteBuffer& storage) {
  return platform::StoreOlePreview(storage, {FrameWmf(2, 1), 5080, 2540}).value_or(ByteBuffer());
}

// The storage has an old preview, an empty stream and an inner storage with a class id and a large
// stream. It is written, given a new preview and read again, and everything but the preview must
// be the same.
TEST(OleStorage, KeepsEveryStreamAndClassIdBesideTheNewPreview) {
  Streams streams = {{"\1Ole", {1}}, {"Empty", {}}, {"\2OlePres000", Presentation(8, SmallBitmap())}};
  CompoundStorage root = platform::ReadCompoundFile(CompoundFile(streams)).value();
  root.storages.push_back({"Inner", {7, 7}, {{"Large", ByteBuffer(70000, 9)}}, {}});

  const auto stored = platform::ReadCompoundFile(WithPreview(platform::WriteCompoundFile(root).value())).value();
  // The expected preview replaces the old one under the same name, so the comparison also fails if
  // a second preview stream is added. Its head of 40 bytes carries the size 5080 by 2540 from
  // WithPreview, and the metafile follows.
  streams["\2OlePres000"] = Join({DoubleWords({-1, 3, 4, 1, -1, 16, 0, 5080, 2540, 58}), FrameWmf(2, 1)});
  EXPECT_EQ(StreamsOf(stored), streams);
  EXPECT_EQ(AsString(stored.class_id), kStorageClassId);
  ASSERT_EQ(stored.storages.size(), 1U);
  EXPECT_EQ(stored.storages[0].name, "Inner");
  EXPECT_EQ(stored.storages[0].class_id, root.storages[0].class_id);
  EXPECT_EQ(StreamsOf(stored.storages[0]), StreamsOf(root.storages[0]));
}

TEST(OleStorage, TakesTheProgIdFromTheClassStream) {
  // A counted string is its length with the terminator, then the text and a zero byte: "Sheet.8"
  // has the length 8.
  const auto counted = [](const std::string& text) {
    return Join({DoubleWords({std::ssize(text) + 1}), AsBytes(text), {0}});
  };
  // Before the program id comes a format, which may be 0 for none, -1 followed by a number, or a
  // counted string. The last two cases claim more bytes than there are: 9 where 7 follow, and a
  // format of 0x7FFFFFFF bytes. The id is then empty, but the storage still opens.
  const std::pair<ByteBuffer, std::u16string> kCases[] = {
      {Join({DoubleWords({0}), counted("Sheet.8")}), u"Sheet.8"},
      {Join({DoubleWords({-1, 3}), counted("Sheet.8")}), u"Sheet.8"},
      {Join({counted("Format"), counted("Sheet.8")}), u"Sheet.8"},
      {Join({DoubleWords({0, 9}), AsBytes("Sheet.8")}), u""},
      {DoubleWords({0x7FFFFFFF}), u""}};
  for (const auto& [rest, prog_id] : kCases) {
    const ByteBuffer storage = CompoundFile({{"\1CompObj", Join({ByteBuffer(28), counted("A sheet"), rest})}});
    EXPECT_EQ(platform::ReadOleStorage(storage).value().prog_id, prog_id);
  }
}

TEST(OleStorage, OnlyTheDirectoryCountsTowardsTheLimitOfEntries) {
  // Small numbers, which look like linked entries, and so many that the header cannot list all table sectors.
  CompoundStorage root;
  // With sectors of 512 bytes, 16 MiB take 32,768 sectors. At 128 entries a sector their table
  // needs 256 sectors, and the header has room for only 109.
  ByteBuffer numbers(size_t{16} << 20);
  for (size_t at = 0; at < numbers.size(); at += 4) numbers[at] = numbers[at + 2] = 1;
  root.streams.push_back({"Numbers", numbers});
  const auto large = platform::ReadCompoundFile(platform::WriteCompoundFile(root).value());
  EXPECT_TRUE(large && large->complete);

  root.streams.clear();
  for (int i = 0; i < 70; ++i) root.streams.push_back({std::to_string(i), {}});
  CompoundStorage crowded;
  // Each of the 120 storages is a copy of the root with its 70 streams, so there are 120 * 71 =
  // 8520 entries, too many to be read.
  for (int i = 0; i < 120; ++i) crowded.storages.emplace_back(root).name = std::to_string(i);
  EXPECT_FALSE(platform::ReadCompoundFile(platform::WriteCompoundFile(crowded).value()));
}

// libgsf writes the entries as one long branch, which is the worst case for reading them.
TEST(OleStorage, HasNoMoreEntriesThanASmallStackCanRead) {
  // The limit is exact: 2048 streams open and 2049 do not. It applies to reading only, as the
  // larger files are still written.
  for (const auto& [count, opens] : {std::pair(2048U, true), {2049U, false}, {4095U, false}}) {
    CompoundStorage root;
    while (root.streams.size() < count) root.streams.push_back({std::to_string(root.streams.size()), {}});
    const ByteBuffer file = platform::WriteCompoundFile(root).value();
    bool opened = false;
    // Runs the read on a stack of 1 MiB. The result leaves through the captured variable and is
    // checked outside.
    RunWithStack(size_t{1} << 20, [&] { opened = platform::ReadOleStorage(file).has_value(); });
    EXPECT_EQ(opened, opens) << count;
  }
}

// Small numbers tie the sector chains and the directory into loops.
TEST(OleStorage, DamageAnywhereNeitherCrashesHangsNorPrints) {
  const ByteBuffer intact =
      CompoundFile({{"Data", ByteBuffer(600, 1)}, {"\2OlePres000", Presentation(3, FrameWmf(2, 1))}});
  // The damage covers the first four units of 512 bytes, one 32-bit word at a time.
  constexpr size_t kStructuresEnd = 4 * 512;
  size_t refused = 0;
  testing::internal::CaptureStderr();
  for (size_t at = 0; at < kStructuresEnd; at += 4) {
    for (const int64_t value : {0, 1, 2, 3, 0x10000, 0x7FFFFFFF, -2}) {
      const ByteBuffer damaged = Join({Slice(intact, 0, at), DoubleWords({value}), Slice(intact, at + 4)});
      // The result is ignored, because damage in an unused field may do no harm. The call only has
      // to return.
      platform::ReadOleStorage(damaged);
      if (WithPreview(damaged).empty()) ++refused;
    }
    // Cutting the file short at any of these places must always be refused.
    EXPECT_TRUE(WithPreview(Slice(intact, 0, at)).empty()) << at;
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Proves that the damage reached something that matters; otherwise the loops would pass without
  // testing much.
  EXPECT_GT(refused, 0U);
}

// The EMF is longer than 8192 bytes, the most that one comment holds, so it is split in two.
TEST(EmfInMetafile, IsCutIntoCommentsUnderAChecksum) {
  const ByteBuffer emf = FrameEmf(9000);
  const int64_t size = std::ssize(emf);
  const ByteBuffer wmf = platform::EmfToMetafile(emf);
  // The first record begins behind the 18-byte header, and its function number follows a 4-byte
  // size, hence offset 22. Each comment has 34 bytes of its own before the data.
  EXPECT_EQ(Slice(wmf, 22, 18), Join({Words({0x626, 15, 34 + 8192}), AsBytes("WMFC"), DoubleWords({1, 0x10000})}));
  // The numbers are the count of comments, the bytes in this one, the bytes still to come and the
  // size of the whole EMF. In the second comment nothing is still to come.
  EXPECT_TRUE(Contains(wmf, Join({DoubleWords({2, 8192, size - 8192, size}), Slice(emf, 0, 8192)})));
  EXPECT_TRUE(Contains(wmf, Join({DoubleWords({2, size - 8192, 0, size}), Slice(emf, 8192)})));
  EXPECT_TRUE(Contains(wmf, Words({0x20C, 50, 100})));
  uint32_t sum = 0;
  // Adds up the whole file as little-endian 16-bit words. The checksum is chosen so that the sum
  // is 0 modulo 0x10000.
  for (size_t at = 0; at < wmf.size(); at += 2) sum += wmf[at] + 256U * wmf[at + 1];
  EXPECT_EQ(sum % 0x10000, 0U);

  // An EMF that ends too early gives no metafile at all, not one with the part that is there.
  EXPECT_TRUE(platform::EmfToMetafile(Slice(emf, 0, 9000)).empty());
}

}  // namespace
}  // namespace vzdocx::test

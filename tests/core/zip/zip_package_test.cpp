// Reading sound, odd and hostile archives, and the bytes of a saved one.
#include "core/zip/zip_package.h"

#include <gtest/gtest.h>

#include "core/error.h"
#include "support/zip_builder.h"

namespace vzdocx {
namespace {

using test::AsBytes;
using test::AsString;
using test::BuildZip;
using test::ZipEntry;

// Packs small archives with BuildZip, opens them with ZipPackage and compares the parts or the
// refusal that come out; the saving tests fill a package through AddPart and check its bytes or
// reopen them. Open judges the directory, while faults in an entry's data show in the result of
// GetData. Damage is placed by counting back from the archive's end, which relies on an end record
// without a comment.
constexpr size_t kEndRecord = 22;
// This excludes the name, so the offsets below subtract one more for a name of one letter.
constexpr size_t kCentralRecord = 46;

std::string Read(const ZipPackage& zip, std::u16string_view name) {
  const Part* part = zip.GetPart(name);
  return part != nullptr ? AsString(part->GetDataOrThrow()) : "(missing)";
}

Part MakePart(std::u16string_view name, std::string_view content) {
  Part part;
  EXPECT_TRUE(part.SetName(name));
  part.SetData(AsBytes(content));
  return part;
}

TEST(ZipPackage, FindsEntriesByTheirExactName) {
  ByteBuffer archive = BuildZip({{"word/a.xml", "first"}, {"word/a.xml", "second"}, {"é€", "name"}});
  archive.resize(archive.size() + 100000, 'P');
  ZipPackage zip;
  ASSERT_TRUE(zip.Open(archive));
  EXPECT_EQ(Read(zip, u"word/a.xml"), "first");
  EXPECT_EQ(Read(zip, u"/word/a.xml"), "first");
  EXPECT_EQ(Read(zip, u"é€"), "name");
  EXPECT_EQ(Read(zip, u"Word/a.xml"), "(missing)");
  EXPECT_EQ(Read(zip, u"//word/a.xml"), "(missing)");
}

TEST(ZipPackage, ChecksAnEntryBeforeAndAfterInflating) {
  using enum PartResult;
  const std::string large(600000, 'x');
  // The low byte of version_needed is the version times ten and the high byte the system: 0x0314
  // means 2.0 and passes, 45 means 4.5 and does not. In the last case 590000 compressed bytes
  // could yield the declared size at deflate's limit of about 1032 to 1, so it is the limit on
  // content that refuses it.
  const std::pair<ZipEntry, PartResult> kCases[] = {
      {{.name = "empty"}, kSuccess},
      {{.name = "dense", .content = large}, kSuccess},
      {{.name = "stored", .content = "text", .method = 0, .version_needed = 10}, kSuccess},
      {{.name = "descriptor", .content = "text", .data_descriptor = true}, kSuccess},
      {{.name = "made on Unix", .content = "text", .version_needed = 0x0314}, kSuccess},
      {{.name = "version", .content = "text", .version_needed = 45}, kUnsupported},
      {{.name = "method", .content = "text", .method = 12}, kUnsupported},
      {{.name = "checksum", .content = "text", .crc = 1}, kBadChecksum},
      {{.name = "longer than declared", .content = "text", .size = 3}, kBadStream},
      {{.name = "shorter than declared", .content = "text", .size = 5}, kBadStream},
      {{.name = "impossibly dense", .content = "text", .size = 0xFFFFFFFF}, kBadStream},
      {{.name = "no stream", .compressed_size = 0}, kBadStream},
      {{.name = "past the archive", .content = "text", .compressed_size = 0xFFFFFFFF}, kBadStream},
      {{.name = "stored past its data", .content = "text", .method = 0, .size = 100000}, kBadStream},
      {{.name = "too large", .compressed_size = 590000, .size = Part::kMaxContentSize + 1}, kOutOfMemory},
  };
  for (const auto& [entry, result] : kCases) {
    // The stored padding of 600000 bytes makes room for those 590000, which would otherwise run
    // past the archive.
    const ByteBuffer archive = BuildZip({entry, {.name = "padding", .content = large, .method = 0}});
    ZipPackage zip;
    ASSERT_TRUE(zip.Open(archive)) << entry.name;
    // Starts with one byte, so that a failure has to empty the buffer.
    ByteBuffer content(1);
    EXPECT_EQ(zip.GetPart(entry.name)->GetData(content), result) << entry.name;
    EXPECT_TRUE(AsString(content) == (result == kSuccess ? entry.content : "")) << entry.name;
  }
}

TEST(ZipPackage, RefusesABrokenDirectory) {
  const ByteBuffer sound = BuildZip({{"a", "text"}});
  const size_t end = sound.size() - kEndRecord;
  const size_t record = end - kCentralRecord - 1;
  // The directory is 46 + 1 = 47 bytes long, so a size of 0x2E, or 46, cuts its record short by
  // one. The zero byte needs its length given, as a string_view made from the literal alone would
  // be empty.
  const std::pair<size_t, std::string_view> kDamage[] = {
      {end + 4, "\1"},                    // another disk
      {end + 10, {"\0", 1}},              // no entries
      {end + 10, "\2"},                   // more entries than records
      {end + 12, "\xFF\xFF\xFF\xFF"},     // a size that wraps the offset
      {end + 12, "\x2E"},                 // a record that ends behind the directory
      {record, "X"},                      // no central record
      {record + 42, "\1"},                // no local header
      {record + 42, "\xFF\xFF\xFF\xFF"},  // a local header behind the archive
  };
  for (const auto& [offset, bytes] : kDamage) {
    ByteBuffer archive = sound;
    std::copy(bytes.begin(), bytes.end(), &archive[offset]);
    EXPECT_FALSE(ZipPackage().Open(archive)) << offset;
  }
  for (size_t size = 0; size < sound.size(); ++size) {
    EXPECT_FALSE(ZipPackage().Open(ByteBuffer(sound.data(), sound.data() + size))) << size;
  }
}

TEST(ZipPackage, KeepsWhatPrecedesADigitalSignatureAndSkipsABadEntry) {
  ByteBuffer archive = BuildZip({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  const size_t last_record = archive.size() - kEndRecord - kCentralRecord - 1;
  // Turns the last record's signature into that of a digital signature, where the reading of the
  // directory ends, so "c" is not among the parts.
  archive[last_record + 2] = archive[last_record + 3] = 5;
  archive[27] = 0xFF;  // the first name runs past the archive
  ZipPackage zip;
  ASSERT_TRUE(zip.Open(archive));
  EXPECT_EQ(zip.parts().size(), 1u);
  EXPECT_EQ(Read(zip, u"b"), "2");
}

TEST(ZipPackage, GivesUpOnAFloodOfFalseEndRecords) {
  ByteBuffer archive = BuildZip(std::vector<ZipEntry>(60000, {.name = "a", .method = 0}));
  // The count becomes 60001, one more than there are records. Walking 60000 records for each of
  // 100000 such end records would take six billion steps, so Open has to stop trying earlier.
  ++archive[archive.size() - kEndRecord + 10];
  const ByteBuffer end(archive.end() - kEndRecord, archive.end());
  for (int i = 0; i < 100000; ++i) archive.insert(archive.end(), end.begin(), end.end());
  EXPECT_FALSE(ZipPackage().Open(archive));
}

TEST(ZipPackage, SavesTheClassicFormat) {
  ZipPackage zip;
  EXPECT_EQ(zip.Save().handle(), nullptr);
  EXPECT_TRUE(zip.AddPart(MakePart(u"n", "a")));
  EXPECT_FALSE(zip.AddPart(MakePart(u"n", "b")));
  using namespace std::string_literals;
  // These are the 26 bytes that a local header and a central record share, from the version to the
  // extra field's length. The local entry takes 4 + 26 + 1 + 3 = 34 bytes, hence the directory
  // offset 0x22.
  const std::string entry = "\x14\0\0\0\x08\0\0\0\0\0\x43\xBE\xB7\xE8\3\0\0\0\1\0\0\0\1\0\0\0"s;
  EXPECT_EQ(AsString(zip.Save().Lock()), "PK\3\4" + entry + "nK\4\0"s +                                      //
                                             "PK\1\2\x14\0"s + entry + "\0\0\0\0\0\0\x20\0\0\0\0\0\0\0n"s +  //
                                             "PK\5\6\0\0\0\0\1\0\1\0\x2F\0\0\0\x22\0\0\0\0\0"s);
}

TEST(ZipPackage, SavesEntriesInByteOrder) {
  std::string noise;
  for (uint32_t i = 0, x = 1; i < 200000; ++i) noise += static_cast<char>((x = x * 1664525 + 1013904223) >> 24);
  ZipPackage zip;
  EXPECT_TRUE(zip.AddPart(MakePart(u"é", "")));
  EXPECT_TRUE(zip.AddPart(MakePart(u"_rels/.rels", noise)));
  EXPECT_TRUE(zip.AddPart(MakePart(u"[Content_Types].xml", "types")));
  GlobalBlock saved = zip.Save();
  // A local header has 30 bytes before its name. '[' is 0x5B, '_' is 0x5F and é begins with 0xC3,
  // so the part added last comes first.
  EXPECT_EQ(AsString(saved.Lock().subspan(30, 19)), "[Content_Types].xml");
  ZipPackage reopened;
  ASSERT_TRUE(reopened.Open(saved.Lock()));
  EXPECT_EQ(Read(reopened, u"é"), "");
  EXPECT_TRUE(Read(reopened, u"_rels/.rels") == noise);
}

TEST(ZipPackage, RefusesWhatTheFormatCannotHold) {
  Part part;
  EXPECT_FALSE(part.SetName(u""));
  // This makes 90000 bytes in UTF-8, beyond what a 16-bit name length can express.
  EXPECT_FALSE(part.SetName(std::u16string(30000, u'€')));
  ZipPackage zip;
  // 256 * 256 = 65536 names are one more than a 16-bit entry count holds. AddPart accepts them
  // all, and Save is what fails.
  for (char16_t high = 1; high <= 256; ++high) {
    for (char16_t low = 1; low <= 256; ++low) ASSERT_TRUE(part.SetName(std::u16string{high, low}) && zip.AddPart(part));
  }
  EXPECT_THROW(zip.Save(), std::bad_alloc);
}

}  // namespace
}  // namespace vzdocx

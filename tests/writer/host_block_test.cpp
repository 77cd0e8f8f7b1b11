// Blocks spelled out byte by byte: the forms that only a real host writes, and damaged ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/block_builder.h"
#include "support/host_calls.h"
#include "support/raw_bytes.h"

namespace vzdocx::test {
namespace {

// The bit that announces the table with the text's code page.
constexpr int kEncodingTable = 0x2;

ByteBuffer EightBitDocument(std::string_view bytes, int characters, std::optional<int> code_page) {
  // The head of the text gives its length and the bytes per character. For 8-bit text the length
  // counts bytes, which can exceed the number of characters.
  const Raw text = Raw().U16({static_cast<int>(bytes.size()), 1}).Ansi(bytes);
  return RawDocument(code_page ? RawTextBlock(text, characters, kEncodingTable, Raw().Zeros(16).U32({*code_page}))
                               : RawTextBlock(text, characters));
}

// The fixed part of a paragraph style's record.
Raw StyleHead(int size, int name_bytes) { return Raw().U32({size}).U16({1}).Zeros(240).U16({name_bytes}).Zeros(26); }

TEST(HostBlock, EightBitTextIsInTheCodePageThatItsBlockNames) {
  // In code page 1252 the byte 0x81 stands for nothing and passes through as U+0081. In 932 the
  // bytes 93 FA form one character, so three bytes make two characters.
  const struct {
    const char* bytes;
    int characters;
    std::optional<int> code_page;
    const char* text;
  } cases[] = {
      {"\x80\x81\xE9", 3, 1252, "\u20AC\xC2\x81\u00E9"},
      {"\xC0\xFF", 2, 1251, "\u0410\u044F"},
      {"\x93\xFA!", 2, 932, "\u65E5!"},
      {"", 0, 1251, ""},
      // The system's own code page serves for these.
      {"abc", 3, 0, "abc"},
      {"abc", 3, 12345, "abc"},
      {"abc", 3, std::nullopt, "abc"},
  };
  for (const auto& [bytes, characters, code_page, text] : cases) {
    EXPECT_EQ(Export(EightBitDocument(bytes, characters, code_page)).body().Text("w:p"), text);
  }
  // The same three bytes with a count of 3 characters: they decode to only two, and the mismatch
  // is an error.
  EXPECT_EQ(CallExport(EightBitDocument("\x93\xFA!", 3, 932)).code, VZ_INTERNAL_ERROR);
}

TEST(HostBlock, NeedsNoOptionalTableNoStyleAndNoSection) {
  // The last two announce tables that are empty.
  const Raw text = Raw().U16({2, 2}).Wide(u"ab");
  for (const ByteBuffer& block :
       {RawTextBlock(text, 2), RawTextBlock(text, 2, 0x600), RawTextBlock(text, 2, 0x9E0, Raw().Zeros(10))}) {
    const WrittenPackage package = Export(RawDocument(block));
    // A section is written even though the block has none.
    EXPECT_EQ(package.body().Children(), "w:p w:sectPr");
    EXPECT_EQ(package.body().Text(), "ab");
    EXPECT_EQ(package.body().Text("w:p/w:r/w:rPr/w:sz/@w:val"), "20");
    // Whatever style the paragraph refers to must exist in the styles part.
    EXPECT_TRUE(package.styles().Has("w:style[@w:styleId='" + package.body().Text("//w:pStyle/@w:val") + "']"));
  }
}

TEST(HostBlock, TheDocumentRecordIsFoundBehindGapsFramesAndALongerHead) {
  const ByteBuffer text = RawTextBlock(u"x");
  ByteBuffer record = RawRecordHead(4).Zeros(12).Wide(u"T").bytes();
  // The head is 48 bytes long and 12 zeros follow it, so it now states 60. The title is found only
  // if the reader goes by that number.
  record[0] = 60;
  Raw block;
  // The head ends at 14 and six more bytes put the text at 20. Four bytes of gap follow it, so the
  // frame begins at 20 + size + 4, the offset given here.
  block.U16({1800, 1}).U32({20}).U16({1}).U32({24 + std::ssize(text)}).Zeros(6).Add(text).Zeros(4);
  block.Zeros(22).U32({2}).Zeros(12).U32({0, std::ssize(record)}).Add(record).U16({0});
  const WrittenPackage package = Export(block.bytes());
  EXPECT_EQ(package.body().Text(), "x");
  EXPECT_EQ(package.Xml("docProps/core.xml").Text("dc:title"), "T");
}

TEST(HostBlock, DamagedNumbersAreRefused) {
  const ByteBuffer sound = RawDocument(RawTextBlock(u"ab"));
  // The text starts at 14; its head takes 4 bytes and the two wide characters with their
  // terminator take 6, which makes 24.
  constexpr size_t kTableHead = 24;
  constexpr size_t kRun = kTableHead + 22;
  constexpr size_t kParagraph = kRun + 20 + 50;
  // Each case overwrites bytes of a sound block without changing its length. The record size lies
  // 54 bytes before the end: 4 for itself, 48 for the record's head and 2 for the section count.
  // Fonts, runs and formats are counted from 1, so an index or start of 0 is refused.
  const struct {
    const char* what;
    size_t offset;
    Raw bytes;
    uint16_t code = VZ_UNUSABLE_INPUT;
  } cases[] = {
      {"older version", 0, Raw().U16({1799}), VZ_UNSUPPORTED_VERSION},
      {"newer version", 0, Raw().U16({1801}), VZ_UNSUPPORTED_VERSION},
      {"no text block", 2, Raw().U16({0})},
      {"text block count", 2, Raw().U16({2})},
      {"text inside the head", 4, Raw().U32({13})},
      {"text offset", 4, Raw().U32({-1})},
      {"frames inside the head", 8, Raw().U16({1})},
      {"frame offset", 8, Raw().U16({1}).U32({-1})},
      {"text length", 14, Raw().U16({-1})},
      {"rest length", kTableHead, Raw().U32({-4})},
      {"no run", kTableHead + 4, Raw().U16({0})},
      {"font count", kTableHead + 6, Raw().U16({-1})},
      {"object count", kTableHead + 12, Raw().U16({1})},
      {"property count", kTableHead + 18, Raw().U16({1})},
      {"missing string table", kTableHead + 20, Raw().U16({0x100})},
      {"font index", kRun, Raw().U16({0}), VZ_INTERNAL_ERROR},
      {"run start", kRun + 2, Raw().U16({0})},
      {"format index", kParagraph, Raw().U16({0})},
      {"paragraph end", kParagraph + 4, Raw().U16({2})},
      {"record size", sound.size() - 54, Raw().U32({-1})},
      {"section count", sound.size() - 2, Raw().U16({1})},
  };
  for (const auto& [what, offset, bytes, code] : cases) {
    ByteBuffer block = sound;
    std::ranges::copy(bytes.bytes(), &block[offset]);
    EXPECT_EQ(CallExport(block).code, code) << what;
  }
}

TEST(HostBlock, OneThatIsCutAnywhereIsRefused) {
  const ByteBuffer whole = RawDocument(RawTextBlock(u"ab"));
  // Leaves out the full size, which is sound. Each shorter one must be refused, down to an empty
  // block.
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_EQ(CallExport(std::span(whole).first(size)).code, VZ_UNUSABLE_INPUT) << size;
  }
}

TEST(HostBlock, StylesAndStringsMustFitTheirRoom) {
  // The fixed part of a style takes 274 bytes, so 278 leaves room for a name of 4: one letter and
  // its terminator. A name of 6 does not fit, a size of 4 does not even hold the fixed part, and
  // "No" fills the room without a terminator. In the last case two strings need 8 bytes where 4
  // are announced.
  const std::pair<Raw, uint16_t> cases[] = {
      {RawRecordHead(0, 1, 1, 4).Add(StyleHead(278, 4).bytes()).Wide(u"S").Wide(u"a"), VZ_SUCCESS},
      {RawRecordHead(0, 1).Add(StyleHead(278, 6).bytes()).Wide(u"S"), VZ_INTERNAL_ERROR},
      {RawRecordHead(0, 1).U32({4}), VZ_INTERNAL_ERROR},
      {RawRecordHead(0, 1).Add(StyleHead(278, 4).bytes()).U16({'N', 'o'}), VZ_UNUSABLE_INPUT},
      {RawRecordHead(0, 0, 2, 4).Wide(u"a").Wide(u"b"), VZ_INTERNAL_ERROR},
  };
  for (const auto& [record, code] : cases) {
    EXPECT_EQ(CallExport(RawDocument(RawTextBlock(u"x"), record)).code, code) << record.size();
  }
}

}  // namespace
}  // namespace vzdocx::test

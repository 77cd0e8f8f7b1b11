// The bytes of the document record and the section table, written and read.
#include "hostdoc/host_doc_block.h"

#include <gtest/gtest.h>

#include "hostdoc/host_doc_info.h"
#include "support/raw_bytes.h"

namespace vzdocx::test {
namespace {

using enum HeaderFooterKind;

// A table of one section with these parts behind its head.
Raw SectionTable(int parts, const Raw& rest) {
  // The 50 counts the head from the two sizes to the last source, 8 + 2 + 4 + 8 + 8 + 8 + 4 + 8
  // bytes, without the leading section count. The first size adds the parts behind the head.
  Raw table;
  table.U16({1}).U32({50 + rest.size(), 50}).U16({parts}).U32({0}).U16({11, 12, 13, 14}).U32({9000, 8000});
  return table.U16({21, 22, 23, 24}).U32({0x40000400}).U16({0, 0, 3, 0}).Add(rest.bytes());
}

// 28 bytes that sit between the parts of the ordinary headers and those of the even pages. No bit
// in the parts word announces them.
Raw TwoColumns() { return Raw().U16({2, 15}).Zeros(4).U32({720}).Zeros(16); }

HostTextBlock ClosingParagraphOnly() {
  HostTextBlock block;
  // Assigns just the TextBlockContent base, so the members that HostTextBlock adds keep their
  // defaults.
  static_cast<TextBlockContent&>(block) = TextBlockCursor(EmptyTextBlock()).Open();
  return block;
}

// A span has no operator==, so EXPECT_EQ needs a buffer.
ByteBuffer Copy(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(HostDocBlock, IsWrittenAndReadInTheHostsLayout) {
  const HostTextBlock text = ClosingParagraphOnly();
  const ByteBuffer header = RawTextBlock(u"header");
  const ByteBuffer even_footer = RawTextBlock(u"even");
  // The title takes 4 bytes, T and its NUL, and the one string takes 6, for a) and its NUL.
  Raw record = RawRecordHead(4, 1, 1, 6).Wide(u"T");
  // 278 is the length of the whole style: 274 bytes from this field to the end of the zeros before
  // the name, then 4 for S and its NUL. A change to the fixed part must change this number as
  // well.
  record.U32({278}).U16({2, 0, 5}).Zeros(130).U16({-60}).U32({0x40000000, 0x50000000}).Zeros(12).U16({100}).Zeros(6);
  for (int slot = 0; slot < 14; ++slot) record.U8({1}).U16({0x7FFF});
  record.U16({1}).Zeros(30).U16({6, 4}).U32({4}).Zeros(22).Wide(u"S").Wide(u"a)");
  Raw parts;
  parts.Add(header).Add(TwoColumns().bytes()).U32({3000, 4000, 500});
  // The 44 counts itself: 2 bytes, eight words, four colours, the flags and 6 zeros. The pair 7
  // and 0 behind it holds the sources of the even header and footer, which come before the even
  // footer's text.
  parts.U16({44, 1, 2, 3, 4, 5, 6, 7, 8}).U32({31, 32, 33, 34, 0x1}).Zeros(6).U16({7, 0}).Add(even_footer);
  const ByteBuffer bytes = RawDocument(text.Serialize(), record, SectionTable(0xF081, parts));

  HostDocInfo info;
  info.header() = {.page_width = 10000, .page_height = 12000, .margins = {100, 200, 300, 400}};
  info.SetTitle(u"T");
  info.AddStyle({.kind = HostStyleKind::kCharacter,
                 .based_on = 5,
                 .baseline_offset = -60,
                 .next = 6,
                 .char_properties = CharProperty::kBold},
                u"S");
  info.AddString(u"a)");
  HostSectionInfo section;
  section.head = {.header_distance = 11,
                  .first_header_distance = 12,
                  .footer_distance = 13,
                  .first_footer_distance = 14,
                  .page_width = 9000,
                  .page_height = 8000,
                  .margins = {21, 22, 23, 24},
                  .flags = {SectionFlag::kLandscape, SectionFlag::kRestartPageNumbers}};
  // A story brings its own text block or names a source by number; both ways are used here, for
  // ordinary and for even pages.
  section.stories[kHeader].text_block = header;
  section.stories[kFooter].source = 3;
  section.stories[kEvenHeader].source = 7;
  section.stories[kEvenFooter].text_block = even_footer;
  section.columns = {.count = 2, .separator = kColumnSeparatorWidth, .spacing = 720};
  section.column_widths = {3000, 4000};
  // One spacing for two columns, since it lies between them.
  section.column_spacings = {500};
  section.page_borders = {.widths = {1, 2, 3, 4},
                          .distances = {5, 6, 7, 8},
                          .colors = {31, 32, 33, 34},
                          .flags = PageBorderFlag::kFromText};
  EXPECT_EQ(HostDocBlockWriter({text}, info.Write(), {&section, 1}).ToBuffer(), bytes);

  const HostDocBlock block = HostDocBlock::OpenHostDocument(bytes);
  const DocumentRecord read = block.ReadDocumentRecord().value();
  EXPECT_TRUE(read.title == u"T" && read.styles.at(0).name == u"S" && read.strings.at(0) == u"a)");
  // Only the sections make the full round trip here. The record is written from info again, and
  // what was read of it is checked by the three names above.
  EXPECT_EQ(HostDocBlockWriter({text}, info.Write(), block.ReadSections()).ToBuffer(), bytes);
}

TEST(HostDocInfo, CutsTitleAndPathToWhatFitsWithoutSplittingAPair) {
  HostDocInfo info;
  info.SetTitle(std::u16string(40000, u't'));
  // The path has 32765 + 2 = 32767 units. A cut at 32766 would keep the first half of the
  // surrogate pair, so that half goes too and 32765 remain. The title has no pair and keeps 32766,
  // which with its NUL makes 65534 bytes, the largest even number that 16 bits hold.
  info.SetPath(std::u16string(32765, u'p') + u"\U0001F600");
  const ByteBuffer bytes = HostDocBlockWriter({ClosingParagraphOnly()}, info.Write()).ToBuffer();
  const DocumentRecord record = HostDocBlock(bytes).ReadDocumentRecord().value();
  EXPECT_EQ(record.title.size(), 32766U);
  EXPECT_EQ(record.path.size(), 32765U);
}

TEST(IsValidHostHeader, WantsRoomForAllThatTheHeadAnnounces) {
  // The smallest record that fits: a title that is just its NUL, a style that is just its 4-byte
  // length, and one empty string.
  EXPECT_TRUE(IsValidHostHeader(RawRecordHead(2, 1, 1, 2).Zeros(2).U32({4}).Zeros(2).bytes()));
  // A head has 48 bytes. The first record holds 2 + 45 = 47 of them, while the second has all 48
  // but claims 46.
  for (const Raw& record : {
           Raw().U16({48}).Zeros(45),                    // shorter than its head
           Raw().U16({46}).Zeros(46),                    // a head that is too short
           RawRecordHead(2),                             // no title
           RawRecordHead(2, 0, 1, -2).Zeros(2),          // sizes whose sum wraps
           RawRecordHead(0, 2).U32({4}),                 // one style of two
           RawRecordHead(0, 1, 1, 2).U32({6}).Zeros(2),  // a style that reaches into the strings
       }) {
    EXPECT_FALSE(IsValidHostHeader(record.bytes())) << record.size();
  }
}

TEST(SectionTable, ReadsTheFormsThatOnlyAHostWrites) {
  // The head stops after the parts word, 4 + 4 + 2 = 10 bytes. Members beyond its end read as
  // kNotGiven, and without column data there is one column with equal widths.
  const Raw short_head = Raw().U16({1}).U32({10, 10}).U16({0});
  const HostSectionInfo plain = ReadSectionTable(short_head.bytes()).at(0);
  EXPECT_TRUE(plain.head.margins.left == kNotGiven && plain.head.header_distance == kNotGiven);
  EXPECT_TRUE(plain.columns.count == 1 && plain.head.flags.Has(SectionFlag::kEqualColumns));

  const Raw frames = Raw().U16({1}).Zeros(22).U32({1}).Zeros(10).U8({0xAA});
  // The frames are copied because Add extends the object it is called on. The second list lies
  // behind the columns, so it is found only if the first list and the columns were measured to the
  // byte.
  const Raw framed = SectionTable(0x0110, Raw(frames).Add(TwoColumns().bytes()).Add(frames.bytes()));
  const HostSectionInfo section = ReadSectionTable(framed.bytes()).at(0);
  EXPECT_EQ(Copy(section.stories[kHeader].frames.at(0).data), ByteBuffer{0xAA});
  EXPECT_EQ(Copy(section.stories[kEvenHeader].frames.at(0).data), ByteBuffer{0xAA});

  // Borders that do not fit are dropped, and with them whatever was to follow.
  EXPECT_FALSE(ReadSectionTable(SectionTable(0x4080, TwoColumns().Zeros(43)).bytes()).at(0).page_borders);
}

TEST(SectionTable, RefusesPartsThatDoNotFit) {
  using enum FilterErrorCode;
  // The code depends on what is wrong. A size beyond the input, a missing head or a missing story
  // gives kUnusableInput. A total smaller than its head gives kInternalError, as do missing column
  // values: two columns need two widths and one spacing, but the last cases bring one width and no
  // spacing.
  const std::pair<Raw, FilterErrorCode> cases[] = {
      {Raw().U16({1}), kUnusableInput},
      {Raw().U16({1}).U32({-1, 10}).U16({0}), kUnusableInput},
      {Raw().U16({1}).U32({10, -1}).U16({0}), kUnusableInput},
      {SectionTable(0x0001, TwoColumns()), kUnusableInput},
      {Raw().U16({1}).U32({0, 10}).U16({0}), kInternalError},
      {SectionTable(0x1000, TwoColumns().U32({3000})), kInternalError},
      {SectionTable(0x2000, TwoColumns()), kInternalError},
  };
  for (const auto& [table, code] : cases) {
    try {
      ReadSectionTable(table.bytes());
      // Without this a table that was accepted would pass, since the only check stands in the
      // handler.
      ADD_FAILURE() << "accepted a table of " << table.size() << " bytes";
    } catch (const CFError& error) {
      EXPECT_EQ(error.code(), code) << table.size();
    }
  }
}

}  // namespace
}  // namespace vzdocx::test

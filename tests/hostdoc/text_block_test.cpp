// The bytes of a text block, written and read, and objects put into finished text.
#include "hostdoc/text_block.h"

#include <gtest/gtest.h>

#include "hostdoc/text_block_cursor.h"
#include "support/block_builder.h"
#include "support/raw_bytes.h"

namespace vzdocx::test {
namespace {

// One character and every table that an import can write; no two neighbouring fields have the same value.
HostTextBlock FullBlock() {
  // The block is deliberately uneven, so that a swapped pair of fields shows up in the bytes. It
  // has to stay in step with FullBlockBytes, which spells out the same values by hand.
  HostTextBlock block;
  block.text = {kObjectMark, kStoryEnd};
  block.tables = {OptionalTable::kListFormats, OptionalTable::kRunStyles, OptionalTable::kParagraphStyles};
  // The outer 3 is the run's style, which stands outside the run's own fields because it is stored
  // in a table of its own. The 4 of the paragraph below is the same case.
  block.runs.push_back({{1, 1, 1, -60, 0x010203, 7, 2, PropertyKind::kUrlLink, 0x040506}, 3});
  FontEntry& font = block.fonts.emplace_back(PlainFont());
  font.italic = 1;
  font.underline = HostUnderline::kWords;
  font.charset = Charset::kRussian;
  font.pitch_and_family = 0x22;
  block.paragraphs.push_back({{1, 1, 2}, 4});
  block.formats.push_back({{HostParaFlag::kKeepWithNext, 11, 12, -13, 14, 15, 150, HostParaBorder::kTop, 16, 17},
                           {HostNumberStyle::kDecimal, 2, HostListSeparator::kTabStop, HostListFlag::kCompound, 5, u'(',
                            u')', 0xB7, -1, 1, 0}});
  // Only the first tab stop is set. The other slots keep their defaults, which are written out all
  // the same.
  block.formats[0].format.tabs[0] = {HostTabKind::kCenter, 500};
  // The name id 1 refers to the string that AddBlockString adds last. It is the first string of
  // the block, and ids start at 1.
  block.objects.push_back({{.kind = ObjectKind::kPicture, .width = 21, .height = 22}, {.name_id = 1}, {0xAA}});
  block.floating_objects.push_back({{.kind = ObjectKind::kTextFrame, .anchor = 1, .x = 31, .z_order = -1}, {0xBB}});
  block.row_groups.push_back({1, 1, {{1, 2, -41, 42, 1, HostCellFlag::kJoinedAbove, 43}}});
  // The second group differs from the first in continuing a table, so the flag is seen both set
  // and clear.
  block.row_groups.push_back({1, 1, {{3, 2, 44, 0, 1}}, /*continues_table=*/true});
  CellBorders& borders = block.cell_borders.emplace_back();
  borders.widths = {51, 52, 53, 54};
  borders.row_height = 55;
  borders.colors = {61, 62, 63, 64};
  // The property's text holds its own terminator, which is why its stored size is 4 bytes for one
  // letter.
  block.properties.push_back({7, PropertyKind::kUrlLink, 71, {u'u', u'\0'}});
  block.sections.push_back({.section = 3, .first = 1, .last = 2});
  block.AddBlockString(u"name");
  return block;
}

// Builds the expected bytes by hand rather than with the serializer, so a mistake in Serialize
// cannot hide in the expectation. Everything after the text goes into a separate buffer first,
// because its size has to be written in front of it.
ByteBuffer FullBlockBytes() {
  Raw rest;
  // Counts of the tables come first, then a mask of the optional ones that follow. 0xFDD is the
  // sum of the bits noted at the ends of the lines below: 0x001, 0x004, 0x008, 0x010, 0x040,
  // 0x080, 0x100, 0x200, 0x400 and 0x800. The bits 0x002 and 0x020 are clear, and nothing is
  // written for them.
  rest.U16({1, 1, 1, 1, 1, 0, 1, 1, 0xFDD});
  rest.U16({1, 1, 1, -60}).U32({0x010203}).U16({7}).U8({2, 1}).U32({0x040506});              // run
  rest.U16({-200, 0, 0, 0, 400}).U8({1, 5, 0, 204, 0, 0, 0, 0x22}).Ansi("Arial").Zeros(26);  // font
  rest.U16({1, 1, 2});                                                                       // paragraph
  rest.U16({8, 11, 12, -13, 14, 15, 150, 4, 16, 17}).U8({3}).U16({500});                     // format
  // A format has 14 tab slots whether they are used or not. Slot 0 was written above, and the 13
  // unused ones hold 1 and 0x7FFF.
  for (int slot = 1; slot < 14; ++slot) rest.U8({1}).U16({0x7FFF});
  // The data of an object follows its fixed fields directly, behind a 32-bit byte count, here 1
  // for the single byte 0xAA. The name id is not here but in table 0x200.
  rest.U32({0x8000}).U16({0, 100, 100, 21, 22, 0}).U32({1}).U8({0xAA});                               // object
  // Widths and row height stand here, while the colours 61 to 64 follow much later in table 0x400.
  rest.U16({51, 52, 53, 54}).Zeros(8).U32({0x50000000}).U8({0, 5}).U16({55}).Zeros(4);                // cell borders
  rest.U16({7}).U8({1, 0, 0, 0}).U32({71, 4}).Wide(u"u");                                             // property
  // The font's name again, now in UTF-16: 12 bytes with the terminator and 52 zeros make 64 bytes,
  // room for 32 characters.
  rest.Zeros(16).Wide(u"Arial").Zeros(52);                                                            // 0x001
  rest.U16({3, 2}).U8({9}).U16({8, 5, '(', ')'}).U8({0xB7}).U16({-1, 1, 0}).Zeros(12);                // 0x004
  // The styles of runs and paragraphs, 3 and 4, one entry for each run and each paragraph.
  rest.U16({3}).Zeros(16).U16({4}).Zeros(16);                                                         // 0x008, 0x010
  rest.U16({1}).Zeros(4).U16({0x8007, 0, 1}).U32({31, 0, 0, 0}).U16({100, 100}).Zeros(16).U32({-1});  // 0x040
  rest.Zeros(6).U32({1}).U8({0xBB});
  rest.U16({1, 3, 1, 2}).Zeros(16);                                         // 0x080
  // The number of strings, then the strings with their terminators.
  rest.U16({1}).Wide(u"name");                                              // 0x100
  rest.Zeros(8).U16({1}).Zeros(32);                                         // 0x200
  rest.Zeros(4).U32({61, 62, 63, 64}).Zeros(32);                            // 0x400
  rest.U16({2, 1, 1}).Zeros(8).U16({1, 2}).U32({-41, 42}).U16({1, 2, 43});  // 0x800
  // Both groups have 12 bytes before their cells. In this one the third word is the flag of a
  // continued table, so 6 zeros follow it where the first group has 8.
  rest.U16({1, 1, 1}).Zeros(6).U16({3, 2}).U32({44, 0}).U16({1, 0, 0});
  // The head takes 12 bytes: two words, two UTF-16 units of text and the 32-bit size of the rest.
  return Raw().U16({1, 2}).Wide(u"\1").U32({rest.size()}).Add(rest.bytes()).bytes();
}

// Compares byte for byte, so a new field or a different default fails here until FullBlockBytes is
// changed with it.
TEST(TextBlock, IsWrittenInTheHostsLayout) { EXPECT_EQ(FullBlock().Serialize(), FullBlockBytes()); }

// Starts from the handwritten bytes and not from Serialize, so that a mistake shared by writer and
// reader cannot cancel itself out.
TEST(TextBlock, IsReadFromTheHostsLayout) {
  const ByteBuffer bytes = FullBlockBytes();
  const DecodedTextBlock read = TextBlockCursor(bytes).Open();
  const HostTextBlock expected = FullBlock();
  EXPECT_TRUE(read.text == expected.text && read.runs == expected.runs && read.fonts == expected.fonts);
  EXPECT_TRUE(read.paragraphs == expected.paragraphs && read.formats == expected.formats);
  EXPECT_TRUE(read.cell_borders == expected.cell_borders && read.sections == expected.sections);
  EXPECT_TRUE(read.row_groups.at(0).cells == expected.row_groups[0].cells && !read.row_groups[0].continues_table);
  EXPECT_TRUE(read.row_groups.at(1).continues_table);
  // These two values come from tables 0x008 and 0x010 and must have been joined to the right run
  // and paragraph.
  EXPECT_TRUE(read.runs[0].style == 3 && read.paragraphs[0].style == 4);
  // The stored text is "u" with a terminator, and text() gives it without.
  EXPECT_TRUE(read.properties.at(0).text() == u"u");
  // Follows the name id from table 0x200 into the strings of table 0x100.
  EXPECT_TRUE(read.String(read.objects.at(0).placement.name_id) == u"name");
  EXPECT_EQ(read.floating_objects.at(0).data.front(), 0xBB);
}

// Declares every size of the rest that is too small, from 0 up to one byte less than the true one.
// The bytes themselves stay complete, so a reader that checked only the end of the buffer would
// succeed and be caught here.
TEST(TextBlock, NoTableMayReachBeyondTheBlock) {
  const ByteBuffer whole = FullBlockBytes();
  constexpr size_t kRestStart = 12;
  for (size_t rest = 0; kRestStart + rest < whole.size(); ++rest) {
    ByteBuffer bytes = whole;
    // The size of the rest is the last field of the 12-byte head, at offset 8.
    ByteWriter(bytes).Patch(kRestStart - 4, static_cast<uint32_t>(rest));
    try {
      TextBlockCursor(bytes).Open();
      ADD_FAILURE() << "a rest of " << rest << " bytes was accepted";
    } catch (const CFError& error) {
      // The code is checked as well as the type. An exception of another type is not caught here
      // and fails the test.
      EXPECT_EQ(error.code(), FilterErrorCode::kUnusableInput) << rest;
    }
  }
}

// Counts are stored in 16 bits: 65535 still fits, whereas 65536 would be written as 0 and give a
// block that looks intact but has lost its content.
TEST(TextBlock, CountsThatDoNotFitAreNeverWrapped) {
  HostTextBlock block = TextBlockOf(u"x");
  block.text.assign(65535, u'x');
  EXPECT_NO_THROW(block.Serialize());
  block.text += u'x';
  EXPECT_THROW(block.Serialize(), CFError);

  // A fresh block, since the text of the old one is already too long and would throw by itself.
  block = TextBlockOf(u"x");
  block.runs.resize(65536);
  EXPECT_THROW(block.Serialize(), CFError);

  // Id 0 is never given out, so 65535 strings use up every id that 16 bits can hold.
  for (int id = 1; id <= 65535; ++id) ASSERT_EQ(block.AddBlockString(FormatInt(id)), id);
  EXPECT_THROW(block.AddBlockString(u"one more"), CFError);
}

// Positions count from 1 and refer to the text before any insertion. The objects are passed in the
// order 7, 1, 3, to show that the caller need not sort them.
TEST(TextBlock, InsertedObjectsMoveWhatFollowsThem) {
  HostTextBlock block = TextBlockOf(u"a\nb\nc\n");
  block.runs[0].length = 6;
  // The second run covers "c\n", positions 5 and 6, and becomes a field through its property.
  SplitRun(block, 5, 2).property_id = 1;
  block.row_groups.push_back({1, 2, {{.first = 3, .last = 4}, {.first = 5, .last = 6}}});
  block.InsertObjects({{7, {{}, {}, {3}}}, {1, {{}, {}, {1}}}, {3, {{}, {}, {2}}}});

  EXPECT_EQ(ToUtf8(block.text), "\1a\n\1b\nc\n\1\n");
  // The data bytes were numbered by position in the text, so the objects must end up in text order
  // and not in the order of the call.
  for (uint8_t i = 0; i < 3; ++i) EXPECT_EQ(block.objects.at(i).data.at(0), i + 1);
  // The first cell, 3 to 4, begins with the object inserted at 3. Only the object at 1 moves its
  // start, to 4, but both objects move its end, to 6. The second cell, 5 to 6, moves by two as a
  // whole.
  const std::vector<HostCell> cells = {{.first = 4, .last = 6}, {.first = 7, .last = 8}};
  EXPECT_TRUE(block.row_groups[0].cells == cells);
  // The last object stands behind the field, in a run of its own.
  const std::vector<vzdocx::TextRun> runs = {{{.font = 1, .first = 1, .length = 6}},
                                             {{.font = 1, .first = 7, .length = 2, .property_id = 1}},
                                             {{.font = 1, .first = 9, .length = 1}}};
  EXPECT_TRUE(block.runs == runs);
  // The object meant for position 7 lands at 9, after the two inserted before it.
  EXPECT_TRUE(block.paragraphs.back().first == 9 && block.paragraphs.back().last == 10);
}

// Ids start at 1 in the order of first appearance. The empty string gets 0 and is not stored, a
// repeated string gets its earlier id, and case makes a difference, so "Body" and "body" are two
// strings.
TEST(StringPool, GivesEachDistinctStringOneId) {
  StringPool pool;
  std::vector<uint32_t> ids;
  for (const char16_t* text : {u"Heading", u"Body", u"", u"Heading", u"body"}) ids.push_back(pool.Add(text));
  EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 0, 1, 3}));

  ByteBuffer bytes;
  ByteWriter out(bytes);
  pool.WriteStrings(out);
  EXPECT_EQ(bytes, Raw().Wide(u"Heading").Wide(u"Body").Wide(u"body").bytes());
  // The total includes the terminators: 16 + 10 + 10 = 36 bytes for the three strings.
  EXPECT_EQ(pool.byte_total(), bytes.size());
}

}  // namespace
}  // namespace vzdocx::test

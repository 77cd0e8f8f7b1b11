// The room that text is given wherever the filter must write a size for it: a frame as wide as its text, a cell's
// longest word, WordArt as large as its shape. The widths are LibreOffice's, in twips, of the widest of the
// metric-compatible serif, sans and Calibri faces that readers set Times New Roman, Arial and Calibri in.
#include <gtest/gtest.h>

#include <string>

#include "reader/drawing/drawing_markup.h"
#include "reader/tables/table_markup.h"
#include "support/block_view.h"
#include "support/package_builder.h"
#include "support/text_room.h"

namespace vzdocx::test {
namespace {

std::string SizedRun(const std::string& text, int half_points, bool bold) {
  return TextRun(text, std::string(bold ? "<w:b/>" : "") + "<w:sz w:val='" + std::to_string(half_points) + "'/>");
}

struct Measured {
  std::string text;
  int half_points = 0;
  bool bold = false;
  int32_t widest = 0;
};

// No reader's face is wider than the room, and none loses much to it.
TEST(TextEstimate, GivesTextTheRoomThatTheWidestFaceTakes) {
  const Measured kCases[] = {
      {"Confidential", 20, false, 1055}, {"Confidential", 28, true, 1616}, {"Confidential", 56, true, 3232},
      {"CONFIDENTIAL", 20, false, 1466}, {"CONFIDENTIAL", 28, true, 2175}, {"CONFIDENTIAL", 56, true, 4352},
      {"Minimum", 20, false, 810},       {"Minimum", 56, true, 2456},      {"information", 28, false, 1382},
      {"information", 56, true, 3077},   {"1234567890", 20, false, 1110},  {"1234567890", 56, true, 3111},
  };
  for (const auto& [text, half_points, bold, widest] : kCases) {
    const int32_t room = RoomOfText(SizedRun(text, half_points, bold)).width;
    EXPECT_GE(room, widest) << text << " " << half_points << (bold ? " bold" : "");
    EXPECT_LE(room, widest * 6 / 5) << text << " " << half_points << (bold ? " bold" : "");
  }
  // A single-spaced line of 10 pt stands 230 to 244 twips tall.
  const int32_t line = RoomOfText(SizedRun("Line", 20, false)).height;
  EXPECT_GE(line, 230);
  EXPECT_LE(line, 244);
}

// A cell without a width keeps the room of its longest word and its margins of 108 twips, the room a frame gives it.
TEST(TextEstimate, IsTheSameForACellsLongestWordAsForAFrame) {
  using tables::Width;
  for (const std::string word : {"Confidential", "CONFIDENTIAL", "WWW"}) {
    const std::string run = SizedRun(word, 28, true);
    const std::string cells =
        tables::Cell("a", Width("tcW", 1500)) + tables::CellOf("<w:p>" + run + "</w:p>", Width("tcW", 0));
    const TextView view = Import(Package(tables::Table({1500}, tables::Row(cells))));
    ASSERT_EQ(view.row_groups().size(), 1U) << word;
    ASSERT_EQ(view.row_groups()[0].cells.size(), 2U) << word;
    EXPECT_EQ(+view.row_groups()[0].cells[1].width, RoomOfText(run).width + 2 * 108) << word;
  }
}

// Letters stretched by a width scale take that much more room, in a frame and in a cell alike; the line stays as tall.
// "Widened text" in 12 pt Arial at twice its width stands 2800 twips wide in LibreOffice.
TEST(TextEstimate, StretchesTheRoomByTheLettersWidthScale) {
  using tables::Width;
  const std::string font = "<w:rFonts w:ascii='Arial' w:hAnsi='Arial'/><w:sz w:val='24'/>";
  const TextRoom plain = RoomOfText(TextRun("Widened text", font));
  const TextRoom word = RoomOfText(TextRun("Widened", font));
  for (const int scale : {50, 150, 200, 600}) {
    const std::string scaled = font + "<w:w w:val='" + std::to_string(scale) + "'/>";
    const TextRoom room = RoomOfText(TextRun("Widened text", scaled));
    EXPECT_NEAR(room.width, plain.width * scale / 100, 1) << scale;
    EXPECT_EQ(room.height, plain.height) << scale;

    const std::string cells = tables::Cell("a", Width("tcW", 1500)) +
                              tables::CellOf("<w:p>" + TextRun("Widened text", scaled) + "</w:p>", Width("tcW", 0));
    const TextView view = Import(Package(tables::Table({1500}, tables::Row(cells))));
    ASSERT_EQ(view.row_groups().size(), 1U) << scale;
    ASSERT_EQ(view.row_groups()[0].cells.size(), 2U) << scale;
    EXPECT_NEAR(view.row_groups()[0].cells[1].width, word.width * scale / 100 + 2 * 108, 1) << scale;
  }
  const int32_t widened = RoomOfText(TextRun("Widened text", font + "<w:w w:val='200'/>")).width;
  EXPECT_GE(widened, 2800);
  EXPECT_LE(widened, 2800 * 6 / 5);
}

std::string Field(const std::string& instruction) {
  return "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> " + instruction +
         " </w:instrText></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>";
}

// A header's frame, a cell's longest word and the lines that the text flow follows give a word the same room: its
// letters by their size, weight and width scale, and a page number or count by the digits that it may show. Copies of
// the word that overfill a line wrap onto as many lines in the flow as in a frame, which moves a picture anchored below
// them as far down the page.
TEST(TextEstimate, GivesAFrameACellAndTheTextFlowTheSameRoom) {
  using tables::Width;
  const std::string kWords[] = {
      TextRun("Confidential"),
      TextRun("Widened", "<w:b/><w:sz w:val='28'/><w:w w:val='150'/>"),
      TextRun("Page") + Field("PAGE"),
      Field("PAGE") + TextRun("/") + Field("NUMPAGES"),
  };
  for (const std::string& word : kWords) {
    const TextRoom room = RoomOfText(word);
    ASSERT_GT(room.width, 0) << word;
    const auto header = [](const std::string& content) {
      return Import(Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:pgMar w:header='600'/>"
                            "</w:sectPr>")
                        .Header("h", content)
                        .Image("png", "media/a.png", kPngBytes, "h"))
          .header();
    };

    const std::string cells =
        tables::Cell("a", Width("tcW", 1500)) + tables::CellOf("<w:p>" + word + "</w:p>", Width("tcW", 0));
    const TextView cell = header(tables::Table({1500}, tables::Row(cells)) + "<w:p/>");
    ASSERT_EQ(cell.row_groups().size(), 1U) << word;
    ASSERT_EQ(cell.row_groups()[0].cells.size(), 2U) << word;
    EXPECT_EQ(+cell.row_groups()[0].cells[1].width, room.width + 2 * 108) << word;

    std::string copies;
    for (int32_t i = 0; i <= 9360 / room.width; ++i) copies += word;
    const int32_t height = RoomOfText(copies).height;
    ASSERT_GT(height, room.height) << word;
    const std::string picture = Anchor("<wp:positionV relativeFrom='page'><wp:posOffset>" + Emu(5000) +
                                       "</wp:posOffset></wp:positionV>" + Extent() + Picture());
    const TextView flow = header("<w:p>" + copies + "</w:p><w:p><w:r>" + picture + "</w:r></w:p>");
    ASSERT_EQ(flow.floating_count(), 1U) << word;
    EXPECT_EQ(+flow.floating().placement().y, 5000 - (600 + height)) << word;
  }
}

}  // namespace
}  // namespace vzdocx::test

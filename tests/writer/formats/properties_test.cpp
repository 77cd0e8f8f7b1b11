// Paragraph and run properties: what is written, and what is left to the style.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/block_builder.h"
#include "support/block_view.h"

namespace vzdocx::test {
namespace {

// One paragraph that looks like its style until a test changes either.
struct Styled {
  // The plain font equals the one that TextBlockOf gives its text, so an untouched Styled writes
  // no run properties at all. A change to one side alone is therefore what shows in the markup.
  HostStyleRecord style = {.font = PlainFont()};
  HostTextBlock text = TextBlockOf(u"x");

  // The paragraph's side of the comparison; base() is the style's. The entry is looked up anew on
  // each call, so the reference is right even after a test has added formats.
  HostParaFormat& own() { return text.formats[0].format; }
  HostParaFormat& base() { return style.paragraph.format; }
  FontEntry& font() { return text.fonts[0]; }

  // Copies the style and the text into a block, so every change has to be made before the call.
  // The style goes in as Normal, the name that the tests expect in w:pStyle.
  XmlView Write() const {
    Block block = {.story = {text}};
    block.info.AddStyle(style, u"Normal");
    return Export(block).body().Find("w:p");
  }
};

// A change made to a fresh Styled and the markup that it must lead to. A plain function pointer
// will do, since the lambdas capture nothing.
struct Case {
  void (*change)(Styled&);
  std::string markup;
};

// Values that agree with the style are left out. What only the style sets has to be denied in the
// paragraph, because Word would otherwise inherit it.
TEST(ExportedProperties, ParagraphsSayWhatDiffersFromTheirStyle) {
  using enum HostParaFlag;
  // Line spacing is a percentage unless kLineSpacingInTwips is set: 150 becomes 360, as Word
  // counts 240 to a line. A first line indent of -360 turns into a hanging one of 360, and a space
  // of -20 is cut to 0. A list that only the style has is switched off by numId 0.
  const Case cases[] = {
      {[](Styled&) {}, ""},
      {[](Styled& s) {
         // The flags are named in another order than the elements: the order of the markup is
         // fixed and does not follow the flags.
         s.own().flags = {kKeepLines, kKeepWithNext, kPageBreakBefore, kWidowControl};
       },
       "<w:keepNext/><w:keepLines/><w:pageBreakBefore/><w:widowControl w:val='on'/>"},
      {[](Styled& s) {
         // The paragraph has neither flag, so each is written as off.
         s.base().flags = {kKeepWithNext, kAnyWidowControl};
       },
       "<w:keepNext w:val='off'/><w:widowControl w:val='off'/>"},
      {[](Styled& s) { s.style.paragraph.list.style = HostNumberStyle::kDecimal; },
       "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='0'/></w:numPr>"},
      {[](Styled& s) { s.own().line_spacing = 150; }, "<w:spacing w:line='360' w:lineRule='auto'/>"},
      {[](Styled& s) { s.own().line_spacing = kLineSpacingInTwips | 300; },
       "<w:spacing w:line='300' w:lineRule='atLeast'/>"},
      {[](Styled& s) {
         // The distance is the same on both sides and only the flag differs. The rule is an
         // attribute of the same element, so the distance is written again with it.
         s.own().line_spacing = s.base().line_spacing = kLineSpacingInTwips | 300;
         s.own().flags = kExactLineHeight;
       },
       "<w:spacing w:line='300' w:lineRule='exact'/>"},
      {[](Styled& s) { s.own() = {.space_before = -20, .space_after = 40}; }, "<w:spacing w:before='0' w:after='40'/>"},
      {[](Styled& s) { s.own() = {.left_indent = 720, .first_line_indent = -360}; },
       "<w:ind w:left='720' w:hanging='360'/>"},
      {[](Styled& s) { s.base() = {.right_indent = 5, .first_line_indent = -1}; },
       "<w:ind w:right='0' w:firstLine='0'/>"},
      {[](Styled& s) { s.own().set_alignment(HostAlignment::kJustified); }, "<w:jc w:val='both'/>"},
  };
  for (const auto& [change, markup] : cases) {
    Styled styled;
    change(styled);
    // The style's id comes first in each case. The whole content is compared, so a property
    // written needlessly fails as well as a missing one.
    EXPECT_EQ(styled.Write().InnerMarkup("w:pPr"), "<w:pStyle w:val='Normal'/>" + markup);
  }
}

TEST(ExportedProperties, Borders) {
  using enum HostParaBorder;
  // Once a border differs, all four sides are written. These are the three that stay empty in the
  // cases with at most a top line.
  const std::string rest = "<w:left w:val='none'/><w:bottom w:val='none'/><w:right w:val='none'/>";
  const Case cases[] = {
      {[](Styled& s) {
         // Both measures are far too large and end at the limits of 255 and 31. Without
         // kNoneBetween the line is also drawn between paragraphs, hence w:between.
         s.own() = {.borders = {kTop, kDoubleLine}, .border_width = 700, .border_distance = 700};
       },
       "<w:top w:val='double' w:sz='255' w:space='31'/>" + rest +
           "<w:between w:val='double' w:sz='255' w:space='31'/>"},
      {[](Styled& s) {
         // A distance of 25 twips is 1.25 points and is written as 1. A width of 0 leaves w:sz
         // out, and kNoneBetween leaves out w:between, as the style has no line there to deny.
         s.own() = {.borders = {kTop, kNoneBetween}, .border_distance = 25};
       },
       "<w:top w:val='single' w:space='1'/>" + rest},
      {[](Styled& s) {
         // The lines agree with the style and only the width differs, yet the borders are written
         // in full. Even the smallest width, 1, gives a w:sz.
         s.own().borders = s.base().borders = {kTop, kNoneBetween};
         s.own().border_width = 1;
       },
       "<w:top w:val='single' w:sz='1' w:space='0'/>" + rest},
      {[](Styled& s) { s.base().borders = kLeft; }, "<w:top w:val='none'/>" + rest + "<w:between w:val='nil'/>"},
      {[](Styled& s) {
         // All lines agree; only kNoneBetween is new. The style draws a line between paragraphs,
         // so the paragraph has to say nil.
         s.base().borders = {kTop, kBottom};
         s.own().borders = {kTop, kBottom, kNoneBetween};
       },
       "<w:top w:val='single' w:space='0'/><w:left w:val='none'/><w:bottom w:val='single' w:space='0'/>"
       "<w:right w:val='none'/><w:between w:val='nil'/>"},
  };
  for (const auto& [change, markup] : cases) {
    Styled styled;
    change(styled);
    EXPECT_EQ(styled.Write().InnerMarkup("w:pPr/w:pBdr"), markup);
  }
}

TEST(ExportedProperties, TabsAreKeptReplacedOrCleared) {
  using enum HostTabKind;
  Styled styled;
  // Each stop of the style meets another fate: 100 is kept, 200 changes its kind, 300 is gone from
  // the paragraph, and the one at the right margin is in both.
  styled.base().tabs = {{{kLeft, 100}, {kLeft, 200}, {kLeft, 300}, {kRightMargin, 400}}};
  styled.own().tabs = {{{kLeft, 100}, {kDecimal, 200}, {kRightMargin, 400}, {kCenter, 500}}};
  // The stop at 100 needs no word. The right margin stop is written at 8640, the width of the
  // text, and not at its stored 400; the stop at 500 behind it is not written. The cleared stop
  // comes last, although 300 is the smaller position.
  EXPECT_EQ(styled.Write().InnerMarkup("w:pPr/w:tabs"),
            "<w:tab w:val='decimal' w:pos='200'/><w:tab w:val='right' w:pos='8640'/>"
            "<w:tab w:val='clear' w:pos='300'/>");
}

// The host aligns a tab at the right margin with the paragraph's right edge, where Word needs its position.
TEST(ExportedProperties, ATabAtTheRightMarginStopsAtTheRightIndent) {
  // The position is 8640 less the indent: 1440 leaves 7200, and -360 reaches out to 9000. An
  // indent of 9000 would give -360, which is raised to 0.
  for (const auto& [indent, position] : {std::pair{0, "8640"}, {1440, "7200"}, {-360, "9000"}, {9000, "0"}}) {
    Styled styled;
    styled.own().right_indent = static_cast<int16_t>(indent);
    styled.own().tabs = {{{HostTabKind::kRightMargin, 0}}};
    EXPECT_EQ(styled.Write().Text("w:pPr/w:tabs/w:tab/@w:pos"), position) << indent;
  }
}

// Left stops every `width` twips from `first` on, as far as the slots and the positions go.
HostTabSlots DefaultStopsFrom(std::initializer_list<HostTabSlot> own, uint16_t first, uint16_t width) {
  // Slots that get no stop stay zeroed. The caller must not pass more own stops than there are
  // slots, as the copy below does not check.
  HostTabSlots slots = {};
  std::ranges::copy(own, slots.begin());
  // With one own stop at 1000, a first of 1440 and a width of 720, the slots hold 1000, 1440, 2160
  // and so on.
  for (size_t slot = own.size(); slot < slots.size() && first < kNoTabPosition; ++slot, first += width) {
    slots[slot] = {HostTabKind::kLeft, first};
  }
  return slots;
}

TEST(ExportedProperties, TabsLeaveOutTheDefaultStops) {
  using enum HostTabKind;
  const Case cases[] = {
      {[](Styled& s) { s.own().tabs = DefaultTabStops(720); }, ""},
      {[](Styled& s) {
         // The stops from 1440 on are the grid that Word supplies by itself, so only 1000 belongs
         // to the paragraph.
         s.own().tabs = DefaultStopsFrom({{kLeft, 1000}}, 1440, 720);
       },
       "<w:tab w:val='left' w:pos='1000'/>"},
      {[](Styled& s) {
         // Only the even run behind the last own stop counts as default. 720 lies on the grid too,
         // but before 5000, and a stop set in Word removes the default ones in front of it, so it
         // must be written.
         s.own().tabs = DefaultStopsFrom({{kCenter, 300}, {kLeft, 720}, {kRight, 5000}}, 5040, 720);
       },
       "<w:tab w:val='center' w:pos='300'/><w:tab w:val='left' w:pos='720'/><w:tab w:val='right' w:pos='5000'/>"},
      // Beyond a hanging first line.
      {[](Styled& s) {
         // The first line begins at 2000 - 1000 = 1000, and 1440 is the first multiple of 720
         // after that.
         s.own() = {.left_indent = 2000, .first_line_indent = -1000, .tabs = DefaultStopsFrom({}, 1440, 720)};
       },
       ""},
      // The stop that the host adds at the indent, which Word keeps for a hanging first line; a style's stays.
      {[](Styled& s) {
         // The first line begins at 432 - 360 = 72. Word stops at the indent and then on the grid
         // from 720, which is just what the slots hold.
         s.own() = {.left_indent = 432, .first_line_indent = -360, .tabs = DefaultStopsFrom({{kLeft, 432}}, 720, 720)};
       },
       ""},
      {[](Styled& s) {
         // Without a hanging first line the stop at the indent is left out as well; the centred
         // one is the paragraph's own.
         s.own() = {.left_indent = 432, .tabs = DefaultStopsFrom({{kCenter, 300}, {kLeft, 432}}, 720, 720)};
       },
       "<w:tab w:val='center' w:pos='300'/>"},
      {[](Styled& s) {
         s.base().tabs = {{{kLeft, 432}}};
         // Both sides have 432, so there is nothing to write. Dropping the stop as the host's own
         // must not lead to a clear for the style's.
         s.own() = {.left_indent = 432, .first_line_indent = -360, .tabs = DefaultStopsFrom({{kLeft, 432}}, 720, 720)};
       },
       ""},
      // What the style has stays where it is.
      {[](Styled& s) {
         s.base().tabs = {{{kLeft, 720}}};
         // 720 is both a default stop and one of the style's. It must not be taken for missing, or
         // it would be cleared.
         s.own().tabs = DefaultTabStops(720);
       },
       ""},
      // Too few for the host's own, or not evenly spaced.
      {[](Styled& s) {
         s.own().tabs = {{{kLeft, 720}, {kLeft, 1440}}};
       },
       "<w:tab w:val='left' w:pos='720'/><w:tab w:val='left' w:pos='1440'/>"},
      {[](Styled& s) { s.own().tabs = DefaultStopsFrom({}, 30000, 720); },
       "<w:tab w:val='left' w:pos='30000'/><w:tab w:val='left' w:pos='30720'/><w:tab w:val='left' w:pos='31440'/>"
       "<w:tab w:val='left' w:pos='32160'/>"},
  };
  for (const auto& [change, markup] : cases) {
    Styled styled;
    // The stops of a format that sets none tell the width.
    styled.text.formats.emplace_back().format.tabs = DefaultTabStops(720);
    // Comes after the format is added, so that a case sees the list of formats in its final size.
    change(styled);
    const XmlView paragraph = styled.Write();
    // A paragraph that needs no stops has no w:tabs element, which counts as empty markup here.
    EXPECT_EQ(paragraph.Has("w:pPr/w:tabs") ? paragraph.InnerMarkup("w:pPr/w:tabs") : "", markup);
  }
}

TEST(ExportedProperties, OnlyTheTabStopsThatTheDocumentSetsComeBack) {
  // With a width of 500 the third paragraph's first line begins at 2000 - 1010 = 990, so its stops
  // start at 1000, well before the indent. None of them may come back as set.
  const WrittenPackage package =
      Convert(Package(Paragraph("a", "<w:tabs><w:tab w:val='center' w:pos='3000'/></w:tabs>") + Paragraph("b") +
                      Paragraph("beyond a hanging line", "<w:ind w:left='2000' w:hanging='1010'/>"))
                  .Settings("<w:defaultTabStop w:val='500'/>"));
  EXPECT_EQ(package.settings().Text("w:defaultTabStop/@w:val"), "500");
  // Searches the whole body, so a default stop written in any of the three paragraphs would show
  // up.
  EXPECT_EQ(package.body().Texts("//w:tab/@w:pos"), (std::vector<std::string>{"3000"}));
}

// Every paragraph of a document without settings is indented, so its stops begin at the indent; the grid after it
// still tells the default width.
TEST(ExportedProperties, TheStopAtAHangingIndentIsWordsOwn) {
  const std::string hanging = "<w:ind w:left='432' w:hanging='360'/>";
  const WrittenPackage package = Convert(Package(Paragraph("a", hanging) + Paragraph("b", hanging)));
  // 720 is the width that Word uses when the settings name none.
  EXPECT_EQ(package.settings().Text("w:defaultTabStop/@w:val"), "720");
  EXPECT_FALSE(package.body().Has("//w:tabs"));
}

TEST(ExportedProperties, RunsSayWhatDiffersFromTheirStyle) {
  const Case cases[] = {
      {[](Styled& s) {
         // With the wide name empty the 8-bit one is used. The byte 0x80 is the euro sign in code
         // page 1252, and the face is given for all four kinds of script.
         s.font().SetFace(u"");
         s.font().SetAnsiFace("F\x80");
       },
       "<w:rFonts w:ascii='F€' w:hAnsi='F€' w:eastAsia='F€' w:cs='F€'/>"},
      {[](Styled& s) {
         // Bold and strike are the run's, italic is the style's, so the first two are turned on
         // and the last is turned off. Bold and italic each have a twin for complex scripts.
         s.font().weight = kBoldWeight;
         s.font().strike_out = s.style.font.italic = 1;
       },
       "<w:b w:val='on'/><w:bCs w:val='on'/><w:i w:val='off'/><w:iCs w:val='off'/><w:strike w:val='on'/>"},
      {[](Styled& s) { s.font().weight = 800; }, "<w:b w:val='on'/><w:bCs w:val='on'/>"},

      {[](Styled& s) {
         // The colour is stored as blue, green, red from the higher byte down, so FF8000 becomes
         // 0080FF. The topmost byte is no part of the colour.
         s.text.runs[0].text_color = 0x02FF8000;
         // Ten twips make a half-point: -65 is written as -6 and the height of 249 as 24, both cut
         // towards zero.
         s.text.runs[0].baseline_offset = -65;
         s.font().height = -249;
         s.font().underline = HostUnderline::kWords;
         // Only the style has a background, so the run takes it back with the fill auto.
         s.style.background_color = kWhite;
       },
       "<w:color w:val='0080FF'/><w:position w:val='-6'/><w:sz w:val='24'/><w:szCs w:val='24'/><w:u w:val='words'/>"
       "<w:shd w:val='clear' w:fill='auto'/>"},
      {[](Styled& s) { s.style.baseline_offset = 60; }, "<w:position w:val='0'/>"},
      // Smaller text raised or lowered by the shares that the import gives a superscript or a subscript.
      {[](Styled& s) {
         // 139 is 58 percent of 240 twips and 79 is 33 percent, so this is 12 pt text as a
         // superscript. The full size is written, since Word does the shrinking.
         s.font().height = -139;
         s.text.runs[0].baseline_offset = 79;
       },
       "<w:sz w:val='24'/><w:szCs w:val='24'/><w:vertAlign w:val='superscript'/>"},
      // A script raised further, as by a character style's position, is told by its height from plain small text.
      {[](Styled& s) {
         s.font().height = -139;
         s.text.runs[0].baseline_offset = 79 + 60;
       },
       "<w:position w:val='6'/><w:sz w:val='24'/><w:szCs w:val='24'/><w:vertAlign w:val='superscript'/>"},
      {[](Styled& s) {
         // A subscript is lowered by 8 percent of the full size, 19 of 240. The 40 twips beyond
         // that remain as a position of -4.
         s.font().height = -139;
         s.text.runs[0].baseline_offset = -19 - 40;
       },
       "<w:position w:val='-4'/><w:sz w:val='24'/><w:szCs w:val='24'/><w:vertAlign w:val='subscript'/>"},
      {[](Styled& s) {
         // 130 is 58 percent of no whole half-point size, as 220 gives 127 and 230 gives 133. It
         // is therefore plain 6.5 pt text that happens to be raised.
         s.font().height = -130;
         s.text.runs[0].baseline_offset = 130;
       },
       "<w:position w:val='13'/><w:sz w:val='13'/><w:szCs w:val='13'/>"},
      {[](Styled& s) {
         s.font().height = -116;
         s.text.runs[0].baseline_offset = -16;
       },
       "<w:vertAlign w:val='subscript'/>"},
      // 9 pt comes back as 9 pt, though its smaller height is a twip short of the exact share.
      {[](Styled& s) {
         // 104 / 0.58 is 179.3, which would be cut to 17 half-points. The size must be the one
         // whose share comes to 104, namely 180.
         s.font().height = -104;
         s.text.runs[0].baseline_offset = 59;
       },
       "<w:sz w:val='18'/><w:szCs w:val='18'/><w:vertAlign w:val='superscript'/>"},
      {[](Styled& s) {
         // The stored heights agree, but the run's stands for a superscript of 10 pt text while
         // the style's is a plain height. The size has to be written all the same.
         s.font().height = s.style.font.height = -116;
         s.text.runs[0].baseline_offset = 66;
       },
       "<w:sz w:val='20'/><w:szCs w:val='20'/><w:vertAlign w:val='superscript'/>"},
      {[](Styled& s) {
         // The reverse: the style is a superscript of 10 pt and the run is plain 10 pt. The full
         // sizes agree, so only the raising is taken back.
         s.style.font.height = -116;
         s.style.baseline_offset = 66;
       },
       "<w:position w:val='0'/><w:vertAlign w:val='baseline'/>"},
      {[](Styled& s) { s.style.font.underline = HostUnderline::kWave; }, "<w:u w:val='none'/>"},
      // The width of an average letter, as the import reckons it from a scale.
      {[](Styled& s) {
         // An average letter is taken as half the height, here 140. 46 of 140 is 32.9 percent,
         // written as 33.
         s.font().height = -280;
         s.font().width = 46;
       },
       "<w:w w:val='33'/><w:sz w:val='28'/><w:szCs w:val='28'/>"},
      {[](Styled& s) { s.style.font.width = 300; }, "<w:w w:val='100'/>"},
  };
  for (const auto& [change, markup] : cases) {
    Styled styled;
    change(styled);
    const XmlView paragraph = styled.Write();
    EXPECT_EQ(paragraph.InnerMarkup("w:r/w:rPr"), markup);
    // The paragraph mark shares the run's properties and has to repeat them, as Word formats it
    // separately.
    EXPECT_EQ(paragraph.InnerMarkup("w:pPr/w:rPr"), markup);
  }
  // Where nothing differs, not even an empty w:rPr is written.
  EXPECT_FALSE(Styled().Write().Has("//w:rPr"));
}

TEST(ExportedFonts, AnEightBitFaceIsListedByTheNameThatTheRunsUse) {
  // The face has to be collected from styles as well as from the text, and converted in the same
  // way for the font list and for the runs.
  for (const bool in_style : {false, true}) {
    Styled styled;
    FontEntry& font = in_style ? styled.style.font : styled.font();
    font.SetFace(u"");
    font.SetAnsiFace("F\x80");
    Block block = {.story = {styled.text}};
    block.info.AddStyle(styled.style, u"Normal");
    const WrittenPackage package = Export(block);
    const std::string rfonts = in_style ? package.styles().Text("w:style/w:rPr/w:rFonts/@w:ascii")
                                        : package.body().Text("w:p/w:r/w:rPr/w:rFonts/@w:ascii");
    EXPECT_EQ(rfonts, "F€") << in_style;
    // The list opens with three fonts that are there in any case, so the first of the document's
    // own is the fourth.
    EXPECT_EQ(package.fonts().Text("w:font[4]/@w:name"), "F€") << in_style;
  }
}

TEST(ExportedFonts, EachFaceIsListedOnceWithItsStrongestCharset) {
  HostTextBlock text = TextBlockOf(u"x");
  // Adds a font that no run uses; the list is built from the block's font table.
  const auto add = [&](std::u16string_view face, Charset charset) {
    FontEntry& font = text.fonts.emplace_back();
    font.SetFace(face);
    font.charset = charset;
    // The low bits give a fixed pitch and the high ones the modern family.
    font.pitch_and_family = 0x31;
  };
  // Names are matched without regard to case. The entry that is already listed keeps its own
  // spelling, charset and family, so neither Greek nor the modern family shows up for Arial.
  add(u"arial", Charset::kGreek);
  add(u"SYMBOL", Charset::kAnsi);
  add(u"Mincho", Charset::kRussian);
  // Placed between two weaker charsets, so that neither the first nor the last entry wins by its
  // place alone. Hex 80 is Shift-JIS.
  add(u"Mincho", Charset::kShiftJis);
  add(u"Mincho", Charset::kAnsi);
  // A font without a name is not listed.
  add(u"", Charset::kAnsi);

  const XmlView fonts = Export(text).fonts();
  using Texts = std::vector<std::string>;
  EXPECT_EQ(fonts.Texts("w:font/@w:name"), (Texts{"Arial", "Times New Roman", "Symbol", "Mincho"}));
  EXPECT_EQ(fonts.Texts("w:font/w:charset/@w:val"), (Texts{"00", "00", "02", "80"}));
  EXPECT_EQ(fonts.Texts("w:font/w:family/@w:val"), (Texts{"swiss", "roman", "roman", "modern"}));
  EXPECT_EQ(fonts.Text("w:font[4]/w:pitch/@w:val"), "fixed");
}

}  // namespace
}  // namespace vzdocx::test

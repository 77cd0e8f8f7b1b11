// The font table, the choice of a font for each character, and symbols.
#include <gtest/gtest.h>

#include <string>

#include "support/block_view.h"

namespace vzdocx::test {
namespace {

// Imports documents of a run or two and reads back the font of single characters by position,
// where 1 is the first character of the text. Font writes an entry of the font table and TextIn a
// paragraph whose run names a face. The tests cover how a name and its table entries become a
// face, character set and pitch, then which of a run's fonts a character takes, and last how
// symbols choose theirs.
std::string Font(const std::string& name, const std::string& children) {
  return "<w:font w:name='" + name + "'>" + children + "</w:font>";
}

// Names no East Asian or complex-script face, so such characters have to fall back on this one.
Package TextIn(const std::string& face, const std::string& text = "x") {
  return Package("<w:p>" + TextRun(text, "<w:rFonts w:ascii='" + face + "' w:hAnsi='" + face + "'/>") + "</w:p>");
}

TEST(Fonts, KnownFacesAreCorrected) {
  // These cases add no table entries, so the corrections follow from the name. "Wingdings-Regular"
  // loses its suffix, but "WingdingsX" is a different name and stays as it is. A name of 40
  // letters is cut to 31.
  const struct {
    std::string name;
    std::u16string face;
    Charset charset;
    int pitch_and_family;
  } cases[] = {
      {"Arial CE", u"Arial", Charset::kEastEurope, 0},
      {"MS Mincho Western", u"MS Mincho", Charset::kShiftJis, 0},
      {"wingdings 2", u"Wingdings 2", Charset::kSymbol, 2},
      {"Wingdings-Regular", u"Wingdings", Charset::kSymbol, 2},
      {"WingdingsX", u"WingdingsX", Charset::kAnsi, 0},
      {"Zapf Dingbats", u"ZapfDingbats", Charset::kSymbol, 2},
      {"MS LineDraw", u"MS LineDraw", Charset::kSymbol, 1},
      {"Courier", u"Courier", Charset::kAnsi, 48},
      {std::string(40, 'n'), std::u16string(31, u'n'), Charset::kAnsi, 0},
  };
  for (const auto& [name, face, charset, pitch_and_family] : cases) {
    const FontEntry font = Import(TextIn(name)).font();
    EXPECT_EQ(font.face(), face) << name;
    EXPECT_EQ(font.charset, charset) << name;
    EXPECT_EQ(font.pitch_and_family, pitch_and_family) << name;
  }
}

TEST(Fonts, TheFirstEntryOfANameDescribesTheFont) {
  // The run's "FACE" finds "Face" regardless of case and takes the table's spelling. Swiss (0x20)
  // and fixed pitch (0x01) make 0x21; the later roman entry adds nothing.
  const FontEntry font = Import(TextIn("FACE").Fonts(Font("Face", "<w:family w:val='swiss'/><w:pitch w:val='fixed'/>") +
                                                     Font("Face", "<w:family w:val='roman'/>")))
                             .font();
  EXPECT_EQ(font.face(), u"Face");
  EXPECT_EQ(font.pitch_and_family, 0x21);
}

TEST(Fonts, CharacterSetsComeByNumberOrName) {
  // With both attributes present the number wins, as the last case shows: A1 gives Greek despite
  // big5.
  const std::pair<std::string, Charset> cases[] = {
      {"w:val='4E'", Charset::kShiftJis},
      {"w:val='03'", Charset::kAnsi},
      {"w:characterSet='Windows-1251'", Charset::kRussian},
      {"w:characterSet='Shift JIS'", Charset::kShiftJis},
      {"w:characterSet='ISO-8859-1'", Charset::kAnsi},
      {"w:val='A1' w:characterSet='big5'", Charset::kGreek},
  };
  for (const auto& [attributes, charset] : cases) {
    EXPECT_EQ(Import(TextIn("F").Fonts(Font("F", "<w:charset " + attributes + "/>"))).font().charset, charset)
        << attributes;
  }
  // A strict package ignores the number, so the same A1 leaves the default character set.
  EXPECT_EQ(Import(TextIn("F").Strict().Fonts(Font("F", "<w:charset w:val='A1'/>"))).font().charset, Charset::kAnsi);
}

TEST(FontSlots, FollowTheCharacterTheHintAndTheLanguage) {
  // The first letter of the face of each character: a, e acute, degree, a macron, Cyrillic, Hebrew, an ideograph.
  const auto faces = [](const std::string& hint, const std::string& more) {
    const BlockView block = ImportParagraph(
        TextRun("a&#xE9;&#xB0;&#x101;&#x416;&#x5D0;&#x4E00;",
                "<w:rFonts w:ascii='A' w:hAnsi='H' w:eastAsia='E' w:cs='C' w:hint='" + hint + "'/>" + more));
    std::u16string letters;
    // The text ends with a paragraph mark, so seven characters make a size of 8 and the loop
    // covers positions 1 to 7.
    for (uint32_t position = 1; position < block.text().size(); ++position) letters += block.face(position).at(0);
    return letters;
  };
  EXPECT_EQ(faces("default", ""), u"AHHHHAE");
  // The hint moves the degree sign and the Cyrillic letter to the East Asian font. Chinese, below,
  // also moves e acute and a macron; the Hebrew letter stays with the ASCII font in both.
  EXPECT_EQ(faces("eastAsia", "<w:lang w:eastAsia='ja-JP'/>"), u"AHEHEAE");
  EXPECT_EQ(faces("eastAsia", "<w:lang w:eastAsia='zh-CN'/>"), u"AEEEEAE");
  EXPECT_EQ(faces("default", "<w:rtl/>"), u"CCCCCCC");
  EXPECT_EQ(Import(TextIn("A", "&#x4E00;")).face(), u"A");
}

TEST(FontSlots, AFaceNamedByTheRunOverridesAThemeFont) {
  const auto face = [](const std::string& properties) { return ImportParagraph(TextRun("x", properties)).face(); };
  // Within one element the theme font wins, in either order.
  for (const char* fonts :
       {"<w:rFonts w:ascii='A' w:asciiTheme='minorHAnsi'/>", "<w:rFonts w:asciiTheme='minorHAnsi' w:ascii='A'/>"}) {
    EXPECT_EQ(face(fonts), u"Times New Roman") << fonts;
    // The later element replaces the theme reference too; otherwise the theme font would still
    // hide B.
    EXPECT_EQ(face(fonts + std::string("<w:rFonts w:ascii='B'/>")), u"B") << fonts;
  }
}

TEST(FontSlots, AnAnsiFontTakesTheCharacterSetThatHoldsTheCharacter) {
  // Cyrillic, a space, a dash that both code pages have, e acute, Greek (which the font lacks), a Japanese sign.
  const BlockView block = Import(TextIn("F", "&#x416; &#x2013;&#xE9;&#x3A9;&#x203B;")
                                     .Fonts(Font("F", "<w:sig w:usb0='00000203' w:csb0='00000005'/>")));
  // The Cyrillic letter selects the Russian set. The space and the dash exist there as well, so
  // they cause no switch back.
  for (const uint32_t position : {1U, 2U, 3U}) EXPECT_EQ(block.font(position).charset, Charset::kRussian) << position;
  // The Russian code page has no e acute, so the set changes to ANSI here. The last two characters
  // fit neither set and stay in it.
  for (const uint32_t position : {4U, 5U, 6U}) EXPECT_EQ(block.font(position).charset, Charset::kAnsi) << position;

  const Package japanese = TextIn("F", "&#x203B;").Fonts(Font("F", "<w:sig w:usb0='00000001' w:csb0='00020001'/>"));
  EXPECT_EQ(Import(japanese).font().charset, Charset::kShiftJis);
}

TEST(Symbols, AreWesternCharactersInARunOfTheirOwn) {
  const BlockView block = ImportRun(
      "<w:t>a</w:t><w:sym w:font='Symbol' w:char='F041'/><w:sym w:font='Symbol' w:char='0080'/>"
      "<w:sym w:font='Plain' w:char='0080'/><w:t>z</w:t>");
  // F041 loses its F000 offset and becomes A. In the symbol font 0080 is read as a Windows-1252
  // byte, the euro sign, while in "Plain" it stays U+0080.
  EXPECT_EQ(block.text(), u"aA\u20AC\x80z\n");
  EXPECT_EQ(block.font(2).charset, Charset::kSymbol);
  EXPECT_EQ(block.face(4), u"Plain");
  // The text after the symbols must return to the run's own font.
  EXPECT_EQ(block.font(5), block.font(1));
}

TEST(Symbols, PreferTheEntryWithTheSymbolCharacterSet) {
  // For ordinary text the first entry of a name wins; here the second must, because its character
  // set is the symbol one.
  const Package package = Package("<w:p><w:r><w:sym w:font='F' w:char='F041'/></w:r></w:p>")
                              .Fonts(Font("F", "<w:charset w:val='CC'/>") + Font("F", "<w:charset w:val='02'/>"));
  EXPECT_EQ(Import(package).font().charset, Charset::kSymbol);
}

}  // namespace
}  // namespace vzdocx::test

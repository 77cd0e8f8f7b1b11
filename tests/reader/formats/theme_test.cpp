// The theme's colours and fonts.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "reader/formats/format_markup.h"

namespace vzdocx::test::formats {
namespace {

// The background colour a run has after import when the shading gives none. It lies outside
// 0xRRGGBB, so the tests can tell it from black, which is 0.
constexpr uint32_t kNoColor = 0x50000000;

std::string Srgb(const std::string& color, const std::string& transforms = "") {
  return "<a:srgbClr val='" + color + "'>" + transforms + "</a:srgbClr>";
}

// The text is shaded with a theme colour; dark 1 is blue and light 1 is yellow.
Package Shaded(const std::string& color, const std::string& accent = "", const std::string& attributes = "") {
  // The fill names a theme colour and, unless the attributes add a w:fill, offers no plain colour
  // to fall back on, so a name that cannot be resolved shows up as kNoColor. The accent argument
  // is the whole content of accent1, which lets a test put any colour element there, or several.
  const std::string shading = "<w:shd w:val='clear' w:themeFill='" + color + "' " + attributes + "/>";
  return Package("<w:p>" + TextRun("x", shading) + "</w:p>")
      .Theme("<a:clrScheme><a:dk1>" + Srgb("0000FF") + "</a:dk1><a:lt1>" + Srgb("FFFF00") + "</a:lt1><a:accent1>" +
             accent + "</a:accent1></a:clrScheme>");
}

// As 0xRRGGBB.
uint32_t ShadeOf(const Package& package) {
  const uint32_t color = Import(package).run().background_color;
  // The run holds red in its lowest byte, so the outer bytes change places: 102030 in the markup
  // is stored as 0x302010 and comes back as 0x102030. kNoColor must pass unchanged, since the swap
  // would turn it into 0x5000 and it would no longer compare equal.
  return color == kNoColor ? color : (color & 0xFF) << 16 | (color & 0xFF00) | color >> 16;
}

TEST(ThemeColors, ComeInEveryFormOfColour) {
  // Channels of scrgbClr are clamped to 0 to 100000: 200000 gives FF, 50000 gives 80 and -1 gives
  // 00. Hues count 60000 to the degree, so 14400000 is 240 degrees, blue. A sysClr goes by its
  // name and not by lastClr. Transforms do not rescue a colour that cannot be read or that the
  // scheme lacks, and a placeholder colour after a good one leaves none.
  const std::pair<std::string, uint32_t> cases[] = {
      {Srgb("102030"), 0x102030},
      {Srgb("000000"), 0},
      {Srgb("odd", "<a:lum val='100000'/>"), kNoColor},
      {"<a:prstClr val='red'/>", 0xFF0000},
      {"<a:sysClr val='windowText' lastClr='123456'/>", 0},
      {"<a:scrgbClr r='200000' g='50000' b='-1'/>", 0xFF8000},
      {"<a:hslClr hue='14400000' sat='100000' lum='50000'/>", 0x0000FF},
      {"<a:hslClr lum='0'/>", 0},
      {Srgb("000000", "<a:lumMod val='75000'/>"), 0},
      {Srgb("000000", "<a:shade val='50000'/><a:lumOff val='0'/>"), 0},
      {"<a:schemeClr val='accent6'><a:lumMod val='50000'/></a:schemeClr>", kNoColor},
      {"<a:schemeClr val='lt1'><a:red val='0'/></a:schemeClr>", 0x00FF00},
      {Srgb("102030") + "<a:schemeClr val='phClr'/>", kNoColor},
  };
  for (const auto& [color, expected] : cases) EXPECT_EQ(ShadeOf(Shaded("accent1", color)), expected) << color;
}

TEST(ThemeColors, AreTransformedInTurn) {
  // Order matters: red has a luminance of 50%, which lumMod halves to 25% and lumOff raises to
  // 75%, giving FF7F7F, while the other order would end at plain red. Changes of saturation and
  // luminance cut fractions off (127.5 becomes 7F), but redMod rounds (127.5 becomes 80). An
  // offset of 540 degrees is held at 360, where wrapping round would give cyan. A negative
  // greenMod leaves green as it was, and alpha, inv and an unreadable lum leave red alone.
  const std::pair<std::string, uint32_t> of_red[] = {
      {"<a:hue val='5400000'/>", 0x7FFF00},
      {"<a:hueOff val='32400000'/>", 0xFF0000},  // stops at the full turn
      {"<a:hue val='7200000'/><a:hueMod val='200000'/>", 0x0000FF},
      {"<a:sat val='0'/>", 0x7F7F7F},
      {"<a:satOff val='-50%'/>", 0xBF3F3F},
      {"<a:satMod val='50000'/>", 0xBF3F3F},
      {"<a:lumMod val='50000'/>", 0x7F0000},
      {"<a:lumMod val='50000'/><a:lumOff val='50000'/>", 0xFF7F7F},
      {"<a:sat val='0'/><a:lum val='0'/>", 0},
      {"<a:tint val='50000'/>", 0xFF7F7F},
      {"<a:shade val='50000'/>", 0x7F0000},
      {"<a:redMod val='50000'/><a:greenOff val='20000'/><a:blue val='100000'/>", 0x8033FF},
      {"<a:redOff val='-200000'/><a:green val='100000'/><a:greenMod val='-50000'/>", 0x00FF00},
      {"<a:alpha val='50000'/><a:inv/><a:lum val='odd'/>", 0xFF0000},
  };
  for (const auto& [transforms, expected] : of_red) {
    EXPECT_EQ(ShadeOf(Shaded("accent1", Srgb("FF0000", transforms))), expected) << transforms;
  }
}

TEST(ThemeColors, AReferenceMayShadeOrTintThem) {
  // A shade of 00 takes a theme colour all the way to black, and a tint of 00 takes it to white
  // even when the shade is present too. The scheme has no accent2, so the last case falls back to
  // w:fill, which must come through unshaded: 102030 and not black.
  const std::string shade = "w:themeFillShade='00' ";
  EXPECT_EQ(ShadeOf(Shaded("dark1", "", shade)), 0U);
  EXPECT_EQ(ShadeOf(Shaded("dark1", "", shade + "w:themeFillTint='00'")), 0xFFFFFFU);
  EXPECT_EQ(ShadeOf(Shaded("accent2", "", shade + "w:fill='102030'")), 0x102030U);
}

TEST(ThemeColors, TextIsDarkOnLightUnlessTheSettingsSayOtherwise) {
  // text1 and background1 are not colours of the scheme themselves but are mapped to dark1 and
  // light1, here blue and yellow. The settings can turn that mapping round, so that text1 becomes
  // yellow. Without the theme part no built-in palette steps in, and the text stays unshaded.
  EXPECT_EQ(ShadeOf(Shaded("text1")), 0x0000FFU);
  EXPECT_EQ(ShadeOf(Shaded("background1").Strict()), 0xFFFF00U);
  EXPECT_EQ(ShadeOf(Shaded("text1").Settings("<w:clrSchemeMapping w:bg1='dark1' w:t1='light1'/>")), 0xFFFF00U);
  EXPECT_EQ(ShadeOf(Shaded("text1").Without("word/theme/theme1.xml")), kNoColor);
}

const std::string kFontScheme =
    "<a:fontScheme><a:majorFont><a:latin typeface='Major' charset='-52' pitchFamily='34'/><a:ea typeface=''/>"
    "<a:cs typeface='Complex'/></a:majorFont><a:minorFont><a:latin typeface='Minor'/><a:ea typeface='Asian'/>"
    "<a:font script='Jpan' typeface='Other'/></a:minorFont></a:fontScheme>";

TEST(ThemeFonts, StandForTheFacesOfTheScheme) {
  // The reference goes in through w:asciiTheme whatever script its name speaks of, because the
  // letter x takes its face from there.
  const auto font = [](const std::string& name) {
    const std::string run = TextRun("x", "<w:rFonts w:asciiTheme='" + name + "'/>");
    return Import(Package("<w:p>" + run + "</w:p>").Theme(kFontScheme)).font();
  };
  // The minor fonts have no entry for complex scripts, so minorBidi ends at Times New Roman rather
  // than at the minor Latin face.
  const std::pair<std::string, std::u16string> cases[] = {
      {"majorAscii", u"Major"},    {"majorHAnsi", u"Major"},
      {"majorBidi", u"Complex"},   {"majorEastAsia", u"Times New Roman"},
      {"minorHAnsi", u"Minor"},    {"minorBidi", u"Times New Roman"},
      {"minorEastAsia", u"Asian"},
  };
  for (const auto& [name, face] : cases) EXPECT_EQ(std::u16string(font(name).face()), face) << name;
  // The theme writes the character set as a signed byte: -52 is 204 unsigned, the Russian one. It
  // has to be read this way or the face would lose its character set.
  EXPECT_EQ(font("majorAscii").charset, Charset::kRussian);
  EXPECT_EQ(font("majorAscii").pitch_and_family, 34);
}

TEST(ThemeFonts, OfEastAsianAndComplexScriptsFollowTheDocumentsLanguages) {
  // The major and minor fonts name different faces for Hans, so a test can tell which of the two a
  // reference reached.
  const std::string scheme =
      "<a:fontScheme><a:majorFont><a:latin typeface='Major'/><a:ea typeface=''/><a:cs typeface=''/>"
      "<a:font script='Hans' typeface='MajorHans'/></a:majorFont><a:minorFont><a:latin typeface='Minor'/>"
      "<a:ea typeface=''/><a:cs typeface=''/><a:font script='Jpan' typeface='Mincho'/>"
      "<a:font script='Hans' typeface='Song'/><a:font script='Arab' typeface='Naskh'/></a:minorFont></a:fontScheme>";
  const std::string defaults =
      "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme='minorHAnsi' w:hAnsiTheme='minorHAnsi' "
      "w:eastAsiaTheme='minorEastAsia' w:cstheme='minorBidi'/></w:rPr></w:rPrDefault></w:docDefaults>";
  // The defaults refer to the minor fonts for all scripts, and the run adds a reference of its own
  // in just one case. What varies otherwise is the language attribute, which picks the script:
  // zh-CN looks for Hans, ja-JP for Jpan and ar-SA for Arab.
  const auto font = [&](const std::string& languages, const std::string& run) {
    return Import(Package("<w:p>" + run + "</w:p>")
                      .Theme(scheme)
                      .Styles(defaults)
                      .Settings("<w:themeFontLang w:val='en-US' " + languages + "/>"))
        .font();
  };
  const std::string ideographs = TextRun("&#x6D1B;&#x9633;");
  const std::string arabic = TextRun("&#x627;&#x644;", "<w:rtl/>");
  // The character set comes along with the script's face. Korean has no entry in this scheme, so
  // ideographs fall back to the minor Latin face, just as they do when no language is named.
  // Hebrew has none either, but complex scripts fall back to Times New Roman. The majorEastAsia
  // reference on the run outranks the minor one of the defaults.
  const std::tuple<std::string, std::string, std::u16string, Charset> cases[] = {
      {"w:eastAsia='zh-CN'", ideographs, u"Song", Charset::kGb2312},
      {"w:eastAsia='ja-JP'", ideographs, u"Mincho", Charset::kShiftJis},
      {"w:eastAsia='zh-CN'", TextRun("&#x6D1B;", "<w:rFonts w:eastAsiaTheme='majorEastAsia'/>"), u"MajorHans",
       Charset::kGb2312},
      {"w:eastAsia='ko-KR'", ideographs, u"Minor", Charset::kAnsi},
      {"", ideographs, u"Minor", Charset::kAnsi},
      {"w:bidi='ar-SA'", arabic, u"Naskh", Charset::kArabic},
      {"w:bidi='he-IL'", arabic, u"Times New Roman", Charset::kAnsi},
  };
  for (const auto& [languages, run, face, charset] : cases) {
    const FontEntry entry = font(languages, run);
    EXPECT_EQ(std::u16string(entry.face()), face) << languages;
    EXPECT_EQ(entry.charset, charset) << languages;
  }
}

TEST(ThemeFonts, OfAStyleGiveIdeographsTheirFaceAndKeepTheStylesBold) {
  const std::string scheme =
      "<a:fontScheme><a:majorFont><a:latin typeface='Major'/><a:ea typeface=''/><a:font script='Hans' typeface='Hei'/>"
      "</a:majorFont><a:minorFont><a:latin typeface='Minor'/><a:ea typeface=''/></a:minorFont></a:fontScheme>";
  const std::string heading =
      "<w:rPr><w:rFonts w:asciiTheme='majorHAnsi' w:eastAsiaTheme='majorEastAsia' w:hAnsiTheme='majorHAnsi'/><w:b/>"
      "</w:rPr>";
  // One run mixes a Latin letter and an ideograph, so it is split in two by face. The second part
  // takes Hei and its character set from the scheme, and must still carry the bold that the style
  // sets for the whole paragraph.
  const BlockView block = Import(Package(Paragraph("H&#x6D1B;", Val("pStyle", "Heading")))
                                     .Theme(scheme)
                                     .Styles(Style("paragraph", "Heading", heading))
                                     .Settings("<w:themeFontLang w:val='en-US' w:eastAsia='zh-CN'/>"));
  EXPECT_EQ(block.face(1), u"Major");
  EXPECT_EQ(block.face(2), u"Hei");
  EXPECT_EQ(block.font(2).charset, Charset::kGb2312);
  EXPECT_EQ(block.font(2).weight, kBoldWeight);
}

TEST(ThemeFonts, OfTheDefaultsYieldToAStylesFace) {
  // Within one w:rFonts element a theme reference outranks a plain face. Here they stand at
  // different levels, and the level decides: the style's plain face replaces the theme reference
  // of the defaults.
  const BlockView block = Import(
      Package(Paragraph("a") + Paragraph("b", Val("pStyle", "P")))
          .Theme(kFontScheme)
          .Styles("<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme='minorHAnsi'/></w:rPr></w:rPrDefault>"
                  "</w:docDefaults>" +
                  Style("paragraph", "Normal") + Style("paragraph", "P", "<w:rPr><w:rFonts w:ascii='Own'/></w:rPr>")));
  EXPECT_EQ(block.face(1), u"Minor");
  EXPECT_EQ(block.face(3), u"Own");
}

}  // namespace
}  // namespace vzdocx::test::formats

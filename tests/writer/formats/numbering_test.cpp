// How numbered and bulleted paragraphs are sorted into lists.
#include <gtest/gtest.h>

#include "reader/formats/format_markup.h"
#include "support/block_builder.h"
#include "support/host_calls.h"

namespace vzdocx::test {
namespace {

using enum HostNumberStyle;
using Texts = std::vector<std::string>;

// Levels count from 1 here and from 0 in the written package, so Item(1) comes out as ilvl 0.
HostListFormat Item(uint16_t level, HostNumberStyle style = kDecimal, char16_t suffix = u'.') {
  return {.style = style, .level = level, .separator = HostListSeparator::kTabStop, .start = 1, .suffix_char = suffix};
}

// No separator is named, and the export writes that as a suffix of "nothing", where Item asks for
// a tab.
HostListFormat Bullet(uint16_t level, uint8_t symbol) {
  return {.style = kBullet, .level = level, .bullet_symbol = symbol};
}

// One paragraph for each item.
HostTextBlock ListOf(const std::vector<HostListFormat>& items) {
  // One line break fewer than there are items gives one paragraph for each. The list must not be
  // empty, as size() - 1 would wrap round to a huge length.
  HostTextBlock text = TextBlockOf(std::u16string(items.size() - 1, u'\n'));
  text.tables.Set(OptionalTable::kListFormats);
  text.formats.clear();
  for (HostParaRun& paragraph : text.paragraphs) {
    // The size is read before the push and again after it: the third paragraph takes items[2] and
    // then refers to format 3. References to formats therefore count from 1, while the items count
    // from 0.
    text.formats.push_back({.list = items[text.formats.size()]});
    paragraph.format = static_cast<uint16_t>(text.formats.size());
  }
  return text;
}

// "numId/ilvl" of each paragraph.
std::string References(const WrittenPackage& package) {
  // Paragraphs without a list leave no entry, so the result can be shorter than the list of items.
  // The search goes to any depth and also finds paragraphs in tables and text frames.
  std::string all;
  for (const XmlView& list : package.body().FindAll("//w:numPr")) {
    all += (all.empty() ? "" : " ") + list.Text("w:numId/@w:val") + "/" + list.Text("w:ilvl/@w:val");
  }
  return all;
}

HostListFormat Restarted(HostListFormat item, uint16_t start = 1) {
  item.flags = HostListFlag::kRestart;
  item.start = start;
  return item;
}

TEST(ExportedLists, ParagraphsShareAListAsLongAsWordWouldCountAlike) {
  // References tell which paragraphs share a w:num, while the last column counts the abstract
  // lists behind them. Numbers that differ only in their suffix, "." and ")", get two w:num over
  // one abstract list, so that they look different but count on together. With another number
  // style or bullet at the same level, there are two abstract lists. At level 10 a number gets
  // 0/0, which means no list, while a bullet is held at the ninth level, ilvl 8.
  const struct {
    std::vector<HostListFormat> items;
    const char* references;
    size_t lists;
  } cases[] = {
      {{Item(1), Item(2), {}, Bullet(1, 0), Item(1)}, "1/0 1/1 2/0 1/0", 2},
      {{Item(1), Item(1, kUpperRoman)}, "1/0 2/0", 2},
      {{Item(1), Item(3), Item(2)}, "1/0 1/2 2/1", 2},
      {{Item(1), Item(1, kDecimal, u')'), Item(1), Item(1, kDecimal, u')')}, "1/0 2/0 1/0 2/0", 1},
      {{Item(1), Item(2), Item(2, kDecimal, u')'), Item(1, kDecimal, u')')}, "1/0 1/1 2/1 2/0", 1},
      {{Bullet(1, 0xA7), Bullet(1, 0xA8), Bullet(2, 0xA8), Bullet(1, 0xA7)}, "1/0 2/0 1/1 1/0", 2},
      {{Item(10), Bullet(10, 0)}, "0/0 1/8", 1},
      // Word restarts a level after a number above it.
      {{Item(1), Item(2), Item(2), Item(1), Restarted(Item(2)), Restarted(Item(2))}, "1/0 1/1 1/1 1/0 1/1 2/1", 2},
      {{Item(1), Item(2), Item(1), Restarted(Item(2), 3)}, "1/0 1/1 1/0 2/1", 2},
  };
  for (const auto& [items, references, lists] : cases) {
    const WrittenPackage package = Export(ListOf(items));
    EXPECT_EQ(References(package), references);
    EXPECT_EQ(package.numbering().Count("w:abstractNum"), lists) << references;
  }
  // Without a numbered paragraph or style, the package has no numbering part at all.
  EXPECT_FALSE(Export(TextBlockOf(u"x")).Has("word/numbering.xml"));
}

TEST(ExportedLists, ARestartTakesOverTheNumbersAboveIt) {
  HostListFormat restart = Item(2);
  restart.flags = HostListFlag::kRestart;
  restart.start = 5;
  // The restart opens a second abstract list. Two top numbers have been counted by then, so its
  // first level starts at 2 and a number showing the level above goes on reading 2; the second
  // level starts at the 5 asked for, and the levels below keep 1.
  const XmlView list = Export(ListOf({Item(1), Item(1), Item(2), restart})).numbering().Find("w:abstractNum[2]");
  EXPECT_EQ(list.Texts("w:lvl/w:start/@w:val"), (Texts{"2", "5", "1", "1", "1", "1", "1", "1", "1"}));
}

TEST(ExportedLists, StartWhereTheHostSaysEvenAtZero) {
  HostListFormat zero = Item(1);
  zero.start = 0;
  // The same start of 0 on three paragraphs does not restart anything: without the restart flag
  // they all stay in list 1, and the first level alone starts at 0.
  const WrittenPackage package = Export(ListOf({zero, zero, Item(2), zero}));
  EXPECT_EQ(References(package), "1/0 1/0 1/1 1/0");
  EXPECT_EQ(package.numbering().Texts("w:abstractNum/w:lvl/w:start/@w:val"),
            (Texts{"0", "1", "1", "1", "1", "1", "1", "1", "1"}));

  // The style starts at 4 while the only paragraph starts at 1. The first abstract list has to
  // show the style's 4, not the paragraph's value.
  HostListFormat four = Item(1);
  four.start = 4;
  Block block = {.story = {ListOf({Item(1)})}};
  block.info.AddStyle({.font = PlainFont(), .paragraph = {.list = four}}, u"Steps");
  EXPECT_EQ(Export(block).numbering().Text("w:abstractNum[1]/w:lvl/w:start/@w:val"), "4");
}

TEST(ExportedLists, LevelsSpellOutTheirLook) {
  // The first two items differ only in what follows the letter, so the second becomes an override
  // on the first one's abstract list. The bullet gets an abstract list of its own.
  HostTextBlock text = ListOf({Item(1, kLowerLetter, u')'), Item(1, kLowerLetter, u']'), Bullet(1, 0xA7)});
  // A first line of -360 becomes a hanging indent of 360, and the list tab is put at the left
  // indent, 720.
  text.formats[0].format = {.left_indent = 720, .first_line_indent = -360};
  text.formats[0].list.prefix_text = text.AddBlockString(u"No (");
  // The number takes the look of its paragraph's text, so the italics set here must show up in the
  // level, together with an explicit "off" for what is not set.
  text.fonts[0].italic = 1;

  const XmlView numbering = Export(text).numbering();
  EXPECT_EQ(numbering.InnerMarkup("w:abstractNum"),
            "<w:multiLevelType w:val='singleLevel'/><w:lvl w:ilvl='0'><w:start w:val='1'/>"
            "<w:numFmt w:val='lowerLetter'/><w:suff w:val='tab'/><w:lvlText w:val='No (%1)'/>"
            "<w:pPr><w:tabs><w:tab w:val='num' w:pos='720'/></w:tabs><w:ind w:left='720' w:hanging='360'/></w:pPr>"
            "<w:rPr><w:rFonts w:hint='default' w:ascii='Arial' w:hAnsi='Arial' w:eastAsia='Arial'/>"
            "<w:b w:val='off'/><w:i w:val='on'/><w:strike w:val='off'/><w:color w:val='auto'/><w:position w:val='0'/>"
            "<w:sz w:val='20'/><w:u w:val='none'/><w:shd w:val='clear' w:fill='auto'/></w:rPr></w:lvl>");
  // The override holds a whole level, not just the changed text, so it has to repeat the start of
  // 1.
  const XmlView replaced = numbering.Find("w:num[2]/w:lvlOverride/w:lvl");
  EXPECT_EQ(replaced.Text("w:lvlText/@w:val"), "%1]");
  EXPECT_EQ(replaced.Text("w:start/@w:val"), "1");
  // Symbol 0xA7 is written as U+F0A7 in the Symbol font. Unlike the numbers, the bullet does not
  // follow the italics of the text.
  const XmlView bullet = numbering.Find("w:abstractNum[2]/w:lvl");
  EXPECT_EQ(bullet.Text("w:lvlText/@w:val"), "\uF0A7");
  EXPECT_EQ(bullet.Text("w:suff/@w:val"), "nothing");
  EXPECT_EQ(bullet.Text("w:rPr/w:rFonts/@w:ascii"), "Symbol");
  EXPECT_EQ(bullet.Text("w:rPr/w:i/@w:val"), "off");
}

// Of each level above, the number and what follows it; what comes before it belongs to that level alone.
TEST(ExportedLists, ACompoundNumberShowsTheNumbersAbove) {
  HostListFormat section = Item(1);
  section.flags = HostListFlag::kCompound;
  HostListFormat item = Item(3, kDecimal, u')');
  item.flags = HostListFlag::kCompound;
  HostTextBlock text = ListOf({section, item});
  // Only the first level may show "Section "; the text of the third level below must begin with
  // "%1." and not with the prefix.
  text.formats[0].list.prefix_text = text.AddBlockString(u"Section ");
  const XmlView list = Export(text).numbering().Find("w:abstractNum");
  EXPECT_EQ(list.Texts("w:lvl/w:lvlText/@w:val").at(2), "%1.%2.%3)");
  // This is the fourth level, which no paragraph uses. It repeats the ")" of the level above and
  // closes with a "." of its own.
  EXPECT_EQ(list.Texts("w:lvl/w:lvlText/@w:val").at(3), "%1.%2.%3)%4.");
  // A level that no paragraph uses keeps a separator after a number that shows none.
  HostListFormat clause = Item(2, kDecimal, u'\0');
  clause.flags = HostListFlag::kCompound;
  // The second level itself ends without a suffix, as "%1.%2", but the unused levels under it
  // still put a "." after %2. Otherwise two numbers would run together: 1.2 followed by 3 would
  // read 1.23.
  EXPECT_EQ(Export(ListOf({section, clause})).numbering().Texts("w:abstractNum/w:lvl/w:lvlText/@w:val"),
            (Texts{"%1.", "%1.%2", "%1.%2.%3.", "%1.%2.%3.%4.", "%1.%2.%3.%4.%5.", "%1.%2.%3.%4.%5.%6.",
                   "%1.%2.%3.%4.%5.%6.%7.", "%1.%2.%3.%4.%5.%6.%7.%8.", "%1.%2.%3.%4.%5.%6.%7.%8.%9."}));
}

// A child of the level that a paragraph's number is drawn from: its list's override, else the abstract list's.
struct LevelChild {
  std::string abstract;  // the abstract list's id
  XmlView child;
};
// Takes a paragraph's w:numPr, finds the w:num it refers to and looks in that one's override for
// the same level first. Only if the override has no such child does the abstract list supply it,
// as an override hides the level beneath it.
LevelChild LevelChildOf(const XmlView& numbering, const XmlView& paragraph_list, const std::string& name) {
  // The level is matched by its ilvl and not by its position, because a w:num may override the
  // second level without overriding the first.
  const std::string level = "[@w:ilvl='" + paragraph_list.Text("w:ilvl/@w:val") + "']";
  const XmlView num = numbering.Find("w:num[@w:numId='" + paragraph_list.Text("w:numId/@w:val") + "']");
  const std::string abstract = num.Text("w:abstractNumId/@w:val");
  XmlView child = num.Find("w:lvlOverride" + level + "/w:lvl/" + name);
  if (!child) child = numbering.Find("w:abstractNum[@w:abstractNumId='" + abstract + "']/w:lvl" + level + "/" + name);
  return {abstract, child};
}

// The level text that each paragraph's list gives it.
std::string LevelTexts(const WrittenPackage& package) {
  const XmlView numbering = package.numbering();
  std::string all;
  for (const XmlView& list : package.body().FindAll("//w:numPr")) {
    all += (all.empty() ? "" : " ") + LevelChildOf(numbering, list, "w:lvlText").child.Text("@w:val");
  }
  return all;
}

// After the numbers above, the host shows the suffixes of their last paragraphs.
TEST(ExportedLists, ACompoundNumberShowsTheSuffixesAboveAsTheyWereLastShown) {
  HostListFormat top = Item(1);
  HostListFormat plain = Item(2, kDecimal, u'\0');
  HostListFormat dotted = Item(2);
  HostListFormat deep = Item(3);
  // The loop goes over pointers so that the flag is set on the four variables themselves and not
  // on copies.
  for (HostListFormat* item : {&top, &plain, &dotted, &deep}) item->flags = HostListFlag::kCompound;
  // The deep paragraph never changes, yet its text does: after plain it is %1.%2%3. and after
  // dotted %1.%2.%3. with a dot behind %2. Going back to plain must bring the first form back.
  EXPECT_EQ(LevelTexts(Export(ListOf({top, plain, deep, dotted, deep, plain, deep}))),
            "%1. %1.%2 %1.%2%3. %1.%2. %1.%2.%3. %1.%2 %1.%2%3.");
  // The same with the dotted paragraph first, so that a list that simply kept the first suffix it
  // met would fail as well.
  EXPECT_EQ(LevelTexts(Export(ListOf({top, dotted, deep, plain, deep}))), "%1. %1.%2. %1.%2.%3. %1.%2 %1.%2%3.");
}

// "abstractNumId:start" of the level that each paragraph's number is drawn from.
std::string Counters(const WrittenPackage& package) {
  // The abstract list's id tells whether two paragraphs count together, even where their w:num
  // differ; the start tells where that count begins.
  const XmlView numbering = package.numbering();
  std::string all;
  for (const XmlView& list : package.body().FindAll("//w:numPr")) {
    const auto [abstract, start] = LevelChildOf(numbering, list, "w:start");
    all += (all.empty() ? "" : " ") + abstract + ":" + start.Text("@w:val");
  }
  return all;
}

// The host starts the levels below a number afresh, compound or not. Word restarts only those of the number's own
// list, and the two kinds never share one.
TEST(ExportedLists, ANumberRestartsTheLevelsBelowItInEveryList) {
  HostListFormat section = Item(1);
  section.flags = HostListFlag::kCompound;
  HostListFormat clause = section;
  clause.level = 2;
  const HostListFormat point = Item(2, kDecimal, u')');
  const HostListFormat top = Item(1, kDecimal, u')');
  // In the first case the second section goes on in list 0, but the points after it move from list
  // 1 to a new list 2, as nothing in list 1 would restart them. In the last case the point can
  // still join list 0 behind the section, because no point has been counted there before.
  const struct {
    std::vector<HostListFormat> items;
    const char* counters;
  } cases[] = {
      {{section, point, point, section, point, point}, "0:1 1:1 1:1 0:1 2:1 2:1"},
      {{section, section, clause, top, clause, clause}, "0:1 0:1 0:1 1:1 2:1 2:1"},
      {{top, section, point}, "0:1 1:1 0:1"},
  };
  // In the second case two sections were counted before the clauses moved. The check below finds
  // that their new list, the third in the package, starts its first level at 2, so a clause there
  // still shows the right section.
  for (const auto& [items, counters] : cases) EXPECT_EQ(Counters(Export(ListOf(items))), counters);
  // The numbers above go on where they were.
  EXPECT_EQ(Export(ListOf(cases[1].items)).numbering().Text("w:abstractNum[3]/w:lvl[1]/w:start/@w:val"), "2");
}

// Such lists show the numbers above as text, and each must count from its own start.
TEST(ExportedLists, ListsThatBeginBelowTheirTopLevelCountEachFromItsStart) {
  using formats::Abstract, formats::Level, formats::Num, formats::Override, formats::Val;
  // Each heading has its own w:num on abstract list 0 with a start override of 1, so each begins
  // again at 1.
  const auto heading = [](int id) { return Num(id, 0, Override(0, Val("startOverride", 1))); };
  // The w:num is numbered id + 3 to stay clear of the headings' 1 to 3: abstract list 1 is used
  // through w:num 4, list 2 through 5 and list 3 through 6.
  const auto list = [](int id, const std::string& top, const std::string& own = "") {
    return Abstract(id, Level(0, "%1.", top) + Level(1, "%1.%2", own)) + Num(id + 3, id);
  };
  const std::string numbering = Abstract(0, Level(0, "%1.") + Level(1, "%1.%2.")) + heading(1) + heading(2) +
                                heading(3) + list(1, Val("start", 3)) + list(2, Val("start", 5)) +
                                list(3, Val("numFmt", "upperRoman"), "<w:isLgl/>");
  using formats::Item;
  // From here on Item is the markup helper and takes the level first, then the w:num: Item(1, 5)
  // is a second-level paragraph of the list whose first level starts at 5.
  const std::string body = Item(0, 1) + Item(1, 4) + Item(1, 4) + Item(0, 2) + Item(1, 5) + Item(1, 5) + Item(0, 3) +
                           Item(1, 6) + Item(1, 6);
  const WrittenPackage package = Convert(Package(body).Numbering(numbering));
  // No paragraph of such a list stands on its first level, so the start value is written out as
  // text, 3 or 5. In the third list the first level is upper Roman, but w:isLgl asks for decimal
  // numbers, hence 1 and not I.
  EXPECT_EQ(LevelTexts(package), "%1. 3.%2 3.%2 %1. 5.%2 5.%2 %1. 1.%2 1.%2");
  EXPECT_EQ(Counters(package), "0:1 1:1 1:1 2:1 3:1 3:1 4:1 5:1 5:1");
}

TEST(ExportedLists, GoOnInATableButNotInATextFrame) {
  const std::string item = formats::Item();
  const std::string table = "<w:tbl><w:tr><w:tc>" + item + "</w:tc></w:tr></w:tbl>";
  const std::string frame =
      "<w:p><w:r><w:pict><v:rect style='position:absolute;width:90pt;height:90pt'><v:textbox><w:txbxContent>" + item +
      "</w:txbxContent></v:textbox></v:rect></w:pict></w:r></w:p>";
  // The four paragraphs use one source list. The one in the frame gets w:num 2, and the one after
  // the frame must be back in w:num 1, as if the frame had not been there.
  const WrittenPackage package =
      Convert(Package(item + table + frame + item).Numbering(formats::List(formats::Level(0, "%1."))));
  EXPECT_EQ(References(package), "1/0 1/0 2/0 1/0");
}

TEST(ExportedLists, ABulletStyleKeepsItsListToItself) {
  // The paragraph has the same bullet as the style but does not use the style. It must get w:num 2
  // and leave w:num 1 to the style, and only one level may be linked to "Points".
  Block block = {.story = {ListOf({Bullet(1, 0)})}};
  block.info.AddStyle({.font = PlainFont(), .paragraph = {.list = Bullet(1, 0)}}, u"Points");
  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.styles().Text("w:style/w:pPr/w:numPr/w:numId/@w:val"), "1");
  EXPECT_EQ(package.numbering().Texts("//w:pStyle/@w:val"), Texts{"Points"});
  EXPECT_EQ(References(package), "2/0");
}

// A paragraph that is given the style later counts on with those that have it, so the style names their list, itself
// or through its base.
TEST(ExportedLists, AStyleNamesTheListOfItsParagraphs) {
  using formats::Level, formats::List, formats::NumPr, formats::Style;
  const auto styled = [](const std::string& id) { return Paragraph("x", "<w:pStyle w:val='" + id + "'/>"); };
  const auto numbered = [](const std::string& id, int level) {
    return Style("paragraph", id, "<w:basedOn w:val='Normal'/><w:pPr>" + NumPr(level) + "</w:pPr>");
  };
  // A style's entry follows that of its paragraph. In the second case three paragraphs give five
  // entries: NumA and its style, NumB and the base it gets its list from, and a last paragraph
  // without a style.
  const struct {
    std::string styles;
    std::string levels;
    std::string body;
    const char* lists;  // "numId/ilvl" of each numbered paragraph, and of its style
  } cases[] = {
      {numbered("H1", 0) + numbered("H2", 1) + numbered("H3", 2),
       Level(0, "%1.") + Level(1, "%1.%2") + Level(2, "%1.%2.%3."),
       styled("H1") + styled("H2") + styled("H3") + styled("H2"), "1/0 1/0 1/1 1/1 1/2 1/2 1/1 1/1"},
      {numbered("NumA", 0) + Style("paragraph", "NumB", "<w:basedOn w:val='NumA'/>"), Level(0, "%1."),
       styled("NumA") + styled("NumB") + formats::Item(), "1/0 1/0 1/0 1/0 1/0"},
  };
  for (const auto& [styles, levels, body, lists] : cases) {
    // Both results are held to the same expectation, so the link between style and list has to
    // survive a second conversion too.
    const auto [once, twice] = ConvertTwice(Package(body).Numbering(List(levels)).Styles(styles));
    for (const WrittenPackage* package : {&once, &twice}) {
      // Gives the entry with a space in front, or an empty string where there is no list, which
      // the code below uses as its test.
      const auto list_of = [](const XmlView& properties) {
        const XmlView list = properties.Find("w:numPr");
        return list ? " " + list.Text("w:numId/@w:val") + "/" + list.Text("w:ilvl/@w:val") : "";
      };
      std::string written;
      for (const XmlView& paragraph : package->body().FindAll("w:p/w:pPr")) {
        if (list_of(paragraph).empty()) continue;
        written += list_of(paragraph);
        XmlView style = package->styles().Find("w:style[@w:styleId='" + paragraph.Text("w:pStyle/@w:val") + "']");
        // Climbs from style to base until one names a list. It also ends when no style has the id
        // asked for, and then no entry is added for the style.
        while (style && list_of(style.Find("w:pPr")).empty()) {
          style = package->styles().Find("w:style[@w:styleId='" + style.Text("w:basedOn/@w:val") + "']");
        }
        if (style) written += list_of(style.Find("w:pPr"));
      }
      // The first character is the space before the first entry. At least one numbered paragraph
      // is needed, because substr(1) throws on an empty string.
      EXPECT_EQ(written.substr(1), lists) << styles;
    }
  }
}

// The levels above a style's own have no paragraphs to show their suffixes, and the style's prefix may hold the one
// character that separates the numbers.
TEST(ExportedLists, AStyleShowsTheNumbersAboveItAsItsSourceDid) {
  using formats::Abstract, formats::Level, formats::Num, formats::NumPr, formats::Style;
  // In the last two cases the style's text has something between the numbers beyond the suffix of
  // the level above: "-" in "%1.-%2" and ".1." in "%1.1.%2". It must neither be lost nor doubled.
  const struct {
    const char* top;
    const char* own;
    const char* written;
  } cases[] = {
      {"%1", "%1.%2", "%1.%2"}, {"%1.", "%1.%2.", "%1.%2."}, {"%1.", "%1.-%2", "%1.-%2"}, {"%1", "%1.1.%2", "%1.1.%2"}};
  for (const auto& [top, own, written] : cases) {
    const std::string list = Abstract(1, Level(0, top) + Level(1, own)) + Num(1, 1);
    const auto [once, twice] =
        ConvertTwice(Package(formats::Item())
                         .Numbering(list)
                         .Styles(Style("paragraph", "Point", "<w:pPr>" + NumPr(1) + "</w:pPr>")));
    for (const WrittenPackage* package : {&once, &twice}) {
      std::string styled;
      for (const XmlView& level : package->numbering().FindAll("//w:lvl")) {
        // The texts are appended, so a second level linked to the style would spoil the comparison
        // just as a missing one would.
        if (level.Text("w:pStyle/@w:val") == "Point") styled += level.Text("w:lvlText/@w:val");
      }
      EXPECT_EQ(styled, written) << own;
    }
  }
}

// Word puts a list tab at the indent of a hanging number, where a tab after the number goes anyway, and each list
// written has its own. Anywhere else it is a stop of the paragraph's.
TEST(ExportedLists, AListTabAtTheIndentStaysWithTheList) {
  using formats::Level, formats::List, formats::NumPr, formats::Style;
  const auto stops = [](const XmlView& properties) {
    std::string all;
    for (const std::string& position : properties.Texts("w:tabs/w:tab/@w:pos")) all += position + " ";
    return all;
  };
  // The stops of a right-to-left paragraph are measured otherwise, and there the list tab stays a stop.
  const struct {
    // The indent is 720 throughout. A tab at 720 belongs to the number and leaves no stop on the
    // style, one at 1080 stays as a stop, and with w:bidi even the one at 720 does.
    std::string position;
    std::string direction;
    const char* stops;
  } cases[] = {{"720", "", ""}, {"1080", "", "1080 "}, {"720", "<w:bidi/>", "720 "}};
  for (const auto& [position, direction, expected] : cases) {
    const std::string level = Level(0, "%1.",
                                    "<w:pPr><w:tabs><w:tab w:val='num' w:pos='" + position +
                                        "'/></w:tabs><w:ind w:left='720' w:hanging='360'/></w:pPr>");
    const std::string styled = Paragraph("x", "<w:pStyle w:val='Point'/>");
    const auto [once, twice] =
        ConvertTwice(Package(formats::Item() + styled)
                         .Numbering(List(level))
                         .Styles(Style("paragraph", "Point", "<w:pPr>" + NumPr() + direction + "</w:pPr>")));
    for (const WrittenPackage* package : {&once, &twice}) {
      for (const XmlView& style : package->styles().FindAll("w:style")) {
        if (style.Text("w:name/@w:val") == "Point") {
          EXPECT_EQ(stops(style.Find("w:pPr")), expected) << position << direction;
        }
      }
      // For the right-to-left style only its stops are compared; the checks below are for the
      // other two cases.
      if (!direction.empty()) continue;
      if (position == "720") {
        EXPECT_EQ(stops(package->body().Find("w:p[1]/w:pPr")), "");
      }
      // There are two lists, one for the plain paragraph and one for the style. Both have their
      // tab at the indent of 720, even where the source had it at 1080 and the stop went to the
      // paragraph.
      EXPECT_EQ(package->numbering().Texts("//w:tab/@w:pos"), (Texts{"720", "720"})) << position;
    }
  }
}

// Two bookmarks of one heading share its text, so one of them comes back as a point before it; the number still
// takes the look of the heading's text, not that of the empty run the point stands in.
TEST(ExportedLists, ANumberTakesItsLookFromTheTextBehindTheBookmarksBeforeIt) {
  using formats::Level, formats::List, formats::NumPr;
  const std::string field =
      "<w:p><w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText> TOC \\o \"1-3\" </w:instrText></w:r>"
      "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>Contents</w:t></w:r>"
      "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>";
  // The same heading with no, one and two bookmarks starting before its text. The expected size is
  // 28 in all three cases, so the bookmarks must make no difference.
  const std::string marks[] = {"", "<w:bookmarkStart w:id='1' w:name='_Toc1'/>",
                               "<w:bookmarkStart w:id='1' w:name='_Toc1'/><w:bookmarkStart w:id='2' w:name='_Toc2'/>"};
  for (const std::string& before : marks) {
    const std::string heading = "<w:p><w:pPr>" + NumPr() + "</w:pPr>" + before +
                                "<w:r><w:rPr><w:sz w:val='28'/></w:rPr><w:t>Heading</w:t></w:r>"
                                "<w:bookmarkEnd w:id='1'/><w:bookmarkEnd w:id='2'/></w:p>";
    const auto [once, twice] = ConvertTwice(
        Package(field + heading).Numbering(List(Level(0, "%1.0", "<w:rPr><w:b/><w:sz w:val='28'/></w:rPr>"))));
    for (const WrittenPackage* package : {&once, &twice}) {
      EXPECT_EQ(package->numbering().Text("//w:lvl[@w:ilvl='0']/w:rPr/w:sz/@w:val"), "28") << before;
    }
  }
}

TEST(ExportedLists, DoNotRepeatALongTextWithoutEnd) {
  HostListFormat item = Item(1);
  // The prefix refers to a string that is added only after the paragraphs are built, so it has to
  // be the first one added to the block.
  item.prefix_text = 1;
  HostTextBlock text = ListOf(std::vector(5000, item));
  // Written out for each of the 5000 paragraphs, a text of 2^20 characters would come to more than
  // five billion. The export has to stop with an error code instead.
  text.AddBlockString(std::u16string(size_t{1} << 20, u'a'));
  EXPECT_EQ(CallExport(Block{.story = {text}}.Build()).code, VZ_OUT_OF_MEMORY);
}

}  // namespace
}  // namespace vzdocx::test

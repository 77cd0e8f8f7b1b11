// VML shapes, shape types, groups and objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "drawing_markup.h"
#include "support/text_room.h"

namespace vzdocx::test {
namespace {

// Imports VML markup, from a w:pict run or from a header, and checks the pictures and text frames
// that come of it; some tests also convert the package, once or twice, and read what was written.
// Shape and ImportPict serve the plain cases, while a test with a header builds its own Package.
// Lengths go in as points and come out as twips, 20 to the point, on a page of 12240 by 15840 with
// margins of 1440. A floating object's x leaves out the room kept free on its left, so edges are
// found by adding distances.left.
const std::string kImage = "<v:imagedata r:id='png'/>";
// In twips this is 2000 by 1000, the size that the sums below calculate with.
const std::string kSize = "width:100pt;height:50pt";

// The style stands in double quotes because a case of the first test has single quotes inside a
// value.
std::string Shape(const std::string& style, const std::string& children = kImage, const std::string& attributes = "") {
  return "<v:shape " + attributes + " style=\"" + style + "\">" + children + "</v:shape>";
}
BlockView ImportPict(const std::string& children) { return Import(RunPackage("<w:pict>" + children + "</w:pict>")); }

TEST(VmlShape, StyleDecidesBetweenInlineFloatingAndDropped) {
  // The counts are of in-line and of floating objects, and two zeros mean that the shape is
  // dropped. An offset or an alignment floats the shape, even a margin-left of 0 under
  // position:absolute, while position:static, left:auto and a word without a colon change nothing.
  // A top without a value drops the shape, and so does a size without units.
  const std::tuple<std::string, size_t, size_t> kCases[] = {{kSize, 1, 0},
                                                            {" width : '100pt' ; height:50pt;", 1, 0},
                                                            {"margin-left:10pt;" + kSize, 0, 1},
                                                            {"position:absolute;margin-left:0;" + kSize, 0, 1},
                                                            {"position:static;" + kSize, 1, 0},
                                                            {"mso-position-horizontal:center;" + kSize, 0, 1},
                                                            {"mso-position-vertical:bottom;" + kSize, 0, 1},
                                                            {kSize + ";left:auto;broken", 1, 0},
                                                            {"width:100pt;top:;height:50pt", 0, 0},
                                                            {"width:100;height:50", 0, 0}};
  for (const auto& [style, in_line, floating] : kCases) {
    const BlockView view = ImportPict(Shape(style));
    EXPECT_EQ(view.object_count(), in_line) << style;
    EXPECT_EQ(view.floating_count(), floating) << style;
  }
}

TEST(VmlShape, ImageDataNamesItsPictureByEitherRelationshipId) {
  // The id gone belongs to no relationship. Whichever attribute holds it, and whichever comes
  // first, the other one has to be tried.
  for (const char* image : {"<v:imagedata o:relid='png'/>", "<v:imagedata r:id='gone' o:relid='png'/>",
                            "<v:imagedata o:relid='gone' r:id='png'/>", "<v:imagedata r:id='png' o:relid='gone'/>"}) {
    EXPECT_EQ(ImportPict(Shape(kSize, image)).object().picture_file(), kPngBytes) << image;
  }
}

// A washout keeps a share of the contrast and raises the black level by half of the rest, which is how a picture
// looks that lets the rest of a white page through: a picture watermark in a header, as here, is one.
TEST(VmlShape, ImageDataShowsAWashoutAsTheTransparencyThatItResembles) {
  // 19661f counts 65536ths and is 0.3; 22938f is 0.35, half of the 0.7 that is left. The
  // transparency is that rest on a scale of 255, with the fraction dropped: 0.7 gives 178 and 0.5
  // gives 127. A pair that breaks the relation, such as 0.3 with 0.1, or that lacks one of its
  // values gives no transparency.
  const std::pair<std::string, int> kCorrections[] = {{"gain='19661f' blacklevel='22938f'", 178},
                                                      {"gain='.3' blacklevel='.35'", 178},
                                                      {"gain='0.5' blacklevel='0.25'", 127},
                                                      {"gain='19661f'", 0},
                                                      {"blacklevel='22938f'", 0},
                                                      {"gain='19661f' blacklevel='0.1'", 0},
                                                      {"gain='2' blacklevel='0'", 0}};
  for (const auto& [corrections, transparency] : kCorrections) {
    const std::string image = "<v:imagedata r:id='png' o:title='Flowers' " + corrections + "/>";
    const BlockView in_line = ImportPict(Shape(kSize, image));
    EXPECT_EQ(+in_line.object().placement().transparency, transparency) << corrections;
    const std::string watermark = Shape("position:absolute;z-index:-1;" + kSize, image);
    // A header has relationships of its own, so the image is added with h as its owner, where the
    // header's markup looks for the id png.
    const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                                .Header("h", "<w:p><w:r><w:pict>" + watermark + "</w:pict></w:r></w:p>")
                                .Image("png", "media/a.png", kPngBytes, "h");
    const ObjectView picture = Import(package).header().floating();
    EXPECT_EQ(+picture.placement().transparency, transparency) << corrections;
    EXPECT_EQ(picture.picture_file(), kPngBytes) << corrections;
  }
}

TEST(VmlShape, FloatsWhereItsStyleSays) {
  const ObjectPlacement placement =
      ImportPict(Shape("margin-left:100pt;margin-top:5pt;z-index:-1;mso-wrap-distance-left:6350;"
                       "mso-position-horizontal-relative:page;" +
                       kSize))
          .floating()
          .placement();
  // 100 pt from the page's edge is 2000 twips, less the margin of 1440, less the wrap distance.
  // The bare 6350 is in EMU, 635 to the twip, hence the 10.
  EXPECT_EQ(+placement.x, 2000 - 1440 - 10);
  EXPECT_EQ(+placement.y, 100);
  EXPECT_EQ(+placement.width, 2000);
  EXPECT_EQ(+placement.z_order, -1);

  const ObjectPlacement centred = ImportPict(Shape("mso-position-horizontal:center;" + kSize)).floating().placement();
  EXPECT_EQ(centred.flags.bits(), 8);
  // The text is 9360 wide, so a centred shape of 2000 has its edge at 3680, and the default
  // distance of 180 brings x to 3500.
  EXPECT_EQ(+centred.x, (12240 - 2 * 1440 - 2000) / 2 - 180);
  // Its own edge, not its distance from the text, meets the edge it is aligned to.
  // The margin areas are the strips of page beside the text.
  const std::tuple<std::string, std::string, int32_t> kAligned[] = {
      {"right", "margin", 12240 - 2 * 1440 - 2000},
      {"right", "page", 12240 - 1440 - 2000},
      {"center", "right-margin-area", 12240 - 1440 + (1440 - 2000) / 2 - 1440},
      {"center", "left-margin-area", (1440 - 2000) / 2 - 1440},
      {"left", "outer-margin-area", 12240 - 1440 - 1440}};
  for (const auto& [alignment, relative, edge] : kAligned) {
    std::string style = "mso-position-horizontal:" + alignment;
    style.append(";mso-position-horizontal-relative:").append(relative).append(";").append(kSize);
    const ObjectPlacement aligned = ImportPict(Shape(style)).floating().placement();
    EXPECT_EQ(aligned.x + aligned.distances.left, edge) << relative;
  }
}

// On a page of 12240 x 15840 twips with margins of 1440, in tenths of a percent.
// An outline of an odd width has no whole half: a floating object must come back where it was, conversion after
// conversion.
TEST(VmlShape, FloatingKeepsItsPlaceThroughRepeatedConversions) {
  const std::string kTextBox =
      "<v:textbox><w:txbxContent><w:p><w:r><w:t>Box</w:t></w:r></w:p></w:txbxContent></v:textbox>";
  const std::string kStyle = "position:absolute;margin-left:300pt;margin-top:0;" + kSize;
  const std::string kOffsets = "margin-left:300pt;margin-top:0pt;";
  const std::string kBoxStyle = "//v:shape/@style";
  // Without a strokeweight the outline has VML's default of 0.75 pt, which is 15 twips and has no
  // whole half; 0.05 pt is a single twip. The last shape is a picture and is written as a
  // DrawingML anchor, so its offset is in EMU: 300 x 12700 is 3810000.
  const std::tuple<std::string, std::string, std::string> kCases[] = {
      {Shape(kStyle, kTextBox), kBoxStyle, kOffsets},
      {Shape(kStyle, kTextBox, "strokeweight='1pt'"), kBoxStyle, kOffsets},
      {Shape(kStyle, kTextBox, "strokeweight='0.05pt'"), kBoxStyle, kOffsets},
      {Shape(kStyle, kTextBox, "stroked='f'"), kBoxStyle, kOffsets},
      {Shape(kStyle), "//wp:anchor/wp:positionH/wp:posOffset", "3810000"}};
  for (const auto& [shape, path, offsets] : kCases) {
    const ByteBuffer once = Converted(RunPackage("<w:pict>" + shape + "</w:pict>").Build());
    const ByteBuffer twice = Converted(once);
    const std::string written = WrittenPackage(once).body().Text(path);
    EXPECT_NE(written.find(offsets), std::string::npos) << shape << "\n" << written;
    // The second conversion reads the first one's result and must repeat the whole value. A half
    // twip lost on the way in or out would add up from pass to pass and show here.
    EXPECT_EQ(WrittenPackage(twice).body().Text(path), written) << shape;
  }
}

// The host aligns such a tab at the frame's right edge, inside its insets and outline, and keeps no position for it.
TEST(VmlShape, ATabAtATextBoxsRightEdgeStaysThere) {
  const auto box = [](int32_t position) {
    return "<v:textbox><w:txbxContent><w:p><w:pPr><w:tabs><w:tab w:val='right' w:pos='" + std::to_string(position) +
           "'/></w:tabs></w:pPr>" + TextRun("a") + "<w:r><w:tab/><w:t>b</w:t></w:r></w:p></w:txbxContent></v:textbox>";
  };
  const std::string path = "//w:txbxContent/w:p/w:pPr/w:tabs/w:tab/@w:pos";
  // The edge is the shape's 2000 twips less the default insets of 144 on either side, which is
  // 1712. An outline of 1 pt takes another 20 from each side and leaves 1672.
  const std::tuple<std::string, int32_t> kCases[] = {{"stroked='f'", 1712}, {"strokeweight='1pt'", 1672}};
  for (const auto& [attributes, edge] : kCases) {
    const std::string shape = Shape("position:absolute;" + kSize, box(edge), attributes);
    const ByteBuffer once = Converted(RunPackage("<w:pict>" + shape + "</w:pict>").Build());
    EXPECT_EQ(WrittenPackage(once).body().Text(path), std::to_string(edge)) << attributes;
    // As the host keeps no position for this tab, the number has to be worked out again from the
    // frame, its insets and its outline, and a second pass must arrive at the same one.
    EXPECT_EQ(WrittenPackage(Converted(once)).body().Text(path), std::to_string(edge)) << attributes;
  }
}

TEST(VmlShape, SizedAsAShareOfThePageTakesItsSizeFromThePage) {
  // Shares are in tenths of a percent: 400 of the text's 9360 is 3744, 500 of a margin of 1440 is
  // 720, and 100 of the page's 15840 is 1584. The two properties may come in either order, the
  // side without a share keeps its size, and a share of 0 counts as none.
  const std::tuple<std::string, int32_t, int32_t> kCases[] = {
      {"mso-width-percent:400;mso-width-relative:margin", 3744, 1000},
      {"mso-width-relative:right-margin-area;mso-width-percent:500", 720, 1000},
      {"mso-height-percent:100;mso-height-relative:page", 2000, 1584},
      {"mso-height-percent:500;mso-height-relative:bottom-margin-area", 2000, 720},
      {"mso-width-percent:0;mso-width-relative:margin", 2000, 1000}};
  const std::string floating = "position:absolute;" + kSize + ";";
  for (const auto& [shares, width, height] : kCases) {
    const ObjectPlacement placement = ImportPict(Shape(floating + shares)).floating().placement();
    EXPECT_EQ(+placement.width, width) << shares;
    EXPECT_EQ(+placement.height, height) << shares;
  }
  // A text box that grows with its text is as tall as that, whatever share it names.
  const std::string box = "<v:textbox style='mso-fit-shape-to-text:t'>" + BoxContent("Inside") + "</v:textbox>";
  const ObjectPlacement fitting =
      ImportPict(Shape(floating + "mso-height-percent:200;mso-height-relative:margin", box, "stroked='f'"))
          .floating()
          .placement();
  // A share of 200 of the 12960 between the margins would be 2592, but the height stays at the
  // style's 50 pt.
  EXPECT_EQ(+fitting.height, 1000);
}

TEST(VmlShape, TextBoxTakesItsShapeTypeAndInsets) {
  const BlockView frame =
      ImportPict("<v:shapetype id='t' fillcolor='#ff0000'/>" +
                 Shape(kSize, "<v:textbox inset='1pt,,3pt'>" + BoxContent("Inside") + "</v:textbox>", "type='#t'"))
          .object()
          .frame();
  EXPECT_EQ(frame.text(), u"Inside");
  // The fill comes from the shape type. Host colours hold red in the lowest byte, so #ff0000 reads
  // 0x0000FF.
  EXPECT_EQ(+frame.page().page_color, 0x0000FFU);
  // The sides go left, top, right, bottom. The empty top and the missing bottom take the default
  // of 0.05 inch, or 72 twips, and the others are the given 1 pt and 3 pt.
  EXPECT_TRUE(frame.page().margins == (Sides<int16_t>{20, 72, 60, 72}));
}

// Boxes in boxes nest as frames in frames, as deep as the export writes them.
TEST(VmlShape, TextBoxInsideATextBoxIsAFrameOfItsStory) {
  // Builds from the inside out: the deepest paragraph, then for each level a paragraph with a box
  // around what there is so far, and one last box around it all. So boxes(20) holds 21 frames, of
  // which 16 are expected to be left.
  const auto boxes = [](int levels) {
    const auto box = [](const std::string& content) {
      return "<w:pict>" + Shape(kSize, "<v:textbox><w:txbxContent>" + content + "</w:txbxContent></v:textbox>") +
             "</w:pict>";
    };
    std::string content = Paragraph("deepest");
    for (int level = levels; level > 0; --level) {
      content = "<w:p><w:r><w:t>" + std::to_string(level) + "</w:t>" + box(content) + "</w:r></w:p>";
    }
    return Import(RunPackage(box(content)));
  };
  const BlockView outer = boxes(1).object().frame();
  // The story is the level's number and the character 1, which stands for the object in the text.
  EXPECT_EQ(outer.text(), u"1\1");
  ASSERT_EQ(outer.object_count(), 1U);
  EXPECT_EQ(outer.object().kind(), ObjectKind::kTextFrame);
  EXPECT_EQ(outer.object().frame().text(), u"deepest");

  const auto levels = [](BlockView frame) {
    int count = 1;
    for (; frame.object_count() == 1; ++count) frame = frame.object().frame();
    return count;
  };
  EXPECT_EQ(levels(boxes(20).object().frame()), 16);
  // A box that takes its story from a shape type holding a shape of that type.
  const std::string shape = "<v:shape type='#t' style='" + kSize + "'/>";
  // A shape without a text box of its own takes the type's, in which the same shape occurs again.
  // The markup gives this no end, so the limit on depth has to stop it.
  const std::string looping = "<v:shapetype id='t'><v:textbox><w:txbxContent><w:p><w:r><w:t>again</w:t><w:pict>" +
                              shape + "</w:pict></w:r></w:p></w:txbxContent></v:textbox></v:shapetype>";
  EXPECT_EQ(levels(ImportPict(looping + shape).object().frame()), 16);
}

TEST(VmlShape, EmptyTextBoxIsKeptOnlyForABox) {
  const std::string rest = " style='" + kSize + "'><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox>";
  EXPECT_EQ(ImportPict("<v:rect" + rest + "</v:rect>").floating_count(), 1U);
  EXPECT_EQ(ImportPict("<v:oval" + rest + "</v:oval>").floating_count(), 0U);
}

// The page number in a circle on the margin that the common page-number blocks make.
TEST(VmlShape, EveryKindKeepsAPageNumberAloneInAHeader) {
  const std::string box =
      "<v:textbox><w:txbxContent><w:p><w:fldSimple w:instr=' PAGE '><w:r><w:t>2</w:t></w:r>"
      "</w:fldSimple></w:p></w:txbxContent></v:textbox>";
  for (const std::string kind : {"rect", "roundrect", "oval", "arc", "line", "polyline", "curve", "shape"}) {
    // Inside the group, lengths are in the group's units and carry no pt. Its 100 units cover 100
    // pt, so both forms describe a shape of 50 by 50 pt.
    const auto shape = [&](const std::string& unit) {
      std::string markup = "<v:" + kind;
      markup.append(" style='position:absolute;width:50").append(unit).append(";height:50").append(unit);
      return markup.append("' fillcolor='#FFFF00'>").append(box).append("</v:").append(kind).append(">");
    };
    const std::string group =
        "<v:group coordsize='100,100' style='position:absolute;width:100pt;height:100pt'>" + shape("") + "</v:group>";
    for (const std::string& pict : {shape("pt"), group}) {
      const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                                  .Header("h", "<w:p><w:r><w:pict>" + pict + "</w:pict></w:r></w:p>");
      const TextView header = Import(package).header();
      ASSERT_EQ(header.floating_count(), 1U) << pict;
      EXPECT_TRUE(header.floating().frame().run().property_kind == PropertyKind::kPageNumber) << pict;
      // A line has no inside, so its frame shows no fill.
      EXPECT_EQ(+header.floating().frame().page().page_color, kind == "line" ? kNoPageColor : 0x00FFFFU) << pict;
    }
  }
}

// A coloured bar beside the text: a frame with no text shows its fill and its outline. What shows nothing is skipped.
TEST(VmlShape, ABoxWithoutTextIsAFrameOfItsFillAndOutline) {
  const std::string kBox = "style='position:absolute;width:20pt;height:40pt'";
  // After the markup come the number of frames, the fill and the outline's width in twips, 2 pt
  // being 40. A fill of opacity 0, a width of 0 and a line without text leave no frame, just as a
  // box with neither fill nor outline does.
  const std::tuple<std::string, size_t, uint32_t, int32_t> kCases[] = {
      {"<v:rect " + kBox + " fillcolor='#c00000' stroked='f'/>", 1, 0x0000C0, 0},
      {"<v:rect " + kBox + " filled='f' strokeweight='2pt'/>", 1, kNoPageColor, 40},
      {"<v:rect " + kBox + " filled='f' stroked='f'/>", 0, 0, 0},
      {"<v:rect " + kBox + " fillcolor='#c00000' stroked='f'><v:fill opacity='0'/></v:rect>", 0, 0, 0},
      {"<v:rect style='position:absolute;width:0;height:40pt' fillcolor='#c00000'/>", 0, 0, 0},
      {"<v:line from='0,0' to='20pt,40pt'/>", 0, 0, 0}};
  for (const auto& [shape, count, fill, border] : kCases) {
    const BlockView view = ImportPict(shape);
    ASSERT_EQ(view.floating_count(), count) << shape;
    if (count == 0) continue;
    const HostDocHeader frame = view.floating().frame().page();
    EXPECT_EQ(+frame.page_color, fill) << shape;
    EXPECT_EQ(+frame.frame_border_width, border) << shape;
    EXPECT_EQ(view.floating().frame().text(), u"") << shape;
  }
}

// The page-number blocks that draw a line give its place by its ends alone.
TEST(VmlShape, ALineWithoutASizeCoversThePointsOfItsPath) {
  const std::string box = "<v:textbox>" + BoxContent("L") + "</v:textbox>";
  // The line runs from its lower right end to its upper left one, so the frame has to start at the
  // smaller coordinates, 10 and 20 pt, or 200 and 400 twips. Both paths span 50 pt each way. The
  // polyline mixes commas and spaces between its points, and both must separate them.
  const std::pair<std::string, std::string> kPaths[] = {{"line", "from='60pt,70pt' to='10pt,20pt'"},
                                                        {"polyline", "points='10pt,20pt 60pt,20pt,60pt,70pt'"}};
  for (const auto& [kind, path] : kPaths) {
    std::string shape = "<v:" + kind;
    shape.append(" ")
        .append(path)
        .append(" stroked='f' style='position:absolute'>")
        .append(box)
        .append("</v:")
        .append(kind);
    const ObjectPlacement placement = ImportPict(shape.append(">")).floating().placement();
    EXPECT_EQ(placement.x + placement.distances.left, 200) << path;
    EXPECT_EQ(+placement.y, 400) << path;
    EXPECT_EQ(+placement.width, 1000) << path;
    EXPECT_EQ(+placement.height, 1000) << path;
  }
}

// As pandoc and Word write it: a frame in the line, as wide as the text unless the style says, filled and empty.
TEST(VmlShape, AHorizontalRuleIsAFilledFrameInTheLine) {
  // A width of 0 stands for the whole text width of 9360, and o:hrpct='500' for half of it, 4680.
  // The first rule names no fill and becomes grey, A0A0A0; the last names no alignment and stands
  // left.
  const std::tuple<std::string, int16_t, int16_t, uint32_t, HostAlignment> kCases[] = {
      {"style='width:0;height:1.5pt' o:hralign='center' o:hrstd='t' o:hr='t'", 9360, 30, 0xA0A0A0,
       HostAlignment::kCenter},
      {"style='width:0;height:3pt' o:hrpct='500' o:hralign='right' o:hr='t' fillcolor='#c00000' stroked='f'", 4680, 60,
       0x0000C0, HostAlignment::kRight},
      {"style='width:6in;height:2.25pt' o:hr='t' fillcolor='#aca899'", 8640, 45, 0x99A8AC, HostAlignment::kLeft}};
  for (const auto& [attributes, width, height, fill, alignment] : kCases) {
    const BlockView view = ImportPict("<v:rect " + attributes + "/>");
    ASSERT_EQ(view.object_count(), 1U) << attributes;
    EXPECT_EQ(view.text(), u"\1");
    EXPECT_EQ(view.format().alignment(), alignment) << attributes;
    const ObjectView rule = view.object();
    EXPECT_EQ(rule.kind(), ObjectKind::kTextFrame);
    EXPECT_EQ(+rule.placement().width, width) << attributes;
    EXPECT_EQ(+rule.placement().height, height) << attributes;
    const HostDocHeader frame = rule.frame().page();
    EXPECT_EQ(+frame.page_color, fill) << attributes;
    EXPECT_EQ(+frame.frame_border_width, 0) << attributes;
    EXPECT_TRUE(frame.margins == Sides<int16_t>{}) << attributes;
    // The frame's empty paragraph still has a line, and a line of ordinary text would be taller
    // than a rule of 30 twips, so its spacing is set to the rule's own height.
    EXPECT_TRUE(rule.frame().format().line_spacing == (kLineSpacingInTwips | height)) << attributes;
  }
  // Without o:hr a width of 0 means what it says, and no object comes into the line.
  EXPECT_EQ(ImportPict("<v:rect style='width:0;height:1.5pt'/>").object_count(), 0U);

  const BlockView in_cell = ImportBody(
      "<w:tbl><w:tblGrid><w:gridCol w:w='3000'/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/>"
      "</w:tcPr><w:p><w:r><w:pict><v:rect style='width:0;height:3pt' o:hr='t'/></w:pict></w:r></w:p></w:tc></w:tr>"
      "</w:tbl><w:p/>");
  ASSERT_EQ(in_cell.object_count(), 1U);
  EXPECT_EQ(+in_cell.object().placement().width, 3000 - 2 * 108) << "within the cell's margins";
}

// The page shows the text, turned, in the shape's fill; a frame holds the text in that colour.
// Half transparent, its silver letters look lighter on the page: the frame's text takes the colour they show.
TEST(VmlShape, WordArtIsAFrameOfItsText) {
  const std::string art =
      "<v:shapetype id='t136' coordsize='21600,21600' o:spt='136' path='m@7,l@8,m@5,21600l@6,21600e'>"
      "<v:path textpathok='t'/><v:textpath on='t' fitshape='t'/></v:shapetype><v:shape type='#t136' "
      "style='position:absolute;margin-left:0;margin-top:0;width:400pt;height:200pt;rotation:315;z-index:-1;"
      "mso-position-horizontal:center;mso-position-horizontal-relative:margin' fillcolor='silver' stroked='f'>"
      "<v:fill opacity='.5'/><v:textpath style='font-family:&quot;Calibri&quot;;font-size:1pt' "
      "string='DRAFT &amp; more'/></v:shape>";
  const auto header_with = [](const std::string& pict) {
    const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                                .Header("h", "<w:p><w:r><w:pict>" + pict + "</w:pict></w:r></w:p>");
    return Import(package).header();
  };
  const TextView header = header_with(art);
  ASSERT_EQ(header.floating_count(), 1U);
  EXPECT_EQ(+header.floating().placement().z_order, -1);
  const BlockView frame = header.floating().frame();
  EXPECT_EQ(frame.story_text(), u"DRAFT & more");
  EXPECT_EQ(frame.face(), u"Calibri");
  // Silver is C0, or 192, in each channel. Half opaque on white it shows as (192 + 255) / 2, which
  // is 223, or DF.
  EXPECT_EQ(+frame.run().text_color, 0xDFDFDFU);
  // As large as the text estimate lets it be within the shape's 8000 twips.
  const auto room_at = [](int half_points, const std::string& text = "DRAFT &amp; more") {
    return RoomOfText(TextRun(text, "<w:sz w:val='" + std::to_string(half_points) + "'/>"));
  };
  // The font's height is negative and in twips, 10 to the half point. The two checks that follow
  // pin down the largest size that fits: this one stays within 8000 twips and the next half point
  // does not.
  const int fitted = -frame.font().height / 10;
  EXPECT_LE(room_at(fitted).width, 8000);
  EXPECT_GT(room_at(fitted + 1).width, 8000);
  EXPECT_TRUE(frame.format().alignment() == HostAlignment::kCenter);
  EXPECT_EQ(+frame.page().page_color, kNoPageColor) << "the fill is the text's";
  EXPECT_EQ(+frame.page().frame_border_width, 0);

  // The pattern meets the shape's own textpath and not the type's, which starts with its on
  // attribute. The shape's on='f' has to win over the type's on='t'.
  const std::string hidden = std::regex_replace(art, std::regex("<v:textpath style"), "<v:textpath on='f' style");
  EXPECT_EQ(header_with(hidden).floating_count(), 0U) << "a path that is off shows nothing";

  // Its weight and slant, its lines one below the other, and a fill that comes after the text.
  const BlockView styled = header_with(
                               "<v:shape type='#t136' style='position:absolute;width:400pt;height:200pt' stroked='f'>"
                               "<v:textpath style='font-weight:bold;font-style:italic' string='ONE&#xA;TWO'/>"
                               "<v:fill color='#00b050'/></v:shape>")
                               .floating()
                               .frame();
  EXPECT_EQ(styled.story_text(), u"ONE\vTWO");
  EXPECT_EQ(styled.font().weight, kBoldWeight);
  EXPECT_EQ(+styled.font().italic, 1);
  EXPECT_EQ(+styled.run().text_color, 0x50B000U);
  // Two lines as tall as the text estimate lets them be within the shape's 4000 twips.
  const int two_lines = -styled.font().height / 10;
  EXPECT_LE(2 * room_at(two_lines, "O").height, 4000);
  EXPECT_GT(2 * room_at(two_lines + 1, "O").height, 4000);
}

// As LibreOffice writes a watermark: the fill before the type, no z-index, and a wrap of none.
TEST(VmlShape, WordArtOfAHeaderLiesBehindTheBodyInItsOwnFill) {
  // The shape names its type without the usual #. With no z-index, its place behind the body has
  // to come from elsewhere than the style, and the z-order must still be negative.
  const std::string art =
      "<v:shapetype id='_x0000_t136' coordsize='21600,21600' o:spt='136' path='m@7,l@8,m@5,21600l@6,21600e'>"
      "<v:textpath on='t' fitshape='t'/></v:shapetype><v:shape id='PowerPlusWaterMarkObject' fillcolor='silver' "
      "stroked='f' o:allowincell='f' style='position:absolute;margin-left:0pt;margin-top:241.05pt;width:467.95pt;"
      "height:165.8pt;mso-wrap-style:none;v-text-anchor:middle;rotation:315;mso-position-horizontal:center;"
      "mso-position-horizontal-relative:margin' type='_x0000_t136'><v:path textpathok='t'/><v:textpath on='t' "
      "fitshape='t' string='DRAFT' trim='t' style='font-family:&quot;Calibri&quot;;font-size:1pt'/><v:fill "
      "o:detectmouseclick='t' type='solid' color2='#3f3f3f' opacity='0.5'/><w10:wrap type='none'/></v:shape>";
  const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                              .Header("h", "<w:p><w:r><w:pict>" + art + "</w:pict></w:r></w:p>");
  const ObjectView mark = Import(package).header().floating();
  EXPECT_LT(+mark.placement().z_order, 0);
  EXPECT_EQ(+mark.frame().run().text_color, 0xDFDFDFU);

  const WrittenPackage written = Convert(package);
  const XmlView header = written.Xml(written.Target(written.body().Text("//w:headerReference/@r:id")));
  EXPECT_TRUE(header.Text("//v:shape/@style").starts_with("width:467.95pt;height:165.8pt;position:absolute;"));
  EXPECT_THAT(header.Text("//v:shape/@style"), testing::HasSubstr(";z-index:-"));
  // The text carries the colour already mixed with white, not silver.
  EXPECT_EQ(header.Text("//w:txbxContent//w:color/@w:val"), "DFDFDF");
}

TEST(VmlGroup, ScalesItsMembersAndTakesImagesAsMembers) {
  const auto group = [](const std::string& kind) {
    return ImportPict("<v:group editas='" + kind + "' coordorigin='10,10' coordsize='100,100' style='left:1pt;" +
                      kSize + "'><v:image style='left:20;top:30;width:50;height:40'>" + kImage +
                      "</v:image></v:group>");
  };
  // The group's 100 units cover 2000 by 1000 twips, so a unit is 20 across and 10 down. The origin
  // comes off first: (20 - 10) x 20 is 200, plus the group's own left of 20. Downwards, (30 - 10)
  // x 10 is 200.
  const ObjectPlacement member = group("canvas").floating().placement();
  EXPECT_EQ(member.x + member.distances.left, 20 + 200);
  EXPECT_EQ(+member.y, 200);
  EXPECT_EQ(+member.width, 1000);
  EXPECT_EQ(+member.height, 400);
  EXPECT_EQ(group("orgchart").floating_count(), 0U);
}

// The inner group's space of 1000 x 1000 covers 50 x 50 of the outer's, which covers 2000 x 1000 twips.
TEST(VmlGroup, LaysAGroupWithinItOntoItsFrame) {
  const ObjectPlacement member =
      ImportPict("<v:group coordsize='100,100' style='" + kSize +
                 "'><v:group coordsize='1000,1000' style='left:10;top:10;width:50;height:50'><v:image "
                 "style='left:200;top:400;width:100;height:100'>" +
                 kImage + "</v:image></v:group></v:group>")
          .floating()
          .placement();
  // 200 inner units are 10 outer ones; with the inner group's left of 10 that makes 20, at 20
  // twips each 400. Downwards, 400 becomes 20, plus 10, at 10 twips each 300. The size of 100 is 5
  // outer units, hence 100 by 50 twips.
  EXPECT_EQ(member.x + member.distances.left, 400);
  EXPECT_EQ(+member.y, 300);
  EXPECT_EQ(+member.width, 100);
  EXPECT_EQ(+member.height, 50);
}

// Its members are measured in its units; its own height in twips tells whether it would push the text away.
TEST(VmlGroup, InAHeaderLiesBehindTheTextWhenTallByItsOwnHeightAlone) {
  // The inner group's 21600 would be taller than the page if it were read as twips, so the choice
  // must rest on the outer height: at 50 pt, 1000 twips, the z-order is 1, and at 500 pt it is -1.
  const auto z_order = [](const std::string& height) {
    const std::string group = "<v:group coordsize='21600,21600' style='width:50pt;height:" + height +
                              "'><v:group style='width:21600;height:21600'>" + Shape("width:10;height:10") +
                              "</v:group><w10:wrap type='square'/></v:group>";
    const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                                .Header("h", "<w:p><w:r><w:pict>" + group + "</w:pict></w:r></w:p>")
                                .Image("png", "media/a.png", kPngBytes, "h");
    return +Import(package).header().floating().placement().z_order;
  };
  EXPECT_EQ(z_order("50pt"), 1);
  EXPECT_EQ(z_order("500pt"), -1);
}

TEST(VmlGroup, MayBeNestedDeeply) {
  // At this depth, code that calls itself once for each level could run out of stack, so the
  // groups have to be followed in another way.
  constexpr size_t kDepth = 20000;
  const BlockView view = ImportPict(Repeat("<v:group style='width:50pt;height:50pt'>", kDepth) +
                                    Shape("width:10;height:10") + Repeat("</v:group>", kDepth));
  EXPECT_EQ(view.floating_count(), 1U);
}

TEST(EmbeddedObject, StandsInTheLineAsItsPreviewWhenItsStorageIsUnusable) {
  // PNG bytes in the storage's place cannot be opened as one, so the preview is shown. The
  // margin-left would float the shape under w:pict but must not do so under w:object.
  const BlockView view = Import(RunPackage("<w:object>" + Shape("margin-left:9pt;" + kSize, kImage, "id='s'") +
                                           "<o:OLEObject Type='Embed' ShapeID='s' r:id='ole'/></w:object>")
                                    .Embedding("ole", "embeddings/a.bin", kPngBytes));
  EXPECT_EQ(view.floating_count(), 0U);
  EXPECT_EQ(view.object().picture_file(), kPngBytes);
  EXPECT_EQ(+view.object().placement().width, 2000);
}

}  // namespace
}  // namespace vzdocx::test

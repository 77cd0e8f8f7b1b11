// VML shapes, shape types, groups and objects.
#include <gtest/gtest.h>

#include "drawing_markup.h"

namespace vzdocx::test {
namespace {

const std::string kImage = "<v:imagedata r:id='png'/>";
const std::string kSize = "width:100pt;height:50pt";

std::string Shape(const std::string& style, const std::string& children = kImage, const std::string& attributes = "") {
  return "<v:shape " + attributes + " style=\"" + style + "\">" + children + "</v:shape>";
}
BlockView ImportPict(const std::string& children) { return Import(RunPackage("<w:pict>" + children + "</w:pict>")); }

TEST(VmlShape, StyleDecidesBetweenInlineFloatingAndDropped) {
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

TEST(VmlShape, FloatsWhereItsStyleSays) {
  const ObjectPlacement placement =
      ImportPict(Shape("margin-left:100pt;margin-top:5pt;z-index:-1;mso-wrap-distance-left:6350;"
                       "mso-position-horizontal-relative:page;" +
                       kSize))
          .floating()
          .placement();
  EXPECT_EQ(+placement.x, 2000 - 1440 - 10);
  EXPECT_EQ(+placement.y, 100);
  EXPECT_EQ(+placement.width, 2000);
  EXPECT_EQ(+placement.z_order, -1);

  const ObjectPlacement centred = ImportPict(Shape("mso-position-horizontal:center;" + kSize)).floating().placement();
  EXPECT_EQ(centred.flags.bits(), 8);
  EXPECT_EQ(+centred.x, (12240 - 2 * 1440 - 2000) / 2 - 180);
  // Its own edge, not its distance from the text, meets the edge it is aligned to.
  for (const auto& [relative, right] : {std::pair{"margin", 12240 - 2 * 1440 - 2000}, {"page", 12240 - 1440 - 2000}}) {
    std::string style = "mso-position-horizontal:right;mso-position-horizontal-relative:" + std::string(relative);
    style.append(";").append(kSize);
    const ObjectPlacement aligned = ImportPict(Shape(style)).floating().placement();
    EXPECT_EQ(aligned.x + aligned.distances.left, right) << relative;
  }
}

// On a page of 12240 x 15840 twips with margins of 1440, in tenths of a percent.
TEST(VmlShape, SizedAsAShareOfThePageTakesItsSizeFromThePage) {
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
  EXPECT_EQ(+fitting.height, 1000);
}

TEST(VmlShape, TextBoxTakesItsShapeTypeAndInsets) {
  const BlockView frame =
      ImportPict("<v:shapetype id='t' fillcolor='#ff0000'/>" +
                 Shape(kSize, "<v:textbox inset='1pt,,3pt'>" + BoxContent("Inside") + "</v:textbox>", "type='#t'"))
          .object()
          .frame();
  EXPECT_EQ(frame.text(), u"Inside");
  EXPECT_EQ(+frame.page().page_color, 0x0000FFU);
  EXPECT_TRUE(frame.page().margins == (Sides<int16_t>{20, 72, 60, 72}));
}

// Boxes in boxes nest as frames in frames, as deep as the export writes them.
TEST(VmlShape, TextBoxInsideATextBoxIsAFrameOfItsStory) {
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
  const std::string looping = "<v:shapetype id='t'><v:textbox><w:txbxContent><w:p><w:r><w:t>again</w:t><w:pict>" +
                              shape + "</w:pict></w:r></w:p></w:txbxContent></v:textbox></v:shapetype>";
  EXPECT_EQ(levels(ImportPict(looping + shape).object().frame()), 16);
}

TEST(VmlShape, EmptyTextBoxIsKeptOnlyForABox) {
  const std::string rest = " style='" + kSize + "'><v:textbox><w:txbxContent><w:p/></w:txbxContent></v:textbox>";
  EXPECT_EQ(ImportPict("<v:rect" + rest + "</v:rect>").floating_count(), 1U);
  EXPECT_EQ(ImportPict("<v:oval" + rest + "</v:oval>").floating_count(), 0U);
}

TEST(VmlGroup, ScalesItsMembersAndTakesImagesAsMembers) {
  const auto group = [](const std::string& kind) {
    return ImportPict("<v:group editas='" + kind + "' coordorigin='10,10' coordsize='100,100' style='left:1pt;" +
                      kSize + "'><v:image style='left:20;top:30;width:50;height:40'>" + kImage +
                      "</v:image></v:group>");
  };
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
  EXPECT_EQ(member.x + member.distances.left, 400);
  EXPECT_EQ(+member.y, 300);
  EXPECT_EQ(+member.width, 100);
  EXPECT_EQ(+member.height, 50);
}

TEST(VmlGroup, InAHeaderIsTooTallByItsOwnHeightAlone) {
  const auto kept = [](const std::string& height) {
    const std::string group = "<v:group coordsize='21600,21600' style='width:50pt;height:" + height +
                              "'><v:group style='width:21600;height:21600'>" + Shape("width:10;height:10") +
                              "</v:group></v:group>";
    const Package package = Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/></w:sectPr>")
                                .Header("h", "<w:p><w:r><w:pict>" + group + "</w:pict></w:r></w:p>")
                                .Image("png", "media/a.png", kPngBytes, "h");
    return Import(package).header().floating_count();
  };
  EXPECT_EQ(kept("50pt"), 1U);
  EXPECT_EQ(kept("500pt"), 0U);
}

TEST(VmlGroup, MayBeNestedDeeply) {
  constexpr size_t kDepth = 20000;
  const BlockView view = ImportPict(Repeat("<v:group style='width:50pt;height:50pt'>", kDepth) +
                                    Shape("width:10;height:10") + Repeat("</v:group>", kDepth));
  EXPECT_EQ(view.floating_count(), 1U);
}

TEST(EmbeddedObject, StandsInTheLineAsItsPreviewWhenItsStorageIsUnusable) {
  const BlockView view = Import(RunPackage("<w:object>" + Shape("margin-left:9pt;" + kSize, kImage, "id='s'") +
                                           "<o:OLEObject Type='Embed' ShapeID='s' r:id='ole'/></w:object>")
                                    .Embedding("ole", "embeddings/a.bin", kPngBytes));
  EXPECT_EQ(view.floating_count(), 0U);
  EXPECT_EQ(view.object().picture_file(), kPngBytes);
  EXPECT_EQ(+view.object().placement().width, 2000);
}

}  // namespace
}  // namespace vzdocx::test

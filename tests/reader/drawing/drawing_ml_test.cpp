// DrawingML pictures, text boxes and groups, and where they land.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "drawing_markup.h"
#include "platform/display.h"
#include "support/damaged_parts.h"
#include "support/host_system.h"
#include "support/picture_files.h"
#include "support/text_room.h"

namespace vzdocx::test {
namespace {

// The axis is "H" or "V" and completes the element's name. An empty child leaves a position with
// an origin but neither offset nor alignment.
std::string Position(const std::string& axis, const std::string& from, const std::string& child) {
  return "<wp:position" + axis + " relativeFrom='" + from + "'>" + child + "</wp:position" + axis + ">";
}
std::string Offset(int32_t twips) { return "<wp:posOffset>" + Emu(twips) + "</wp:posOffset>"; }
std::string Align(const std::string& where) { return "<wp:align>" + where + "</wp:align>"; }

TEST(InlinePicture, TakesACharacterWithItsBytesSizeNameAndLink) {
  const std::string name = "<wp:docPr id='1' name='_vz_id_7_Logo'><a:hlinkClick r:id='link'/></wp:docPr>";
  const BlockView view = Import(RunPackage("<w:t>a</w:t>" + Inline(Extent() + name + Picture()) + "<w:t>b</w:t>")
                                    .Hyperlink("link", "http://example.com/x"));
  // A picture in the line is the character 1 in the text, so "a", the picture and "b" take three
  // positions.
  EXPECT_EQ(view.text(1, 3), u"a\1b");
  EXPECT_EQ(view.object().picture_file(), kPngBytes);
  const ObjectPlacement placement = view.object().placement();
  EXPECT_EQ(+placement.width, 1000);
  EXPECT_EQ(+placement.height, 500);
  // The "_vz_id_7_" in front of the name is taken off on import, which leaves "Logo".
  EXPECT_EQ(view.String(placement.name_id), u"Logo");
  // The link of the picture covers its one character, in the same way as a link over text covers
  // the letters.
  EXPECT_EQ(view.marked(), (std::vector<MarkedText>{{PropertyKind::kUrlLink, u"http://example.com/x", u"\1"}}));
}

// Each of the three is tried in the line and anchored, and must yield an object in neither place.
// The empty one has a width of 0 in its own frame as well, because an extent of 0 alone makes the
// reader fall back to that frame.
TEST(InlinePicture, IsLeftOutWhenHiddenReservedOrEmpty) {
  for (const std::string& children :
       {Extent() + "<wp:docPr id='1' hidden='1'/>" + Picture(),
        Extent() + "<wp:docPr id='1' name='_vz_ignore1'/>" + Picture(),
        "<wp:extent cx='0' cy='6350'/>" +
            Picture("r:embed='png'", "<pic:spPr><a:xfrm><a:ext cx='0' cy='6350'/></a:xfrm></pic:spPr>")}) {
    const BlockView view = Import(RunPackage(Inline(children) + Anchor(children)));
    EXPECT_EQ(view.object_count() + view.floating_count(), 0U) << children;
  }
}

// The picture's own a:xfrm may disagree with the drawing's extent, which is what a reader shows.
TEST(InlinePicture, TakesItsSizeFromTheDrawingNotFromThePicturesFrame) {
  const std::string frame = "<pic:spPr><a:xfrm><a:off x='" + Emu(400) + "' y='" + Emu(400) + "'/><a:ext cx='" +
                            Emu(2000) + "' cy='" + Emu(1800) + "'/></a:xfrm></pic:spPr>";
  // The frame supplies the size where the extent is 0 x 0 or absent: 2000 x 1800 instead of 1000 x
  // 500.
  const std::tuple<std::string, int32_t, int32_t> kCases[] = {
      {Extent(1000, 500), 1000, 500}, {"<wp:extent cx='0' cy='0'/>", 2000, 1800}, {"", 2000, 1800}};
  for (const auto& [extent, width, height] : kCases) {
    const BlockView view =
        Import(RunPackage(Inline(extent + Picture("r:embed='png'", frame)) +
                          Anchor("<wp:positionH relativeFrom='column'><wp:posOffset>" + Emu(300) +
                                 "</wp:posOffset></wp:positionH>" + extent + Picture("r:embed='png'", frame))));
    const ObjectPlacement in_line = view.object().placement();
    EXPECT_EQ(std::pair(+in_line.width, +in_line.height), std::pair(width, height)) << extent;
    const ObjectPlacement floating = view.floating().placement();
    EXPECT_EQ(std::pair(+floating.width, +floating.height), std::pair(width, height)) << extent;
    // With a usable extent the position must come from the drawing alone: x stays at 300, and the
    // 400 of the picture's own a:off is not added to it.
    if (extent == Extent(1000, 500)) {
      EXPECT_EQ(+floating.x, 300);
    }
  }
}

TEST(InlinePicture, GetsAPlaceholderForWhatIsNoImage) {
  // A relationship that does not exist, one whose part is XML instead of an image, and a graphic
  // that is no picture. All three still take their place in the line, as a metafile.
  for (const std::string& graphic : {Picture("r:embed='none'"), Picture("r:embed='xml'"), Graphic("urn:chart", "")}) {
    const BlockView view = Import(RunPackage(Inline(Extent() + graphic))
                                      .Relationship("xml", "image", "a.xml")
                                      .Entry("word/a.xml", "<a/>", "text/xml"));
    EXPECT_EQ(view.object().picture().format, "wmf") << graphic;
  }
  // A blip that names no relationship at all also gives an object, and its link path says that the
  // format is unknown.
  EXPECT_EQ(Import(RunPackage(Inline(Picture("")))).object().picture().link_path, u"Unknown Format");
}

// pandoc gives a picture that came from a data URI the media type of the URI, parameters and all, and declares no
// default type for its extension.
TEST(InlinePicture, IsTakenUnderAContentTypeWithParameters) {
  const ByteBuffer jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 'J', 'F', 'I', 'F'};
  const ByteBuffer gif = {'G', 'I', 'F', '8', '9', 'a'};
  // All three files are stored under the extension png, so the extension cannot account for the
  // formats jpg and gif. The last type also varies in case and has a space before its parameter.
  const std::tuple<const char*, ByteBuffer, const char*> kCases[] = {
      {"image/png;base64", kPngBytes, "png"}, {"image/jpeg;base64", jpeg, "jpg"}, {"Image/GIF ; x=1", gif, "gif"}};
  for (const auto& [type, file, format] : kCases) {
    // There is deliberately no Default for png: the Override with the odd media type is the part's
    // one entry in this table.
    const std::string types =
        "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'><Default Extension='xml' "
        "ContentType='application/xml'/><Default Extension='rels' "
        "ContentType='application/vnd.openxmlformats-package.relationships+xml'/><Override "
        "PartName='/word/document.xml' "
        "ContentType='application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml'/><Override "
        "PartName='/word/media/rId20.png' ContentType='" +
        std::string(type) + "'/></Types>";
    const BlockView view = Import(RunPackage(Inline(Extent() + Picture("r:embed='p'")))
                                      .Relationship("p", "image", "media/rId20.png")
                                      .Entry("word/media/rId20.png", std::string(file.begin(), file.end()))
                                      .Entry("[Content_Types].xml", types));
    EXPECT_EQ(view.object().picture().format, format) << type;
    EXPECT_EQ(view.object().picture_file(), file) << type;
  }
}

TEST(InlinePicture, ThatIsLinkedKeepsTheAddressOfItsTarget) {
  // A web address is kept as it is. A relative one becomes a Windows path: its escapes are decoded
  // and its slashes turned, but the query and fragment behind the path stay encoded, so "a%26b"
  // keeps its escape. A file address loses its scheme, and one with a host becomes a network path.
  const std::pair<const char*, const char16_t*> kCases[] = {
      {"http://example.com/pic.png?x=1#y", u"http://example.com/pic.png?x=1#y"},
      {"img/M%C3%BCnchen%20x.png?q=a%26b#c%20d", u"img\\M\u00FCnchen x.png?q=a%26b#c%20d"},
      {"file:///C:/pics/a%20b.png", u"C:\\pics\\a b.png"},
      {"file://srv/share/b.png", u"\\\\srv\\share\\b.png"},
  };
  for (const auto& [target, path] : kCases) {
    const Package package =
        RunPackage(Inline(Extent() + Picture("r:link='l'"))).ExternalRelationship("l", "image", target);
    EXPECT_EQ(Import(package).object().picture().link_path, path) << target;
  }
}

TEST(InlinePicture, GetsAPlaceholderForAnImageThatCannotBeRead) {
  for (const std::string extension : {"png", "jpeg", "gif", "emf", "wmf"}) {
    Package package("<w:p><w:r>" + Inline(Extent() + Picture()) + "</w:r></w:p>");
    package.Image("png", "media/a." + extension, kPngBytes);
    // DamageEachPart yields one package for each damaged part, and this test looks only at the one
    // whose picture is hit. The import as a whole has to succeed, and the text must keep the
    // picture's character, so that nothing after it shifts.
    for (const auto& [part, bytes] : DamageEachPart(package.Build())) {
      if (part != "word/media/a." + extension) continue;
      const CallResult result = CallImport(bytes);
      ASSERT_EQ(result.code, VZ_SUCCESS) << part;
      const BlockView view(result.bytes);
      EXPECT_EQ(view.text(), u"\1\n") << part;
      EXPECT_EQ(view.object().picture().format, "wmf") << part;
      EXPECT_EQ(view.object().picture_file().size(), 22U + 58U) << part;  // the framed placeholder, with its header
    }
  }
}

TEST(InlinePicture, GetsAPlaceholderWhereItsRelationshipIsMissing) {
  // The same gap in both kinds of markup: r:embed of a DrawingML blip and r:id of VML image data
  // name a relationship that the package does not have.
  const std::string vml = "<w:pict><v:shape style='width:9pt;height:9pt'><v:imagedata r:id='gone'/></v:shape></w:pict>";
  for (const std::string& run : {Inline(Extent() + Picture("r:embed='gone'")), vml}) {
    const BlockView view = Import(Package("<w:p><w:r>" + run + "</w:r></w:p>"));
    ASSERT_EQ(view.object_count(), 1U) << run;
    EXPECT_EQ(view.object().kind(), ObjectKind::kPicture) << run;
  }
}

TEST(InlinePicture, IsWhatItsBytesSayUnderAMetafilesName) {
  // A placeable header of 22 bytes (4 + 12 + 4 + 2) in front of a plain metafile. It gives a box
  // of 100 x 100 at 1440 units to the inch.
  const ByteBuffer placeable = Join(
      {DoubleWords({0x9AC6CDD7}), Words({0, 0, 0, 100, 100, 1440}), DoubleWords({0}), Words({0}), FrameWmf(100, 100)});
  const struct {
    ByteBuffer file;
    std::string name;
    std::string format;
  } kFiles[] = {{FrameEmf(), "media/b.wmf", "emf"},
                {ByteBuffer{0xFF, 0xD8, 0xFF, 0xE0, 'J', 'F', 'I', 'F'}, "media/b.wmf", "jpg"},
                {placeable, "media/b.emf", "wmf"}};
  for (const auto& [file, name, format] : kFiles) {
    const BlockView view = Import(RunPackage(Inline(Extent() + Picture("r:embed='p'"))).Image("p", name, file));
    EXPECT_EQ(view.object().picture().format, format);
    EXPECT_EQ(view.object().picture_file(), file) << format;
  }
}

TEST(InlinePicture, BecomesABarcodeOrChartThroughItsExtension) {
  // The control's val attribute decides: the word "barcode" and the number 32777 are recognised,
  // while "chart" with version 101 leaves a plain picture.
  const std::pair<std::string, ObjectKind> kCases[] = {{"val='barcode'", ObjectKind::kBarcode},
                                                       {"val='32777'", ObjectKind::kChart},
                                                       {"val='chart' version='101'", ObjectKind::kPicture}};
  for (const auto& [attributes, kind] : kCases) {
    const std::string extension =
        "<pic:nvPicPr><pic:cNvPicPr><a:extLst><a:ext uri='{85d670a6-a591-439a-a43b-84359350ac5e}'>"
        "<vz19:NetControl r:id='data' " +
        attributes + "/></a:ext></a:extLst></pic:cNvPicPr></pic:nvPicPr>";
    const BlockView view = Import(RunPackage(Inline(Extent() + Picture("r:embed='png'", extension)))
                                      .Relationship("data", "customXml", "../customXml/item1.xml")
                                      .Entry("customXml/item1.xml", "<code/>"));
    EXPECT_EQ(view.object().kind(), kind) << attributes;
    // Whatever the object becomes, the image it was shown with stays as its picture.
    EXPECT_EQ(view.object().picture_file(), kPngBytes);
  }
}

// A washout takes as much of the contrast as it gives in brightness: the picture fades toward white as far as one
// that lets that much of a white page through. No transparency resembles other corrections.
TEST(InlinePicture, ShowsItsTransparencyAndAWashoutAsOne) {
  // Transparency runs from 0 to 255. An amt of 50000 is 50% opaque, so half of 255 gives 127, and
  // a washout of 70% gives 178. Together they multiply what remains: 0.5 x 0.3 leaves 0.15 opaque,
  // and 0.85 of 255 is about 217. An alphaModFix without an amount is fully opaque. Brightness
  // without the opposite contrast, or the signs the other way round, is no washout.
  const std::pair<std::string, int> kEffects[] = {
      {"", 0},
      {"<a:alphaModFix amt='50000'/>", 127},
      {"<a:alphaModFix/>", 0},
      {"<a:lum bright='70000' contrast='-70000'/>", 178},
      {"<a:lum bright='70%' contrast='-70%'/>", 178},
      {"<a:lum bright='70000'/>", 0},
      {"<a:lum contrast='-70000'/>", 0},
      {"<a:lum bright='-70000' contrast='70000'/>", 0},
      {"<a:alphaModFix amt='50000'/><a:lum bright='70000' contrast='-70000'/>", 217}};
  for (const auto& [effects, transparency] : kEffects) {
    const std::string picture =
        Graphic("http://schemas.openxmlformats.org/drawingml/2006/picture",
                "<pic:pic><pic:blipFill><a:blip r:embed='png'>" + effects + "</a:blip></pic:blipFill></pic:pic>");
    const BlockView in_line = Import(RunPackage(Inline(Extent() + picture)));
    EXPECT_EQ(+in_line.object().placement().transparency, transparency) << effects;
    EXPECT_EQ(in_line.object().picture_file(), kPngBytes) << effects;
    const BlockView anchored = Import(RunPackage(Anchor(Extent() + picture, "behindDoc='1'")));
    EXPECT_EQ(+anchored.floating().placement().transparency, transparency) << effects;
  }
}

TEST(AnchoredPicture, IsMeasuredFromTheLeftMargin) {
  // The text is 12240 - 2 x 1440 = 9360 wide, so a picture of 1000 is centred at 4180 and right
  // aligned at 8360. The page's left edge lies at -1440, which turns a page offset of 2000 into
  // 560 and the page's right alignment into 9800. An unknown origin gives the same 9800 as the
  // page. The flags 8 and 4 appear where the alignment is to the column; the margin gives the same
  // 4180 without one. "Right" with a capital is no alignment.
  const std::tuple<std::string, std::string, int32_t, uint16_t> kCases[] = {
      {"column", Offset(300), 300, 0},
      {"column", Align("center"), 4180, 8},
      {"column", Align("right"), 8360, 4},
      {"column", Align("Right"), 0, 0},
      {"page", Offset(2000), 560, 0},
      {"unknown", Align("right"), 9800, 0},
      {"margin", Align("center"), 4180, 0},
      {"character", Offset(300), 300, 0},
      {"character", Align("center"), 0, 0},
      // The strip of page beside the text, not the text's edge.
      {"rightMargin", "", 9360, 0},
      {"rightMargin", Offset(300), 9660, 0},
      {"rightMargin", Align("center"), 9580, 0},
      {"leftMargin", Align("center"), -1220, 0},
      {"outsideMargin", Align("right"), 9800, 0}};
  for (const auto& [from, child, x, flags] : kCases) {
    const BlockView view = Import(RunPackage(Anchor(Position("H", from, child) + Extent() + Picture())));
    EXPECT_EQ(+view.floating().placement().x, x) << from << child;
    EXPECT_EQ(view.floating().placement().flags.bits(), flags) << from << child;
  }
}

// The second of two cells of 3000 twips, with margins of 100 and no borders.
ObjectPlacement PlacementInCell(const std::string& anchor) {
  // The cell is left open after its run's start tag, so that the same string serves for the empty
  // first cell and for the second, into which the anchor goes.
  const std::string cell = "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr><w:p><w:r>";
  const std::string margins =
      "<w:top w:w='100' w:type='dxa'/><w:left w:w='100' w:type='dxa'/><w:right w:w='100' w:type='dxa'/>";
  return Import(Package("<w:tbl><w:tblPr><w:tblInd w:w='100' w:type='dxa'/><w:tblCellMar>" + margins +
                        "</w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w='3000'/><w:gridCol "
                        "w:w='3000'/></w:tblGrid><w:tr>" +
                        cell + "</w:r></w:p></w:tc>" + cell + anchor + "</w:r></w:p></w:tc></w:tr></w:tbl><w:p/>")
                    .Image("png", "media/a.png", kPngBytes))
      .floating()
      .placement();
}

TEST(AnchoredPicture, InACellIsMeasuredFromTheCellsText) {
  // The cell's text is 3000 - 2 x 100 = 2800 wide, so right alignment gives 1800 and centring 900.
  // The cell's edge stands for the page's, 100 left of the text: 300 from the page becomes 200.
  // Laid out in the cell, the picture is held within it, at most 2900 - 1000 = 1900 and at least
  // -100. Not laid out in the cell, it keeps its 5000, and an offset from the margin loses the
  // 3100 at which this cell's text begins.
  const std::tuple<std::string, std::string, bool, int32_t> kCases[] = {
      {"column", Align("right"), true, 1800},    {"margin", Align("center"), true, 900},
      {"page", Offset(300), true, 200},          {"column", Offset(5000), true, 1900},
      {"column", Offset(-5000), true, -100},     {"column", Offset(5000), false, 5000},
      {"margin", Offset(300), false, 300 - 3100}};
  for (const auto& [from, child, in_cell, x] : kCases) {
    const std::string anchor = Anchor(Position("H", from, child) + Extent() + "<wp:wrapSquare/>" + Picture(),
                                      in_cell ? "layoutInCell='1'" : "layoutInCell='0'");
    EXPECT_EQ(+PlacementInCell(anchor).x, x) << anchor;
  }
  // The cell's top stands for the page's, and the text begins 100 below it, which is the cell's
  // top margin.
  EXPECT_EQ(+PlacementInCell(Anchor(Position("V", "page", Offset(700)) + Extent() + Picture(), "layoutInCell='1'")).y,
            600);
}

// A shape placed from the page in any paragraph of a cell hangs from the cell's first, at the top margin of 1440:
// laid out in the cell, the cell's top stands for the page's; else it lies where the page says.
TEST(AnchoredPicture, InACellsLaterParagraphKeepsItsPlace) {
  const auto in_cell = [](const std::string& layout, int paragraphs_above) {
    std::string cell = "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr>";
    // These paragraphs push the anchor's own paragraph down. The result must be the same with none
    // and with two of them.
    for (int i = 0; i < paragraphs_above; ++i) cell += Paragraph("r" + std::to_string(i + 1));
    cell += "<w:p><w:r>" +
            Anchor(Position("V", "page", Offset(8640)) + Extent() + Picture(), "layoutInCell='" + layout + "'") +
            "</w:r></w:p></w:tc>";
    const std::string first = "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/></w:tcPr><w:p/></w:tc>";
    return Import(Package("<w:tbl><w:tblGrid><w:gridCol w:w='3000'/><w:gridCol w:w='3000'/></w:tblGrid><w:tr>" + first +
                          cell + "</w:tr></w:tbl><w:p/><w:sectPr/>")
                      .Image("png", "media/a.png", kPngBytes))
        .floating()
        .placement();
  };
  // The second cell begins after the first cell's paragraph mark.
  const std::tuple<std::string, int, int32_t> kCases[] = {
      {"1", 0, 8640}, {"1", 2, 8640}, {"0", 0, 8640 - 1440}, {"0", 2, 8640 - 1440}};
  for (const auto& [layout, above, y] : kCases) {
    const ObjectPlacement placement = in_cell(layout, above);
    EXPECT_EQ(+placement.y, y) << layout << " " << above;
    // Even where the drawing stands in the cell's third paragraph, its anchor is the first
    // character of the cell, which is position 2.
    EXPECT_EQ(+placement.anchor, 2) << layout << " " << above;
  }
}

TEST(AnchoredPicture, AlignedToAnEdgeTouchesItWhateverItsDistances) {
  // "outside" is expected to act like "right", in the margin as on the page. In the cell the
  // page's alignment ends 100 further right than the margin's, at the cell's edge instead of at
  // its text.
  const std::tuple<std::string, std::string, bool, int32_t> kCases[] = {
      {"margin", "right", false, 8360}, {"margin", "outside", false, 8360}, {"page", "right", false, 9800},
      {"page", "outside", false, 9800}, {"margin", "center", false, 4180},  {"margin", "left", false, 0},
      {"margin", "right", true, 1800},  {"page", "right", true, 1900}};
  for (const auto& [from, where, in_cell, left] : kCases) {
    const std::string anchor = "<w:drawing><wp:anchor distL='" + Emu(90) + "' distR='" + Emu(180) + "' layoutInCell='" +
                               (in_cell ? "1" : "0") + "'>" + Position("H", from, Align(where)) + Extent() +
                               "<wp:wrapSquare/>" + Picture() + "</wp:anchor></w:drawing>";
    const ObjectPlacement placement =
        in_cell ? PlacementInCell(anchor) : Import(RunPackage(anchor)).floating().placement();
    // x is where the distance begins, not the picture. Adding the left distance of 90 gives the
    // picture's own edge, which must touch the line it is aligned to.
    EXPECT_EQ(placement.x + placement.distances.left, left) << from << where << in_cell;
    EXPECT_EQ(+placement.distances.right, 180) << from << where << in_cell;
  }
}

// Gives a vertical position and no horizontal one, so that y alone is under test. The origin may
// be any that the caller names.
std::string AtPageTop(const std::string& from, const std::string& child) {
  return Anchor(Position("V", from, child) + Extent() + Picture());
}

// The body's first paragraph begins at the top margin, a header's at its distance from the top edge.
TEST(AnchoredPicture, InTheFirstParagraphLiesWhereThePageSays) {
  // Each y is a place on the page less the 1440 at which the first paragraph begins. In the page's
  // case of "center" that is (15840 - 500) / 2 - 1440 = 6230. The strips are the margins
  // themselves: the bottom one begins at 15840 - 1440 = 14400, and a picture of 500 is centred in
  // it 470 further down.
  const std::tuple<std::string, std::string, int32_t> kCases[] = {
      {"page", Offset(2880), 1440},
      {"page", Offset(720), -720},
      {"margin", Offset(500), 500},
      {"page", Align("center"), (15840 - 500) / 2 - 1440},
      {"margin", Align("center"), (15840 - 500 - 1440 - 1440) / 2},
      {"margin", Align("bottom"), 15840 - 500 - 1440 - 1440},
      {"topMargin", Align("center"), (1440 - 500) / 2 - 1440},
      {"bottomMargin", Align("center"), 15840 - 1440 + (1440 - 500) / 2 - 1440},
      {"bottomMargin", Offset(100), 15840 - 1440 + 100 - 1440}};
  for (const auto& [from, child, y] : kCases) {
    const BlockView view = Import(RunPackage("<w:t>text</w:t>" + AtPageTop(from, child)));
    EXPECT_EQ(+view.floating().placement().y, y) << from << child;

    // The header's image needs a relationship of the header part, hence the last argument "h".
    const TextView header =
        Import(Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:pgMar w:header='600'/>"
                       "</w:sectPr>")
                   .Header("h", "<w:p><w:r>" + AtPageTop(from, child) + "</w:r></w:p>")
                   .Image("png", "media/a.png", kPngBytes, "h"))
            .header();
    // The place on the page is the same as in the body. Only the paragraph's start differs, 600
    // instead of 1440, so y grows by 840.
    EXPECT_EQ(+header.floating().placement().y, y + 1440 - 600) << "header " << from << child;
  }
}

// An offset from the line counts from the paragraph, which begins with that line when it holds the anchor.
TEST(AnchoredPicture, PlacedFromItsLineKeepsItsOffset) {
  const std::tuple<std::string, std::string, int32_t> kCases[] = {{"line", Offset(400), 400},
                                                                  {"line", Offset(1200), 1200},
                                                                  {"paragraph", Offset(400), 400},
                                                                  {"line", Align("top"), 0}};
  for (const auto& [from, child, y] : kCases) {
    const BlockView view =
        Import(RunPackage("<w:t>text</w:t>" + Anchor(Position("V", from, child) + Extent() + Picture())));
    EXPECT_EQ(+view.floating().placement().y, y) << from << child;
  }
}

// A later paragraph begins as far below the first as the lines above it are tall; here each is a line of 10 pt
// letters, 230 twips. The shapes of one paragraph keep their distances.
TEST(AnchoredPicture, InALaterParagraphLiesWhereThePageSays) {
  const auto at = [](int32_t top) { return AtPageTop("page", Offset(top)); };
  const BlockView view = Import(Package("<w:p/><w:p><w:r><w:t>text</w:t>" + at(2880) + at(1440) +
                                        "</w:r></w:p><w:p><w:r>" + at(300) + "</w:r></w:p><w:sectPr/>")
                                    .Image("png", "media/a.png", kPngBytes));
  // The second paragraph begins at 1440 + 230 = 1670, which gives 2880 - 1670 = 1210 for the first
  // shape and -230 for the second. The third paragraph lies one line lower, at 1900. Negative
  // values are right here: the shape lies above the paragraph that holds it.
  EXPECT_EQ(+view.floating(0).placement().y, 2880 - (1440 + 230));
  EXPECT_EQ(+view.floating(1).placement().y, 1440 - (1440 + 230));
  // The empty first paragraph is one character, its mark, so the second begins at position 2.
  EXPECT_EQ(+view.floating(1).placement().anchor, 2);
  EXPECT_EQ(+view.floating(2).placement().y, 300 - (1440 + 2 * 230));
}

// What comes before a shape's paragraph moves it down the page, and breaks and full pages start it again at the top
// margin. On a page of 15840 twips with margins of 1440, a line of 10 pt is 230 twips tall, and 250 letters wrap onto
// three of them. A picture or a text box in a line makes it as tall as a frame's line with it.
TEST(AnchoredPicture, InALaterParagraphFollowsTheLinesAboveDownThePage) {
  const auto empty = [](int count) {
    std::string paragraphs;
    for (int i = 0; i < count; ++i) paragraphs += "<w:p/>";
    return paragraphs;
  };
  const std::string cell = "<w:tc><w:tcPr><w:tcW w:w='2000' w:type='dxa'/></w:tcPr>";
  const std::string table =
      "<w:tbl><w:tr>" + cell + "<w:p/><w:p/><w:p/></w:tc>" + cell + "<w:p/></w:tc></w:tr></w:tbl>";
  // The picture is centred between the margins, so its place on the page is the same in all the
  // cases, and y tells where the reader believes the paragraph begins.
  const std::string centred = AtPageTop("margin", Align("center"));
  // 1440 + (12960 - 500) / 2 = 7670. After fifteen empty lines the paragraph begins at 4890, and y
  // is 2780.
  const int32_t middle = 1440 + (15840 - 2 * 1440 - 500) / 2;
  // The height of a line depends on the fonts of the machine, so it is measured here instead of
  // being written as a number.
  const int32_t boxed =
      RoomOfText("<w:r><w:t>a</w:t>" + Inline(Extent(1000, 2000) + TextBox("Inside")) + "</w:r>").height;
  // Each case gives what stands before the paragraph, the paragraph's properties, the properties
  // of the last section, and the expected start. Text after a page break takes a line on the new
  // page, 1440 + 230, while a break with nothing behind it leaves the next paragraph at the top. A
  // table is as tall as its tallest cell, here three lines. Of 12960 twips of text height 56 lines
  // of 230 use 12880, so 70 lines leave 14 for the second page. A continuous section goes on below
  // the sixteen lines.
  const std::tuple<std::string, std::string, std::string, int32_t> kCases[] = {
      {empty(15), "", "", 1440 + 15 * 230},
      {"<w:p><w:r><w:t>" + std::string(250, 'x') + "</w:t></w:r></w:p>", "", "", 1440 + 3 * 230},
      {empty(15) + "<w:p><w:r><w:t>a</w:t><w:br w:type='page'/><w:t>b</w:t></w:r></w:p>", "", "", 1440 + 230},
      {empty(15) + "<w:p><w:r><w:t>a</w:t><w:br w:type='page'/></w:r></w:p>", "", "", 1440},
      {empty(15) + "<w:p><w:r><w:br w:type='page'/></w:r></w:p>", "", "", 1440},
      {empty(15), "<w:pPr><w:pageBreakBefore/></w:pPr>", "", 1440},
      {table, "", "", 1440 + 3 * 230},
      {"<w:p><w:r>" + Inline(Extent(1000, 2000) + Picture()) + "</w:r></w:p>", "", "", 1440 + boxed},
      {"<w:p><w:r><w:t>a</w:t>" + Inline(Extent(1000, 2000) + TextBox("Inside")) + "</w:r></w:p>", "", "",
       1440 + boxed},
      // 56 lines fill the first page.
      {empty(70), "", "", 1440 + 14 * 230},
      {empty(15) + "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>", "", "", 1440},
      {empty(15) + "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>", "", "<w:type w:val='continuous'/>", 1440 + 16 * 230}};
  for (const auto& [before, properties, section, top] : kCases) {
    std::string body = before;
    body.append("<w:p>").append(properties).append("<w:r>").append(centred).append("</w:r></w:p>");
    // The section at the end decides how the last part begins, which is why its type and not that
    // of the section before it is varied.
    body.append("<w:sectPr>").append(section).append("</w:sectPr>");
    const BlockView view = Import(Package(body).Image("png", "media/a.png", kPngBytes));
    // The paragraphs before can be very long, so the failure message shows just their first 80
    // characters.
    EXPECT_EQ(+view.floating().placement().y, middle - top) << before.substr(0, 80) << properties << section;
  }
  // VML states the same kind of position in its style. 250 pt are 5000 twips, and the paragraph
  // begins at 1440 + 15 x 230 = 4890, so y is 110.
  const std::string vml =
      "<w:pict><v:shape style='position:absolute;margin-top:250pt;mso-position-vertical-relative:"
      "page;width:50pt;height:25pt'><v:imagedata r:id='png'/></v:shape></w:pict>";
  const BlockView legacy = Import(
      Package(empty(15) + "<w:p><w:r>" + vml + "</w:r></w:p><w:sectPr/>").Image("png", "media/a.png", kPngBytes));
  EXPECT_EQ(+legacy.floating().placement().y, 5000 - (1440 + 15 * 230));

  const TextView header =
      Import(Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:pgMar w:header='600'/>"
                     "</w:sectPr>")
                 .Header("h", "<w:p/><w:p><w:r>" + centred + "</w:r></w:p>")
                 .Image("png", "media/a.png", kPngBytes, "h"))
          .header();
  // The header begins at 600 and has one line above the picture's paragraph. The margins are still
  // the page's, so the middle does not change.
  EXPECT_EQ(+header.floating().placement().y, middle - (600 + 230));
}

// A footer ends at its distance from the bottom edge, and begins as high above that as its lines are tall; an empty
// line is as tall as a line of letters of the default size.
TEST(AnchoredPicture, InAFooterLiesWhereThePageSays) {
  // The first case fixes every part of the height: 40 before, a line of exactly 300 and 60 after
  // make 400. Two such paragraphs begin at 15840 - 600 - 800 = 14440, and the picture at 2000 lies
  // 12440 above that. The second case takes its height from a measured line of text.
  const std::pair<std::string, int32_t> kCases[] = {
      {"<w:pPr><w:spacing w:before='40' w:after='60' w:line='300' w:lineRule='exact'/></w:pPr>", 40 + 300 + 60},
      {"", RoomOfText(TextRun("x")).height},
  };
  for (const auto& [line, height] : kCases) {
    // The paragraph after the anchor counts as well: because a footer is built up from its bottom,
    // lines below the picture move the start of its paragraph.
    const TextView footer =
        Import(Package("<w:p/><w:sectPr><w:footerReference w:type='default' r:id='f'/><w:pgMar w:footer='600'/>"
                       "</w:sectPr>")
                   .Footer("f", "<w:p>" + line + "<w:r>" + AtPageTop("page", Offset(2000)) + "</w:r></w:p><w:p>" +
                                    line + "</w:p>")
                   .Image("png", "media/a.png", kPngBytes, "f"))
            .footer();
    EXPECT_EQ(+footer.floating().placement().y, 2000 - (15840 - 600 - 2 * height)) << line;
  }
}

// On a page of 12240 x 15840 twips with margins of 1440, where a share of 0 keeps the extent of 1000 x 500.
TEST(AnchoredPicture, SizedAsAShareOfThePageTakesItsSizeFromThePage) {
  // The share is in thousandths of a percent, and the name of its element depends on the axis as
  // the position's does.
  const auto share = [](const std::string& axis, const std::string& from, int32_t thousandths) {
    const std::string name = axis == "H" ? "pctWidth" : "pctHeight";
    return "<wp14:sizeRel" + axis + " relativeFrom='" + from + "'><wp14:" + name + ">" + std::to_string(thousandths) +
           "</wp14:" + name + "></wp14:sizeRel" + axis + ">";
  };
  // The share is taken of the width or height of the named area. 40% of the text's 9360 is 3744,
  // 50% of the left margin's 1440 is 720, and 10% of the text's height of 12960 is 1296. An axis
  // without a share keeps its extent.
  const std::tuple<std::string, int32_t, int32_t> kCases[] = {
      {share("H", "margin", 40000), 3744, 500},
      {share("H", "page", 50000), 6120, 500},
      {share("H", "leftMargin", 50000), 720, 500},
      {share("H", "margin", 0), 1000, 500},
      {share("V", "margin", 10000), 1000, 1296},
      {share("V", "topMargin", 50000), 1000, 720},
      {share("H", "page", 10000) + share("V", "page", 10000), 1224, 1584}};
  for (const auto& [shares, width, height] : kCases) {
    const ObjectPlacement placement = Import(RunPackage(Anchor(Extent() + Picture() + shares))).floating().placement();
    EXPECT_EQ(+placement.width, width) << shares;
    EXPECT_EQ(+placement.height, height) << shares;
  }
  // A text box that grows with its text is as tall as that, whatever share it names.
  const std::string box = TextBox("Inside", "<a:ln><a:noFill/></a:ln>", "", "<a:spAutoFit/>");
  const ObjectPlacement fitting =
      Import(RunPackage(Anchor(Extent() + box + share("H", "margin", 40000) + share("V", "margin", 20000))))
          .floating()
          .placement();
  // The width still follows its share. A height of 20% would be 2592, but the box keeps its 500
  // because its text decides how tall it is.
  EXPECT_EQ(+fitting.width, 3744);
  EXPECT_EQ(+fitting.height, 500);
}

TEST(AnchoredPicture, IsStackedByHeightAndLayer) {
  const auto picture = [](const std::string& attributes, const std::string& wrap = "") {
    return Anchor(Extent() + wrap + Picture(), attributes);
  };
  const BlockView view =
      Import(RunPackage(picture("relativeHeight='5'") + picture("relativeHeight='2'") + picture("relativeHeight='5'") +
                        picture("behindDoc='1'") + picture("behindDoc='1'", "<wp:wrapTight distL='6350'/>")));
  std::vector<int32_t> order;
  for (size_t i = 0; i < view.floating_count(); ++i) order.push_back(+view.floating(i).placement().z_order);
  // Shapes in front of the text are numbered upward from 1 by their relativeHeight: 2 comes before
  // the two with 5, which keep the order of the document as 3 and 4. The fourth lies behind the
  // text at -1. The last also asks for that, but the text wraps around it, so it stays in front,
  // as the lowest.
  EXPECT_EQ(order, (std::vector{3, 2, 4, -1, 1}));
  // A tight wrap becomes a square one. Its distance of 6350 EMU is 10 twips and begins to the left
  // of the picture, hence the x of -10.
  EXPECT_TRUE(view.floating(4).placement().wrap == HostWrap::kSquare);
  EXPECT_EQ(+view.floating(4).placement().x, -10);
}

// The body keeps off a header's or footer's shape as it is wrapped, except off one as tall as half the page, a
// watermark or a bar along the margin, which lies behind the text where it is placed.
// What the body runs over lies behind it, as readers draw a header beneath the body.
TEST(AnchoredPicture, InAHeaderOrFooterKeepsItsWrapUnlessItIsTall) {
  const auto picture = [](int32_t height, const std::string& wrap) {
    return Anchor(Position("V", "page", Offset(2000)) + Extent(100, height) + wrap + Picture());
  };
  const std::string kSquare = "<wp:wrapSquare/>";
  const std::string box =
      "<w:pict><v:shape style='position:absolute;margin-top:10pt;width:50pt;height:20pt'><v:textbox>" +
      BoxContent("Footer") + "</v:textbox><w10:wrap type='topAndBottom'/></v:shape></w:pict>";
  // The page is 10000 tall here, so the limit of half the page is exactly 5000, and the pictures
  // of 5000 and 4999 lie on either side of it.
  const BlockView view = Import(
      Package("<w:p/><w:sectPr><w:headerReference w:type='default' r:id='h'/><w:footerReference w:type='default' "
              "r:id='f'/><w:pgSz w:w='9000' w:h='10000'/><w:pgMar w:header='600'/></w:sectPr>")
          .Header("h", "<w:p><w:r>" + picture(5000, kSquare) + picture(4999, kSquare) + picture(100, "<wp:wrapNone/>") +
                           "</w:r></w:p>")
          .Footer("f", "<w:p><w:r>" + box + "</w:r></w:p>")
          .Image("png", "media/a.png", kPngBytes, "h"));
  const TextView header = view.header();
  ASSERT_EQ(header.floating_count(), 3U);
  // The picture of 5000 asks for a square wrap and loses it, the one of 4999 keeps it and stays in
  // front. The small one asks for no wrap and goes behind the text too, above the tall one because
  // it comes later.
  const std::tuple<size_t, int32_t, int32_t, HostWrap> kCases[] = {
      {0, 5000, -2, HostWrap::kNone}, {1, 4999, 1, HostWrap::kSquare}, {2, 100, -1, HostWrap::kNone}};
  for (const auto& [index, height, z_order, wrap] : kCases) {
    const ObjectPlacement placement = header.floating(index).placement();
    EXPECT_EQ(+placement.height, height);
    // The place does not depend on the wrap: 2000 from the page's top is 1400 from the start of
    // the header.
    EXPECT_EQ(+placement.y, 2000 - 600) << height;
    EXPECT_EQ(+placement.z_order, z_order) << height;
    EXPECT_TRUE(placement.wrap == wrap) << height;
  }
  ASSERT_EQ(view.footer().floating_count(), 1U);
  EXPECT_TRUE(view.footer().floating().placement().wrap == HostWrap::kTopAndBottom);
}

TEST(TextBox, CarriesItsStoryAndLook) {
  const std::string look =
      "<a:solidFill><a:srgbClr val='102030'><a:alpha val='50000'/></a:srgbClr></a:solidFill><a:ln "
      "w='25400'><a:solidFill><a:srgbClr val='000000'/></a:solidFill></a:ln>";
  const ObjectView box = Import(RunPackage(Anchor(Extent() + TextBox("Inside", look)))).floating();
  EXPECT_EQ(box.frame().text(), u"Inside");
  EXPECT_EQ(+box.frame().page().margins.left, 10);
  // The markup's top inset is negative, and the page of the frame has a margin of 0 for it.
  EXPECT_EQ(+box.frame().page().margins.top, 0);
  // The colour is stored with its bytes in the opposite order, red lowest: 102030 becomes
  // 0x302010.
  EXPECT_EQ(+box.frame().page().page_color, 0x302010U);
  // The outline of 25400 EMU is 40 twips wide, and the frame grows by that much beyond the extent
  // of 1000.
  EXPECT_EQ(+box.placement().width, 1040);
  EXPECT_EQ(+box.placement().transparency, 128);
}

// A coloured bar beside the text: a rectangle without text is a frame of its fill and outline, if it shows either.
TEST(TextBox, ARectangleWithoutTextShowsItsFillAndOutline) {
  const std::string kFill = "<a:solidFill><a:srgbClr val='C00000'/></a:solidFill><a:ln><a:noFill/></a:ln>";
  // A rectangle whose fill and outline are both off shows nothing and is left out, and an ellipse
  // is left out even with a fill.
  const std::tuple<std::string, std::string, size_t> kCases[] = {
      {"rect", kFill, 1}, {"rect", "<a:noFill/><a:ln><a:noFill/></a:ln>", 0}, {"ellipse", kFill, 0}};
  for (const auto& [geometry, look, count] : kCases) {
    std::string shape = "<wps:wsp><wps:cNvSpPr/><wps:spPr><a:prstGeom prst='" + geometry;
    shape.append("'/>").append(look).append("</wps:spPr><wps:bodyPr/></wps:wsp>");
    const std::string graphic = Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingShape", shape);
    const BlockView view = Import(RunPackage(Anchor(Extent() + "<wp:wrapNone/>" + graphic)));
    ASSERT_EQ(view.floating_count(), count) << geometry << look;
    if (count == 0) continue;
    EXPECT_EQ(+view.floating().frame().page().page_color, 0x0000C0U);
    EXPECT_EQ(view.floating().frame().text(), u"");
  }
}

// A bar of 2.35 pt drawn as a text box whose body is empty stays as thin as the bar without a body.
TEST(TextBox, WithAnEmptyBodyKeepsItsSizeHoweverThin) {
  const std::string kFill = "<a:solidFill><a:srgbClr val='4472C4'/></a:solidFill><a:ln><a:noFill/></a:ln>";
  const std::string bare = Graphic(
      "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
      "<wps:wsp><wps:cNvSpPr/><wps:spPr><a:prstGeom prst='rect'/>" + kFill + "</wps:spPr><wps:bodyPr/></wps:wsp>");
  // The same bar twice, once with an empty text body and once without one. Borders and insets
  // would make the first taller than its 47 twips, so its margins must all be 0.
  for (const std::string& graphic : {TextBox("", kFill, "", "<a:noAutofit/>"), bare}) {
    const Package package = RunPackage(Anchor(Extent(5000, 47) + graphic));
    const ObjectView box = Import(package).floating();
    EXPECT_EQ(std::pair(+box.placement().width, +box.placement().height), std::pair(5000, 47)) << graphic;
    EXPECT_EQ(box.frame().page().margins, (Sides<int16_t>{})) << graphic;
    // The size has to survive being written as well: 5000 twips are 250 pt, and 47 are 2.35 pt.
    EXPECT_TRUE(Convert(package).body().Text("//v:shape/@style").starts_with("width:250pt;height:2.35pt;")) << graphic;
  }
  // One that grows with its text keeps the room of its borders and insets (none at its top) for the empty line.
  const Package growing = RunPackage(Anchor(Extent(5000, 47) + TextBox("", kFill, "", "<a:spAutoFit/>")));
  // A pixel for the border above and one for that below, plus the bottom inset's default of 72
  // twips. At 96 dpi a pixel is 15 twips, so the box is 102 tall, more than the 47 it was given.
  EXPECT_EQ(+Import(growing).floating().placement().height,
            2 * kTwipsPerInch / platform::GetScreenDpi().horizontal + 72);
}

// Its own a:ln gives the outline where it has a fill, and otherwise its style's line, where a number other than 0
// names one. A line of width 0 is the thinnest.
TEST(TextBox, HasAnOutlineOnlyWhereItsLineOrStyleGivesOne) {
  const auto style = [](int line) {
    return "<wps:style><a:lnRef idx='" + std::to_string(line) + "'><a:schemeClr val='accent1'/></a:lnRef></wps:style>";
  };
  const auto line = [](const std::string& width, const std::string& fill) {
    return "<a:ln w='" + width + "'><" + fill + "/></a:ln>";
  };
  // 25400 EMU are 40 twips, and any kind of fill gives the line. A width of 0 with a fill becomes
  // 1. A line with a width but no fill takes its being from the style and its width from itself,
  // so 12700 gives 20 with style 2 and nothing with style 0. An explicit noFill beats the style,
  // whose own line is 15 wide.
  const std::tuple<std::string, std::string, int> kCases[] = {{"", "", 0},
                                                              {line("25400", "a:solidFill"), "", 40},
                                                              {line("25400", "a:gradFill"), "", 40},
                                                              {line("25400", "a:pattFill"), "", 40},
                                                              {line("0", "a:solidFill"), "", 1},
                                                              {line("0", "a:noFill"), "", 0},
                                                              {"<a:ln w='25400'/>", "", 0},
                                                              {"<a:ln><a:noFill/></a:ln>", "", 0},
                                                              {"", style(2), 15},
                                                              {"", style(0), 0},
                                                              {"<a:ln><a:noFill/></a:ln>", style(2), 0},
                                                              {line("0", "a:solidFill"), style(0), 1},
                                                              {"<a:ln w='12700'/>", style(2), 20},
                                                              {"<a:ln w='12700'/>", style(0), 0}};
  for (const auto& [look, line_style, width] : kCases) {
    const Package package = RunPackage(Anchor(Extent() + TextBox("Inside", look, line_style)));
    EXPECT_EQ(+Import(package).floating().frame().page().frame_border_width, width) << look << line_style;
    const XmlView shape = Convert(package).body().Find("//v:shape");
    // The written shape has a stroked attribute just where it must say that there is no outline.
    // The weight is written in both cases, as 0 without a line.
    EXPECT_EQ(shape.Has("@stroked"), width == 0) << look << line_style;
    EXPECT_EQ(shape.Text("@strokeweight"), std::to_string(TwipsToEmu(width))) << look << line_style;
  }
}

TEST(TextBox, KeepsItsTextInlinePictureAndInnerBoxThroughAConversion) {
  const std::string box =
      Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
              "<wps:wsp><wps:txbx><w:txbxContent><w:p><w:r><w:t>Inside</w:t>" + Inline(Extent(30, 30) + Picture()) +
                  Anchor(Extent() + TextBox("Nested")) + "</w:r></w:p></w:txbxContent></wps:txbx></wps:wsp>");
  // The same document is also converted in its strict form, and both must give the same body.
  Package source = RunPackage(Anchor(Extent() + box));
  for (const XmlView& body : {Convert(source).body(), Convert(source.Strict()).body()}) {
    EXPECT_EQ(body.Count("//v:shape"), 2U);
    EXPECT_EQ(body.Texts("//w:txbxContent/w:p/w:r/w:t"), (std::vector<std::string>{"Inside", "Nested"}));
    // The inner box has to be written inside the outer one's story. Finding two shapes is not
    // enough for that, hence the search for a shape within a shape.
    EXPECT_EQ(body.Texts("//v:shape//v:shape//w:t"), std::vector<std::string>{"Nested"});
    EXPECT_EQ(body.Text("//v:textbox//wp:extent/@cx"), Emu(30));
    // The first shape is the outer box, with the default extent of 1000 x 500 twips, which is 50 x
    // 25 pt.
    EXPECT_TRUE(body.Text("//v:shape/@style").starts_with("width:50pt;height:25pt;"));
  }
}

TEST(TextBox, KeepsTheVmlAndAnchoredPicturesOfItsStory) {
  const std::string vml = "<w:pict><v:shape style='width:2pt;height:2pt'><v:imagedata r:id='png'/></v:shape></w:pict>";
  const std::string box =
      Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
              "<wps:wsp><wps:txbx><w:txbxContent><w:p><w:r><w:t>Inside</w:t>" + vml +
                  Anchor(Extent(30, 30) + Picture()) + "</w:r></w:p></w:txbxContent></wps:txbx></wps:wsp>");
  const Package source = RunPackage(Anchor(Extent() + box));
  const BlockView frame = Import(source).floating().frame();
  ASSERT_EQ(frame.object_count(), 1U);
  EXPECT_EQ(frame.object().picture_file(), kPngBytes);
  // The VML picture is in the line and 2 pt wide, or 40 twips. The anchored one, 30 twips wide,
  // has to stay a floating object of the frame's own story.
  EXPECT_EQ(+frame.object().placement().width, 40);
  ASSERT_EQ(frame.floating_count(), 1U);
  EXPECT_EQ(frame.floating().picture_file(), kPngBytes);

  const XmlView story = Convert(source).body().Find("//w:txbxContent");
  // Both are written as DrawingML, and the anchored picture comes out in front of the one in the
  // line although the source has them the other way round.
  EXPECT_EQ(story.Texts("//wp:extent/@cx"), (std::vector<std::string>{Emu(30), Emu(40)}));
}

TEST(TextBox, InTheLineStandsAtItsOwnPlaceInALaterBlock) {
  // The 70 paragraphs hold 1000 characters each with their marks, too many for one block, so the
  // text box falls into a later one. Its character must lead to its own object there, not to one
  // counted from the start of the document.
  const BlockView view = ImportBody(Repeat(Paragraph(std::string(999, 'x')), 70) + "<w:p><w:r><w:t>a</w:t>" +
                                    Inline(Extent() + TextBox("Inside")) + "<w:t>b</w:t></w:r></w:p>");
  ASSERT_GT(view.story().size(), 1U);
  EXPECT_NE(view.story().back().text().find(u"a\1b"), std::u16string::npos);
  EXPECT_EQ(view.story().back().object().frame().text(), u"Inside");
}

// A text box of 1000 x 500 twips. The host answers whether it could load the box's block, and wants 100 x 1 pixels.
ObjectPlacement MeasuredByHost(bool loads) {
  constexpr unsigned kLoadContent = 0x0800;
  constexpr unsigned kGetMinMaxInfo = 0x0024;
  ByteBuffer request;
  ByteBuffer block_head;
  const HostWindow window([&](unsigned message, void* argument) -> intptr_t {
    auto* bytes = static_cast<uint8_t*>(argument);
    // The window's answer to WM_GETMINMAXINFO: the smallest tracking size begins 24 bytes into its
    // structure, after three pairs of 4-byte numbers.
    if (message == kGetMinMaxInfo) std::ranges::copy(DoubleWords({100, 1}), bytes + 24);
    if (message != kLoadContent) return 0;
    const uint8_t* block = nullptr;
    // The pointer lies at offset 18, which is not aligned for a pointer, so it is copied out byte
    // by byte instead of being read in place.
    std::memcpy(static_cast<void*>(&block), bytes + 18, sizeof(block));
    // The start of the block is copied while the message is being handled, so the check after the
    // import does not depend on the block still being there.
    block_head.assign(block, block + 8);
    // Everything but the eight bytes of the pointer is kept, since an address differs from run to
    // run. That leaves 18 + 46 = 64 bytes to compare.
    request = Join({ByteBuffer(bytes, bytes + 18), ByteBuffer(bytes + 26, bytes + 72)});
    return loads ? 1 : 0;
  });
  HostFilterParams params = MakeParams();
  params.parent_window = window.handle();
  // The right distance of 635000 EMU is 1000 twips, which gives the box room to grow into.
  const Package package = RunPackage(Anchor(Extent() + "<wp:wrapSquare distR='635000'/>" + TextBox("Inside")));
  const BlockView view(CallImport(package.Build(), &params).bytes);
  EXPECT_EQ(request, Join({Words({1800, -1, -1, -1, -1}), ByteBuffer(16), Words({10}), ByteBuffer(36)}));
  EXPECT_EQ(block_head, Words({1800, 1, 14, 0}));
  return view.floating().placement();
}

TEST(TextBox, GrowsToWhatTheHostsWindowAsksFor) {
  const int32_t pixel = kTwipsPerInch / platform::GetScreenDpi().horizontal;
  // At 96 dpi a pixel is 15 twips, so the box becomes 103 x 15 + 155 = 1700 wide. The 10 is the
  // left inset of the markup and the 144 the default one on the right.
  const int32_t width = (101 + 2) * pixel + 10 + 144 + 1;  // with the borders and the insets
  const ObjectPlacement grown = MeasuredByHost(true);
  EXPECT_EQ(+grown.width, width);
  // What the box gains in width it takes from its right distance, so that the text beside it stays
  // where it was: 1000 + 1000 - 1700 leaves 300 at 96 dpi.
  EXPECT_EQ(+grown.distances.right, 2000 - width);
  // The host asks for a height of one pixel, which is less than the box has. It grows to what is
  // asked for but does not shrink.
  EXPECT_EQ(+grown.height, 500);
  // If the window cannot load the block its wishes do not count, and the box keeps the extent of
  // the markup.
  EXPECT_EQ(+MeasuredByHost(false).width, 1000);
}

// Without a window that measures it, the box keeps its height as the least and tells readers to grow it.
TEST(TextBox, ThatGrowsWithItsTextIsMarkedAndWrittenSo) {
  const auto vml = [](const std::string& style) {
    // The argument goes directly behind the tag's name, so it needs its leading space; an empty
    // one leaves the textbox without a style.
    return "<w:pict><v:shape stroked='f' style='position:absolute;width:50pt;height:25pt'><v:textbox" + style + ">" +
           BoxContent("Inside") + "</v:textbox></v:shape></w:pict>";
  };
  const std::pair<std::string, bool> kCases[] = {
      {Anchor(Extent() + TextBox("Inside", "", "", "<a:spAutoFit/>")), true},
      {Anchor(Extent() + TextBox("Inside", "", "", "<a:noAutofit/>")), false},
      {vml(" style='mso-fit-shape-to-text:t'"), true},
      {vml(" style='mso-fit-shape-to-text:f'"), false},
      {vml(""), false}};
  for (const auto& [run, grows] : kCases) {
    const Package package = RunPackage(run);
    const ObjectView box = Import(package).floating();
    EXPECT_EQ(+box.frame().page().frame_grows_with_text, grows ? 1 : 0) << run;
    // Nothing measures the text here, so growing is a flag and not a new height.
    EXPECT_EQ(+box.placement().height, 500) << run;
    const XmlView shape = Convert(package).body().Find("//v:shape");
    // The mark is written twice, at the end of the shape's style and as the style of its textbox.
    // A box that does not grow must have it in neither place.
    EXPECT_EQ(shape.Text("@style").ends_with(";mso-fit-shape-to-text:t;"), grows) << run;
    EXPECT_EQ(shape.Text("v:textbox/@style"), grows ? "mso-fit-shape-to-text:t" : "(missing)") << run;
  }
}

// A group of 2000 x 1000 twips whose members measure in a space of 1000 x 500 that begins at 1000, 1000.
TEST(Group, MapsItsMembersFromTheirSpaceOntoItsFrame) {
  // The group's own frame of 2000 x 1000 sets the scale, not the drawing's extent of 1000 x 500.
  // Each axis doubles: the member at 1500, 1250 lies 500, 250 into the space, so 1000, 500 into
  // the frame, and its 200 x 100 become 400 x 200.
  const std::string group = Graphic(
      "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
      "<wpg:wgp><wpg:grpSpPr><a:xfrm><a:ext cx='" + Emu(2000) + "' cy='" + Emu(1000) + "'/><a:chOff x='" + Emu(1000) +
          "' y='" + Emu(1000) + "'/><a:chExt cx='" + Emu(1000) + "' cy='" + Emu(500) +
          "'/></a:xfrm></wpg:grpSpPr><pic:pic><pic:blipFill><a:blip r:embed='png'/></pic:blipFill><pic:spPr><a:xfrm>"
          "<a:off x='" +
          Emu(1500) + "' y='" + Emu(1250) + "'/><a:ext cx='" + Emu(200) + "' cy='" + Emu(100) +
          "'/></a:xfrm></pic:spPr></pic:pic></wpg:wgp>");
  // What follows the group in its frame finds no shape any more.
  const std::string position = Position("H", "column", Offset(3000)) + Position("V", "paragraph", Offset(4000));
  const BlockView view = Import(RunPackage(Anchor(position + Extent() + group + Extent(5, 5))));
  const ObjectPlacement member = view.floating().placement();
  EXPECT_EQ(member.x + member.distances.left, 3000 + 1000);
  EXPECT_EQ(member.y + member.distances.top, 4000 + 500);
  EXPECT_EQ(+member.width, 400);
  EXPECT_EQ(+member.height, 200);
}

// A rectangle in twips, used for frames as well as for the spaces that groups lay onto them.
struct Box {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The frame of a group in its parent's coordinates, and the space in which its members measure.
std::string GroupFrame(const Box& frame, const Box& space) {
  return "<wpg:grpSpPr><a:xfrm><a:off x='" + Emu(frame.left) + "' y='" + Emu(frame.top) + "'/><a:ext cx='" +
         Emu(frame.width) + "' cy='" + Emu(frame.height) + "'/><a:chOff x='" + Emu(space.left) + "' y='" +
         Emu(space.top) + "'/><a:chExt cx='" + Emu(space.width) + "' cy='" + Emu(space.height) +
         "'/></a:xfrm></wpg:grpSpPr>";
}

// The frame is in the space of the group that encloses the picture, not on the page. The
// properties are markup that goes in front of the fill.
std::string GroupPicture(const Box& frame, const std::string& properties = "") {
  return "<pic:pic>" + properties + "<pic:blipFill><a:blip r:embed='png'/></pic:blipFill><pic:spPr><a:xfrm><a:off x='" +
         Emu(frame.left) + "' y='" + Emu(frame.top) + "'/><a:ext cx='" + Emu(frame.width) + "' cy='" +
         Emu(frame.height) + "'/></a:xfrm></pic:spPr></pic:pic>";
}

// Puts the members into an outer group that doubles: a point x, y lands at 3000 + 2 (x - 1000),
// 4000 + 2 (y - 1000), and sizes are twice as large. The expected values of the tests below follow
// from that.
BlockView ImportGroup(const std::string& members) {
  const std::string group =
      Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
              "<wpg:wgp>" + GroupFrame({0, 0, 2000, 1000}, {1000, 1000, 1000, 500}) + members + "</wpg:wgp>");
  const std::string position = Position("H", "column", Offset(3000)) + Position("V", "paragraph", Offset(4000));
  return Import(RunPackage(Anchor(position + Extent(2000, 1000) + group)));
}

// Each group lays its own space onto its frame: the inner one moves its members by 100, the middle one halves them,
// the outer one doubles them.
TEST(Group, MapsTheMembersOfGroupsWithinItLevelByLevel) {
  // The picture at 150, 120 goes to 50, 20 in the inner group's frame. Halved and moved by the
  // middle one it is at 1225, 1110 with a size of 50 x 25. The outer group doubles the 225, 110
  // within its space to 450, 220 and the size to 100 x 50.
  const std::string inner = "<wpg:grpSp>" + GroupFrame({0, 0, 800, 400}, {100, 100, 800, 400}) +
                            GroupPicture({150, 120, 100, 50}) + "</wpg:grpSp>";
  const BlockView view = ImportGroup("<wpg:grpSp><wpg:cNvGrpSpPr/>" +
                                     GroupFrame({1200, 1100, 400, 200}, {0, 0, 800, 400}) + inner + "</wpg:grpSp>");
  ASSERT_EQ(view.floating_count(), 1U);
  EXPECT_EQ(view.floating().picture_file(), kPngBytes);
  const ObjectPlacement member = view.floating().placement();
  EXPECT_EQ(member.x + member.distances.left, 3000 + 450);
  EXPECT_EQ(member.y + member.distances.top, 4000 + 220);
  EXPECT_EQ(+member.width, 100);
  EXPECT_EQ(+member.height, 50);

  // A group without a frame changes nothing, so its picture is mapped by the outer group alone:
  // 100, 50 into the space become 200, 100.
  const ObjectPlacement unframed =
      ImportGroup("<wpg:grpSp>" + GroupPicture({1100, 1050, 100, 50}) + "</wpg:grpSp>").floating().placement();
  EXPECT_EQ(unframed.x + unframed.distances.left, 3000 + 200);
  EXPECT_EQ(unframed.y + unframed.distances.top, 4000 + 100);
  EXPECT_EQ(+unframed.width, 200);
}

// A canvas of 2000 x 1000 twips holds a picture, a text box and a group, each measured from its top left corner.
TEST(Canvas, IsReadAsTheGroupOfWhatItHolds) {
  const std::string box = "<wps:wsp><wps:cNvSpPr txBox='1'/><wps:spPr><a:xfrm><a:off x='" + Emu(100) + "' y='" +
                          Emu(600) + "'/><a:ext cx='" + Emu(800) + "' cy='" + Emu(300) +
                          "'/></a:xfrm></wps:spPr><wps:txbx>" + BoxContent("Inside") +
                          "</wps:txbx><wps:bodyPr/></wps:wsp>";
  // This group halves its members: the picture at 400, 200 lies 200, 100 into a frame that begins
  // at 1000, 0, so at 1200, 100 on the canvas, with a size of 100 x 50.
  const std::string group = "<wpg:wgp>" + GroupFrame({1000, 0, 400, 200}, {0, 0, 800, 400}) +
                            GroupPicture({400, 200, 200, 100}) + "</wpg:wgp>";
  const std::string canvas =
      Graphic("http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas",
              "<wpc:wpc><wpc:bg/><wpc:whole/>" + GroupPicture({500, 250, 200, 100}) + box + group + "</wpc:wpc>");
  const std::string position = Position("H", "column", Offset(3000)) + Position("V", "paragraph", Offset(4000));
  const std::string anchored = Anchor(position + Extent(2000, 1000) + canvas);
  // Word gives a canvas a fallback of VML, which says less.
  const std::string alternate = "<mc:AlternateContent><mc:Choice Requires='wpc'>" + anchored +
                                "</mc:Choice><mc:Fallback><w:pict><v:rect style='width:100pt;height:50pt'/></w:pict>"
                                "</mc:Fallback></mc:AlternateContent>";
  // Both forms must give the same three objects. Reading the fallback would give a single
  // rectangle instead.
  for (const std::string& run : {anchored, alternate}) {
    const BlockView view = Import(RunPackage(run));
    ASSERT_EQ(view.floating_count(), 3U) << run;
    const std::tuple<int32_t, int32_t, int32_t, int32_t> kPlaces[] = {
        {3000 + 500, 4000 + 250, 200, 100}, {3000 + 100, 4000 + 600, 800, 300}, {3000 + 1200, 4000 + 100, 100, 50}};
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
      const ObjectPlacement member = view.floating(i).placement();
      const auto [x, y, width, height] = kPlaces[i];
      // As for the pictures above, the distance is added back so that the member's visible edge is
      // compared and not the start of its distance.
      EXPECT_EQ(member.x + member.distances.left, x) << i;
      EXPECT_EQ(member.y + member.distances.top, y) << i;
      EXPECT_EQ(+member.width, width) << i;
      EXPECT_EQ(+member.height, height) << i;
    }
    EXPECT_EQ(view.floating(0).picture_file(), kPngBytes);
    EXPECT_EQ(view.floating(1).frame().text(), u"Inside");
    EXPECT_EQ(view.floating(2).picture_file(), kPngBytes);
  }

  // In the line, its members keep the text above and below the whole canvas, as the line that holds it does.
  const BlockView in_line = Import(RunPackage(Inline(Extent(2000, 1000) + canvas)));
  ASSERT_EQ(in_line.floating_count(), 3U);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(in_line.floating(i).placement().wrap == HostWrap::kTopAndBottom) << i;
}

// A locked canvas names its members, and the parts of its pictures, in DrawingML's main namespace.
TEST(Canvas, ThatIsLockedIsReadAsTheGroupOfItsPictures) {
  // Renames the prefixes in start and end tags alike, so the helpers for ordinary groups can serve
  // here. The search begins anew after each replacement and ends because "a:" contains neither
  // prefix. The markup is taken by value, so the caller's string is left as it is.
  const auto in_main = [](std::string markup) {
    for (const std::string prefix : {"wpg:", "pic:"}) {
      for (size_t at = markup.find(prefix); at != std::string::npos; at = markup.find(prefix)) {
        markup.replace(at, prefix.size(), "a:");
      }
    }
    return markup;
  };
  // Laid out like the groups above: the picture's 400, 200 are halved to 200, 100 from the frame's
  // start at 1000, 1000, and the canvas doubles them to 400, 200. Its width is halved and doubled,
  // so it stays 200.
  const std::string inner = "<a:grpSp>" + GroupFrame({1000, 1000, 400, 200}, {0, 0, 800, 400}) +
                            GroupPicture({400, 200, 200, 100}) + "</a:grpSp>";
  const std::string canvas =
      Graphic("http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
              "<lc:lockedCanvas><a:nvGrpSpPr><a:cNvPr id='0' name=''/><a:cNvGrpSpPr/></a:nvGrpSpPr>" +
                  in_main(GroupFrame({0, 0, 2000, 1000}, {1000, 1000, 1000, 500}) +
                          GroupPicture({1500, 1250, 200, 100},
                                       "<pic:nvPicPr><pic:cNvPr id='1' name='a'/><pic:cNvPicPr/></pic:nvPicPr>") +
                          inner) +
                  "</lc:lockedCanvas>");
  const std::string position = Position("H", "column", Offset(3000)) + Position("V", "paragraph", Offset(4000));
  Package package = RunPackage(Anchor(position + Extent(2000, 1000) + canvas));
  // Strict documents use other namespace addresses, so the canvas and its members have to be
  // recognised there as well.
  for (const BlockView& view : {Import(package), Import(package.Strict())}) {
    ASSERT_EQ(view.floating_count(), 2U);
    const std::tuple<int32_t, int32_t, int32_t> kPlaces[] = {{3000 + 1000, 4000 + 500, 400},
                                                             {3000 + 400, 4000 + 200, 200}};
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
      const ObjectPlacement member = view.floating(i).placement();
      const auto [x, y, width] = kPlaces[i];
      EXPECT_EQ(member.x + member.distances.left, x) << i;
      EXPECT_EQ(member.y + member.distances.top, y) << i;
      EXPECT_EQ(+member.width, width) << i;
      EXPECT_EQ(view.floating(i).picture_file(), kPngBytes) << i;
    }
  }
  // Without a frame of its own its members measure from its top left corner, as on any canvas.
  const std::string bare =
      Graphic("http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
              "<lc:lockedCanvas>" + in_main(GroupPicture({500, 250, 200, 100})) + "</lc:lockedCanvas>");
  const ObjectPlacement picture =
      Import(RunPackage(Anchor(position + Extent(2000, 1000) + bare))).floating().placement();
  EXPECT_EQ(picture.x + picture.distances.left, 3000 + 500);
  EXPECT_EQ(picture.y + picture.distances.top, 4000 + 250);
  EXPECT_EQ(+picture.width, 200);
  EXPECT_EQ(+picture.height, 100);
}

TEST(Group, MayBeNestedDeeply) {
  constexpr size_t kDepth = 20000;
  // Each level's frame equals its space, so any number of them changes nothing, and rounding
  // cannot add up. The depth tests whether the levels can be read at all.
  const std::string level = "<wpg:grpSp>" + GroupFrame({1000, 1000, 1000, 500}, {1000, 1000, 1000, 500});
  const BlockView view =
      ImportGroup(Repeat(level, kDepth) + GroupPicture({1000, 1000, 100, 50}) + Repeat("</wpg:grpSp>", kDepth));
  ASSERT_EQ(view.floating_count(), 1U);
  // Only the outermost group scales, so the width of 100 is doubled once.
  EXPECT_EQ(+view.floating().placement().width, 200);
}

}  // namespace
}  // namespace vzdocx::test

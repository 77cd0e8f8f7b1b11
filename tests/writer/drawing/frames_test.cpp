// Text frames and the page frame as VML text boxes.
#include <gtest/gtest.h>

#include "hostdoc/host_doc_block.h"
#include "object_builder.h"

namespace vzdocx::test {
namespace {

ByteBuffer FrameBlock(const HostTextBlock& text = TextBlockOf(u"Inside"), uint16_t border_width = 0,
                      uint32_t fill_color = kNoPageColor) {
  const ByteBuffer record = HostDocInfo().WriteFrameRecord({144, 72, 15, 0}, fill_color, border_width);
  return HostDocBlockWriter({text}, record).ToBuffer();
}

// Ends where the document record should begin.
ByteBuffer WithoutRecord() {
  // The seven words are a 14-byte head, and its third word says that the text starts at byte 14.
  // The head is spelled out here because FrameBlock adds a record to each block it makes.
  return Join({Words({1800, 1, 14, 0, 0, 0, 0}), TextBlockOf(u"Inside").Serialize(), DoubleWords({0, 0})});
}

// A kind left unset becomes a page frame, so a test names a kind only for another sort of record.
// The length is set from `data` whatever the caller gave; an extension therefore has to be part of
// `data`, with its size in the head.
ByteBuffer DocumentLevel(HostFrameRecord head, const ByteBuffer& data) {
  if (head.kind == ObjectKind::kUnset) head.kind = ObjectKind::kPageFrame;
  head.data_length = static_cast<uint32_t>(data.size());
  return Join({Slice(BytesOf(head), 0), data});
}

// On the default page: 12240 x 15840, with margins of 1800 at the sides and 1440 above and below.
ByteBuffer DocumentWith(const std::vector<ByteBuffer>& records, const HostTextBlock& story = TextBlockOf(u"a\nb")) {
  // The plain block lends its tail. The new head differs from its head only in the record count
  // and in the offset where the text ends, so both must be equally long for the slice to start at
  // the right byte.
  const ByteBuffer plain = Block{.story = {story}}.Build();
  const ByteBuffer text = story.Serialize();
  // Five words and one double word make 14 bytes, which is why the records start at 14 plus the
  // length of the text.
  ByteBuffer block = Join({Words({1800, 1, 14, 0, std::ssize(records)}), DoubleWords({14 + std::ssize(text)}), text});
  const ByteBuffer rest = Slice(plain, block.size());
  for (const ByteBuffer& record : records) block = Join({block, record});
  return Join({block, rest});
}

// The border is 20 twips or 1pt wide and is centred on the outline, so the box of 72 x 36pt
// shrinks to 71 x 35pt and moves by half a point. The left edge is 72 + 0.5 = 72.5pt; the top is 0
// + 7.2 for the upper distance + 0.5 = 7.7pt.
TEST(ExportedFrame, AnchoredOneLiesInsideItsBorder) {
  FloatingObject frame = Floating(ObjectKind::kTextFrame, FrameBlock(TextBlockOf(u"one\ntwo"), 20, 0xFF0000));
  frame.placement.x = 1440;
  frame.placement.distances.top = 144;
  // With both alignment flags set a frame goes to the left, whereas a picture with the same pair
  // is centred.
  frame.placement.flags = {ObjectFlag::kAlignLeft, ObjectFlag::kAlignCenter};
  frame.placement.wrap = HostWrap::kTopAndBottom;
  frame.placement.transparency = 255;
  const XmlView shape = BodyWith(frame).Find("w:p/w:r/w:pict/v:shape");
  EXPECT_EQ(shape.Text("@style"),
            "width:71pt;height:35pt;position:absolute;margin-left:72.5pt;margin-top:7.7pt;z-index:1;"
            "mso-position-horizontal:left;mso-wrap-distance-top:7.2pt;mso-wrap-distance-right:0pt;"
            "mso-wrap-distance-bottom:0pt;mso-wrap-distance-left:0pt;");
  // The host keeps red in the lowest byte, so 0xFF0000 is blue and its bytes change places in the
  // markup.
  EXPECT_EQ(shape.Text("@fillcolor"), "#0000FF");
  // The weight is in EMU, 635 to a twip: 20 * 635 = 12700.
  EXPECT_EQ(shape.Text("@strokeweight"), "12700");
  EXPECT_EQ(shape.Children(), "v:fill v:stroke v:path v:textbox w10:wrap");
  EXPECT_EQ(shape.Text("v:fill/@opacity"), "0");
  EXPECT_EQ(shape.Text("w10:wrap/@type"), "topAndBottom");
  EXPECT_EQ(shape.Text("v:textbox/@inset"), "7.2pt,3.6pt,0.75pt,0pt");
  EXPECT_EQ(shape.Texts("v:textbox/w:txbxContent/w:p"), (Texts{"one", "two"}));
}

constexpr std::string_view kNoDistances =
    "mso-wrap-distance-top:0pt;mso-wrap-distance-right:0pt;mso-wrap-distance-bottom:0pt;mso-wrap-distance-left:0pt;";

// A border of 2000 twips is 100pt, more than the 72 x 36pt of the frame. The size stops at zero,
// while the position still moves by half the border, 50pt. The distance of -20 on the right is
// written as 0pt.
TEST(ExportedFrame, BehindTheTextHasANegativeZIndexAndNeverANegativeSize) {
  FloatingObject frame = Floating(ObjectKind::kTextFrame, FrameBlock(TextBlockOf(u""), 2000));
  frame.placement.z_order = -1;
  frame.placement.distances = {0, 0, -20, 0};
  EXPECT_EQ(BodyWith(frame).Text("//v:shape/@style"),
            "width:0pt;height:0pt;position:absolute;margin-left:50pt;margin-top:50pt;z-index:-251657217;" +
                std::string(kNoDistances));
}

// Without z-orders the host marks the objects behind the text with a flag.
TEST(ExportedFrame, BehindTheTextByFlagAloneHasANegativeZIndex) {
  // The flag takes 503316480 off the index that the frame would have in front of the text: 1 -
  // 503316480 = -503316479.
  FloatingObject frame = Floating(ObjectKind::kTextFrame, FrameBlock());
  frame.placement.flags = ObjectFlag::kBehindText;
  EXPECT_EQ(BodyWith(frame).Text("//v:shape/@style"),
            "width:72pt;height:36pt;position:absolute;margin-left:0pt;margin-top:0pt;z-index:-503316479;" +
                std::string(kNoDistances));
}

// A frame in the text has no position, margins or z-index of its own; the anchor lock and the char
// and line origins hold it in place. The default arguments of FrameBlock give it neither border
// nor fill, hence the stroke turned off and the absent fill colour.
TEST(ExportedFrame, InTheTextIsLockedToItsCharacter) {
  const XmlView shape = BodyWith(InText(ObjectKind::kTextFrame, FrameBlock())).Find("//v:shape");
  EXPECT_EQ(shape.Text("@style"), "width:72pt;height:36pt;" + std::string(kNoDistances) +
                                      "mso-position-horizontal-relative:char;mso-position-vertical-relative:line;");
  EXPECT_EQ(shape.Text("@stroked"), "f");
  EXPECT_FALSE(shape.Has("@fillcolor"));
  EXPECT_EQ(shape.Children(), "v:stroke v:path v:textbox w10:wrap w10:anchorlock");
}

// Each part declares the shape type of its text boxes once, ahead of the first of them, and the boxes take
// their outline from it.
TEST(ExportedFrame, NamesTheTextBoxTypeThatItsPartDeclares) {
  const InlineObject frame = InText(ObjectKind::kTextFrame, FrameBlock());
  Block block = {.story = {TextWith({frame, frame}, {Floating(ObjectKind::kTextFrame, FrameBlock())})},
                 .sections = {HostSectionInfo()}};
  // The section has to span both object characters of the story for its header to go with them.
  block.story[0].sections = {{.section = 1, .first = 1, .last = 3}};
  const ByteBuffer header = TextWith({frame}).Serialize();
  block.sections[0].stories[HeaderFooterKind::kHeader].text_block = header;
  const WrittenPackage package = Export(block);
  // The body holds two frames in the text and an anchored one, the header a single frame. A
  // declaration in the body does not serve the header, so the count is taken in each part.
  for (const auto& [name, boxes] : {std::pair{"word/document.xml", 3}, {"word/header1.xml", 1}}) {
    const XmlView part = package.Xml(name);
    EXPECT_EQ(part.Count("//v:shapetype"), 1U) << name;
    EXPECT_EQ(part.Markup("//w:pict/*[1]"),
              "<v:shapetype id='_x0000_t202' coordsize='21600,21600' o:spt='202' path='m,l,21600r21600,l21600,xe'>"
              "<v:stroke joinstyle='miter'/><v:path gradientshapeok='t' o:connecttype='rect'/></v:shapetype>")
        << name;
    EXPECT_EQ(part.Texts("//v:shape/@type"), Texts(boxes, "#_x0000_t202")) << name;
    EXPECT_EQ(part.Count("//v:shape/@path"), 0U) << name;
  }
}

// The body keeps off a header's picture and a footer's frame as it keeps off its own.
TEST(ExportedFrame, InAHeaderOrFooterKeepsItsWrapping) {
  FloatingObject picture = Floating();
  picture.placement.wrap = HostWrap::kSquare;
  FloatingObject frame = Floating(ObjectKind::kTextFrame, FrameBlock());
  frame.placement.wrap = HostWrap::kTopAndBottom;
  Block block = {.story = {TextBlockOf(u"a")}, .sections = {HostSectionInfo()}};
  const ByteBuffer header = TextWith({}, {picture}).Serialize();
  const ByteBuffer footer = TextWith({}, {frame}).Serialize();
  block.sections[0].stories[HeaderFooterKind::kHeader].text_block = header;
  block.sections[0].stories[HeaderFooterKind::kFooter].text_block = footer;
  const WrittenPackage package = Export(block);
  EXPECT_EQ(package.Xml("word/header1.xml").Markup("//wp:anchor/wp:wrapSquare"),
            "<wp:wrapSquare wrapText='bothSides'/>");
  EXPECT_EQ(package.Xml("word/footer1.xml").Text("//v:shape/w10:wrap/@type"), "topAndBottom");
}

// The outer frame holds a frame, the picture "inner" and an anchored picture whose content is
// "file"; the picture "outer" follows the outer frame in the text. "file" comes first in both
// lists because anchored objects are written ahead of the characters of their paragraph.
TEST(ExportedFrame, KeepsItsPicturesAndFrames) {
  const HostTextBlock story =
      TextWith({InText(ObjectKind::kTextFrame, FrameBlock()), Picture(Embedded("inner"))}, {Floating()});
  const WrittenPackage package =
      Export(TextWith({InText(ObjectKind::kTextFrame, FrameBlock(story)), Picture(Embedded("outer"))}));
  EXPECT_EQ(package.body().Count("//v:shape"), 2U);
  EXPECT_EQ(package.body().Texts("//v:shape//v:shape/v:textbox/w:txbxContent/w:p"), Texts{"Inside"});
  EXPECT_EQ(FilesAt(package, "//w:txbxContent//a:blip/@r:embed"), (Texts{"file", "inner"}));
  EXPECT_EQ(FilesAt(package, "//a:blip/@r:embed"), (Texts{"file", "inner", "outer"}));
}

// Each frame is a nested block, so a block of frames in frames could be as deep as it is long.
TEST(ExportedFrame, NestedDeeplyKeepsSixteenLevels) {
  HostTextBlock story = TextBlockOf(u"deepest");
  // Each pass wraps the story so far in one more frame, 40 in all. The outer 16 are written and
  // the 24 innermost are left out, among them the one with the text.
  for (int level = 0; level < 40; ++level) story = TextWith({InText(ObjectKind::kTextFrame, FrameBlock(story))});
  EXPECT_EQ(Export(story).body().Count("//v:shape"), 16U);
}

// The first two cases cut the block inside its head and further on. The next two replace the first
// word, 1800 in an intact block: one less gives 1, as a cut does, and one more gives a code of its
// own, 10.
TEST(ExportedFrame, DamagedBlockEndsTheExport) {
  const ByteBuffer block = FrameBlock();
  const std::pair<ByteBuffer, int> kCases[] = {{Slice(block, 0, 10), 1},
                                               {Slice(block, 0, 40), 1},
                                               {Join({Words({1799}), Slice(block, 2)}), 1},
                                               {Join({Words({1801}), Slice(block, 2)}), 10},
                                               {WithoutRecord(), 9}};
  for (const auto& [data, code] : kCases)
    EXPECT_EQ(ResultOf(InText(ObjectKind::kTextFrame, data)), code) << data.size();
}

// Of the four records, the first is no page frame and the second has a block with a text count of
// 0, so the third is taken and the fourth ignored. The story has two paragraphs, but the frame
// appears in the first alone.
TEST(PageFrame, IsTheFirstWithTextAndIsWrittenOnceWithItsPictures) {
  const WrittenPackage package = Export(DocumentWith(
      {DocumentLevel({.kind = ObjectKind::kPicture}, Embedded()),
       DocumentLevel({}, Words({1800, 0, 14, 0, 0, 0, 0, 0})),
       DocumentLevel({}, FrameBlock(TextWith({Picture(Embedded("inner"))}))), DocumentLevel({}, FrameBlock())}));
  EXPECT_EQ(package.body().Texts("//v:shape/@id"), Texts{"_vz_ignore"});
  EXPECT_EQ(package.body().Markup("w:p[1]//v:shape/*[1]"), "<o:lock v:ext='edit' selection='t'/>");
  EXPECT_EQ(FilesAt(package, "//a:blip/@r:embed"), Texts{"inner"});
}

// Without the plain flag, y counts from 567 twips above the page: 767 - 567 = 200, or 10pt. With
// the flag, the low 16 bits are y itself: 0x700C8 gives 0xC8 = 200, and the border of 1pt moves
// the box by 1pt and takes 1.5pt off each side. Values that do not fit fall back to the text area,
// 12240 - 2 * 1800 = 8640 twips or 432pt wide and 15840 - 2 * 1440 = 12960 or 648pt high, with the
// top at 567 twips.
TEST(PageFrame, IsFittedIntoThePage) {
  const std::tuple<HostFrameRecord, uint16_t, std::string> kCases[] = {
      {{.x = 100, .y = 767, .width = 2000, .height = 1000},
       0,
       "100pt;height:50pt;position:absolute;margin-left:5pt;margin-top:10pt"},
      {{.y = 0x700C8, .width = 2000, .height = 1000, .flags = ObjectFlag::kPlainPosition},
       20,
       "98.5pt;height:48.5pt;position:absolute;margin-left:1pt;margin-top:11pt"},
      {{.x = -1, .y = 20000, .width = 9000, .height = -1},
       0,
       "432pt;height:648pt;position:absolute;margin-left:90pt;margin-top:28.35pt"}};
  for (const auto& [head, border_width, box] : kCases) {
    const ByteBuffer record = DocumentLevel(head, FrameBlock(TextBlockOf(u""), border_width));
    EXPECT_EQ(Export(DocumentWith({record})).body().Text("//v:shape/@style"),
              "width:" + box + ";z-index:1;" + std::string(kNoDistances) +
                  "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;");
  }
}

// The picture's height shows its rank among the stacked objects. A frame with z-order 0 goes on
// top, which leaves the picture in first place; a frame with z-order 3 lies below the picture's 7
// and pushes it up one place, by 1024.
TEST(PageFrame, IsFrontmostUnlessItsExtensionGivesAZOrder) {
  HostTextBlock story = TextWith({}, {Floating()});
  story.floating_objects[0].placement.z_order = 7;
  for (const auto& [z_order, picture_height] : {std::pair{0, "251659263"}, {3, "251660287"}}) {
    // 12 + 8 + 24 bytes make the 44 that the head announces. The 255 behind the z-order is the
    // transparency, hence the opacity of 0.
    const ByteBuffer extension = Join({ByteBuffer(12), DoubleWords({z_order, 255}), ByteBuffer(24)});
    const ByteBuffer record = DocumentLevel({.extension_size = 44}, Join({FrameBlock(), extension}));
    const XmlView body = Export(DocumentWith({record}, story)).body();
    EXPECT_EQ(body.Text("//wp:anchor/@relativeHeight"), picture_height);
    EXPECT_EQ(body.Text("//v:fill/@opacity"), "0");
  }
}

TEST(PageFrame, DamagedRecordEndsTheExport) {
  // Written by hand, as DocumentLevel would replace the length with the true one. The double word
  // at byte 22 claims 0x7FFFFFFF bytes in a record of 36.
  const ByteBuffer too_long = Join({Words({0, 0, 0x8008}), ByteBuffer(16), DoubleWords({0x7FFFFFFF}), ByteBuffer(10)});
  EXPECT_EQ(CallExport(DocumentWith({too_long})).code, 1);
  EXPECT_EQ(CallExport(DocumentWith({DocumentLevel({.extension_size = 100000}, FrameBlock())})).code, 1);
  // A page frame's block is checked like that of a frame in the text, with the same code 9 for a
  // missing record.
  EXPECT_EQ(CallExport(DocumentWith({DocumentLevel({}, WithoutRecord())})).code, 9);
}

}  // namespace
}  // namespace vzdocx::test

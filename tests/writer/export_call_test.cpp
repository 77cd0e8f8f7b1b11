// The arguments of an export: where the package goes, and what the parameter record adds to the block.
#include <gtest/gtest.h>

#include "support/block_builder.h"
#include "support/host_calls.h"
#include "support/host_system.h"
#include "support/raw_bytes.h"

namespace vzdocx::test {
namespace {

using namespace std::string_literals;

// "Own" is the block's own title, which the title test expects whenever the host's is not taken;
// "x" is the text that the file test reads back.
ByteBuffer TitledBlock() { return RawDocument(RawTextBlock(u"x"), RawRecordHead(8).Wide(u"Own")); }

WrittenPackage ExportWith(const HostFilterParams& params, const ByteBuffer& block = TitledBlock()) {
  return WrittenPackage(CallExport(block, &params).bytes);
}

// The size of the page and its left, top, right and bottom margins.
std::string PageOf(const WrittenPackage& package) {
  const XmlView section = package.body().Find("w:sectPr");
  std::string page = section.Text("w:pgSz/@w:w") + "x" + section.Text("w:pgSz/@w:h");
  for (const std::string side : {"left", "top", "right", "bottom"}) page += " " + section.Text("w:pgMar/@w:" + side);
  return page;
}

TEST(ExportCall, AFileIsWrittenFromItsPositionAndEndsWithThePackage) {
  const HostMemory block(TitledBlock());
  // The old content has to be longer than the package: only then does a final length of exactly 3
  // + size show that the rest of it was cut off.
  TempFile file(ByteBuffer(100000, 0xEE));
  file.Seek(3);
  uint32_t size = 0;
  ASSERT_EQ(VZ_Export(block.handle(), file.handle(), nullptr, nullptr, &size), VZ_SUCCESS);

  const ByteBuffer content = file.content();
  ASSERT_EQ(content.size(), 3 + size);
  EXPECT_EQ(file.position(), content.size());
  EXPECT_EQ(ByteBuffer(content.begin(), content.begin() + 3), ByteBuffer(3, 0xEE));
  EXPECT_EQ(WrittenPackage(std::span(content).subspan(3)).body().Text(), "x");
}

TEST(ExportCall, AFailureLeavesTheFileAndTheSizeAlone) {
  const ByteBuffer earlier = {1, 2, 3};
  // Both calls share this variable, so the one check at the end shows that neither the write error
  // nor the unusable input replaced 77.
  uint32_t size = 77;
  const TempFile read_only(earlier, Access::kRead);
  EXPECT_EQ(VZ_Export(HostMemory(TitledBlock()).handle(), read_only.handle(), nullptr, nullptr, &size), VZ_WRITE_ERROR);
  const TempFile file(earlier);
  EXPECT_EQ(VZ_Export(nullptr, file.handle(), nullptr, nullptr, &size), VZ_UNUSABLE_INPUT);
  EXPECT_EQ(file.content(), earlier);
  EXPECT_EQ(size, 77U);
}

TEST(ExportCall, OnlyTheSlotMustBeWithinReach) {
  const HostMemory block(TitledBlock());
  Pages pages(2);
  pages.Protect(0, Access::kRead);
  void* const read_only = pages.begin();
  EXPECT_EQ(VZ_Export(block.handle(), VZ_NO_FILE, nullptr, nullptr, nullptr), VZ_WRITE_ERROR);
  EXPECT_EQ(VZ_Export(block.handle(), VZ_NO_FILE, static_cast<uint64_t*>(read_only), nullptr, nullptr), VZ_WRITE_ERROR);

  // Its last byte is missing; if it were read, its zeros would become the margins.
  const auto* params = reinterpret_cast<const HostFilterParams*>(pages.end() - sizeof(HostFilterParams) + 1);
  uint64_t slot = 0;
  // The record reaches one byte past the pages and the size cannot be stored, yet the export
  // succeeds and the page comes out with the block's own values.
  ASSERT_EQ(VZ_Export(block.handle(), VZ_NO_FILE, &slot, params, static_cast<uint32_t*>(read_only)), VZ_SUCCESS);
  EXPECT_EQ(PageOf(WrittenPackage(HostMemory(slot).bytes())), "10000x12000 100 200 300 400");
}

TEST(ExportParams, PageValuesHoldOverTheBlocksAndDefaultsFillTheRest) {
  HostFilterParams params = MakeParams();
  EXPECT_EQ(PageOf(ExportWith(params)), "10000x12000 100 200 300 400");
  params.page_width = 9000;
  params.top_margin = 0;
  EXPECT_EQ(PageOf(ExportWith(params)), "9000x12000 100 0 300 400");
  // Without a valid record in the block, the 9000 and the 0 set above still hold, the zero being a
  // real margin and not a mark for an unset one. Defaults give the height and the other three
  // margins.
  const ByteBuffer invalid_record = RawDocument(RawTextBlock(u"x"), RawRecordHead(0, 2));
  EXPECT_EQ(PageOf(ExportWith(params, invalid_record)), "9000x15840 1800 0 1800 1440");
  // With the block's right margin of 300, 8700 + 300 uses up the whole width of 9000, so both side
  // margins are written as 0. The bottom margin keeps its 400.
  params.left_margin = 8700;
  EXPECT_EQ(PageOf(ExportWith(params)), "9000x12000 0 0 0 400");
}

TEST(ExportParams, OnlyARealPageColourGivesABackground) {
  // The lowest byte is written first, so 0x01ABCDEF gives EF, CD, AB, and the top byte 01 is
  // dropped. The other three values must give no background at all, rather than a black one.
  const std::pair<uint32_t, const char*> cases[] = {{0x01ABCDEF, "EFCDAB"},
                                                    {0x40000000, XmlView::kMissing},
                                                    {0x50000000, XmlView::kMissing},
                                                    {0xFF000000, XmlView::kMissing}};
  for (const auto& [color, written] : cases) {
    HostFilterParams params = MakeParams();
    params.page_color = color;
    EXPECT_EQ(ExportWith(params).document().Text("w:background/@w:color"), written);
  }
}

TEST(ExportParams, TheTitleBlockIsReadOnRequestAndWithinItsSize) {
  // The first title stops before "rest", the second at the end of its block. A single unit is not
  // taken as a title, and without the option even a filled block is passed over; both leave "Own".
  const struct {
    uint32_t options;
    Raw block;
    const char* title;
  } cases[] = {
      {VZ_OPTION_TITLE_BLOCK, Raw().Wide(u"Host").Wide(u"rest"), "Host"},
      {VZ_OPTION_TITLE_BLOCK, Raw().U16({'N', 'o'}), "No"},
      {VZ_OPTION_TITLE_BLOCK, Raw().U16({'N'}), "Own"},
      {0, Raw().Wide(u"Host"), "Own"},
  };
  for (const auto& [options, bytes, title] : cases) {
    const HostMemory block(bytes.bytes());
    HostFilterParams params = MakeParams(options);
    params.title_block = block.handle();
    EXPECT_EQ(ExportWith(params).Xml("docProps/core.xml").Text("dc:title"), title);
    // The memory stays the host's: the export may neither free it nor leave it locked.
    EXPECT_TRUE(block.valid() && !block.locked());
  }
}

TEST(ExportParams, TheDocumentPathBecomesTheHyperlinkBase) {
  // A drive path gets backslashes and a closing one if it has none, and %20 is decoded. A web
  // address keeps its slashes but loses its query and fragment. A relative or empty path gives no
  // base.
  const std::pair<const char16_t*, const char*> cases[] = {{u"D:/Host", "D:\\Host\\"},
                                                           {u"file:///D:/a%20b/", "D:\\a b\\"},
                                                           {u"http://h/dir?q#f", "http://h/dir/"},
                                                           {u"relative", XmlView::kMissing},
                                                           {u"", XmlView::kMissing}};
  for (const auto& [path, base] : cases) {
    HostFilterParams params = MakeParams();
    params.document_path = path;
    EXPECT_EQ(
        ExportWith(params, Block{.story = {TextBlockOf(u"x")}}.Build()).Xml("docProps/app.xml").Text("HyperlinkBase"),
        base);
  }
}

// The links are made relative to it, and it is what makes them whole again.
TEST(ExportParams, TheDocumentsOwnLinkBaseHoldsOverTheHostsPath) {
  const struct {
    const char16_t* own;
    const char* base;
    const char* instruction;
  } cases[] = {
      {u"https://intranet.example.org/handbook/", "https://intranet.example.org/handbook/", "HYPERLINK \"a/b.html\""},
      {u"relative", "D:\\Host\\", "HYPERLINK \"https://intranet.example.org/handbook/a/b.html\""},
      {u"", "D:\\Host\\", "HYPERLINK \"https://intranet.example.org/handbook/a/b.html\""},
  };
  for (const auto& [own, base, instruction] : cases) {
    Block block = {.story = {TextBlockOf(u"x")}};
    block.info.SetPath(own);
    HostCharRun& run = block.story[0].runs[0];
    run.property_id = 1;
    run.property_kind = PropertyKind::kUrlLink;
    // The run and this record carry the same id and kind, which ties the link to the text. The
    // terminator is added by hand to become part of the string's length.
    block.story[0].properties.push_back(
        {1, PropertyKind::kUrlLink, 0, u"https://intranet.example.org/handbook/a/b.html"s + u'\0'});
    HostFilterParams params = MakeParams();
    params.document_path = u"D:/Host";
    const WrittenPackage package = ExportWith(params, block.Build());
    EXPECT_EQ(package.Xml("docProps/app.xml").Text("HyperlinkBase"), base);
    EXPECT_EQ(package.body().Text("//w:instrText"), instruction);
  }
}

}  // namespace
}  // namespace vzdocx::test

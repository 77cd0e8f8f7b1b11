// VZ_Import as the host sees it: where the package comes from, what is asked of the slot and the parameters, and the
// result codes.
#include <gtest/gtest.h>

#include <cstring>

#include "support/block_view.h"
#include "support/host_system.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

// Runs small packages through VZ_Import and checks the result code against what comes back. The
// 64-bit slot works both ways: it goes in holding the host's version and comes out holding the
// handle of the imported block, or zero on failure. HostMemory wraps that handle so that a test
// can read the bytes. The optional parameters are two-way as well, bringing a version and options
// and taking back the title, page size, margins and colour.
ByteBuffer PackageOf(std::string_view text) { return Package(Paragraph(text)).Build(); }

// The text that the call imports, or its result code.
std::string ImportFrom(void* block, void* file, const void* bytes) {
  uint64_t slot = VZ_HOST_VERSION;
  const uint16_t code = VZ_Import(block, file, bytes, &slot, nullptr, nullptr);
  // A failing call has to clear the version out of the slot, since the next line takes any
  // non-zero value for a handle.
  EXPECT_EQ(code == VZ_SUCCESS, slot != 0);
  return slot != 0 ? ToUtf8(BlockView(HostMemory(slot).bytes()).text()) : "code " + std::to_string(code);
}

TEST(ImportEntry, ReadsTheFirstSourceThatIsGiven) {
  const HostMemory block(PackageOf("block"));
  const TempFile file(PackageOf("file"));
  const Pages memory(PackageOf("memory"));
  EXPECT_EQ(ImportFrom(block.handle(), file.handle(), memory.begin()), "block\n");
  EXPECT_EQ(ImportFrom(nullptr, file.handle(), memory.begin()), "file\n");
  EXPECT_EQ(ImportFrom(nullptr, VZ_NO_FILE, memory.begin()), "memory\n");
  EXPECT_EQ(ImportFrom(nullptr, VZ_NO_FILE, nullptr), "code 4");
  // The pointer is not null, so memory counts as a given source: the failure is code 1, not the 4
  // of a call without a source.
  EXPECT_EQ(ImportFrom(nullptr, VZ_NO_FILE, memory.end()), "code 1");
}

TEST(ImportEntry, ReadsAFileFromItsPositionToItsEnd) {
  const std::string lead = "the host's own bytes";
  const ByteBuffer content = AsBytes(lead + AsString(PackageOf("a")));
  TempFile file(content);
  file.Seek(lead.size());
  EXPECT_EQ(ImportFrom(nullptr, file.handle(), nullptr), "a\n");
  EXPECT_EQ(file.position(), content.size());
  // The first import left the position at the end, so this one finds no bytes.
  EXPECT_EQ(ImportFrom(nullptr, file.handle(), nullptr), "code 1");
  file.Seek(content.size() + 1);
  EXPECT_EQ(ImportFrom(nullptr, file.handle(), nullptr), "code 1");
  // The temporary file lives until the end of the full expression, so its handle is still open
  // during the call.
  EXPECT_EQ(ImportFrom(nullptr, TempFile(content, Access::kNone).handle(), nullptr), "code 4");
}

TEST(ImportEntry, NeedsAWritableSlotButNoAlignedOne) {
  const HostMemory block(PackageOf("a"));
  const auto call = [&](uint8_t* slot) {
    return VZ_Import(block.handle(), VZ_NO_FILE, nullptr, reinterpret_cast<uint64_t*>(slot), nullptr, nullptr);
  };
  Pages pages(1);
  uint64_t value = VZ_HOST_VERSION;
  // Offset 1 is misaligned for a uint64_t, hence memcpy instead of a dereference.
  std::memcpy(pages.begin() + 1, &value, sizeof(value));
  ASSERT_EQ(call(pages.begin() + 1), VZ_SUCCESS);
  std::memcpy(&value, pages.begin() + 1, sizeof(value));
  EXPECT_TRUE(HostMemory(value).valid());

  EXPECT_EQ(call(nullptr), VZ_INTERNAL_ERROR);
  // Half of the slot's eight bytes would lie past the end of the pages.
  EXPECT_EQ(call(pages.end() - 4), VZ_INTERNAL_ERROR);
  pages.Protect(0, Access::kRead);
  EXPECT_EQ(call(pages.begin()), VZ_INTERNAL_ERROR);
}

TEST(ImportEntry, TheVersionInWritableParametersHoldsOverThatInTheSlot) {
  // Version 1800 passes and 1799 does not. Where the parameters are read-only or inaccessible, the
  // slot decides: 2500 passes beside a read-only 1799. The slot's 0x10000 + 1799 is refused
  // although it exceeds 2500, as its low 16 bits are 1799.
  const struct {
    uint64_t in_slot;
    uint16_t in_params;
    Access params_access;
    uint16_t code;
  } cases[] = {
      {1799, 1800, Access::kReadWrite, VZ_SUCCESS},
      {1800, 1799, Access::kReadWrite, VZ_UNSUPPORTED_VERSION},
      {1799, 1800, Access::kRead, VZ_UNSUPPORTED_VERSION},
      {2500, 1799, Access::kRead, VZ_SUCCESS},
      {0x10000 + 1799, 1800, Access::kNone, VZ_UNSUPPORTED_VERSION},
  };
  const HostMemory block(PackageOf("a"));
  for (const auto& [in_slot, in_params, params_access, code] : cases) {
    SCOPED_TRACE(in_slot);
    Pages pages(1);
    auto* params = reinterpret_cast<HostFilterParams*>(pages.begin());
    // The version must be written before Protect, which may take away write access to the page.
    params->version = in_params;
    pages.Protect(0, params_access);
    uint64_t slot = in_slot;
    EXPECT_EQ(VZ_Import(block.handle(), VZ_NO_FILE, nullptr, &slot, params, nullptr), code);
    ASSERT_EQ(slot != 0, code == VZ_SUCCESS);
    if (slot == 0) continue;
    // Version 1800, one text block at offset 14, and no objects of the document's own.
    const ByteBuffer bytes = HostMemory(slot).bytes();
    // The bytes 8, 7 are 0x0708 in little-endian order, 1800, and they stay so when the slot asked
    // for 2500.
    EXPECT_EQ(ByteBuffer(bytes.begin(), bytes.begin() + 14), (ByteBuffer{8, 7, 1, 0, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  }
}

TEST(ImportEntry, GivesThePageAndTheTitleBack) {
  Package package;
  package.CoreProperties("<dc:title>T</dc:title>")
      .Settings("<w:displayBackgroundShape/>")
      .Document(
          "<w:background w:color='102030'/><w:body><w:p/><w:sectPr><w:pgSz w:w='8000' w:h='9000'/>"
          "<w:pgMar w:left='1' w:top='2' w:right='3' w:bottom='4'/></w:sectPr></w:body>");
  HostFilterParams params = MakeParams(VZ_OPTION_TITLE_BLOCK);
  ASSERT_EQ(CallImport(package.Build(), &params).code, VZ_SUCCESS);
  // One UTF-16 letter and its terminating zero.
  EXPECT_EQ(HostMemory(+params.title_block).bytes(), (ByteBuffer{'T', 0, 0, 0}));
  EXPECT_EQ(+params.page_width, 8000U);
  EXPECT_EQ(+params.page_height, 9000U);
  EXPECT_EQ((Sides<int16_t>{params.left_margin, params.top_margin, params.right_margin, params.bottom_margin}),
            (Sides<int16_t>{1, 2, 3, 4}));
  // Red moves to the low byte: RRGGBB 102030 becomes 0x302010.
  EXPECT_EQ(+params.page_color, 0x302010U);
}

TEST(ImportEntry, EachKindOfBadInputHasItsCode) {
  // A whole package follows this signature in its case below, so the leading bytes alone must
  // cause the refusal.
  const std::string compound_file = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
  const auto with = [](const char* name, const char* xml) { return Package().Styles("").Entry(name, xml).Build(); };
  // A broken container, or one that leads to no usable body, is unusable input. Once the document
  // part is found, XML that is malformed, empty or has a DOCTYPE is invalid content. A checksum
  // that disagrees with the bytes is a read error.
  const struct {
    const char* name;
    ByteBuffer input;
    uint16_t code;
  } cases[] = {
      {"empty", {}, VZ_UNUSABLE_INPUT},
      {"no archive", ByteBuffer(100, 'x'), VZ_UNUSABLE_INPUT},
      {"compound file", AsBytes(compound_file + AsString(PackageOf("a"))), VZ_UNUSABLE_INPUT},
      {"no content types", Package().Without("[Content_Types].xml").Build(), VZ_UNUSABLE_INPUT},
      {"no way to a document", BuildZip({{"[Content_Types].xml", "<Types/>"}}), VZ_UNUSABLE_INPUT},
      {"foreign root", with("word/document.xml", "<document/>"), VZ_UNUSABLE_INPUT},
      {"no body", Package().Document("").Build(), VZ_UNUSABLE_INPUT},
      {"malformed document", Package("<w:p>").Build(), VZ_INVALID_CONTENT},
      {"empty document", with("word/document.xml", ""), VZ_INVALID_CONTENT},
      {"DOCTYPE", with("word/document.xml", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>"), VZ_INVALID_CONTENT},
      {"wrong checksum", BuildZip({{.name = "[Content_Types].xml", .content = "<Types/>", .crc = 1}}), VZ_READ_ERROR},
      {"document named but missing", Package().Without("word/document.xml").Build(), VZ_UNUSABLE_INPUT},
  };
  for (const auto& [name, input, code] : cases) EXPECT_EQ(CallImport(input).code, code) << name;
}

}  // namespace
}  // namespace vzdocx::test

#include "checks.h"

#include <gtest/gtest.h>

#include "hostdoc/host_doc_block.h"
#include "support/host_calls.h"
#include "support/written_package.h"

// The test support reports through GoogleTest, whose failures the fuzzer must see as crashes.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  GTEST_FLAG_SET(break_on_failure, true);
  return 0;
}

namespace vzdocx::fuzz {
namespace {

// The readers throw at whatever does not add up.
void ReadWholeBlock(std::span<const uint8_t> bytes) {
  const HostDocBlock block = HostDocBlock::OpenHostDocument(bytes);
  for (TextBlockCursor story = block.Story(); story.remaining() != 0;) story.Open();
  EXPECT_TRUE(block.ReadDocumentRecord());
  for (const HostSectionInfo& section : block.ReadSections()) {
    for (const HeaderFooterStory& story : section.stories.values) {
      if (!story.text_block.empty()) TextBlockCursor(story.text_block).Open();
    }
  }
}

}  // namespace

void CheckExport(std::span<const uint8_t> block) {
  const test::CallResult result = test::CallExport(block);
  if (result.code != VZ_SUCCESS) return;
  const test::WrittenPackage package(result.bytes);
  for (const std::string& name : package.names()) {
    if (name.starts_with("customXml/")) continue;  // a barcode's or chart's data is the host's, and passed on unread
    if (name.ends_with(".xml") || name.ends_with(".rels")) package.Xml(name);
  }
}

void CheckImport(std::span<const uint8_t> package) {
  const test::CallResult result = test::CallImport(package);
  if (result.code != VZ_SUCCESS) return;
  ReadWholeBlock(result.bytes);
  CheckExport(result.bytes);
}

}  // namespace vzdocx::fuzz

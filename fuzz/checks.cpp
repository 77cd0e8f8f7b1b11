#include "checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "hostdoc/host_doc_block.h"
#include "platform/sax_reader.h"
#include "support/host_calls.h"
#include "support/written_package.h"

namespace vzdocx::fuzz {
namespace {

class IgnoreEvents final : public platform::SaxHandler {
  int32_t NamespaceTokenOf(std::u16string_view) override { return 0; }
  int32_t ElementTokenOf(std::u16string_view) override { return 0; }
  int32_t AttributeTokenOf(std::u16string_view) override { return 0; }
  void StartElement(const platform::SaxName&, const platform::SaxAttributes&) override {}
  void EndElement(const platform::SaxName&) override {}
  void Characters(std::u16string_view) override {}
};

// The test support reports through GoogleTest, whose failures the fuzzer must see as crashes.
void CrashOnFailure() { GTEST_FLAG_SET(throw_on_failure, true); }

void ReadWholeBlock(const HostDocBlock& block);

// The readers throw at most of what does not add up. The rest they would forgive, but a host may not.
void ReadTextBlock(TextBlockCursor& cursor) {
  const DecodedTextBlock block = cursor.Open();
  EXPECT_EQ(block.text.find(kStoryEnd), block.text.size() - 1);
  EXPECT_EQ(std::ranges::count(block.text, kObjectMark), std::ssize(block.objects));
  for (const TextRowGroup& group : block.row_groups) {
    for (const HostCell& cell : group.cells) {
      EXPECT_TRUE(cell.borders != 0 && cell.borders <= block.cell_borders.size());
    }
  }
  for (const auto* objects : {&block.objects, &block.floating_objects}) {
    for (const PlacedObject& object : *objects) {
      if (object.placement.kind == ObjectKind::kTextFrame) ReadWholeBlock(HostDocBlock(object.data));
    }
  }
}

void ReadWholeBlock(const HostDocBlock& block) {
  for (TextBlockCursor story = block.Story(); story.remaining() != 0;) ReadTextBlock(story);
  EXPECT_TRUE(block.ReadDocumentRecord());
  for (const HostSectionInfo& section : block.ReadSections()) {
    for (const HeaderFooterStory& story : section.stories.values) {
      TextBlockCursor cursor(story.text_block);
      if (!story.text_block.empty()) ReadTextBlock(cursor);
    }
  }
}

void ExpectWellFormed(const test::WrittenPackage& package) {
  IgnoreEvents handler;
  platform::SaxReader reader(handler);
  for (const std::string& name : package.names()) {
    if (name.starts_with("customXML/")) continue;  // a barcode's or chart's data is the host's, and passed on unread
    if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
    const std::string xml = package.Content(name);
    const std::span bytes(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
    EXPECT_EQ(reader.Parse(bytes), platform::SaxResult::kSuccess) << name << ":\n" << xml;
  }
}

}  // namespace

uint16_t CheckExport(std::span<const uint8_t> block) {
  CrashOnFailure();
  const test::CallResult result = test::CallExport(block);
  if (result.code == VZ_SUCCESS) ExpectWellFormed(test::WrittenPackage(result.bytes));
  return result.code;
}

void CheckImport(std::span<const uint8_t> package) {
  CrashOnFailure();
  // A host that wants neither links nor fields sends the import down other paths.
  const test::CallResult result = test::CallImport(package, package.size() % 4 == 0 ? 0 : test::kLinksAndFields);
  if (result.code != VZ_SUCCESS) return;
  ReadWholeBlock(HostDocBlock::OpenHostDocument(result.bytes));
  // Whatever the import gives, the host can save again.
  const uint16_t code = CheckExport(result.bytes);
  EXPECT_TRUE(code == VZ_SUCCESS || code == VZ_OUT_OF_MEMORY) << "the export of an imported block gave " << code;
}

}  // namespace vzdocx::fuzz

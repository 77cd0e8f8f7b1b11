// A package from a stranger is often a little damaged. A damaged part costs only itself.
#include <gtest/gtest.h>

#include <map>

#include "support/block_view.h"
#include "support/damaged_parts.h"
#include "support/rich_document.h"

namespace vzdocx::test {
namespace {

// The text of each story, by where it stands: the main story, its text frames, and the headers and footers.
std::map<std::string, std::u16string> StoryTexts(const BlockView& view) {
  std::map<std::string, std::u16string> texts{{"main", view.story_text()}};
  for (size_t piece = 0; piece < view.story().size(); ++piece) {
    const TextView& text = view.story()[piece];
    for (size_t i = 0; i < text.floating_count(); ++i) {
      if (text.floating(i).kind() == ObjectKind::kTextFrame) {
        texts["frame " + std::to_string(piece) + "." + std::to_string(i)] = text.floating(i).frame().story_text();
      }
    }
  }
  for (size_t section = 0; section < view.sections().size(); ++section) {
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      if (view.HasStory(kind, section)) {
        texts["header " + std::to_string(section) + "." + std::to_string(static_cast<int>(kind))] =
            view.Story(kind, section).text();
      }
    }
  }
  return texts;
}

TEST(DamagedParts, EachPartButTheEssentialOnesCostsOnlyItself) {
  // The header has relationships of its own.
  Package rich = RichDocument().Hyperlink("unused", "https://example.com/", "header");
  for (const Package& package : {rich, Package(rich).Strict()}) {
    const ByteBuffer intact = package.Build();
    const std::map<std::string, std::u16string> texts = StoryTexts(BlockView(CallImport(intact).bytes));
    ASSERT_GE(texts.size(), 3U);

    // Bytes that no longer inflate or match their checksum, and markup cut short in a sound archive.
    const struct {
      std::vector<DamagedPackage> packages;
      uint16_t essential_code;
    } kDamages[] = {{DamageEachPart(intact), VZ_READ_ERROR}, {TruncateEachXmlPart(intact), VZ_INVALID_CONTENT}};
    for (const auto& [damaged, essential_code] : kDamages) {
      ASSERT_GE(damaged.size(), 13U);
      for (const auto& [part, bytes] : damaged) {
        const CallResult result = CallImport(bytes);
        if (IsEssentialPart(part)) {
          EXPECT_EQ(result.code, essential_code) << part;
          continue;
        }
        ASSERT_EQ(result.code, VZ_SUCCESS) << part;
        // Passed over as if the package lacked it, and the rest kept.
        EXPECT_EQ(result.bytes, CallImport(Package(package).Without(part).Build()).bytes) << part;
        std::map<std::string, std::u16string> kept = StoryTexts(BlockView(result.bytes));
        std::map<std::string, std::u16string> expected = texts;
        // The headers are found through the main document's relationships.
        if (part == "word/header.xml" || part == "word/_rels/document.xml.rels")
          std::erase_if(expected, [](const auto& story) { return story.first.starts_with("header"); });
        EXPECT_EQ(kept, expected) << part;
      }
    }
  }
}

}  // namespace
}  // namespace vzdocx::test

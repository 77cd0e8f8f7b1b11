// Builds a host document block by hand, for the forms that only a real host writes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"
#include "hostdoc/host_doc_info.h"
#include "hostdoc/section_table.h"
#include "hostdoc/text_block.h"
#include "support/written_package.h"

namespace vzdocx::test {

// Arial, 10 points.
FontEntry PlainFont();

// The text in one run of the plain font, and one format for all its paragraphs. Each '\n' ends a paragraph, and the
// last one is added here. Amend the members as a test needs.
HostTextBlock TextBlockOf(std::u16string_view text);

// Gives `length` characters from position `first` on, which lie in one run, a run of their own, and returns it.
vzdocx::TextRun& SplitRun(HostTextBlock& block, uint16_t first, uint16_t length);

struct Block {
  std::vector<HostTextBlock> story{};
  HostDocInfo info{};
  std::vector<HostSectionInfo> sections{};

  ByteBuffer Build() const;
};

// An export that fails, fails the test.
WrittenPackage Export(std::span<const uint8_t> block);
inline WrittenPackage Export(const Block& block) { return Export(block.Build()); }
inline WrittenPackage Export(const HostTextBlock& text) { return Export(Block{.story = {text}}); }

}  // namespace vzdocx::test

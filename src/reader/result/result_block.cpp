// Puts the host document block together: the main story, the document record and the section table.
#include <utility>

#include "hostdoc/host_doc_block.h"
#include "reader/cf_import.h"
#include "reader/result/section_stories.h"

namespace vzdocx::reader {

// Completes the main story, then the headers and footers, and writes them with the document record
// and the section table into one global block. The shapes are cleared only after that, since both
// kinds of story draw on them. The section table refers to the bytes in headers_and_footers, which
// must therefore live until the writer has finished.
GlobalBlock CFImport::WriteResultBlock() {
  std::vector<HostTextBlock> main_story = CompleteTextBlocks(main_story_, StoryTop::kTopMargin);
  std::vector<ByteBuffer> headers_and_footers;
  const std::vector<HostSectionInfo> sections = PrepareSectionTable(headers_and_footers);
  shapes_.ClearObjects();

  const ByteBuffer record = doc_info_.Write();
  const HostDocBlockWriter writer(std::move(main_story), record, sections);
  GlobalBlock result;
  result.Alloc(writer.size());
  writer.WriteTo(result.Lock());
  result.Unlock();
  return result;
}

std::vector<HostSectionInfo> CFImport::PrepareSectionTable(std::vector<ByteBuffer>& story_bytes) {
  for (size_t index = 0; index < sections_.size(); ++index) {
    SectionProps& section = sections_[index];
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      if (!section.stories[kind]) continue;
      const StoryTop top = IsHeader(kind) ? StoryTop::kHeaderDistance : StoryTop::kAboveFooterDistance;
      story_bytes.push_back(CompleteTextBlocks({&*section.stories[kind], 1}, top).front().Serialize());
      section.host.stories[kind].text_block = story_bytes.back();
    }
  }
  // Needs the loop above to be done: a section's own stories are recognised by their text_block,
  // and sections without one inherit from those before.
  CompleteSectionStories(sections_, settings_.even_and_odd_headers);

  std::vector<HostSectionInfo> table;
  table.reserve(sections_.size());
  for (size_t index = 0; index < sections_.size(); ++index) table.push_back(std::move(sections_[index].host));
  return table;
}

}  // namespace vzdocx::reader

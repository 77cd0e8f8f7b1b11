// Takes a finished story out of the collector, and gives its pictures their host records on the way.
#include <functional>

#include "reader/cf_import.h"

namespace vzdocx::reader {

std::vector<TextBlockRecord> CFImport::FlushInPieces(std::span<const SectionRange> sections) {
  return collector_.SplitAndFlush(
      {numbering_.list_texts(), sections, std::bind_front(&CFImport::EncodeInlinePicture, this), package_.allowance()});
}

TextBlockRecord CFImport::FlushHeaderOrFooter() {
  return collector_.TruncateAndFlush(
      {numbering_.list_texts(), {}, std::bind_front(&CFImport::EncodeInlinePicture, this), package_.allowance()});
}

InlineObject CFImport::EncodeInlinePicture(const PictureRecord& picture, HostTextBlock& block) {
  InlineObject object = object_encoder_.EncodeInline(picture, package_.zip(), ole_objects_.PartName(picture.ole_index));
  if (picture.ole_index != 0) package_.allowance().Spend(object.data.size());  // a preview can grow a thousandfold
  object.entry.name_id = block.AddBlockString(names_.Get(picture.name_id));
  return object;
}

}  // namespace vzdocx::reader

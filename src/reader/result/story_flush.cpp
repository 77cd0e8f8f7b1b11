// What the collector needs to flush a finished story, whose pictures get their host records on the way.
#include <functional>

#include "reader/cf_import.h"

namespace vzdocx::reader {

FlushContext CFImport::MakeFlushContext() {
  return {.list_texts = numbering_.list_texts(),
          .sections = story_.is_main() ? sections_.ranges() : std::span<const SectionRange>(),
          .encode_picture = std::bind_front(&CFImport::EncodeInlinePicture, this),
          .allowance = package_.allowance()};
}

InlineObject CFImport::EncodeInlinePicture(const PictureRecord& picture, HostTextBlock& block) {
  InlineObject object =
      object_encoder_.EncodeInline(picture, package_.zip(), ole_objects_.Embedding(picture.ole_index));
  object.entry.name_id = block.AddBlockString(names_.Get(picture.name_id));
  return object;
}

}  // namespace vzdocx::reader

// The paragraph that is being written, and the character run that the writing has reached.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/xml/xml_writer.h"
#include "hostdoc/text_block.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {

struct OpenParagraph {
  const ExportStyle* style = nullptr;
  ParagraphProps props;
  bool ends_block = false;  // it is the last one that its text block contributes

  XmlNode* element = nullptr;     // w:p
  XmlNode* properties = nullptr;  // its w:pPr
  XmlNode* run_parent = nullptr;  // the w:p, or the content of a control in it
  bool is_empty = true;
};

// Steps through the runs of a text block.
class RunCursor {
 public:
  RunCursor() = default;
  // Stands before the first run.
  explicit RunCursor(const TextBlockContent& block) : block_(&block) {}

  const TextRun& run() const { return block_->runs[next_ == 0 ? 0 : next_ - 1]; }
  const FontEntry& font() const { return block_->fonts[run().font - 1]; }

  // The position at which the next step is due; beyond the text once the runs have ended.
  uint32_t boundary() const { return boundary_; }

  // False when there is no further run; the last one then stays current.
  bool ReadCharacterRun() {
    if (next_ == block_->runs.size()) {
      boundary_ = UINT32_MAX;
      return false;
    }
    boundary_ += block_->runs[next_++].length;
    return true;
  }

  // Whether the current run is empty and is the last to carry its property.
  bool EndsEmptyRange() const {
    if (run().length != 0) return false;
    return next_ == block_->runs.size() || block_->runs[next_].property_id != run().property_id;
  }

  // The run whose look the number of a paragraph takes. `position` is the paragraph's first, which is yet to be
  // written. Empty runs before the text (the points of bookmarks, say) have no look of their own to give it.
  const TextRun& RunForNumber(uint32_t position) const {
    const std::span<const TextRun> rest = std::span(block_->runs).subspan(next_);
    if (position != boundary_ || rest.empty()) return run();
    const auto text = std::ranges::find_if(rest, [](const TextRun& run) { return run.length != 0; });
    return text != rest.end() ? *text : rest.back();
  }

 private:
  const TextBlockContent* block_ = nullptr;
  size_t next_ = 0;
  uint32_t boundary_ = 1;
};

}  // namespace vzdocx::writer

// Sections: the list of them, and their ranges of the main story.
#include "reader/story/section_list.h"

#include "core/error.h"

namespace vzdocx::reader {

SectionProps& SectionList::AddSection(uint32_t last_paragraph) {
  // The host numbers sections with 16 bits; giving up now keeps a flood of them from filling the memory first.
  current_ = Narrow<uint16_t>(sections_.size() + 1) - 1U;
  // Until it restarts them, a section counts its pages on from the number that the one before began with.
  const int32_t running = sections_.empty() ? 1 : sections_.back().first_page_number;
  SectionProps& section = sections_.emplace_back();
  section.first_page_number = running;
  section.last_paragraph = last_paragraph;
  return section;
}

void SectionList::NormalizeCurrent(const DocumentSettings& settings) {
  current().Normalize(settings, current_ == 0 ? nullptr : &sections_[current_ - 1]);
}

void SectionList::BeginRanges() {
  current_ = 0;
  ranges_ = {{.section = 1, .first = 1}};
}

void SectionList::BreakSection(uint32_t length) {
  FitRanges(length);
  ranges_.back().last = length;
  ++current_;
  ranges_.push_back({.section = static_cast<uint32_t>(current_ + 1), .first = length + 1});
}

void SectionList::FitRanges(uint32_t length) {
  for (size_t i = ranges_.size() - 1; i > 0 && ranges_[i].first > length + 1; --i) {
    ranges_[i].first = length + 1;
    ranges_[i - 1].last = length;
  }
}

}  // namespace vzdocx::reader

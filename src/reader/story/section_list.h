// The sections of the document and their stretches of the main story.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "hostdoc/section_table.h"
#include "reader/package/document_settings.h"
#include "reader/story/section_props.h"

namespace vzdocx::reader {

// After the first pass over the main story there is at least one section.
class SectionList {
 public:
  size_t size() const { return sections_.size(); }
  bool empty() const { return sections_.empty(); }
  SectionProps& operator[](size_t index) { return sections_.at(index); }
  const SectionProps& operator[](size_t index) const { return sections_.at(index); }

  size_t current_index() const { return current_; }
  SectionProps& current() { return sections_.at(current_); }
  const SectionProps& current() const { return sections_.at(current_); }
  void MakeCurrent(size_t index) { current_ = index; }
  bool HasNext() const { return current_ + 1 < size(); }

  // Appends a section with the defaults and makes it current.
  SectionProps& AddSection(uint32_t last_paragraph);
  // Normalizes the current section, which may start in the page of the one before.
  void NormalizeCurrent(const DocumentSettings& settings);

  // The ranges, which the main pass lays out. `length` is that of the story's text so far.
  void BeginRanges();
  void BreakSection(uint32_t length);
  // A table deletes some of its text, which may have stood before a break. Pulls such breaks back to the text's end.
  void FitRanges(uint32_t length);
  void EndRanges(uint32_t length) { ranges_.back().last = length; }
  std::span<const SectionRange> ranges() const { return ranges_; }

 private:
  std::vector<SectionProps> sections_;
  size_t current_ = 0;
  std::vector<SectionRange> ranges_;
};

}  // namespace vzdocx::reader

// Completes the headers and footers of the sections. In a document a section inherits what it does not name; the host
// must be told, and wants a story for each kind of page as soon as one kind has one.
#pragma once

#include "reader/story/section_list.h"

namespace vzdocx::reader {

// The sections' own stories are in their host records already.
void CompleteSectionStories(SectionList& sections, bool even_and_odd_headers);

}  // namespace vzdocx::reader

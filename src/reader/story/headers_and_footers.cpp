// Reads the header and footer parts of every section, each part once for each kind of story that it serves as.
#include <optional>
#include <string>
#include <utility>

#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

bool IsForFirstPage(HeaderFooterKind kind) {
  return kind == HeaderFooterKind::kFirstHeader || kind == HeaderFooterKind::kFirstFooter;
}

// A section without a title page shows no first-page story, but the next section inherits it.
void PassOnFirstPagePart(SectionList& sections, size_t index, HeaderFooterKind kind) {
  std::u16string name = std::exchange(sections[index].part_names[kind], {});
  if (index + 1 < sections.size() && sections[index + 1].part_names[kind].empty()) {
    sections[index + 1].part_names[kind] = std::move(name);
  }
}

void ShareStory(SectionList& sections, size_t index, size_t owner, HeaderFooterKind kind) {
  SectionProps& section = sections[index];
  const SectionProps& previous = sections[index - 1];
  const bool previous_shows_it = owner == index - 1 || (previous.part_names[kind] == section.part_names[kind] &&
                                                        previous.host.head.flags.Has(SameAsPreviousFlag(kind)));
  if (previous_shows_it) {
    section.host.head.flags.Set(SameAsPreviousFlag(kind));
  } else {
    section.host.stories[kind].source = Narrow<uint16_t>(owner + 1);
  }
  section.referenced.Set(StoryPart(kind));
}

}  // namespace

void CFImport::ReadHeadersAndFooters() {
  story_.mode = StoryMode::kHeaderFooter;
  // The section that holds the story of each part met so far; none if the part gave no story.
  PerHeaderFooter<StringMap<std::optional<size_t>>> owners;

  for (size_t index = 0; index < sections_.size(); ++index) {
    sections_.MakeCurrent(index);
    const SectionProps& section = sections_[index];
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      if (IsForFirstPage(kind) && !section.title_page) PassOnFirstPagePart(sections_, index, kind);
      if (section.part_names[kind].empty()) continue;

      const auto [entry, is_new] = owners[kind].try_emplace(section.part_names[kind]);
      std::optional<size_t>& owner = entry->second;
      if (owner) ShareStory(sections_, index, *owner, kind);
      if (is_new && ReadHeaderOrFooter(kind)) owner = index;
    }
  }
}

// False for a part that is missing, damaged or not of that kind.
bool CFImport::ReadHeaderOrFooter(HeaderFooterKind kind) {
  SectionProps& section = sections_.current();
  story_.header_footer_kind = kind;
  ResetStoryState();
  ReadPartRelationships(section.part_names[kind], PartNeed::kOptional);
  const Part* part = package_.GetPart(section.part_names[kind]);
  if (part == nullptr) return false;

  if (!ParsePart(*part, Phase::kFirstPass, &CFImport::OnHeaderFooterRoot, PartNeed::kOptional)) return false;
  if (!root_accepted_) return false;
  RunMainPass(&CFImport::OnHeaderFooterRoot);

  section.referenced.Set(StoryPart(kind));
  ReadTextBoxes(section.stories[kind].emplace(collector_.TruncateAndFlush(MakeFlushContext())));
  return true;
}

}  // namespace vzdocx::reader

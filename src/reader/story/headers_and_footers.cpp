// Reads the header and footer parts of every section, each part once for each kind of story that it serves as.
#include <optional>
#include <string>
#include <utility>

#include "core/strings.h"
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

// The host keeps a section's first page number and its style in the page numbers of the stories that it shows. A
// story shows them as the section that it was read for numbers its pages.
struct PageNumbering {
  NumberFormat format = NumberFormat::decimal;
  int32_t first = 1;
  bool restarts = false;

  explicit PageNumbering(const SectionProps& section)
      : format(section.page_number_format), first(section.first_page_number), restarts(section.restarts_page_numbers) {}

  // A section that goes on counting cares only for the style.
  bool CanShow(const PageNumbering& story) const {
    return format == story.format && (!restarts || first == story.first);
  }

  // The part's name, made unique to the page numbers that its story shows.
  std::u16string KeyOf(std::u16string_view part_name) const {
    std::u16string key(part_name);
    key.append(1, u'\0').append(FormatInt(static_cast<int64_t>(format)));
    return key.append(1, u'\0').append(FormatInt(first));
  }
};

void ShareStory(SectionList& sections, size_t index, size_t owner, HeaderFooterKind kind) {
  SectionProps& section = sections[index];
  const SectionProps& previous = sections[index - 1];
  const auto key = [kind](const SectionProps& shower) { return PageNumbering(shower).KeyOf(shower.part_names[kind]); };
  const bool previous_shows_it =
      owner == index - 1 || (key(previous) == key(section) && previous.host.head.flags.Has(SameAsPreviousFlag(kind)));
  if (previous_shows_it) {
    section.host.head.flags.Set(SameAsPreviousFlag(kind));
  } else {
    section.host.stories[kind].source = Narrow<uint16_t>(owner + 1);
  }
  section.referenced.Set(StoryPart(kind));
}

// The story of a kind that the sections read so far show last.
struct ShownPart {
  std::u16string name;
  PageNumbering numbering;
};

}  // namespace

void CFImport::ReadHeadersAndFooters() {
  story_.mode = StoryMode::kHeaderFooter;
  // The section that holds the story of each part met so far; none if the part gave no story.
  PerHeaderFooter<StringMap<std::optional<size_t>>> owners;
  PerHeaderFooter<std::optional<ShownPart>> shown;
  PerHeaderFooter<StringSet> read;  // the parts read once at least

  for (size_t index = 0; index < sections_.size(); ++index) {
    sections_.MakeCurrent(index);
    SectionProps& section = sections_[index];
    const PageNumbering numbering(section);
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      if (IsForFirstPage(kind) && !section.title_page) PassOnFirstPagePart(sections_, index, kind);
      std::u16string& name = section.part_names[kind];
      // A section that would inherit a story with the numbers of another reads its part once more.
      const bool inherits = !IsForFirstPage(kind) || section.title_page;
      if (name.empty() && inherits && shown[kind] && !numbering.CanShow(shown[kind]->numbering)) {
        name = shown[kind]->name;
      }
      if (name.empty()) continue;
      shown[kind] = {name, numbering};

      const auto [entry, is_new] = owners[kind].try_emplace(numbering.KeyOf(name));
      std::optional<size_t>& owner = entry->second;
      if (owner) ShareStory(sections_, index, *owner, kind);
      if (!is_new) continue;
      if (!read[kind].insert(name).second) SpendOnRereading(name);
      if (ReadHeaderOrFooter(kind)) owner = index;
    }
  }
}

// Each reading makes a story of its own, which the host keeps and the export writes as a part of its own; a few
// kilobytes of sections with numbers each their own would otherwise ask for the whole of a large part thousands of
// times over.
void CFImport::SpendOnRereading(std::u16string_view part_name) {
  constexpr uint64_t kCopies = 16;  // of the part's markup: its story as the host's, the part written again, the work
  if (const Part* part = package_.GetPart(part_name)) package_.allowance().Spend(part->possible_size() * kCopies);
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

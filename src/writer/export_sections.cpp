// Works out the sections to write from the host's section records and the section entries of the main story.
#include "writer/export_sections.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "core/allowance.h"
#include "core/error.h"
#include "core/numeric.h"

namespace vzdocx::writer {
namespace {

using enum HeaderFooterKind;
using StoryBytes = std::span<const uint8_t>;

constexpr int32_t kUnsetStoryDistance = 567;

// The stories that stand at one edge of the page.
struct StoryFamily {
  HeaderFooterKind usual;
  HeaderFooterKind even;
  HeaderFooterKind first;
};
constexpr StoryFamily kHeaders = {kHeader, kEvenHeader, kFirstHeader};
constexpr StoryFamily kFooters = {kFooter, kEvenFooter, kFirstFooter};

bool IsEmptyHeaderFooterRef(const HeaderFooterSlot& slot) {
  return !slot.has_block() || slot.text_block.data() == EmptyTextBlock().data();
}

// For each host section, the story of that kind that it has or refers to. References that go in a circle or lead
// nowhere give none. Each reference is followed only once.
std::vector<StoryBytes> ResolveStories(std::span<const HostSectionInfo> hosts, HeaderFooterKind kind) {
  std::vector<StoryBytes> stories(hosts.size());
  std::vector<bool> visited(hosts.size());
  std::vector<size_t> chain;
  for (size_t start = 0; start < hosts.size(); ++start) {
    size_t index = start;
    while (index < hosts.size() && !visited[index]) {
      visited[index] = true;
      const HeaderFooterStory& story = hosts[index].stories[kind];
      if (story.source == 0) {
        stories[index] = story.text_block;
      } else {
        chain.push_back(index);
        index = story.source - size_t{1};
      }
    }
    for (const size_t link : chain) stories[link] = index < hosts.size() ? stories[index] : StoryBytes();
    chain.clear();
  }
  return stories;
}

// A section that inherits its headers, or shows none, still says where they would stand.
int32_t StoryDistance(Flags<SectionPart> parts, const StoryFamily& family, int16_t usual, int16_t first_page) {
  const bool has_usual = parts.HasAny({StoryPart(family.usual), StoryPart(family.even)});
  if (!has_usual && !parts.Has(StoryPart(family.first))) {
    return usual < 0 ? ExportSection::kDefaultStoryDistance : usual;
  }
  const int32_t distance = has_usual ? usual : first_page;
  return distance < 0 ? kUnsetStoryDistance : distance;
}

ExportSection LayOutPage(const HostSectionInfo& host, const DocumentInfo& info) {
  const HostSectionRecord& head = host.head;
  ExportSection section;
  section.host = &host;
  section.page_width = head.page_width != 0 ? +head.page_width : info.page_width;
  section.page_height = head.page_height != 0 ? +head.page_height : info.page_height;

  Sides<int16_t>& margins = section.margins;
  for (const Side side : kSides) margins.Set(side, head.margins[side] < 0 ? info.margins[side] : head.margins[side]);
  if (int64_t{section.page_width} <= margins.left + margins.right) margins.left = margins.right = 0;
  if (int64_t{section.page_height} <= margins.top + margins.bottom) margins.top = margins.bottom = 0;
  section.text_width = Saturate<int32_t>(int64_t{section.page_width} - margins.left - margins.right);

  section.header_distance = StoryDistance(head.parts, kHeaders, head.header_distance, head.first_header_distance);
  section.footer_distance = StoryDistance(head.parts, kFooters, head.footer_distance, head.first_footer_distance);
  section.restarts_page_numbers = head.flags.Has(SectionFlag::kRestartPageNumbers);
  return section;
}

// Makes one section for each start in the story, with the stories that the host gives it.
class SectionCollector {
 public:
  explicit SectionCollector(const DocumentInfo& info) : info_(info) {
    for (const HeaderFooterKind kind : kHeaderFooterKinds) stories_[kind] = ResolveStories(hosts_, kind);
  }

  std::vector<ExportSection> Collect(std::span<const DecodedTextBlock> body) && {
    if (body.front().sections.empty()) {
      BeginSection(0);
      return std::move(sections_);
    }
    for (size_t index = 0; index < body.size(); ++index) CollectBlock(body[index].sections, index);
    return std::move(sections_);
  }

 private:
  // Stands in when the host has no section records.
  static std::span<const HostSectionInfo> PlainSection() {
    static const HostSectionInfo section;
    return {&section, 1};
  }

  void CollectBlock(std::span<const HostSectionEntry> entries, size_t block_index) {
    Require(!entries.empty() && entries.front().first == 1 && entries.front().last >= 1,
            FilterErrorCode::kInvalidContent);
    for (const HostSectionEntry& entry : entries) {
      Require(entry.section >= 1 && entry.section <= info_.sections.size(), FilterErrorCode::kInvalidContent);
      const size_t index = entry.section - size_t{1};
      if (sections_.empty() || sections_.back().host != &hosts_[index]) {
        BeginSection(index);
      } else if (&entry != &entries.front()) {
        sections_.push_back(sections_.back());  // within a block, a repeated number is a new section like the last
      }
      sections_.back().last_block = block_index;
      sections_.back().last_position = entry.last;
    }
  }

  void BeginSection(size_t index) {
    const HostSectionInfo& host = hosts_[index];
    ExportSection section = LayOutPage(host, info_);
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      section.slots[kind].text_block = stories_[kind][index];
      const bool same_as_previous = host.stories[kind].source == 0 && host.head.flags.Has(SameAsPreviousFlag(kind));
      if (same_as_previous && !section.slots[kind].has_block() && !sections_.empty()) {
        section.slots[kind] = sections_.back().slots[kind];
      }
    }
    section.title_page = section.slots[kFirstHeader].has_block() || section.slots[kFirstFooter].has_block();
    sections_.push_back(section);
  }

  const DocumentInfo& info_;
  std::span<const HostSectionInfo> hosts_ = info_.sections.empty() ? PlainSection() : info_.sections;
  PerHeaderFooter<std::vector<StoryBytes>> stories_;
  std::vector<ExportSection> sections_;
};

// Keeps a section that has no story of this kind from inheriting one.
void StopInheritance(ExportSection* section, HeaderFooterKind kind) {
  if (section != nullptr && !section->slots[kind].has_block()) section->slots[kind].text_block = EmptyTextBlock();
}

// The host shows the usual story wherever a special one is missing, and inherits nothing. Word does the opposite.
void CompleteStories(ExportSection& section, std::span<ExportSection> later, const StoryFamily& family,
                     bool has_even_pages) {
  ExportSection* next = later.empty() ? nullptr : &later.front();
  const HeaderFooterSlot usual = section.slots[family.usual];
  const bool has_usual = !IsEmptyHeaderFooterRef(usual);
  if (has_usual) StopInheritance(next, family.usual);

  if (has_even_pages) {
    HeaderFooterSlot& even = section.slots[family.even];
    if (has_usual && IsEmptyHeaderFooterRef(even)) even = usual;
    if (!IsEmptyHeaderFooterRef(even)) StopInheritance(next, family.even);
  }

  if (!section.title_page) return;
  HeaderFooterSlot& first = section.slots[family.first];
  if (has_usual && IsEmptyHeaderFooterRef(first)) first = usual;
  // Word passes a first page's story on to the next section with a title page, however far away.
  if (IsEmptyHeaderFooterRef(first)) return;
  const auto next_title = std::ranges::find_if(later, &ExportSection::title_page);
  if (next_title != later.end()) StopInheritance(&*next_title, family.first);
}

void CompleteHeadersAndFooters(SectionList& list) {
  std::span<ExportSection> later = list.entries;
  while (!later.empty()) {
    ExportSection& section = later.front();
    for (later = later.subspan(1); !later.empty() && later.front().host == section.host; later = later.subspan(1)) {
      later.front().slots = {};
    }
    for (const StoryFamily& family : {kHeaders, kFooters}) CompleteStories(section, later, family, list.has_even_pages);
  }
}

// A story that Word would inherit anyway needs no second part.
void DropRepeatedStories(std::span<ExportSection> sections) {
  for (const HeaderFooterKind kind : kHeaderFooterKinds) {
    const uint8_t* in_force = nullptr;
    for (ExportSection& section : sections) {
      HeaderFooterSlot& slot = section.slots[kind];
      if (slot.text_block.data() == in_force) {
        slot = {};
      } else if (slot.has_block()) {
        in_force = slot.text_block.data();
      }
    }
  }
}

// Any number of sections can show one story, and each gets a part of its own.
void LimitRepeatedStories(std::span<const ExportSection> sections) {
  constexpr uint64_t kBytesPerParagraph = 2048;  // as a tree of markup
  Allowance allowance;
  std::unordered_set<const uint8_t*> seen;
  for (const ExportSection& section : sections) {
    for (const HeaderFooterSlot& slot : section.slots.values) {
      if (!slot.has_block() || seen.insert(slot.text_block.data()).second) continue;
      const size_t paragraphs = TextBlockCursor(slot.text_block).Open().paragraphs.size();
      allowance.Spend(slot.text_block.size() + paragraphs * kBytesPerParagraph);
    }
  }
}

std::optional<TextProperty> FindPageNumber(const HeaderFooterSlot& slot) {
  if (IsEmptyHeaderFooterRef(slot)) return std::nullopt;
  const DecodedTextBlock block = TextBlockCursor(slot.text_block).Open();
  const auto field = std::ranges::find(block.properties, PropertyKind::kPageNumber, &TextProperty::kind);
  if (field == block.properties.end()) return std::nullopt;
  return *field;
}

// The host keeps the first page number and the style of the numbers in the page-number field, Word in the section.
// The count begins in the section that restarts it; a section that shows no page number of its own shows those of
// the one before. A field in a story of the section's own tells its style, else the import's mark, else a field in a
// story that it inherits. The mark gives a restart its first number until a field tells another: a host that changes
// the numbering changes the field.
void TakePageNumbering(std::span<ExportSection> sections) {
  ExportSection* waiting = &sections.front();
  PerHeaderFooter<std::optional<TextProperty>> in_force;  // the page number in the story of each kind that Word shows
  for (ExportSection& section : sections) {
    const HostPageNumbering& mark = section.host->head.page_numbering;
    const bool marked = mark.style != HostNumberStyle::kUnset;
    if (section.restarts_page_numbers) {
      waiting = &section;
      if (marked) section.first_page_number = mark.first_page;
    }
    std::optional<TextProperty> field;  // in a story of the section's own
    std::optional<TextProperty> shown;  // in one of its own or one that it inherits
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      const HeaderFooterSlot& slot = section.slots[kind];
      if (slot.has_block()) in_force[kind] = FindPageNumber(slot);
      if (!in_force[kind]) continue;
      if (!field && slot.has_block()) field = in_force[kind];
      if (!shown) shown = in_force[kind];
    }
    if (field) {
      section.page_number_style = field->number_style();
    } else if (marked) {
      section.page_number_style = mark.style;
    } else {
      section.page_number_style = shown ? shown->number_style() : HostNumberStyle::kDecimal;
    }
    if (waiting == nullptr || !field) continue;
    if (field->first_page() != waiting->first_page_number) {
      waiting->first_page_number = field->first_page();
      waiting->restarts_page_numbers = true;
    }
    waiting = nullptr;
  }
}

}  // namespace

SectionList BuildSections(const DocumentInfo& info, std::span<const DecodedTextBlock> body) {
  SectionList list;
  list.entries = SectionCollector(info).Collect(body);
  list.has_even_pages = std::ranges::any_of(list.entries, [](const ExportSection& section) {
    return section.slots[kEvenHeader].has_block() || section.slots[kEvenFooter].has_block();
  });
  CompleteHeadersAndFooters(list);
  DropRepeatedStories(list.entries);
  LimitRepeatedStories(list.entries);
  TakePageNumbering(list.entries);
  return list;
}

}  // namespace vzdocx::writer

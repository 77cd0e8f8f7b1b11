// Lets sections inherit headers and footers, and gives them empty ones where a kind of page would go without.
#include "reader/result/section_stories.h"

#include "core/error.h"
#include "hostdoc/text_block.h"

namespace vzdocx::reader {
namespace {

using enum HeaderFooterKind;

// Takes the sections in their order.
class StoryInheritance {
 public:
  explicit StoryInheritance(bool even_and_odd) : even_and_odd_(even_and_odd) {}

  void Complete(SectionProps& section) {
    section_ = &section;
    ++number_;
    for (const HeaderFooterKind kind : kHeaderFooterKinds) {
      const HeaderFooterStory& story = section.host.stories[kind];
      if (!story.text_block.empty()) NoteOwnStory(kind, false);
      // What follows inherits the story that this section shows, not the one that was defined last.
      if (story.source != 0) latest_[kind] = {.owner = story.source, .last_user = story.source};
    }
    Inherit(kHeader);
    Inherit(kFooter);
    if (even_and_odd_) {
      CompletePair(kHeader, kEvenHeader);
      CompletePair(kFooter, kEvenFooter);
    }
    if (section.title_page) {
      CompleteFirstPage(kFirstHeader);
      CompleteFirstPage(kFirstFooter);
    }
  }

 private:
  // Sections are numbered from 1 here; 0 is none.
  struct LatestStory {
    size_t owner = 0;
    size_t last_user = 0;  // the end of the unbroken row of sections that show it
    bool was_made_up = false;
  };

  bool Has(HeaderFooterKind kind) const { return section_->referenced.Has(StoryPart(kind)); }

  void NoteOwnStory(HeaderFooterKind kind, bool made_up) {
    section_->referenced.Set(StoryPart(kind));
    latest_[kind] = {number_, number_, made_up};
  }

  void AddEmptyStory(HeaderFooterKind kind) {
    section_->host.stories[kind].text_block = EmptyTextBlock();
    NoteOwnStory(kind, true);
  }

  void Inherit(HeaderFooterKind kind) {
    if (Has(kind) || latest_[kind].owner == 0) return;
    section_->host.head.flags.Set(SameAsPreviousFlag(kind));
    section_->referenced.Set(StoryPart(kind));
  }

  void CompletePair(HeaderFooterKind odd, HeaderFooterKind even) {
    Inherit(even);
    if (Has(odd) != Has(even)) AddEmptyStory(Has(odd) ? even : odd);
  }

  // "As in the previous section" holds only if that one has a title page too.
  void CompleteFirstPage(HeaderFooterKind kind) {
    LatestStory& latest = latest_[kind];
    if (latest.owner != 0 && latest.last_user + 1 == number_) {
      Inherit(kind);
      if (section_->host.head.flags.Has(SameAsPreviousFlag(kind))) latest.last_user = number_;
    }
    if (Has(kind)) return;
    if (latest.owner != 0 && !latest.was_made_up) {
      section_->host.stories[kind].source = Narrow<uint16_t>(latest.owner);
      section_->referenced.Set(StoryPart(kind));
    } else if (latest.owner != 0 || Has(kHeader) || Has(kFooter) || Has(kEvenHeader) || Has(kEvenFooter)) {
      AddEmptyStory(kind);
    }
  }

  bool even_and_odd_ = false;
  SectionProps* section_ = nullptr;
  size_t number_ = 0;
  PerHeaderFooter<LatestStory> latest_;
};

}  // namespace

void CompleteSectionStories(SectionList& sections, bool even_and_odd_headers) {
  StoryInheritance inheritance(even_and_odd_headers);
  for (size_t index = 0; index < sections.size(); ++index) inheritance.Complete(sections[index]);
}

}  // namespace vzdocx::reader

// Reads and writes the section table.
#include "hostdoc/section_table.h"

#include <algorithm>

#include "hostdoc/text_block_cursor.h"

namespace vzdocx {
namespace {

// Pairs a story with the flag that announces its frame list. The flag for its text block comes
// from StoryPart() instead.
struct StoryLayout {
  HeaderFooterKind kind;
  SectionPart frames_part;
};

// These stories follow the head, which also holds their sources, in this order.
constexpr std::array<StoryLayout, 4> kLeadingStories = {{
    {HeaderFooterKind::kHeader, SectionPart::kHeaderFrames},
    {HeaderFooterKind::kFirstHeader, SectionPart::kFirstHeaderFrames},
    {HeaderFooterKind::kFooter, SectionPart::kFooterFrames},
    {HeaderFooterKind::kFirstFooter, SectionPart::kFirstFooterFrames},
}};

// These end the record, each behind its source.
constexpr std::array<StoryLayout, 2> kTrailingStories = {{
    {HeaderFooterKind::kEvenHeader, SectionPart::kEvenHeaderFrames},
    {HeaderFooterKind::kEvenFooter, SectionPart::kEvenFooterFrames},
}};

// A head may be shorter or longer than the one known here.
HostSectionRecord ReadHead(ByteReader& in) {
  // The copy looks ahead to the head size, so that `in` still stands at the start of the record
  // when the whole head is taken below.
  ByteReader sizes = in;
  sizes.Skip(sizeof(HostSectionRecord::record_size));
  const auto head_size = sizes.Record<uint32_t>();
  // The fields in front of `parts` are the least a head must bring.
  Require(head_size >= offsetof(HostSectionRecord, parts), FilterErrorCode::kUnusableInput);

  HostSectionRecord head;
  // A short head leaves the remaining fields at their defaults. The surplus of a long one is
  // consumed but dropped, so reading goes on at the first story either way.
  std::memcpy(static_cast<void*>(&head), in.Bytes(head_size).data(), std::min<size_t>(head_size, sizeof(head)));
  return head;
}

// The cursor only measures the block. The result is a view, so the table's bytes must outlive the
// sections read from them.
std::span<const uint8_t> ReadTextBlock(ByteReader& in) { return in.Bytes(TextBlockCursor(in.rest()).Skip().size()); }

void ReadFrameLists(ByteReader& in, std::span<const StoryLayout> layouts, HostSectionInfo& section) {
  for (const StoryLayout& layout : layouts) {
    if (!section.head.parts.Has(layout.frames_part)) continue;
    section.stories[layout.kind].frames = ReadFrameRecords(in, in.Record<uint16_t>());
  }
}

// The text blocks of all four stories come before the first frame list, hence two passes. The
// sources are taken from the head whether or not a block follows.
void ReadLeadingParts(ByteReader& in, HostSectionInfo& section) {
  for (size_t i = 0; i < kLeadingStories.size(); ++i) {
    const HeaderFooterKind kind = kLeadingStories[i].kind;
    section.stories[kind].source = section.head.story_sources[i];
    if (section.head.parts.Has(StoryPart(kind))) section.stories[kind].text_block = ReadTextBlock(in);
  }
  ReadFrameLists(in, kLeadingStories, section);
}

void ReadTrailingParts(ByteReader& in, HostSectionInfo& section) {
  Flags<SectionPart>& parts = section.head.parts;
  // A record may end before its columns. They then keep their defaults and count as equal, and no
  // later part is looked for.
  if (in.remaining() < sizeof(HostColumns)) {
    section.head.flags.Set(SectionFlag::kEqualColumns);
    return;
  }
  section.columns = in.Record<HostColumns>();
  const uint32_t count = section.columns.count;
  if (parts.Has(SectionPart::kColumnWidths)) section.column_widths = in.Records<int32_t>(count);
  // Three columns have three widths and two spacings. The test of the count also keeps a count of
  // 0 from wrapping round in the subtraction.
  if (parts.Has(SectionPart::kColumnSpacings) && count > 1) section.column_spacings = in.Records<int32_t>(count - 1);

  if (parts.Has(SectionPart::kPageBorders)) {
    // Clearing the flag keeps the head in line with what was read; the even stories behind the
    // borders are passed over too.
    if (in.remaining() < sizeof(HostPageBorders)) return parts.Clear(SectionPart::kPageBorders);
    section.page_borders = in.Record<HostPageBorders>();
  }
  for (const StoryLayout& layout : kTrailingStories) {
    if (!parts.Has(StoryPart(layout.kind))) continue;
    HeaderFooterStory& story = section.stories[layout.kind];
    story.source = in.Record<uint16_t>();
    // A source other than 0 points to another section's story, and no text block follows it.
    if (story.source == 0) story.text_block = ReadTextBlock(in);
  }
  ReadFrameLists(in, kTrailingStories, section);
}

HostSectionInfo ReadSection(ByteReader& table) {
  HostSectionInfo section;
  // The leading parts are read through a copy, while `table` stays at the start of the record.
  // With 300 bytes of them in a record of 420, the trailing parts get the last 120, and `table`
  // moves on by 420 however much of that is read.
  ByteReader leading = table;
  section.head = ReadHead(leading);
  ReadLeadingParts(leading, section);
  const size_t leading_size = table.remaining() - leading.remaining();

  ByteReader record(table.Bytes(section.head.record_size), FilterErrorCode::kInternalError);
  record.Skip(leading_size);
  ReadTrailingParts(record, section);
  return section;
}

void WriteSection(ByteWriter& out, const HostSectionInfo& section) {
  const size_t start = out.size();
  HostSectionRecord head = section.head;
  head.head_size = sizeof(head);
  // The flags are rebuilt from the content alone. Those of the frame lists stay clear, since no
  // frames are written.
  head.parts = {};
  out.Record(head);

  for (size_t i = 0; i < kLeadingStories.size(); ++i) {
    const HeaderFooterKind kind = kLeadingStories[i].kind;
    const HeaderFooterStory& story = section.stories[kind];
    head.story_sources[i] = story.source;
    head.parts.Set(StoryPart(kind), !story.text_block.empty());
    out.Bytes(story.text_block);
  }

  out.Record(section.columns);
  // Both flags follow the widths. With a single column the spacings are flagged but empty, which
  // the reader allows for.
  head.parts.Set({SectionPart::kColumnWidths, SectionPart::kColumnSpacings}, !section.column_widths.empty());
  out.Records(section.column_widths);
  out.Records(section.column_spacings);
  head.parts.Set(SectionPart::kPageBorders, section.page_borders.has_value());
  if (section.page_borders) out.Record(*section.page_borders);

  for (const StoryLayout& layout : kTrailingStories) {
    const HeaderFooterStory& story = section.stories[layout.kind];
    if (story.text_block.empty() && story.source == 0) continue;
    head.parts.Set(StoryPart(layout.kind));
    // A story's own text wins over its source: 0 is written ahead of it, as the reader expects a
    // block only behind a 0.
    out.Record(story.text_block.empty() ? story.source : uint16_t{0});
    out.Bytes(story.text_block);
  }

  // The size counts from the start of the head, just as ReadSection() takes the record.
  head.record_size = Narrow<uint32_t>(out.size() - start);
  out.Patch(start, head);
}

}  // namespace

std::vector<HostSectionInfo> ReadSectionTable(std::span<const uint8_t> bytes) {
  ByteReader table(bytes);
  std::vector<HostSectionInfo> sections;
  for (auto left = table.Record<uint16_t>(); left != 0; --left) sections.push_back(ReadSection(table));
  return sections;
}

void WriteSectionTable(ByteWriter& out, std::span<const HostSectionInfo> sections) {
  out.Record(Narrow<uint16_t>(sections.size()));
  for (const HostSectionInfo& section : sections) WriteSection(out, section);
}

}  // namespace vzdocx

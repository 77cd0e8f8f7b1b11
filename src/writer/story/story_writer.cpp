// Walks the text blocks of a story and opens and closes their paragraphs.
#include <algorithm>

#include "writer/cf_export.h"

namespace vzdocx::writer {

void CFExport::WriteStory(const Story& story) {
  story_ = story;
  at_.paragraph_parent = story.element;
  section_ = story.section;
  list_counters_.shares_style_lists = story.kind == Story::Kind::kTextFrame;
  list_counters_.takes_style_lists = story.kind == Story::Kind::kBody;
  objects_ = ObjectCursor(*story.objects);
  carried_table_ = nullptr;
  for (size_t index = 0; index < story.blocks.size(); ++index) {
    WriteBlock(index);
    // Nothing goes back to an earlier block's elements, unless a control is still open. A table that goes on in the
    // next block stays open after its rows.
    const bool is_finished = story.kind == Story::Kind::kBody && at_.paragraph_parent == story.element;
    if (!is_finished || at_.next_block == nullptr) continue;
    if (carried_table_ != nullptr && carried_table_ == story.element->last_child()) {
      // A control of its rows that goes on stays open in it, with its content.
      const bool holds_control = sdt_.IsOpen(FieldKind::kSdtRow) && sdt_.table_depth() == 1;
      carried_table_ = &story.part->SaveChildrenKeepingLastOpen(*story.element, holds_control ? 3 : 1);
      if (holds_control) sdt_.MoveOpen(*carried_table_->last_child());
    } else {
      carried_table_ = nullptr;
      story.part->SaveChildren(*story.element);
    }
  }
}

void CFExport::WriteBlock(size_t index) {
  const DecodedTextBlock& block = story_.blocks[index];
  at_ = {.block = &block,
         .next_block = index + 1 < story_.blocks.size() ? &story_.blocks[index + 1] : nullptr,
         .block_index = index,
         .paragraph_parent = at_.paragraph_parent};
  runs_ = RunCursor(block);
  font_ids_ = document_.fonts.MapBlockFonts(block);
  field_records_.CollectFieldRecords(block.properties);
  tables_.BuildTables(block, at_.next_block);
  BeginBlockSdts();

  // The paragraph that closes a block stands for the first one of the next block.
  const bool skips_last = at_.next_block != nullptr || EndsInHostParagraph(block);
  const size_t count = block.paragraphs.size() - (skips_last ? 1 : 0);
  for (size_t paragraph = 0; paragraph < count; ++paragraph) {
    do {
      ReadParagraphRun(block.paragraphs[paragraph]);
      BeginParagraph();
      paragraph_.ends_block = paragraph + 1 == count && !at_.cut_at_table;
      WriteParagraphText();
      EndParagraph();
    } while (at_.cut_at_table);
  }
  EndSectionsUpTo(UINT32_MAX);
}

// The body ends with a paragraph of the host's own, which holds nothing but the end of the story; the document's last
// paragraph comes before it. It is written only where the document needs a paragraph after a table, or where
// something begins in it.
bool CFExport::EndsInHostParagraph(const DecodedTextBlock& block) const {
  if (story_.kind != Story::Kind::kBody || at_.next_block != nullptr || block.paragraphs.size() < 2) return false;
  const TextParagraph& last = block.paragraphs.back();
  if (last.first != last.last || block.text.at(last.first - 1) != kStoryEnd) return false;

  const uint32_t previous_end = block.paragraphs[block.paragraphs.size() - 2].last;
  const bool by_table = std::ranges::any_of(block.row_groups, [&](const TextRowGroup& group) {
    return std::ranges::any_of(
        group.cells, [&](const HostCell& cell) { return cell.first <= last.first && previous_end <= cell.last; });
  });
  const bool carries_run = std::ranges::any_of(block.runs, [&](const TextRun& run) {
    return run.property_id != 0 && run.first + std::max<uint32_t>(run.length, 1) > last.first;
  });
  return !by_table && !carries_run && !sdt_.Reaches(last.first) && !objects_.HasAnchoredFrom(at_, last.first);
}

void CFExport::ReadParagraphRun(const TextParagraph& source) {
  const DecodedTextBlock& block = *at_.block;
  const ParaFormatEntry& entry = block.formats[source.format - 1];
  paragraph_ = {};
  paragraph_.style = &document_.styles.Find(source.style);
  paragraph_.props.format = entry.format;
  paragraph_.props.format.tabs = WithoutDefaultTabStops(entry.format, paragraph_.style->record.paragraph.format.tabs,
                                                        BlockDefaultTabWidth(block, document_.default_tab_width));

  if (entry.list.is_list() && at_.cut_at_table) {
    // The piece before the table has the number, and with it the hanging indent.
    paragraph_.props.format.first_line_indent = std::max<int16_t>(entry.format.first_line_indent, 0);
  } else if (entry.list.is_list()) {
    const TextRun& run = runs_.RunForNumber(at_.position);
    const ListContext context = {.paragraph = entry,
                                 .font = block.fonts[run.font - 1],
                                 .font_id = font_ids_[run.font - 1],
                                 .text_color = run.text_color,
                                 .background_color = run.background_color,
                                 .strings = block.strings};
    paragraph_.props.list = document_.lists.CollectList(context, *paragraph_.style, list_counters_);
  }

  at_.paragraph_first = source.first;
  at_.paragraph_last = source.last;
  at_.cut_at_table = false;
}

void CFExport::BeginParagraph() {
  OpenTables();
  OpenSdtAround(FieldKind::kSdtBlock);

  paragraph_.props.text_width = tables_.CellTextWidth();
  if (!paragraph_.props.text_width && section_ != nullptr) paragraph_.props.text_width = section_->text_width;
  if (!paragraph_.props.text_width && story_.frame_text_width > 0)
    paragraph_.props.text_width = story_.frame_text_width;

  paragraph_.element = &at_.paragraph_parent->AddElement(Element::p);
  paragraph_.run_parent = paragraph_.element;
  paragraph_.properties = &paragraph_.element->AddElement(Element::pPr);
  paragraph_.properties->AddVal(Element::pStyle, paragraph_.style->id);
  WriteParagraphProps(*paragraph_.properties, paragraph_.props, *paragraph_.style);

  OpenRunSdt();
  if (story_.kind == Story::Kind::kBody) WriteCurrentFrame(*paragraph_.run_parent);
  WriteAnchoredObjects(*paragraph_.run_parent);
}

void CFExport::EndParagraph() {
  FlushRun();
  CloseRunSdts();
  if (paragraph_.ends_block && !at_.MatchesFirstRunId(field_.id)) WriteFieldEnd(*paragraph_.element);
  AddRunProps(*paragraph_.properties);  // those of the paragraph mark

  at_.position = at_.paragraph_last + 1;
  CloseFinishedBlockSdt();
  if (at_.cut_at_table) {
    at_.position = at_.paragraph_last;  // that was no paragraph mark, but the table's first character
    return;
  }
  WriteTableRow();
  EndSections();
}

void CFExport::WriteDefaultParagraph(XmlNode& parent) {
  const ExportStyle& style = document_.styles.default_paragraph_style();
  const ParagraphProps props = {paragraph_.props.format, std::nullopt, tables_.CellTextWidth()};
  XmlNode& properties = parent.AddElement(Element::p).AddElement(Element::pPr);
  WriteParagraphProps(properties, props, style);
  WriteParagraphEndSize(properties, style.record.font.height);
}

}  // namespace vzdocx::writer

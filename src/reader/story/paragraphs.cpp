// A paragraph from its start to its end: when its style and numbering take effect, and how it is ended.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "reader/cf_import.h"
#include "reader/story/host_para_format.h"
#include "reader/tables/table_builder.h"

namespace vzdocx::reader {
namespace {

// The least line that the host and readers lay out.
constexpr uint16_t kFoldedLineHeight = 1;

// A paragraph that is kept only to hold two tables apart takes no room, as readers show none for its hidden mark.
void FoldAway(HostParaFormat& format) {
  format.space_before = 0;
  format.space_after = 0;
  format.flags.Set(HostParaFlag::kExactLineHeight, true);
  format.line_spacing = kLineSpacingInTwips | kFoldedLineHeight;
}

}  // namespace

void CFImport::StartParagraph() {
  paragraph_.Begin(dispatch_.start_tag_number());
  const uint32_t style = styles_.default_paragraph_style();
  if (tables_.IsOpen()) {
    // The style will be laid over the cell's formats once it is known that the paragraph names no other.
    if (!tables_.RestoreCellFormats(formats_.para, formats_.run)) formats_.LoadDefaults();
    formats_.SetStyle(style);
    formats_.para.in_table = true;
  } else {
    if (style != 0 && formats_.ApplyParagraphStyle(styles_[style])) {
      formats_.SetStyle(style);
    } else {
      formats_.LoadDefaults();
    }
    paragraph_.style_applied = true;
  }
  SelectFontSlot(kParagraphMark);
}

void CFImport::ApplyPendingParaStyle() {
  const uint32_t style = formats_.para.style;
  if (std::exchange(paragraph_.style_applied, true) || style == 0 || !tables_.IsOpen()) return;
  // The size of a table style that the table names holds against the default style's; the document defaults, or the
  // default table style, do not.
  const bool yields = style == styles_.default_paragraph_style() && tables_.current().NamesTableStyle();
  formats_.ReplayStyle(styles_[style], yields ? ReplayMode::kDefaultStyle : ReplayMode::kToggle);
}

// Until a list is named, a w:numPr that comes later, or the rest of one split in two, may still name one.
void CFImport::ApplyPendingNumbering() {
  if (paragraph_.numbering_applied || formats_.para.num_id == 0 || CarriesOnlySectionBreak()) return;
  paragraph_.numbering_applied = true;
  SelectFontSlot(kParagraphMark);
  ApplyPendingParaStyle();
  const uint32_t style = formats_.para.style;
  ApplyNumbering(paragraph_.names_list || style == 0 ? nullptr : &styles_[style]);
}

// Readers neither number nor count such a paragraph.
bool CFImport::CarriesOnlySectionBreak() const {
  const SectionProps& section = sections_.current();
  return story_.is_main() && sections_.HasNext() && section.last_paragraph == paragraph_.number &&
         !section.last_paragraph_has_content;
}

void CFImport::EndParaProps() {
  if (std::exchange(paragraph_.props_complete, true)) return;
  ApplyPendingParaStyle();
  SelectFontSlot(kParagraphMark);
  // The host has no paragraph shading, so it goes behind each run that has none of its own.
  Shading& shading = formats_.run.shading;
  if (shading.color == AutoColor && shading.fill == AutoColor) shading = formats_.para.shading;
  formats_.saved_run = formats_.run;
  ApplyPendingNumbering();
  BuildHostParaFormat(false);
}

void CFImport::BuildHostParaFormat(bool for_style) {
  paragraph_.entry.format = ToHostParaFormat(formats_.para, ParagraphPlaceOf(for_style));
}

ParagraphPlace CFImport::ParagraphPlaceOf(bool for_style) const {
  const bool in_columns = story_.is_main() && sections_.current().columns.count > 1;
  return {.settings = settings_,
          .text_width = in_columns ? 0 : story_.text_width,
          .for_style = for_style,
          .in_list = paragraph_.list_applied,
          .in_table = tables_.IsOpen(),
          .in_header_or_footer = story_.is_header_footer(),
          .at_top = !for_style && story_.at_top,
          .last_in_cell = !for_style && tables_.IsOpen() && tables_.IsLastParagraphOfCell(paragraph_.number)};
}

// A positional tab goes to the centre or the end of the line whatever the stops are, so the host needs a stop there.
// One of its kind close by is taken to be meant for it, as the stops of a header often are.
void CFImport::AddPositionalTabStop(TabJc kind, bool from_indents) {
  const ParagraphPlace place = ParagraphPlaceOf(false);
  const int32_t width = place.in_table ? tables_.current().CurrentCellTextWidth() : place.text_width;
  if (width <= 0) return;
  const int32_t start = from_indents ? formats_.para.left_indent : 0;
  const int32_t end = width - (from_indents ? formats_.para.right_indent : 0);
  const int32_t position = kind == TabJc::center ? start + (end - start) / 2 : end;
  const int32_t tolerance = width / 10;
  const bool has_stop = std::ranges::any_of(formats_.para.tab_stops, [&](const TabStop& stop) {
    const bool same_kind = stop.kind == kind || (kind == TabJc::right && stop.kind == TabJc::end);
    return same_kind && std::abs(stop.position - position) <= tolerance;
  });
  if (has_stop || position <= 0) return;
  formats_.para.AddTabStop({kind, position});
  paragraph_.entry.format.tabs = BuildTabSlots(formats_.para, paragraph_.entry.format, place);
}

void CFImport::EndParagraph() {
  EndParaProps();
  // Without a run, the mark decides: one that shows keeps the paragraph, though its style hides text, and a hidden one
  // hides it. But Word keeps two tables apart with such a paragraph, and the host would join them into one. In the
  // body it is needed only where nothing else shows between them; in a cell it is kept.
  if (!paragraph_.has_run && paragraph_.has_mark_format) {
    const bool separates =
        outlines_.SeparatesTables(paragraph_.number) && (tables_.IsOpen() || collector_.EndsInTable());
    formats_.run.hidden = formats_.paragraph_mark.hidden && !separates;
    if (separates && formats_.paragraph_mark.hidden) FoldAway(paragraph_.entry.format);
  }
  if (!paragraph_.has_section_break && IsDroppedParagraph(StartOutput())) return;

  formats_.run = paragraph_.has_mark_format ? formats_.paragraph_mark : formats_.saved_run;
  SelectFontSlot(kParagraphMark);
  // The host ends a story with a paragraph of its own, which the last one can be unless it is in a table.
  const bool can_close = paragraph_.number == story_.last_paragraph && !tables_.IsOpen();
  if (paragraph_.has_section_break) {
    // It is the section's last line, even where the section has no other: a bookmark in it stays in that section.
    WriteParagraphEnd(can_close && collector_.length() == 0);
    sections_.BreakSection(collector_.length());
    UpdateTextWidth();
  } else {
    WriteParagraphEnd(can_close && (!story_.is_main() || IsClosingEmptyParagraph()));
  }
}

// The closing paragraph of the main story is written back only where Word needs one: as the story's only paragraph,
// or after a table. Only there may an empty last paragraph become it; elsewhere it keeps a mark of its own.
bool CFImport::IsClosingEmptyParagraph() const {
  return !collector_.HasOpenParagraphText() && (collector_.length() == 0 || collector_.EndsInTable());
}

// An empty paragraph that ends in hidden text is hidden itself, but a cell cannot do without its last one.
bool CFImport::IsDroppedParagraph(bool mark_shows) const {
  if (mark_shows || collector_.HasOpenParagraphText()) return false;
  return !tables_.IsOpen() || !tables_.IsLastParagraphOfCell(paragraph_.number);
}

// The character that closes a story belongs to no run. An empty paragraph there still keeps the look of its mark, which
// sets its line's height, in a run without characters.
void CFImport::WriteParagraphEnd(bool closing) {
  const bool is_empty = !collector_.HasOpenParagraphText();
  if (!closing) collector_.Append(kParagraphMark);
  if (closing && is_empty) {
    AddCurrentRun();
  } else {
    CommitRun(closing);
  }
  if (closing) collector_.Append(kStoryEnd);
  AddParagraph();
  story_.closed = closing;
}

// Between two paragraphs of one style, either may do without its space on that side; between two items of one
// list, either does without its automatic space.
void CFImport::AddParagraph() {
  NeighbourParagraph current = {.count = 0,
                                .style = ParagraphStyleNumber(),
                                .list = paragraph_.list_applied ? formats_.para.num_id : 0,
                                .contextual_spacing = formats_.para.contextual_spacing,
                                .automatic_space_after = HasAutomaticSpaceAfter(formats_.para, settings_)};
  const NeighbourParagraph& before = story_.neighbour;
  if (before.count != 0 && before.count == collector_.paragraph_count()) {
    const bool same_style = before.style == current.style;
    const bool same_list = current.list != 0 && before.list == current.list;
    if ((same_style && current.contextual_spacing) ||
        (same_list && HasAutomaticSpaceBefore(formats_.para, settings_))) {
      paragraph_.entry.format.space_before = 0;
    }
    if ((same_style && before.contextual_spacing) || (same_list && before.automatic_space_after)) {
      ParaFormatEntry previous = collector_.last_paragraph_format();
      previous.format.space_after = 0;
      collector_.SetLastParagraphFormat(previous);
    }
  }
  collector_.AddParagraph(paragraph_.entry, current.style);
  current.count = collector_.paragraph_count();
  story_.neighbour = current;
  story_.at_top = false;
}

uint16_t CFImport::ParagraphStyleNumber() const {
  return styles_.HostNumber(formats_.para.style != 0 ? formats_.para.style : styles_.default_paragraph_style());
}

}  // namespace vzdocx::reader

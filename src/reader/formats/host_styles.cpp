// The paragraph and character styles as records of the host's document.
#include <algorithm>

#include "platform/code_page.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// Turns each exported style into a host record by sending its formats through the importer's own
// paragraph and run state. BuildHostStyleRecords assigns the host numbers, then clears that state
// before each style and once more at the end. BuildHostStyleRecord loads the style's formats,
// builds the paragraph, font and run attributes from them, and for a character style lets KeepOnly
// strip what the style does not set.
void ClearFace(FontEntry& font) {
  constexpr size_t kClearedAnsiBytes = 4;
  font.charset = Charset::kAnsi;
  font.pitch_and_family = 0;
  std::fill_n(font.ansi_face_name.begin(), kClearedAnsiBytes, '\0');
  font.face_name = {};
}

// The record of a character style holds only what the style sets, unless that is nothing at all.
void KeepOnly(Flags<CharProperty> properties, HostStyleRecord& record) {
  record.char_properties = properties;
  if (properties.empty()) return;
  if (!properties.Has(CharProperty::kFont)) ClearFace(record.font);
  if (!properties.Has(CharProperty::kSize)) record.font.height = record.font.width = 0;
  if (!properties.Has(CharProperty::kBold)) record.font.weight = 0;
  if (!properties.Has(CharProperty::kItalic)) record.font.italic = 0;
  if (!properties.Has(CharProperty::kUnderline)) record.font.underline = HostUnderline::kNone;
  if (!properties.Has(CharProperty::kStrikeOut)) record.font.strike_out = 0;
  if (!properties.Has(CharProperty::kBaselineOffset)) record.baseline_offset = 0;
  if (!properties.Has(CharProperty::kTextColor)) record.text_color = 0;
  if (!properties.Has(CharProperty::kBackground)) record.background_color = 0;
}

void DescribeIdentity(const StyleRecord& style, const StyleTable& styles, HostStyleRecord& record) {
  record.kind = style.type == StyleType::character ? HostStyleKind::kCharacter : HostStyleKind::kParagraph;
  record.is_builtin = style.builtin_number.has_value();
  record.builtin_number = style.builtin_number.value_or(0);
  record.based_on = styles.HostNumber(style.base);
  if (style.type == StyleType::paragraph && !style.next.empty()) {
    const uint16_t next = styles.HostNumber(styles.FindStyleById(style.next));
    // A style that is followed by itself leaves the record's next field at its initial value.
    if (next != style.host_number) record.next = next;
  }
}

}  // namespace

void CFImport::BuildHostStyleRecords() {
  // The numbers must exist before the first record is built, since records refer to their base and
  // next styles by number.
  styles_.AssignHostNumbers(formats_.default_para, formats_.default_run);
  for (const StyleRecord& style : styles_.records()) {
    if (!style.is_exported) continue;
    paragraph_ = {};
    ResetStoryState();
    doc_info_.AddStyle(BuildHostStyleRecord(style), style.name);
  }
  // Without this, the last style's paragraph and run state would still be there for whatever is
  // imported next.
  paragraph_ = {};
  ResetStoryState();
}

// The style's formats go the way that those of a paragraph and a run go.
HostStyleRecord CFImport::BuildHostStyleRecord(const StyleRecord& style) {
  HostStyleRecord record;
  DescribeIdentity(style, styles_, record);

  formats_.para = style.para_format;
  formats_.run = style.char_format;
  if (formats_.para.num_id != 0) ApplyNumbering(&style);
  BuildHostParaFormat(true);
  record.paragraph = paragraph_.entry;
  HostListFormat& list = record.paragraph.list;
  // The index is read as one into the numbering's texts and written back as one into the
  // document's strings, so each affix can be converted only once.
  list.prefix_text = doc_info_.AddString(numbering_.list_texts().Get(list.prefix_text));
  list.suffix_text = doc_info_.AddString(numbering_.list_texts().Get(list.suffix_text));

  // A style has no text to choose a font by, so this mark stands in for it. The choice reads
  // formats_.run, which must already hold the style's format.
  SelectFontSlot(kObjectMark);
  record.font = BuildRunFont();
  record.font.SetAnsiFace(platform::EncodeText(platform::kDefaultCodePage, record.font.face()));
  const bool is_character_style = style.type == StyleType::character;
  const RunAttributes attributes = BuildRunAttributes(is_character_style);
  record.baseline_offset = attributes.baseline_offset;
  record.text_color = attributes.text_color;
  record.background_color = attributes.background_color;
  // This comes last because it clears fields that the steps above fill in, among them the start of
  // the ANSI face name.
  if (is_character_style) KeepOnly(style.char_properties, record);
  return record;
}

}  // namespace vzdocx::reader

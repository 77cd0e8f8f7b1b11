// Run text, and the character runs that cover it in the host's terms.
#include <algorithm>
#include <string>

#include "core/characters.h"
#include "core/numeric.h"
#include "core/units.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// The characters that would give the text a structure that no record describes.
bool IsReserved(char16_t c) { return c == kStoryEnd || c == kObjectMark; }

// Nearly all text passes, so this has no early exit: the compiler can then check many characters at a time.
bool NeedsNoCare(std::u16string_view text) {
  uint16_t suspects = 0;
  for (const char16_t c : text) suspects |= static_cast<uint16_t>((c <= u'\r') | IsSurrogate(c));
  return suspects == 0;
}

// Without reserved characters and lone surrogates, and with the breaks in the text as readers show them.
std::u16string HostText(std::u16string_view text, bool caps) {
  std::u16string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      result += c;
      result += text[++i];
    } else if (c == kParagraphMark) {
      result += u' ';  // a line feed in the text, which readers show as a space
    } else if (c == u'\r') {
      result += kLineBreak;  // as readers show a carriage return in the text
    } else if (!IsSurrogate(c) && !IsReserved(c)) {
      result += caps ? ToUpperChar(c) : c;
    }
  }
  return result;
}

bool IsSmallLetter(char16_t c) { return ToUpperChar(c) != c; }

// Readers draw the small letters of small capitals at this share of the size.
int32_t SmallCapitalSize(int32_t size) {
  constexpr int32_t kSmallCapitalShare = 80 * kOnePercent;
  return MulDiv(size, kSmallCapitalShare, kHundredPercent);
}

bool IsRaisedOrLowered(const CharFormat& format) {
  return format.vertical_align == VerticalAlignRun::superscript || format.vertical_align == VerticalAlignRun::subscript;
}

int16_t FontHeight(const CharFormat& format) {
  const int32_t size = format.IsComplexScript() ? format.complex_script_size : format.size;
  const int16_t height = Saturate<int16_t>(int64_t{size} * kTwipsPerHalfPoint);
  return IsRaisedOrLowered(format) ? static_cast<int16_t>(ScriptHeight(height)) : height;
}

HostUnderline UnderlineOf(Underline underline) {
  switch (underline) {
    case Underline::single:
    case Underline::thick: return HostUnderline::kSingle;
    case Underline::double_: return HostUnderline::kDouble;
    case Underline::words: return HostUnderline::kWords;
    default: return HostUnderline::kNone;
  }
}

int16_t BaselineOffset(const CharFormat& format) {
  int64_t offset = int64_t{format.position} * kTwipsPerHalfPoint;
  if (IsRaisedOrLowered(format)) {
    offset += ScriptOffset(FontHeight(format), format.vertical_align == VerticalAlignRun::superscript);
  }
  return static_cast<int16_t>(std::clamp<int64_t>(offset, -kMaxBaselineOffset, kMaxBaselineOffset));
}

}  // namespace

bool CFImport::IsOutputEnabled() const {
  if (formats_.run.hidden) return false;
  const FieldRecord* field = fields_.current();
  return field == nullptr || !field->HidesContent();
}

bool CFImport::StartOutput() {
  FieldRecord* field = fields_.current();
  if (!formats_.run.hidden && field != nullptr && field->page_marker_unformatted) RefreshFieldMarker(*field);
  return IsOutputEnabled();
}

// The host has no look of capitals, so the letters become capitals themselves.
void CFImport::OnRunText(std::u16string_view text) {
  if (!StartOutput()) return;
  CharFormat& run = formats_.run;
  if (!run.small_caps || run.caps) return AppendRunText(text, run.caps);
  // Small capitals are drawn at a smaller size where the letters were small.
  const CharFormat kept = run;
  while (!text.empty()) {
    const bool small = IsSmallLetter(text.front());
    const size_t count =
        std::ranges::find_if(text, [&](char16_t c) { return IsSmallLetter(c) != small; }) - text.begin();
    if (small) {
      run.size = SmallCapitalSize(run.size);
      run.complex_script_size = SmallCapitalSize(run.complex_script_size);
    }
    AppendRunText(text.substr(0, count), true);
    run = kept;
    text.remove_prefix(count);
  }
}

void CFImport::AppendRunText(std::u16string_view text, bool caps) {
  std::u16string converted;
  if (caps || !NeedsNoCare(text)) text = converted = HostText(text, caps);
  while (!text.empty()) {
    const size_t count = SelectFontSlotOfStretch(text);
    collector_.Append(text.substr(0, count));
    text.remove_prefix(count);
  }
  CommitRun();
}

void CFImport::CommitRun(bool force) {
  if (!collector_.HasUncommittedText() && !(force && (marker_.active() || collector_.last_run() == nullptr))) return;
  AddCurrentRun();
}

void CFImport::AddCurrentRun() {
  if (story_.closed) return;
  RunAttributes attributes = BuildRunAttributes(false);
  attributes.font = collector_.FindOrAddFont(BuildRunFont());
  attributes.property = marker_.mark();
  collector_.AddRun(attributes);
}

FontEntry CFImport::BuildRunFont() const {
  const CharFormat& format = formats_.run;
  FontEntry font = fonts_[font_slot_.font].font;
  if (font.charset == Charset::kAnsi && font_slot_.charset != Charset::kNone) font.charset = font_slot_.charset;
  if (font.charset == Charset::kMac) font.charset = Charset::kAnsi;

  const bool complex_script = format.IsComplexScript();
  font.weight = (complex_script ? format.complex_script_bold : format.bold) ? kBoldWeight : kRegularWeight;
  font.italic = complex_script ? format.complex_script_italic : format.italic;
  font.height = static_cast<int16_t>(-FontHeight(format));
  font.width = HostFontWidth(font.height, format.width_scale);
  font.underline = UnderlineOf(format.underline);
  font.strike_out = format.strike || format.double_strike;
  return font;
}

RunAttributes CFImport::BuildRunAttributes(bool for_character_style) {
  const CharFormat& format = formats_.run;
  RunAttributes attributes;
  attributes.baseline_offset = BaselineOffset(format);
  attributes.text_color = format.color == AutoColor ? kHostAutoColor : format.color;
  attributes.background_color = format.highlight;
  if (format.highlight == AutoColor) {
    attributes.background_color = theme_.ResolveShadingColor(format.shading, kNoBackground);
    // The host's automatic colour is always dark, while Word's turns white on a dark shading.
    if (format.color == AutoColor && !for_character_style && IsDarkColor(attributes.background_color)) {
      attributes.text_color = kWhite;
    }
  }
  const bool has_style = format.style != 0 && format.style != styles_.default_paragraph_font();
  attributes.style = has_style ? styles_.HostNumber(format.style) : ParagraphStyleNumber();
  return attributes;
}

}  // namespace vzdocx::reader

// Applying styles to the current formats.
#include "reader/formats/current_formats.h"

#include "reader/formats/style_table.h"

namespace vzdocx::reader {
namespace {

// Brings styles into the current paragraph and run formats: a style's finished formats are copied
// whole, while its own or conditional lists are replayed over what is there. LoadStyleFormats must
// copy first, or the copy would wipe out the replay.
void Replay(CurrentFormats& formats, const PropLists& lists, ReplayMode mode) {
  ReplayParaProps(formats.para, lists.paragraph);
  ReplayRunProps(formats.run, lists.run, mode);
}

}  // namespace

bool CurrentFormats::ApplyParagraphStyle(const StyleRecord& style) {
  if (style.type != StyleType::paragraph && style.type != StyleType::table) return false;
  para = style.para_format;
  run = style.char_format;
  return true;
}

void CurrentFormats::ReplayStyle(const StyleRecord& style, ReplayMode mode) { Replay(*this, style.own, mode); }

void CurrentFormats::LoadStyleFormats(const StyleRecord& style) {
  para = style.para_format;
  run = style.char_format;
  Replay(*this, style.conditional(TblStyleOverride::wholeTable), ReplayMode::kAssign);
}

void CurrentFormats::ApplyTableStyleConditions(const StyleRecord& style, TableConditions conditions) {
  // Where two conditions set the same property, the later one in kConditionOrder wins, as it is
  // assigned over the earlier.
  for (const auto& [slot, bit] : kConditionOrder) {
    if (conditions.Has(bit)) Replay(*this, style.conditional(slot), ReplayMode::kAssign);
  }
}

}  // namespace vzdocx::reader

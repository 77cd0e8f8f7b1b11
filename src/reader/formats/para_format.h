// The paragraph format as the document states it. Lengths are twips.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/vocabulary/elements.h"
#include "core/vocabulary/keywords.h"
#include "core/xml/attribute_sets.h"
#include "hostdoc/para_format.h"
#include "reader/formats/border_set.h"

namespace vzdocx::reader {

class PropTokenList;
struct RecordedProp;

VZDOCX_KEYWORDS(FrameAnchor, 3, margin, page, text);
VZDOCX_KEYWORDS(FrameAlignment, 5, center, inside, left, outside, right);

// Word's own limit. It keeps the copy that every paragraph and every derived style makes small.
inline constexpr size_t kMaxTabStops = 64;

struct TabStop {
  TabJc kind = TabJc::kUnknown;
  int32_t position = 0;

  // False for what the host cannot show.
  bool IsUsable() const { return position > 0 && kind != TabJc::kUnknown && kind != TabJc::bar; }
};

// The horizontal part of w:framePr.
struct ParaFrame {
  FrameAnchor anchor = FrameAnchor::page;
  int32_t position = 0;
  FrameAlignment alignment = FrameAlignment::kUnknown;
};

struct ParaFormat {
  uint32_t style = 0;  // 1-based into the style table; 0 for none
  int32_t left_indent = 0;
  int32_t right_indent = 0;
  int32_t first_line_indent = 0;  // negative: hanging
  int32_t num_id = 0;             // 0: no list
  int32_t list_level = 0;
  BorderSet borders;
  Shading shading;
  int32_t space_before = 0;
  int32_t lines_before = 0;
  int32_t space_after = 0;
  int32_t lines_after = 0;
  int32_t line = kWordSingleLine;  // under the automatic rule, in 240ths of a line
  LineSpacingRule line_rule = LineSpacingRule::auto_;
  Jc justification = Jc::left;
  std::vector<TabStop> tab_stops;  // in ascending position, no two at one
  std::optional<ParaFrame> frame;
  bool keep_lines = false;
  bool keep_next = false;
  bool page_break_before = false;
  bool widow_control = true;
  bool auto_space_before = false;
  bool auto_space_after = false;
  bool contextual_spacing = false;
  bool right_to_left = false;
  bool in_table = false;

  // A stop of the kind "clear" removes the one at its position.
  void AddTabStop(TabStop stop);
  // Stores one parsed attribute of w:ind or w:spacing.
  void Apply(Attribute attribute, int32_t value);
};

// The switch that an on/off element of w:pPr sets; null for any other element.
bool ParaFormat::*ParaSwitchOf(Element element);

void ReplayParaProps(ParaFormat& format, const PropTokenList& list);
void RecordTabStop(PropTokenList& list, TabStop stop);
TabStop ReadTabStopAttrs(const RecordedProp& prop);

// Whether the replay ends at this property: a border side that only tables have.
bool EndsParaReplay(const RecordedProp& prop);

}  // namespace vzdocx::reader

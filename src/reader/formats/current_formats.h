// The formats in force at the point being read, and those that reading returns to.
#pragma once

#include <cstdint>

#include "hostdoc/host_values.h"
#include "reader/formats/border_set.h"
#include "reader/formats/char_format.h"
#include "reader/formats/para_format.h"
#include "reader/formats/table_conditions.h"

namespace vzdocx::reader {

struct StyleRecord;

struct CurrentFormats {
  ParaFormat para;
  CharFormat run;

  ParaFormat default_para;  // the document's defaults
  CharFormat default_run;
  CharFormat saved_run;       // what each run of the paragraph starts from
  CharFormat paragraph_mark;  // if the paragraph gives its mark properties of its own
  CharFormat outer_run;       // of a run around a ruby, whose base holds runs of its own

  // Filled by the children of a border or margin group, for the group's end handler to take.
  BorderSet working_borders;
  Sides<int32_t> working_margins;

  // All of these change `para` and `run` alone.
  void LoadDefaults() {
    para = default_para;
    run = default_run;
  }
  void SetStyle(uint32_t style) { para.style = run.style = style; }
  // Takes over the formats of a paragraph or table style; false for any other.
  bool ApplyParagraphStyle(const StyleRecord& style);
  // In a table, a paragraph style is laid over the cell's formats instead.
  void ReplayStyle(const StyleRecord& style, ReplayMode mode);
  // Takes over a table style's formats, with what it says for the whole table.
  void LoadStyleFormats(const StyleRecord& style);
  void ApplyTableStyleConditions(const StyleRecord& style, TableConditions conditions);
};

}  // namespace vzdocx::reader

// What the reader keeps while it is inside a w:drawing, a w:pict or a w:object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostdoc/picture_record.h"
#include "reader/drawing/shape_props.h"

namespace vzdocx::reader {

// The non-visual properties of a drawing, a picture or a shape.
struct DocPr {
  uint32_t id = 0;
  uint32_t name_id = 0;
  bool excluded = false;  // hidden, or named as something that the export made up
};

// One wp:anchor or wp:inline.
struct DrawingState {
  PictureRecord picture;  // being filled
  DocPr properties;
  std::u16string hyperlink_target;
  Rect inline_rect;
  bool excluded = false;
  bool no_move = false;
  bool no_resize = false;
  bool group_begun = false;
  bool line_given = false;  // by the current wps:wsp itself, which its style's line gives way to
  Rect child_space;         // of the group, as a:chOff and a:chExt give it
  bool child_offset_given = false;
  bool child_extent_given = false;
  size_t anchor_count = 0;  // the collector's, when it began
};

// One w:pict or w:object. The counts are those of the lists when it began.
struct LegacyObjectState {
  bool is_object = false;
  int32_t width = 0;  // the object's own size
  int32_t height = 0;
  size_t anchor_count = 0;
  size_t picture_count = 0;
  size_t shape_count = 0;
};

}  // namespace vzdocx::reader

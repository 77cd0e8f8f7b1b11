// One imported shape, picture, text box or group. Lengths are twips.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/vocabulary/vml.h"
#include "hostdoc/host_values.h"
#include "hostdoc/para_format.h"
#include "hostdoc/picture_record.h"
#include "reader/collector/text_block_record.h"

namespace vzdocx::reader {

// Start is left or top, end is right or bottom. Without an alignment a shape is placed by its offset.
enum class Alignment : uint8_t { kNone, kStart, kCenter, kEnd, kInside, kOutside };
// Where the host has no alignment for a frame, or the frame is only as wide as its text, the paragraph takes the
// frame's, so that the text stands where the frame would put it. The host's records hold no page parity: inside and
// outside are taken as they are on a right-hand page, the first, where they are left and right.
std::optional<HostAlignment> ParagraphAlignmentFor(Alignment alignment);
// The text is the column or the paragraph, the character also stands for its line. The start and end margins are
// the strips of page beside the text: left and right, or top and bottom; the inside one counts as the start.
enum class RelativeTo : uint8_t { kMargin, kPage, kText, kCharacter, kStartMargin, kEndMargin };
enum class Wrap : uint8_t { kTopAndBottom, kSquare, kNone, kTight, kThrough };

// What a size given as a share is a share of. At the start and end are the left and right or the top and bottom
// margins.
enum class SizeBase : uint8_t { kMargin, kPage, kStartMargin, kEndMargin, kInsideMargin, kOutsideMargin };

struct RelativeSize {
  int32_t share = 0;  // in thousandths of a percent; 0 keeps the size that the markup gives beside it
  SizeBase base = SizeBase::kPage;
};

struct AxisPosition {
  RelativeTo relative_to = RelativeTo::kText;
  Alignment alignment = Alignment::kNone;
};

// The size is what the markup gave last and may be 0 or negative.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;

  bool HasArea() const { return width > 0 && height > 0; }
};

inline constexpr int32_t kOpaque = 0x10000;
inline constexpr uint32_t kNoFill = kNoPageColor;
inline constexpr Sides<int32_t> kDefaultInsets = {144, 72, 144, 72};
inline constexpr int32_t kDefaultCoordinateSize = 1000;
inline constexpr int32_t kWholeRule = 1000;                // in tenths of a percent
inline constexpr ColorRef kRuleGray = Rgb(160, 160, 160);  // of a rule that gives no colour

struct ShapeProps {
  // Its place in the ShapeList, where the members of a group follow it.
  uint32_t level = 1;
  size_t parent = 0;  // of a member
  bool is_group = false;

  // Its anchor
  uint32_t section = 0;  // 0-based
  uint32_t text_position = 0;

  // Its identity
  uint32_t doc_pr_id = 0;
  uint32_t name_id = 0;  // in the reader's pool of names
  bool is_drawing_ml = false;
  bool dropped = false;  // it leaves the list at its end tag
  ShapeType type = ShapeType::kNone;

  // Its position
  Rect rect;  // of a member: in the coordinates of its group
  RelativeSize relative_width;
  RelativeSize relative_height;
  Rect child_space = {0, 0, kDefaultCoordinateSize, kDefaultCoordinateSize};
  AxisPosition horizontal;
  AxisPosition vertical;
  bool simple_position = false;
  bool layout_in_cell = false;
  bool may_be_inline = false;
  bool is_inline = false;  // takes the place of a character
  bool behind_text = false;
  uint32_t z_order = 0;         // as the document gives it
  int32_t stacking_number = 0;  // as the host gets it
  Wrap wrap = Wrap::kNone;
  bool wrap_given = false;
  Sides<int32_t> distances = {180, 0, 180, 0};

  // Its look
  bool filled = true;
  uint32_t fill_color = kNoFill;
  int32_t opacity = kOpaque;
  bool stroked = true;
  int32_t line_width = 15;
  static constexpr int32_t kThinnestLine = 1;

  // Its content
  bool is_picture = false;  // known before the picture is complete
  std::optional<PictureRecord> picture;
  Sides<int32_t> insets = kDefaultInsets;
  bool grows_with_text = false;     // its height is that of its text
  bool width_from_text = false;     // it is as wide as its text, which sets its size once it is read
  bool height_from_text = false;    // the same for its height, of a frame that gives a width alone
  bool width_from_table = false;    // of a floating table's frame, as wide as the table
  int32_t drop_cap_lines = 0;       // of the paragraph that a drop cap starts, which are as tall as its frame
  std::u16string text_box_content;  // captured XML, until it is read into `story`
  // What VML draws rather than holds, which becomes a story: a horizontal rule, and the text of WordArt.
  bool is_rule = false;
  int32_t rule_share = kWholeRule;  // of the text's width, unless the style gives a width
  Alignment rule_alignment = Alignment::kNone;
  std::u16string word_art;
  std::u16string word_art_font;
  bool word_art_bold = false;
  bool word_art_italic = false;
  std::vector<TextBlockRecord> story;
  bool holds_no_text = false;  // its story is one empty paragraph

  bool is_member() const { return level > 1; }
  bool has_story() const { return !story.empty(); }
  // A rectangle that shows its fill or its outline, and holds neither text nor a picture. A frame would not show
  // another outline.
  bool is_empty_box() const {
    const bool fill_shows = filled && fill_color <= kWhite && opacity > 0;
    return type == ShapeType::kRectangle && !dropped && !is_group && !is_picture && !picture && rect.HasArea() &&
           text_box_content.empty() && word_art.empty() && (fill_shows || outline_width() > 0);
  }
  bool has_content() const { return !is_group && (has_story() || picture); }
  bool is_inline_frame() const { return is_inline && !is_group && has_story(); }
  // A line of width 0 is the thinnest that can be drawn.
  int32_t outline_width() const { return stroked ? std::max(line_width, kThinnestLine) : 0; }
  // The width that is left for the text of a text box.
  int32_t TextWidth() const;

  // What a VML shape takes from the shape type that it names.
  void AssignFrom(const ShapeProps& shape_type);
  void SetPicture(PictureRecord record);
  // An empty text box gets no story unless it is a box in its own right.
  void SetStory(std::vector<TextBlockRecord> pieces);
};

}  // namespace vzdocx::reader

// One level of an exported list, made from the list format of a paragraph or a style.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/color.h"
#include "core/xml/xml_writer.h"
#include "hostdoc/font_entry.h"
#include "hostdoc/para_format.h"
#include "hostdoc/string_pool.h"

namespace vzdocx::writer {

struct ExportStyle;
class FontList;

// A paragraph or style with a number or bullet. The font and colours are those of the paragraph's first run.
struct ListContext {
  const ParaFormatEntry& paragraph;
  const HostFontHead& font;
  uint32_t font_id = 0;
  uint32_t text_color = AutoColor;
  uint32_t background_color = AutoColor;
  std::span<const std::u16string> strings;  // those that the list format's ids refer to
  const ExportStyle* style = nullptr;       // null for a paragraph
};

// All that a paragraph must share with a level in order to use it.
struct ListLevelLook {
  uint32_t level = 0;
  HostNumberStyle type = HostNumberStyle::kDecimal;
  char16_t bullet = 0;
  int32_t size = 0;        // half-points
  uint32_t prefix_id = 0;  // in the pool of list texts
  uint32_t suffix_id = 0;
  HostListSeparator separator = HostListSeparator::kTabStop;
  int32_t tab_left_indent = 0;  // the indents matter only where they place the tab after the number
  int32_t tab_first_line_indent = 0;
  uint32_t text_color = AutoColor;
  uint32_t background_color = AutoColor;
  bool bold = false;
  bool italic = false;
  bool strike_out = false;
  HostUnderline underline = HostUnderline::kNone;
  // Of a compound number, the suffixes that the host showed after the numbers above; none where the list's own go.
  std::array<std::optional<uint32_t>, kListLevelCount> suffix_ids_above = {};

  bool is_bullet() const { return type == HostNumberStyle::kBullet; }
  auto operator<=>(const ListLevelLook&) const = default;
};

struct ListLevelDef {
  // A level that no paragraph has used.
  static ListLevelDef Preset(uint32_t level, bool is_bullet, uint32_t dot_id);

  bool Matches(const ListLevelDef& stored) const { return stored.defined && look == stored.look; }
  // The bullet, or the placeholder of the number between its affixes.
  std::u16string BuildText(const StringPool& texts) const;
  // What a deeper level of a compound list shows of this one: the number and a suffix, by default its own.
  std::u16string BuildTextAbove(const StringPool& texts, std::optional<uint32_t> suffix_id = std::nullopt) const;

  ListLevelLook look;
  bool defined = false;
  bool restart = false;
  bool compound = false;
  uint32_t start = 0;
  int32_t left_indent = 0;
  int32_t first_line_indent = 0;
  uint32_t font_id = 0;
  const ExportStyle* style = nullptr;
};

// Nothing when the paragraph has no list, or a number deeper than Word's levels go. Affixes are added to `texts`.
std::optional<ListLevelDef> MakeListLevel(const ListContext& context, StringPool& texts);

// Appends the w:lvl.
void WriteListLevel(XmlNode& parent, const ListLevelDef& level, std::u16string_view text, const FontList& fonts);

}  // namespace vzdocx::writer

// Markup of styles and lists for tests.
#pragma once

#include <string>

#include "support/block_view.h"

namespace vzdocx::test::formats {

inline std::string Val(const std::string& element, const std::string& value) {
  return "<w:" + element + " w:val='" + value + "'/>";
}

inline std::string Val(const std::string& element, int value) { return Val(element, std::to_string(value)); }

// Its name is its id.
inline std::string Style(const std::string& type, const std::string& id, const std::string& children = "",
                         const std::string& attributes = "") {
  return "<w:style w:type='" + type + "' w:styleId='" + id + "' " + attributes + ">" + Val("name", id) + children +
         "</w:style>";
}

// Starting at 1, as Word's lists mostly do; a later w:start replaces it.
inline std::string Level(int level, const std::string& text, const std::string& children = "") {
  return "<w:lvl w:ilvl='" + std::to_string(level) + "'>" + Val("start", 1) + Val("lvlText", text) + children +
         "</w:lvl>";
}

inline std::string Abstract(int id, const std::string& children) {
  return "<w:abstractNum w:abstractNumId='" + std::to_string(id) + "'>" + children + "</w:abstractNum>";
}

inline std::string Num(int id, int abstract_id, const std::string& overrides = "") {
  return "<w:num w:numId='" + std::to_string(id) + "'>" + Val("abstractNumId", abstract_id) + overrides + "</w:num>";
}

inline std::string Override(int level, const std::string& children) {
  return "<w:lvlOverride w:ilvl='" + std::to_string(level) + "'>" + children + "</w:lvlOverride>";
}

// A definition and an instance of it, both with the id.
inline std::string List(const std::string& levels, int id = 1) { return Abstract(id, levels) + Num(id, id); }

inline std::string NumPr(int level = 0, int num_id = 1) {
  return "<w:numPr>" + Val("ilvl", level) + Val("numId", num_id) + "</w:numPr>";
}

inline std::string Item(int level = 0, int num_id = 1) { return Paragraph("x", NumPr(level, num_id)); }

// What the host shows around the paragraph's number, which is '#'; a '+' stands for the numbers of the levels above.
inline std::u16string Label(const TextView& view, uint32_t position = 1) {
  const HostListFormat list = view.list(position);
  const auto affix = [&](char16_t character, uint16_t text) {
    return (character != 0 ? std::u16string(1, character) : u"") + view.String(text);
  };
  if (list.style == HostNumberStyle::kBullet) return u"bullet";
  if (!list.is_list()) return u"none";
  return (list.flags.Has(HostListFlag::kCompound) ? u"+" : u"") + affix(list.prefix_char, list.prefix_text) + u"#" +
         affix(list.suffix_char, list.suffix_text);
}

}  // namespace vzdocx::test::formats

// The host's styles, with the ids and bases under which they are exported.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/host_doc_block.h"

namespace vzdocx::writer {

inline constexpr std::u16string_view kDefaultFontFace = u"Arial";
inline constexpr int16_t kDefaultFontSize = 24;  // half-points

// The UTF-16 face, or else the bytes of the 8-bit one.
std::u16string FaceOf(const FontEntry& font);

struct ExportStyle {
  HostStyleRecord record;
  std::u16string name;
  std::u16string id;    // what refers to the style: its name, unless that is empty, too long or taken
  std::u16string face;  // of its font
  const ExportStyle* base = nullptr;

  bool is_paragraph_style() const { return record.kind == HostStyleKind::kParagraph; }
};

// Never empty: a document without styles gets a default one. No chain of bases runs in a circle.
class StyleList {
 public:
  // A style that is neither for paragraphs nor for characters gives kInternalError. The styles' formats lose the
  // default tab stops of that width.
  StyleList(std::span<const HostStyle> host_styles, uint32_t default_tab_width);
  StyleList(const StyleList&) = delete;
  StyleList& operator=(const StyleList&) = delete;

  // By its 1-based number; the first style for a number that names none.
  const ExportStyle& Find(uint32_t number) const { return styles_[IndexOf(number)]; }
  // The style of a paragraph that names none: the paragraph style "Normal", else the first paragraph style.
  // Only a list of character styles has none, and then it is the first style.
  const ExportStyle& default_paragraph_style() const { return styles_[default_paragraph_style_]; }
  std::span<const ExportStyle> entries() const { return styles_; }

 private:
  size_t IndexOf(uint32_t number) const { return number >= 1 && number <= styles_.size() ? number - 1 : 0; }
  void AssignIds();
  void LinkBases();
  size_t FindDefaultParagraphStyle() const;

  std::vector<ExportStyle> styles_;
  size_t default_paragraph_style_ = 0;
};

}  // namespace vzdocx::writer

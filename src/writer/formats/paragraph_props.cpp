// The children of w:pPr, for paragraphs and for styles.
#include <algorithm>
#include <span>

#include "core/numeric.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {
namespace {

// The slots in use. A tab at the right margin is the last.
std::span<const HostTabSlot> TabList(const HostParaFormat& format) {
  size_t count = 0;
  for (const HostTabSlot& slot : format.tabs) {
    if (slot.is_free()) break;
    ++count;
    // Counted before the stop, so the right-margin tab is still in the span while slots behind it
    // are not: left, right margin, left gives two.
    if (slot.kind == HostTabKind::kRightMargin) break;
  }
  return std::span(format.tabs).first(count);
}

// Compares whole slots. WriteTabs uses it to leave out the stops that the style already gives.
bool Holds(std::span<const HostTabSlot> tabs, const HostTabSlot& slot) {
  return std::ranges::find(tabs, slot) != tabs.end();
}

// A right-margin tab becomes an ordinary right tab; its place comes from GetTabPosition. Kinds not
// named here fall back to left.
TabJc TabKeyword(HostTabKind kind) {
  switch (kind) {
    case HostTabKind::kRight:
    case HostTabKind::kRightMargin: return TabJc::right;
    case HostTabKind::kCenter: return TabJc::center;
    case HostTabKind::kDecimal: return TabJc::decimal;
    default: return TabJc::left;
  }
}

Jc AlignmentKeyword(HostAlignment alignment) {
  switch (alignment) {
    case HostAlignment::kRight: return Jc::right;
    case HostAlignment::kCenter: return Jc::center;
    case HostAlignment::kJustified: return Jc::both;
    default: return Jc::left;
  }
}

// Writes what a format changes against its base: the style for a paragraph, the parent style for a
// style. It keeps references to its arguments, so it must not outlive them; both callers build and
// use it in one statement.
class ParagraphPropsWriter {
 public:
  ParagraphPropsWriter(XmlNode& out, const ParagraphProps& paragraph, const ExportStyle* base, bool is_style,
                       std::optional<ListReference> base_list = std::nullopt)
      : out_(out),
        paragraph_(paragraph),
        format_(paragraph.format),
        base_(base != nullptr ? &base->record.paragraph : nullptr),
        base_list_(base_list),
        is_style_(is_style) {}

  // The calls follow the order that the schema sets for the children of w:pPr, with jc after the
  // indents. A new property must go in at its schema place, not at the end.
  void Write() {
    WriteFlag(Element::keepNext, HostParaFlag::kKeepWithNext);
    WriteFlag(Element::keepLines, HostParaFlag::kKeepLines);
    WriteFlag(Element::pageBreakBefore, HostParaFlag::kPageBreakBefore);
    // Word keeps widows and orphans away where nothing says otherwise, which a style without a base must say.
    if (base_ == nullptr || Toggles(HostParaFlag::kAnyWidowControl)) {
      WriteOnOff(out_, Element::widowControl, format_.flags.Has(HostParaFlag::kAnyWidowControl));
    }
    WriteList();
    WriteBorders();
    WriteTabs();
    WriteSpacing();
    WriteIndents();
    if (base_ == nullptr || base_->format.alignment() != format_.alignment()) {
      out_.AddVal(Element::jc, KeywordText(AlignmentKeyword(format_.alignment())));
    }
  }

 private:
  template <typename Value>
  bool Differs(Value HostParaFormat::*field) const {
    // Without a base each field counts as changed, so a style with no parent spells out even its
    // zero spacing and indents.
    return base_ == nullptr || base_->format.*field != format_.*field;
  }

  // Without a base every flag counts as off.
  bool Toggles(HostParaFlag flag) const {
    return format_.flags.Has(flag) != (base_ != nullptr && base_->format.flags.Has(flag));
  }

  void WriteFlag(Element name, HostParaFlag flag) {
    if (!Toggles(flag)) return;
    if (format_.flags.Has(flag)) {
      out_.AddElement(name);
    } else {
      // The flag is on in the base, so leaving the element out would keep it on. Without a base
      // this branch is not reached, since a toggle then means that the flag is set.
      WriteOnOff(out_, name, false);
    }
  }

  void WriteList() {
    if (!paragraph_.list && (base_ == nullptr || !base_->list.is_list())) return;
    // A reader may leave out the number of a style that names the same list as its base.
    if (paragraph_.list && paragraph_.list == base_list_) return;
    // With no list here but one in the base, the default reference is written to override the
    // inherited number.
    const ListReference list = paragraph_.list.value_or(ListReference());
    XmlNode& numbering = out_.AddElement(Element::numPr);
    numbering.AddVal(Element::ilvl, list.level);
    numbering.AddVal(Element::numId, list.num_id);
  }

  void WriteBorders() {
    using enum HostParaBorder;
    const Flags<HostParaBorder> own = format_.borders;
    const Flags<HostParaBorder> inherited = base_ != nullptr ? base_->format.borders : Flags<HostParaBorder>();
    if (!own.Has(kAnySide) && !inherited.Has(kAnySide)) return;
    // Any difference, even in width alone, rewrites the whole set of borders below.
    if (own == inherited && !Differs(&HostParaFormat::border_width) && !Differs(&HostParaFormat::border_distance)) {
      return;
    }

    XmlNode& borders = out_.AddElement(Element::pBdr);
    // Sides without a line are written too, as none, so that a side of the style does not show
    // through.
    for (const Side side : kSidesInSchemaOrder) {
      WriteBorder(borders, ElementOf(side), own.Has(ParaBorderOf(side)), Border::none);
    }
    // Without sides of its own, the format follows the base's flag, so a line between that came
    // with the base's borders is cancelled as well. With sides of its own, the line between is
    // drawn only if there is a top or bottom line; a left line alone gives nil.
    if (!(own.Has(kAnySide) ? own : inherited).Has(kNoneBetween)) {
      WriteBorder(borders, Element::between, own.HasAny({kTop, kBottom}), Border::nil);
    } else if (own.Has(kAnySide) && inherited.Has(kAnySide) && !inherited.Has(kNoneBetween)) {
      borders.AddVal(Element::between, KeywordText(Border::nil));  // or the style's line comes back
    }
  }

  void WriteBorder(XmlNode& borders, Element name, bool has_line, Border no_line) const {
    const Border line = format_.borders.Has(HostParaBorder::kDoubleLine) ? Border::double_ : Border::single;
    XmlNode& border = borders.AddVal(name, KeywordText(has_line ? line : no_line));
    if (!has_line) return;
    // A width of zero leaves the size out, but the line itself is still written.
    if (format_.border_width != 0) border.SetAttr(Attribute::sz, TwipsToEighthPoints(format_.border_width));
    border.SetAttr(Attribute::space, TwipsToBorderSpace(format_.border_distance));
  }

  // Nothing for a style's tab at the right margin: only a paragraph knows where that is. The host aligns such a tab
  // at the paragraph's right edge, inside its right indent.
  std::optional<int32_t> GetTabPosition(const HostTabSlot& slot) const {
    const int32_t position = slot.position;
    if (slot.kind != HostTabKind::kRightMargin) return position;
    if (is_style_) return std::nullopt;
    if (!paragraph_.text_width) return position;
    // With a text width of 9000 and a right indent of 500 the tab lands at 8500. An indent wider
    // than the text gives 0, not a negative position.
    return std::max(*paragraph_.text_width - format_.right_indent, 0);
  }

  void WriteTabs() {
    XmlNode* tabs = nullptr;
    const auto write = [&](TabJc kind, int32_t position) {
      // Made at the first stop, so that no empty w:tabs is left when nothing changes.
      if (tabs == nullptr) tabs = &out_.AddElement(Element::tabs);
      WriteTab(*tabs, kind, position);
    };
    const auto own = TabList(format_);
    const auto inherited = base_ != nullptr ? TabList(base_->format) : std::span<const HostTabSlot>();
    for (const HostTabSlot& slot : own) {
      // A right-margin tab is written even if the style holds the same slot, because the style's
      // own properties leave it out.
      if (slot.kind != HostTabKind::kRightMargin && Holds(inherited, slot)) continue;
      if (const auto position = GetTabPosition(slot)) write(TabKeyword(slot.kind), *position);
    }
    if (base_ == nullptr) return;
    for (const HostTabSlot& slot : base_->format.tabs) {
      if (slot.is_free()) break;
      // A stop of another kind replaces the inherited one; clearing its position would remove both.
      const int32_t position = slot.position;
      // An inherited left stop at 2000 is cleared if nothing here stands at 2000, but not if a
      // centre stop does. In a style, a right-margin tab has no position and so matches none.
      const auto stays = [&](const HostTabSlot& stop) { return stop == slot || GetTabPosition(stop) == position; };
      if (std::ranges::none_of(own, stays)) write(TabJc::clear, position);
    }
  }

  void WriteSpacing() {
    const bool before = Differs(&HostParaFormat::space_before);
    const bool after = Differs(&HostParaFormat::space_after);
    const bool line = Differs(&HostParaFormat::line_spacing);
    const bool rule = Toggles(HostParaFlag::kExactLineHeight);
    const bool in_twips = (format_.line_spacing & kLineSpacingInTwips) != 0;
    // The exact-height flag has a meaning only for a height in twips, so its change alone does not
    // count for a spacing in lines.
    if (!before && !after && !line && !(rule && in_twips)) return;

    // Word has no negative spacing.
    XmlNode& spacing = out_.AddElement(Element::spacing);
    if (before) spacing.SetAttr(Attribute::before, Saturate<uint16_t>(format_.space_before));
    if (after) spacing.SetAttr(Attribute::after, Saturate<uint16_t>(format_.space_after));
    // Line and lineRule are written together, as the rule decides how the number is read. If only
    // the space before or after changed, both stay inherited.
    if (!line && !rule) return;
    if (in_twips) {
      const bool is_exact = format_.flags.Has(HostParaFlag::kExactLineHeight);
      // The mask takes the twips marker out of the value and leaves the height.
      spacing.SetAttr(Attribute::line, format_.line_spacing & kMaxLineSpacing)
          .SetAttr(Attribute::lineRule, KeywordText(is_exact ? LineSpacingRule::exact : LineSpacingRule::atLeast));
    } else {
      // Scales between the two units of a single line: kSingleLineSpacing becomes kWordSingleLine,
      // and twice the one becomes twice the other.
      spacing.SetAttr(Attribute::line, MulDiv(format_.line_spacing, kWordSingleLine, kSingleLineSpacing))
          .SetAttr(Attribute::lineRule, KeywordText(LineSpacingRule::auto_));
    }
  }

  void WriteIndents() {
    const bool left = Differs(&HostParaFormat::left_indent);
    const bool right = Differs(&HostParaFormat::right_indent);
    const bool first_line = Differs(&HostParaFormat::first_line_indent);
    if (!left && !right && !first_line) return;
    XmlNode& indents = out_.AddElement(Element::ind);
    // Each indent is written only if it changed; the others go on being inherited.
    if (left) indents.SetAttr(Attribute::left, format_.left_indent);
    if (right) indents.SetAttr(Attribute::right, format_.right_indent);
    if (first_line) SetFirstLineIndent(indents, format_.first_line_indent);
  }

  XmlNode& out_;
  const ParagraphProps& paragraph_;
  const HostParaFormat& format_;
  const ParaFormatEntry* base_;
  std::optional<ListReference> base_list_;  // of a style's base
  // Consulted only for tabs at the right margin.
  bool is_style_;
};

}  // namespace

void WriteParagraphProps(XmlNode& properties, const ParagraphProps& paragraph, const ExportStyle& style) {
  ParagraphPropsWriter(properties, paragraph, &style, /*is_style=*/false).Write();
}

void WriteStyleParagraphProps(XmlNode& properties, const ExportStyle& style, std::optional<ListReference> list,
                              std::optional<ListReference> base_list) {
  // A style has no text width to give; GetTabPosition returns for styles before it would need one.
  const ParagraphProps paragraph = {style.record.paragraph.format, list, std::nullopt};
  ParagraphPropsWriter(properties, paragraph, style.base, /*is_style=*/true, base_list).Write();
}

}  // namespace vzdocx::writer

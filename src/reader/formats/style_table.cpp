// Resolves the styles' bases, and numbers the styles for the host.
#include "reader/formats/style_table.h"

#include <utility>

#include "core/error.h"
#include "core/strings.h"
#include "hostdoc/builtin_styles.h"

namespace vzdocx::reader {
namespace {

bool AcceptsBase(StyleType style, StyleType base) {
  return style == StyleType::kUnknown || (style != StyleType::numbering && style == base);
}

void ReplayOwnProps(StyleRecord& style) {
  if (style.type != StyleType::character) {
    ReplayParaProps(style.para_format, style.own.paragraph);
    // The host has no paragraph shading, so it goes behind the text.
    if (!style.char_properties.Has(CharProperty::kBackground)) style.char_format.shading = style.para_format.shading;
  }
  ReplayRunProps(style.char_format, style.own.run, ReplayMode::kToggle);
}

}  // namespace

const PropLists& StyleRecord::conditional(TblStyleOverride condition) const {
  static const PropLists kNone;
  const auto index = static_cast<size_t>(condition);
  return index < conditions.size() ? conditions[index] : kNone;
}

void StyleRecord::SetBasedOn(std::u16string_view base_id) {
  if (!base_id.empty() && base_id != id) based_on = base_id;
}

// A style takes every property of its base that it does not set itself: those of a table, its rows and cells, and of
// each of its conditions, as well as those of paragraphs and runs.
void StyleRecord::MergeBase(const StyleRecord& base_style) {
  const auto merge = [](PropLists& lists, const PropLists& from) {
    lists.paragraph.InsertBase(from.paragraph);
    lists.run.InsertBase(from.run);
    lists.table.InsertBase(from.table);
    lists.row.InsertBase(from.row);
    lists.cell.InsertBase(from.cell);
  };
  merge(own, base_style.own);
  if (!base_style.conditions.empty()) {
    conditions.resize(kConditionCount);
    for (size_t i = 0; i < kConditionCount; ++i) merge(conditions[i], base_style.conditions[i]);
  }
  char_properties.Set(base_style.char_properties);
}

uint32_t StyleTable::FindStyleById(std::u16string_view id) const {
  const auto found = by_id_.find(id);
  return found == by_id_.end() ? 0 : found->second;
}

void StyleTable::BeginStyle(StyleRecord style) {
  styles_.push_back(std::move(style));
  by_id_.try_emplace(current().id, last_style());
}

void StyleTable::BeginCondition(TblStyleOverride condition) {
  current().conditions.resize(kConditionCount);
  current_condition_ = condition;
}

void StyleTable::EndStyle() {
  StyleRecord& style = current();
  const bool is_paragraph = style.type == StyleType::paragraph;
  style.is_exported = is_paragraph || style.type == StyleType::character;
  if (is_paragraph && style.is_default) default_paragraph_style_ = last_style();
  if (style.type == StyleType::table && style.is_default) default_table_style_ = last_style();
  if (style.is_custom) return;

  style.builtin_number = FindBuiltinStyle(style.id);
  if (is_paragraph && style.builtin_number == kNormalStyle) normal_style_ = last_style();
  if (style.type == StyleType::character && style.builtin_number == kDefaultParagraphFontStyle) {
    default_paragraph_font_ = last_style();
    style.is_exported = false;
  }
}

void StyleTable::ResolveInheritance() {
  for (StyleRecord& style : styles_) {
    const uint32_t base = style.based_on.empty() ? 0 : FindStyleById(style.based_on);
    if (base != 0 && AcceptsBase(style.type, (*this)[base].type)) style.base = base;
  }
  std::vector<Resolution> states(styles_.size(), Resolution::kPending);
  for (uint32_t style = 1; style <= last_style(); ++style) ResolveBaseChain(style, states);
  for (StyleRecord& style : styles_) ReplayOwnProps(style);
}

// A chain can be as long as the table, so this does not recurse. The style that closes a cycle loses its base.
void StyleTable::ResolveBaseChain(uint32_t style, std::vector<Resolution>& states) {
  std::vector<uint32_t> chain;
  while (style != 0 && states[style - 1] == Resolution::kPending) {
    states[style - 1] = Resolution::kVisiting;
    chain.push_back(style);
    uint32_t& base = styles_[style - 1].base;
    if (base != 0 && states[base - 1] == Resolution::kVisiting) base = 0;
    style = base;
  }
  for (; !chain.empty(); chain.pop_back()) {
    StyleRecord& derived = styles_[chain.back() - 1];
    if (derived.base != 0) derived.MergeBase((*this)[derived.base]);
    states[chain.back() - 1] = Resolution::kDone;
  }
}

void StyleTable::AssignHostNumbers(const ParaFormat& default_para, const CharFormat& default_run) {
  uint32_t reference = default_paragraph_style_ != 0 ? default_paragraph_style_ : normal_style_;
  if (reference == 0) reference = AddNormalStyle(default_para, default_run);

  size_t exported = 0;
  for (StyleRecord& style : styles_) {
    if (style.is_exported) style.host_number = Narrow<uint16_t>(++exported);
  }
  for (StyleRecord& style : styles_) {
    if (!style.is_exported) style.host_number = HostNumber(reference);
  }
}

uint32_t StyleTable::AddNormalStyle(const ParaFormat& default_para, const CharFormat& default_run) {
  StringSet names;
  for (const StyleRecord& style : styles_) names.insert(style.name);

  StyleRecord normal;
  normal.para_format = default_para;
  normal.char_format = default_run;
  normal.id = normal.name = kNormalStyleName;
  for (uint32_t counter = 1; names.contains(normal.name); ++counter) normal.name = normal.id + FormatInt(counter);
  normal.is_exported = true;
  BeginStyle(std::move(normal));
  default_paragraph_style_ = last_style();
  return default_paragraph_style_;
}

}  // namespace vzdocx::reader

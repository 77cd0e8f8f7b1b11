// Gathers the list definitions, and takes their level texts apart into what the host can show.
#include "reader/formats/numbering.h"

#include <algorithm>
#include <utility>

#include "hostdoc/host_values.h"

namespace vzdocx::reader {
namespace {

std::u16string_view AfterLastPlaceholder(std::u16string_view text) {
  for (size_t end = text.size(); end >= kPlaceholderLength; --end) {
    if (PlaceholderAt(text, end - kPlaceholderLength)) return text.substr(end);
  }
  return text;
}

// A level of an abstract definition restarts after every higher one, unless it says otherwise.
NumLevel DefaultAbstractLevel(size_t index) {
  NumLevel level;
  level.level = index;
  level.restart_level = static_cast<int32_t>(index);
  return level;
}

std::array<NumLevel, kListLevelCount> UndefinedLevels() {
  std::array<NumLevel, kListLevelCount> levels;
  for (size_t index = 0; index < kListLevelCount; ++index) levels[index] = DefaultAbstractLevel(index);
  return levels;
}

// Where the placeholders of a level's text stand.
struct TextLayout {
  std::u16string text;  // without the placeholders of deeper levels
  std::optional<size_t> own;
  std::optional<size_t> next_after_own;
  bool higher_before_own = false;
  bool has_placeholder = false;
};

TextLayout ScanLevelText(std::u16string_view text, size_t level) {
  TextLayout layout;
  for (size_t index = 0; index < text.size();) {
    const std::optional<size_t> named = PlaceholderAt(text, index);
    const std::u16string_view piece = text.substr(index, named ? kPlaceholderLength : 1);
    index += piece.size();
    if (named) {
      layout.has_placeholder = true;
      if (*named > level) continue;
      if (layout.own) {
        if (!layout.next_after_own) layout.next_after_own = layout.text.size();
      } else if (*named == level) {
        layout.own = layout.text.size();
      } else {
        layout.higher_before_own = true;
      }
    }
    layout.text += piece;
  }
  return layout;
}

// Reads the text as far as the level's own number or its bullet, whichever comes first.
void FindNumberOrBullet(NumLevel& level) {
  for (size_t index = 0; index < level.text.size() && !level.is_counted && level.label.empty();) {
    const std::optional<size_t> named = PlaceholderAt(level.text, index);
    level.is_counted = named == level.level;
    if (!named && level.shown_format() == NumberFormat::bullet) level.label = level.text[index];
    index += named ? kPlaceholderLength : 1;
  }
}

bool HasOwnLevels(const AbstractNumRecord& abstract) {
  return std::ranges::any_of(abstract.levels, [](const NumLevel* level) { return level != nullptr; });
}

}  // namespace

std::optional<size_t> PlaceholderAt(std::u16string_view text, size_t index) {
  if (index + 1 >= text.size() || text[index] != u'%') return std::nullopt;
  const char16_t digit = text[index + 1];
  return digit >= u'1' && digit <= u'9' ? std::optional(static_cast<size_t>(digit - u'1')) : std::nullopt;
}

const NumLevel& AbstractNumRecord::level(size_t index) const {
  static const std::array<NumLevel, kListLevelCount> kUndefined = UndefinedLevels();
  return levels[index] != nullptr ? *levels[index] : kUndefined[index];
}

const NumRecord* Numbering::FindNum(int32_t id) const {
  const auto found = nums_.find(id);
  return found == nums_.end() ? nullptr : &found->second;
}

ListAffix Numbering::MakePrefix(std::u16string_view text) {
  if (text.empty()) return {};
  return {.character = text.back(), .text = text.size() > 1 ? list_texts_.Add(text) : 0};
}

std::u16string_view Numbering::AffixText(const ListAffix& affix) const {
  if (affix.text != 0) return list_texts_.Get(affix.text);
  return affix.character != 0 ? std::u16string_view(&affix.character, 1) : std::u16string_view();
}

bool Numbering::BeginAbstractNum(int32_t id) {
  const auto [entry, is_new] = abstracts_.try_emplace(id);
  if (is_new) current_abstract_ = &entry->second;
  return is_new;
}

bool Numbering::BeginAbstractLevel(int32_t level) {
  if (!IsListLevel(level)) return false;
  const auto index = static_cast<size_t>(level);
  NumLevel*& slot = current_abstract_->levels[index];
  if (slot != nullptr) return false;
  slot = &levels_.emplace_back(DefaultAbstractLevel(index));
  return true;
}

bool Numbering::BeginNum(int32_t id) {
  if (id == 0) return false;
  const auto [entry, is_new] = nums_.try_emplace(id);
  if (is_new) current_num_ = &entry->second;
  return is_new;
}

bool Numbering::BeginLevelOverride(int32_t level) {
  if (!IsListLevel(level) || !current_num_->overrides.try_emplace(static_cast<size_t>(level)).second) return false;
  current_override_ = static_cast<size_t>(level);
  return true;
}

void Numbering::BeginOverrideLevel() {
  NumLevel& level = levels_.emplace_back();
  level.level = current_override_;
  current_override().level = &level;
}

void Numbering::EndLevel() {
  NumLevel& level = current_level();
  if (level.format != NumberFormat::bullet) {
    level.start = std::max(level.start, 0);
    if (!level.text.empty()) AnalyseLevelText(level);
  }
  if (level.shown_format() == NumberFormat::none) {
    level.is_counted = true;
  } else {
    FindNumberOrBullet(level);
  }
}

void Numbering::AnalyseLevelText(NumLevel& level) {
  TextLayout layout = ScanLevelText(level.text, level.level);
  level.text = std::move(layout.text);
  // A text without any number is a bullet, unless the level asks for no number and so shows the text itself.
  if (!layout.has_placeholder && level.format != NumberFormat::none) {
    level.format = NumberFormat::bullet;
    level.is_legal = false;
  }
  if (!layout.own) return;

  level.own_position = layout.own;
  level.shows_higher_levels = layout.higher_before_own;
  if (!level.shows_higher_levels) level.prefix = MakePrefix(level.TextBeforeNumber());

  const size_t number_end = *layout.own + kPlaceholderLength;
  const std::u16string_view after =
      std::u16string_view(level.text).substr(0, layout.next_after_own.value_or(level.text.size())).substr(number_end);
  if (!after.empty()) level.suffix.character = after.front();
  if (after.size() > 1 && !layout.next_after_own) level.suffix.text = list_texts_.Add(after);
}

// The host shows the parent's number with its suffix, so a level's prefix is only what comes after that.
void Numbering::FindMultiLevelPrefixes(AbstractNumRecord& abstract) {
  for (size_t index = 1; index < kListLevelCount; ++index) {
    const NumLevel& parent = abstract.level(index - 1);
    if (!parent.own_position || !abstract.level(index).shows_higher_levels) continue;
    abstract.is_multi_level = true;
    NumLevel& child = *abstract.levels[index];
    // What the child has between the numbers above and its own, less the parent's suffix where it repeats that.
    const std::u16string_view parent_suffix =
        AfterLastPlaceholder(std::u16string_view(parent.text).substr(*parent.own_position));
    std::u16string_view between = AfterLastPlaceholder(child.TextBeforeNumber());
    if (between.starts_with(parent_suffix)) between.remove_prefix(parent_suffix.size());
    child.prefix = MakePrefix(between);
  }
}

void Numbering::EndNumbering() {
  std::map<uint32_t, const AbstractNumRecord*> lenders;  // the first with levels, by template code
  for (auto& [id, abstract] : abstracts_) {
    if (!HasOwnLevels(abstract)) continue;
    FindMultiLevelPrefixes(abstract);
    lenders.try_emplace(abstract.template_code, &abstract);
  }
  for (auto& [id, abstract] : abstracts_) {
    const auto lender = lenders.find(abstract.template_code);
    if (lender == lenders.end() || HasOwnLevels(abstract)) continue;
    std::u16string style_link = std::move(abstract.style_link);  // which the styles may still resolve
    abstract = *lender->second;
    abstract.style_link = std::move(style_link);
  }
  for (auto& [id, num] : nums_) {
    if (const auto found = abstracts_.find(num.abstract_id); found != abstracts_.end()) num.abstract = &found->second;
  }
}

// A definition that links to a numbering style takes the levels of the list that the style refers to. That list's
// definition names the style in turn, so a link is followed once and never to a definition that links on.
void Numbering::FollowStyleLinks(const std::function<int32_t(std::u16string_view)>& num_id_of_style) {
  for (auto& [id, abstract] : abstracts_) {
    if (abstract.style_link.empty()) continue;
    const NumRecord* styled = FindNum(num_id_of_style(abstract.style_link));
    const AbstractNumRecord* target = styled != nullptr ? styled->abstract : nullptr;
    if (target == nullptr || target == &abstract || !target->style_link.empty() || !HasOwnLevels(*target)) continue;
    abstract.levels = target->levels;
    abstract.is_multi_level = target->is_multi_level;
  }
}

}  // namespace vzdocx::reader

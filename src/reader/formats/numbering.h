// The list definitions of the document. The running numbers are not kept here but in ListCounters.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/vocabulary/keywords.h"
#include "hostdoc/para_format.h"
#include "hostdoc/string_pool.h"
#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {

constexpr bool IsListLevel(int32_t level) { return level >= 0 && static_cast<size_t>(level) < kListLevelCount; }

constexpr size_t kPlaceholderLength = 2;

// The level whose number a "%1" to "%9" at `index` stands for, if there is one.
std::optional<size_t> PlaceholderAt(std::u16string_view text, size_t index);

// What the host shows before or after a number: the character next to it and, if there are several, all of them.
struct ListAffix {
  char16_t character = 0;
  uint32_t text = 0;  // an id of the list texts
};

struct NumLevel {
  size_t level = 0;
  int32_t start = 0;  // Word leaves it out when it is 0
  NumberFormat format = NumberFormat::decimal;
  int32_t restart_level = 0;  // restarts after a paragraph of this 1-based level or a higher one; 0: never
  HostListSeparator separator = HostListSeparator::kTabStop;
  bool is_legal = false;  // decimal, whatever the format
  std::u16string text;    // "%1" to "%9" stand for the numbers of the levels 0 to 8
  PropTokenList paragraph_props;
  PropTokenList run_props;

  // What the text comes to.
  std::optional<size_t> own_position;  // of the level's own placeholder
  bool shows_higher_levels = false;    // before its own number
  ListAffix prefix;
  ListAffix suffix;
  bool is_counted = false;  // it shows no number, or its own placeholder comes before anything that ends the label
  std::u16string label;     // the bullet

  NumberFormat shown_format() const { return is_legal ? NumberFormat::decimal : format; }
  std::u16string_view TextBeforeNumber() const { return std::u16string_view(text).substr(0, own_position.value_or(0)); }
};

struct AbstractNumRecord {
  uint32_t template_code = 0;  // one without levels borrows those of another with the same code
  std::u16string style_link;   // a numbering style whose list stands in for this one
  bool is_multi_level = false;
  std::array<NumLevel*, kListLevelCount> levels{};  // null for one that is not defined

  const NumLevel& level(size_t index) const;
};

struct LevelOverride {
  const NumLevel* level = nullptr;
  std::optional<int32_t> start;
};

struct NumRecord {
  int32_t abstract_id = 0;
  const AbstractNumRecord* abstract = nullptr;
  std::map<size_t, LevelOverride> overrides;  // by level
};

class Numbering {
 public:
  const NumRecord* FindNum(int32_t id) const;
  const StringPool& list_texts() const { return list_texts_; }
  std::u16string_view AffixText(const ListAffix& affix) const;
  ListAffix MakePrefix(std::u16string_view text);

  // Reading. Each Begin makes its record the current one; it refuses an id or level that is invalid or taken.
  bool BeginAbstractNum(int32_t id);
  bool BeginAbstractLevel(int32_t level);
  bool BeginNum(int32_t id);
  bool BeginLevelOverride(int32_t level);
  void BeginOverrideLevel();
  AbstractNumRecord& current_abstract() { return *current_abstract_; }
  NumRecord& current_num() { return *current_num_; }
  LevelOverride& current_override() { return current_num_->overrides[current_override_]; }
  NumLevel& current_level() { return levels_.back(); }
  void EndLevel();
  void EndNumbering();
  // Once the styles are known: `num_id_of_style` gives the list of a numbering style by its id, 0 for none.
  void FollowStyleLinks(const std::function<int32_t(std::u16string_view)>& num_id_of_style);

 private:
  void AnalyseLevelText(NumLevel& level);
  void FindMultiLevelPrefixes(AbstractNumRecord& abstract);

  // None of these containers moves its elements.
  std::deque<NumLevel> levels_;
  std::map<int32_t, AbstractNumRecord> abstracts_;
  std::map<int32_t, NumRecord> nums_;
  StringPool list_texts_;

  AbstractNumRecord* current_abstract_ = nullptr;
  NumRecord* current_num_ = nullptr;
  size_t current_override_ = 0;
};

}  // namespace vzdocx::reader

// Counts list paragraphs as Word does: restarts, skipped levels and overrides.
#include "reader/story/list_counters.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "core/error.h"
#include "core/numeric.h"
#include "hostdoc/host_values.h"
#include "hostdoc/number_styles.h"

namespace vzdocx::reader {
namespace {

// Larger than a real level number, so RestartsAfter turns it down and the level does not restart
// twice. It still gives way to the next level used, as NoteLevelUsed keeps the smaller of the two.
constexpr int32_t kJustRestarted = std::numeric_limits<int32_t>::max();  // as a restart reference
constexpr int32_t kFirstNonRoman = 4000;
constexpr int32_t kLetterCount = 26;
constexpr int32_t kLastLetterNumber = kLetterCount * 30;  // a letter repeated more often is no label

// The formats that fail here get no number style, no affixes and no place in a host run.
bool ShowsNumber(NumberFormat format) { return format != NumberFormat::bullet && format != NumberFormat::none; }

bool IsRoman(NumberFormat format) { return format == NumberFormat::upperRoman || format == NumberFormat::lowerRoman; }
// Numerals exist for 1 to 3999. Callers turn to decimals or to a start of 1 outside that range.
bool HasRomanNumeral(int32_t value) { return value >= 1 && value < kFirstNonRoman; }

// Takes the largest worth that still fits, again and again. The pairs such as cm and iv stand in
// the table in falling order, so no digit repeats four times: 1994 gives m, cm, xc, iv. Zero or
// less would give an empty text, which is why NumberText checks the range first.
std::u16string RomanNumber(int32_t value, bool upper) {
  static constexpr std::pair<int32_t, std::u16string_view> kDigits[] = {
      {1000, u"m"}, {900, u"cm"}, {500, u"d"}, {400, u"cd"}, {100, u"c"}, {90, u"xc"}, {50, u"l"},
      {40, u"xl"},  {10, u"x"},   {9, u"ix"},  {5, u"v"},    {4, u"iv"},  {1, u"i"}};
  std::u16string text;
  for (const auto& [worth, digits] : kDigits) {
    for (; value >= worth; value -= worth) text += digits;
  }
  if (upper) {
    std::ranges::transform(text, text.begin(), [](char16_t c) { return static_cast<char16_t>(c - u'a' + u'A'); });
  }
  return text;
}

// Word repeats the letter: y, z, aa, bb.
std::u16string LetterNumber(int32_t value, bool upper) {
  // Needs a value of at least 1. For 28 the letter is 27 % 26 = 1, a b, and the count is 27 / 26 +
  // 1 = 2, so the text is bb.
  const auto letter = static_cast<char16_t>((upper ? u'A' : u'a') + (value - 1) % kLetterCount);
  return std::u16string(static_cast<size_t>((value - 1) / kLetterCount + 1), letter);
}

// A number as the host would show it in a list; other formats than these it shows as decimals.
std::u16string NumberText(int32_t value, NumberFormat format) {
  // Values that a format cannot express fall through to decimals: Roman 0 shows as 0 and letter
  // 781 as 781.
  const bool is_letter = format == NumberFormat::upperLetter || format == NumberFormat::lowerLetter;
  if (!ShowsNumber(format)) return {};
  if (IsRoman(format) && HasRomanNumeral(value)) return RomanNumber(value, format == NumberFormat::upperRoman);
  if (is_letter && value >= 1 && value <= kLastLetterNumber) {
    return LetterNumber(value, format == NumberFormat::upperLetter);
  }
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}

// Both levels count from 1, and a restart level of 0 means never. A restart level of 1 answers to
// level 1 alone, while 2 answers to levels 1 and 2. An unset reference of 0 passes for every level
// that may restart, which EnterLevel relies on for levels not yet used.
bool RestartsAfter(const NumLevel& level, int32_t used_level) {
  return level.restart_level != 0 && level.restart_level >= used_level;
}

void SetListNumberStyle(HostListFormat& record, int32_t value, NumberFormat format) {
  // A number beyond 16 bits, a negative one or a Roman one outside its range keeps its style but
  // starts at 1.
  const bool can_show = std::in_range<uint16_t>(value) && !(IsRoman(format) && !HasRomanNumeral(value));
  record.style = NumberStyleOf(format);
  record.start = can_show ? static_cast<uint16_t>(value) : uint16_t{1};
}

// A level without numbers shows what its text has before the first number and after the last, but none of the numbers.
std::u16string TextWithoutNumbers(std::u16string_view text) {
  std::optional<size_t> first;
  size_t end = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    if (!PlaceholderAt(text, index)) continue;
    if (!first) first = index;
    end = index + kPlaceholderLength;
  }
  // Everything from the first placeholder to the end of the last is cut, with the text between
  // them: (%1.%2) becomes (). A text with no placeholder is kept whole.
  std::u16string shown(first ? text.substr(0, *first) : text);
  if (first) shown += text.substr(end);
  std::erase(shown, kParagraphMark);
  return shown;
}

// The host takes either a character or a text.
void SetAffixes(HostListFormat& record, ListAffix prefix, ListAffix suffix) {
  // A text reference other than 0 wins, and the character is then cleared so that the record never
  // carries both.
  record.prefix_text = Narrow<uint16_t>(prefix.text);
  record.prefix_char = prefix.text == 0 ? prefix.character : u'\0';
  record.suffix_text = Narrow<uint16_t>(suffix.text);
  record.suffix_char = suffix.text == 0 ? suffix.character : u'\0';
}

}  // namespace

// One paragraph on its way through the counters.
struct ListCounters::Application {
  const NumRecord& num;
  // Counts from 0, while the host's record and the restart references count from 1.
  size_t level = 0;
  DefinitionState* state = nullptr;  // null if the instance has no definition
  // Points into the state's counters or, without a definition, to the override's own. It is set
  // whenever the item has a level, so DescribeItem need not test it. In style mode the counters
  // are dropped before the item is returned, so neither pointer may outlive the call.
  LevelCounter* counter = nullptr;
  ListItem item = {};
};

// Each counter holds its start before anything is counted, so a level that is skipped can still be
// shown in the numbers beneath it.
ListCounters::DefinitionState::DefinitionState(const AbstractNumRecord& definition) {
  for (size_t level = 0; level < kListLevelCount; ++level) counters[level].value = definition.level(level).start;
}

// Handles the levels jumped over between the last paragraph and this one. If a definition's first
// paragraph is on the second level, it shows 1.1 and thereby uses up the first level's 1, so the
// next paragraph on the first level must be 2. `used_inside` records that.
void ListCounters::DefinitionState::EnterLevel(const AbstractNumRecord& definition, size_t level) {
  const size_t first_skipped = std::exchange(levels_entered, level + 1);
  for (size_t skipped = first_skipped; skipped < level; ++skipped) {
    LevelCounter& counter = counters[skipped];
    if (first_skipped == 0) {
      // Nothing has been counted yet, so the values are still the starts and need no reset.
      counter.used_inside = true;
    } else if (RestartsAfter(definition.level(skipped), counter.restart_reference)) {
      counter.restart_reference = kJustRestarted;
      counter.value = definition.level(skipped).start;
      counter.used_inside = true;
    }
  }
}

// Prepares the counter before Count advances it, and tells whether it restarted. The definition
// decides whether to restart, but the start comes from the level in use, which an override may
// have replaced.
bool ListCounters::DefinitionState::SettleCounter(const AbstractNumRecord& definition, const NumLevel& effective,
                                                  bool is_numbered) {
  LevelCounter& counter = counters[effective.level];
  if (counter.used_inside) {
    // The start was already shown inside a deeper number, so counting is switched on and Count
    // moves past it. Clearing the reference keeps the restart below from undoing this.
    if (is_numbered) {
      counter.counting = true;
      counter.restart_reference = 0;
    }
    for (LevelCounter& deeper : std::span(counters).subspan(effective.level)) deeper.used_inside = false;
  }
  // Taking the reference out makes one use of a higher level cause one restart at most.
  const int32_t used_level = std::exchange(counter.restart_reference, 0);
  if (used_level == 0 || !RestartsAfter(definition.level(effective.level), used_level)) return false;
  // With counting off, the next Count shows the start itself rather than the number after it.
  counter.counting = false;
  counter.value = effective.start;
  return true;
}

// Tells deeper levels that a level above them was used. The smallest level since their last
// paragraph is kept: after levels 1 and 2, a third level with a restart level of 1 must still see
// the 1, as a 2 would not restart it.
void ListCounters::DefinitionState::NoteLevelUsed(size_t level) {
  const auto used_level = static_cast<int32_t>(level + 1);
  for (size_t deeper = level + 1; deeper <= deepest_counted; ++deeper) {
    int32_t& reference = counters[deeper].restart_reference;
    reference = reference == 0 ? used_level : std::min(reference, used_level);
    counters[deeper].used_inside = false;
  }
}

ListItem ListCounters::CountParagraph(Numbering& numbering, int32_t num_id, int32_t level, bool style_mode) {
  if (num_id == 0 || !IsListLevel(level)) return {};
  const auto index = static_cast<size_t>(level);
  // Forgets this level and those below before the list is looked up, so even an unknown list ends
  // what a compound number could build on. DescribeNumber fills this level in again.
  std::ranges::fill(std::span(last_numbered_).subspan(index), LevelEntry());
  const NumRecord* num = numbering.FindNum(num_id);
  if (num == nullptr) return {};

  Application list{.num = *num, .level = index};
  FindLevel(list);
  if (list.item.level != nullptr) DescribeItem(list, numbering, style_mode);
  // A style's paragraph is described as the first of its list and leaves no counts behind for the
  // next call.
  if (style_mode) ResetListCounters();
  return list.item;
}

// Also forgets which start overrides were applied, so they take effect again.
void ListCounters::ResetListCounters() { *this = {}; }

void ListCounters::FindLevel(Application& list) {
  if (const AbstractNumRecord* definition = list.num.abstract) {
    // The state belongs to the definition, so list instances that share one go on counting
    // together.
    list.state = &definitions_.try_emplace(definition, *definition).first->second;
    // Has to run before the numbers above are read, as it resets the skipped levels that those
    // numbers may show.
    list.state->EnterLevel(*definition, list.level);
    list.counter = &list.state->counters[list.level];
    list.item.level = &definition->level(list.level);
  }
  if (const auto found = list.num.overrides.find(list.level); found != list.num.overrides.end()) {
    ApplyOverride(list, found->second);
  }
}

void ListCounters::ApplyOverride(Application& list, const LevelOverride& given) {
  // A start override counts even where the override gives the level anew.
  const int32_t start = given.start.value_or(given.level != nullptr ? given.level->start : 1);
  // Keyed by the override's address, so its start is applied once however many paragraphs use it.
  // The counter inside serves only an instance that has no definition.
  OverrideState& state = overrides_.try_emplace(&given, OverrideState{.counter = {.value = start}}).first->second;
  if (list.state == nullptr) list.counter = &state.counter;

  if (given.level != nullptr) {
    list.item.level = given.level;
    // Cleared at every such paragraph, as the replaced level has a format of its own. Count sets
    // it again unless that format is a bullet.
    if (list.state != nullptr) list.counter->numbered = false;
  }
  // The first paragraph under the override begins again at the given start. The new counter is not
  // counting yet, so a start of 5 is shown as 5 and not 6. Only the restart reference is carried
  // over, for SettleCounter to read.
  if (given.start && !std::exchange(state.start_applied, true)) {
    list.item.record.flags.Set(HostListFlag::kRestart);
    *list.counter = {.value = start, .restart_reference = list.counter->restart_reference};
  }
}

// The order matters: SettleCounter may reset the counter, Count then advances it and fills in the
// record's number, and NoteLevelUsed passes the use on to deeper levels. ContinueHostRun needs the
// finished number.
void ListCounters::DescribeItem(Application& list, Numbering& numbering, bool style_mode) {
  const NumLevel& level = *list.item.level;
  HostListFormat& record = list.item.record;
  record.level = static_cast<uint16_t>(list.level + 1);
  record.separator = level.separator;

  const bool is_numbered = ShowsNumber(level.shown_format());
  if (is_numbered) DescribeNumber(list, numbering, style_mode);
  list.item.label = level.shown_format() == NumberFormat::none ? TextWithoutNumbers(level.text) : level.label;
  if (list.state != nullptr && list.state->SettleCounter(*list.num.abstract, level, is_numbered)) {
    record.flags.Set(HostListFlag::kRestart);
  }
  if (level.is_counted) Count(list);
  if (list.state != nullptr) list.state->NoteLevelUsed(list.level);

  if (!is_numbered) return;
  if (!style_mode) ContinueHostRun(record, list.level, list.num.abstract_id);
  // Set last, because an override, SettleCounter or ContinueHostRun may each have asked for a
  // restart, and the two flags exclude each other.
  record.flags.Set(HostListFlag::kContinue, !record.flags.Has(HostListFlag::kRestart));
}

// Chooses who shows the numbers above. If the host's own compound number would match the level's
// text, it does so, and the prefix holds only the rest. Otherwise they are written into the prefix
// as plain text, and the paragraph counts as showing its own level only.
void ListCounters::DescribeNumber(Application& list, Numbering& numbering, bool style_mode) {
  const NumLevel& level = *list.item.level;
  // The first level shows no higher one, but it must be marked compound for deeper levels to build
  // on it.
  const bool heads_compound_list = list.level == 0 && list.state != nullptr && list.num.abstract->is_multi_level;
  bool is_compound = level.shows_higher_levels || heads_compound_list;
  ListAffix prefix = level.prefix;
  if (level.shows_higher_levels && !style_mode) {
    if (const std::optional<ListAffix> after_levels_above = PrefixAfterLevelsAbove(list, numbering)) {
      prefix = *after_levels_above;
    } else if (list.state != nullptr) {
      prefix = numbering.MakePrefix(WithNumbersAbove(list, level.TextBeforeNumber()));
      is_compound = false;
    }
  }
  SetAffixes(list.item.record, prefix, level.suffix);
  list.item.record.flags.Set(is_compound ? HostListFlag::kCompound : HostListFlag::kOwnLevelOnly);
  // PrefixAfterLevelsAbove reads this for later, deeper paragraphs. One whose numbers were written
  // out is stored as not compound, so deeper ones have theirs written out too.
  last_numbered_[list.level] = {.identity = list.num.abstract_id, .level = &level, .is_compound = is_compound};
}

// The host shows before a compound number the number of the last paragraph of each level above, with that paragraph's
// suffix. Nothing unless that is what the level's text shows; the prefix is then what the text adds to it.
std::optional<ListAffix> ListCounters::PrefixAfterLevelsAbove(const Application& list, Numbering& numbering) const {
  // Strips from the text, level by level, what the host would print. For %1.%2 the text before the
  // number is %1. and, if the first level's suffix is a full stop, nothing remains and the prefix
  // is empty. With %1-%2 the suffix does not match, and the result is nothing.
  const NumLevel& level = *list.item.level;
  std::u16string_view text = level.TextBeforeNumber();
  for (size_t above = 0; above < list.level; ++above) {
    const LevelEntry& shown = last_numbered_[above];
    if (shown.level == nullptr || !shown.is_compound || shown.identity != list.num.abstract_id) return std::nullopt;
    // That may be a paragraph of another instance, whose level this one's overrides with another number or none.
    const NumLevel& own = list.state != nullptr ? LevelInUse(list, above) : *shown.level;
    // Legal numbering shows the levels above as decimals, so a level that the host would show in
    // Roman numerals fails the comparison below.
    const NumberFormat format = level.is_legal ? NumberFormat::decimal : own.format;
    if (!ShowsNumber(format) || NumberStyleOf(format) != NumberStyleOf(shown.level->shown_format()))
      return std::nullopt;
    // The host prints the levels from the top without gaps, so the text must name them in that
    // order.
    if (PlaceholderAt(text, 0) != above) return std::nullopt;
    text.remove_prefix(kPlaceholderLength);
    const std::u16string_view suffix = numbering.AffixText(shown.level->suffix);
    if (!text.starts_with(suffix)) return std::nullopt;
    text.remove_prefix(suffix.size());
  }
  // A number named once more after the expected ones is beyond what the host would print.
  for (size_t index = 0; index < text.size(); ++index) {
    if (PlaceholderAt(text, index)) return std::nullopt;
  }
  return numbering.MakePrefix(text);
}

// A piece of the level's text with the numbers of the levels above written out; the level's own shows nothing. Of the
// characters that structure the host's text, XML can carry only one, and it is left out.
std::u16string ListCounters::WithNumbersAbove(const Application& list, std::u16string_view text) {
  const NumLevel& level = *list.item.level;
  std::u16string shown;
  for (size_t index = 0; index < text.size();) {
    const std::optional<size_t> named = PlaceholderAt(text, index);
    if (!named) {
      if (text[index] != kParagraphMark) shown += text[index];
      ++index;
      continue;
    }
    index += kPlaceholderLength;
    // The level's own placeholder is dropped here, but the text around it stays.
    if (*named < list.level && list.state != nullptr) {
      const NumberFormat format = level.is_legal ? NumberFormat::decimal : LevelInUse(list, *named).format;
      // Readers leave out a level without numbers together with what follows it up to the next number.
      while (format == NumberFormat::none && index < text.size() && !PlaceholderAt(text, index)) ++index;
      shown += NumberText(list.state->counters[*named].value, format);
    }
  }
  return shown;
}

// An override that gives only a start leaves the definition's level in use. The instance must have
// a definition, which callers make sure of by testing the state.
const NumLevel& ListCounters::LevelInUse(const Application& list, size_t level) {
  const auto found = list.num.overrides.find(level);
  if (found != list.num.overrides.end() && found->second.level != nullptr) return *found->second.level;
  return list.num.abstract->level(level);
}

void ListCounters::Count(Application& list) {
  LevelCounter& counter = *list.counter;
  // The first paragraph shows the start and later ones add 1: a start of 3 gives 3, 4, 5. At the
  // largest value the counter stays where it is.
  if (counter.counting) counter.value = SaturatingAdd(counter.value, 1);
  // A level without numbers counts its paragraphs all the same.
  if (const NumberFormat format = list.item.level->shown_format(); format != NumberFormat::bullet) {
    if (ShowsNumber(format)) SetListNumberStyle(list.item.record, counter.value, format);
    counter.numbered = true;
  }
  // Bullets alone do not set a counter going. Once the level has had a paragraph of another
  // format, they count as well.
  if (!counter.numbered) return;
  counter.counting = true;
  // Limits how far down NoteLevelUsed has to leave its references.
  if (list.state != nullptr) list.state->deepest_counted = std::max(list.state->deepest_counted, list.level);
}

// A paragraph that continues a run gets the run's first value, so that all of them share one record.
void ListCounters::ContinueHostRun(HostListFormat& record, size_t level, int32_t identity) {
  // Runs are kept for each level and number style. With numbers 1, 2, 3 all three records say 1,
  // and a 5 after them begins a new run with a restart. A run without a last value accepts any
  // number, and that number becomes its first.
  HostRun& run = host_runs_[level][static_cast<size_t>(record.style)];
  const auto deeper_levels = std::span(host_runs_).subspan(level + 1);
  const uint16_t value = record.start;
  const bool continues =
      run.identity == identity && !record.flags.Has(HostListFlag::kRestart) && (!run.last || *run.last + 1 == value);
  if (continues) {
    if (!run.last) run.first = value;
    run.last = value;
    record.start = run.first;
    for (auto& runs : deeper_levels) {
      // A higher level that goes on keeps the deeper runs' identity but not their position, so
      // their next number need not follow the last one.
      for (HostRun& deeper : runs) deeper.last.reset();
    }
  } else {
    // The first run of its kind needs no restart, as the host has nothing there to continue.
    if (run.identity) record.flags.Set(HostListFlag::kRestart);
    run = {.identity = identity, .first = value, .last = value};
    // A new run above ends those beneath it altogether, so the next deeper paragraph counts as the
    // first of its kind.
    for (auto& runs : deeper_levels) runs = {};
  }
}

}  // namespace vzdocx::reader

// The running numbers of a story's lists, and the list record that makes the host show the same ones.
//
// The host numbers paragraphs itself. It is told where a run of numbers starts, and whether a paragraph continues it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "hostdoc/para_format.h"
#include "reader/formats/numbering.h"

namespace vzdocx::reader {

struct ListItem {
  HostListFormat record;
  const NumLevel* level = nullptr;  // null if the paragraph is in no list after all
  std::u16string label;             // the bullet, or the text of a level that shows no number of its own
};

class ListCounters {
 public:
  // Counts one paragraph. A style is described as the first paragraph of its level would be, and counts for nothing.
  ListItem CountParagraph(Numbering& numbering, int32_t num_id, int32_t level, bool style_mode);
  // Every list starts afresh.
  void ResetListCounters();

 private:
  struct LevelCounter {
    int32_t value = 1;
    bool numbered = false;          // has shown a number
    bool counting = false;          // the next paragraph gets the next value
    bool used_inside = false;       // skipped, and so shown once as a part of a deeper level's number
    int32_t restart_reference = 0;  // the highest 1-based level used since this one was; 0 for none
  };

  struct DefinitionState {
    explicit DefinitionState(const AbstractNumRecord& definition);

    void EnterLevel(const AbstractNumRecord& definition, size_t level);
    // Returns whether the level restarts.
    bool SettleCounter(const AbstractNumRecord& definition, const NumLevel& effective, bool is_numbered);
    void NoteLevelUsed(size_t level);

    std::array<LevelCounter, kListLevelCount> counters;
    size_t levels_entered = 0;  // 1 + the level of the last paragraph
    size_t deepest_counted = 0;
  };

  struct OverrideState {
    bool start_applied = false;
    LevelCounter counter;  // for an instance that has no definition
  };

  // Instances of one abstract definition continue each other, so its id is a list's identity.
  using Identity = std::optional<int32_t>;

  struct LevelEntry {
    Identity identity;
    const NumLevel* level = nullptr;
    bool is_compound = false;  // the host shows the numbers above it
  };

  // What the host's own counter holds for one level and number style.
  struct HostRun {
    Identity identity;
    uint16_t first = 0;
    std::optional<uint16_t> last;  // none while the level waits for the first number under a new parent
  };

  struct Application;

  void FindLevel(Application& list);
  void ApplyOverride(Application& list, const LevelOverride& given);
  void DescribeItem(Application& list, Numbering& numbering, bool style_mode);
  void DescribeNumber(Application& list, Numbering& numbering, bool style_mode);
  std::optional<ListAffix> PrefixAfterLevelsAbove(const Application& list, Numbering& numbering) const;
  static std::u16string WithNumbersAbove(const Application& list, std::u16string_view text);
  static const NumLevel& LevelInUse(const Application& list, size_t level);
  static void Count(Application& list);
  void ContinueHostRun(HostListFormat& record, size_t level, int32_t identity);

  // Only what was used has an entry, so that a reset costs nothing for the other lists.
  std::map<const AbstractNumRecord*, DefinitionState> definitions_;
  std::map<const LevelOverride*, OverrideState> overrides_;
  std::array<LevelEntry, kListLevelCount> last_numbered_;
  std::array<std::array<HostRun, kHostNumberStyleCount>, kListLevelCount> host_runs_;
};

}  // namespace vzdocx::reader

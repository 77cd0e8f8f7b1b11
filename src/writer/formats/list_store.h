// The lists of the exported document. The host keeps none, so they are gathered from its paragraphs and styles.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "core/allowance.h"
#include "writer/formats/list_level.h"
#include "writer/formats/properties.h"

namespace vzdocx::writer {

class OutputPart;

// How far the numbering of a story has come.
struct ListCounterTable {
  using Counters = std::array<std::optional<uint32_t>, kHostNumberStyleCount>;

  std::optional<uint32_t>& counter(const ListLevelLook& look) {
    return counters[look.level][static_cast<size_t>(look.type)];
  }
  // The number that a paragraph of this level shows.
  uint32_t Count(const ListLevelDef& level);
  void Record(ListReference paragraph, uint32_t suffix_id);
  // The host starts the levels below a number afresh, whichever table the number belongs to.
  void RestartBelow(uint32_t level);

  std::array<Counters, kListLevelCount> counters = {};  // the last number given, by level and type
  std::array<uint32_t, kListLevelCount> num_ids = {};   // of the last paragraph at this level or a higher one
  // Where Word would count on in the running list and the host does not: a level was jumped over, which Word counts as
  // used, or a number of the other table has restarted the level, which Word does not see.
  std::array<bool, kListLevelCount> cut_off = {};
  std::array<std::optional<uint32_t>, kListLevelCount> suffix_ids = {};  // of the last paragraph at each level
  uint32_t last_level = 0;
};

// Each story starts with fresh ones.
struct ListCounters {
  ListCounterTable plain;
  ListCounterTable compound;
  bool shares_style_lists = false;  // only the bullets of a text frame do
  bool takes_style_lists = false;   // only the numbers of the body begin in the lists of their styles
};

class ListStore {
 public:
  explicit ListStore(uint32_t symbol_font) : symbol_font_(symbol_font) {}

  // Finds or makes the list of a paragraph in the style `style`, and counts the paragraph.
  ListReference CollectList(const ListContext& context, const ExportStyle& style, ListCounters& counters);
  // The numbers of styles share a list where their levels fit together.
  ListReference CollectStyleList(const ListContext& context);

  bool empty() const { return lists_.empty(); }
  void WriteNumberingPart(OutputPart& part, const FontList& fonts);

 private:
  // A w:abstractNum.
  struct ListDef {
    void Define(const ListLevelDef& level);

    std::array<ListLevelDef, kListLevelCount> levels;
    uint32_t first_num_id = 0;
    bool compound = false;  // a number shows those of all levels above it
    bool multilevel = false;

    // The further nums of the list. The overrides of each level fill them from the front.
    std::vector<uint32_t> override_num_ids;
    std::array<uint32_t, kListLevelCount> override_counts = {};
    std::map<ListLevelLook, uint32_t> num_ids_by_override;
  };

  // A w:num; its id is its 1-based place.
  struct ListNum {
    size_t list = 0;
    std::map<uint32_t, ListLevelDef> overrides;  // by level
  };

  // Bullet lists. Those that have a level defined are sought from the front, and only once.
  struct BulletLists {
    std::vector<size_t> lists;
    std::array<size_t, kListLevelCount> first_undefined = {};
    std::map<ListLevelLook, uint32_t> num_ids;
  };

  std::optional<ListLevelDef> MakeLevel(const ListContext& context);
  uint32_t CollectBullet(const ListLevelDef& level, bool shares_style_lists);
  std::optional<uint32_t> DefineInBulletList(BulletLists& bullets, const ListLevelDef& level);
  uint32_t AddBulletList(BulletLists& bullets, const ListLevelDef& level);
  uint32_t CollectStyleNumber(const ListLevelDef& level);
  uint32_t CollectNumber(const ListLevelDef& level, ListCounterTable& table, bool restarts_anyway,
                         std::optional<uint32_t> style_num_id);
  std::optional<uint32_t> ContinueList(uint32_t num_id, const ListLevelDef& level, bool restarts);
  uint32_t FindOrAddOverride(size_t list_index, const ListLevelDef& level);
  ListDef& AddList(const ListLevelDef& level);
  uint32_t AddNum(size_t list_index);
  std::u16string LevelText(const ListDef& list, const ListLevelDef& level);

  uint32_t symbol_font_;
  Allowance allowance_;  // every paragraph brings its affixes again, and every list those of the levels above
  StringPool texts_;
  uint32_t dot_id_ = texts_.Add(u".");
  std::deque<ListDef> lists_;
  std::vector<ListNum> nums_;
  BulletLists style_bullets_;
  std::vector<size_t> style_numbers_;                     // the lists of numbered styles
  std::map<const ExportStyle*, uint32_t> style_num_ids_;  // of each numbered style
  BulletLists body_bullets_;
};

}  // namespace vzdocx::writer

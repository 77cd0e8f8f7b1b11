// Sorts numbered and bulleted paragraphs into lists, so that Word counts them as the host does.
#include "writer/formats/list_store.h"

#include <algorithm>

#include "core/error.h"
#include "writer/package/package_writer.h"

namespace vzdocx::writer {

uint32_t ListCounterTable::Count(const ListLevelDef& level) {
  std::optional<uint32_t>& last = counter(level.look);
  last = level.restart || !last ? level.start : *last + 1;
  std::fill(counters.begin() + level.look.level + 1, counters.end(), Counters{});
  return *last;
}

void ListCounterTable::Record(ListReference paragraph, uint32_t suffix_id) {
  suffix_ids[paragraph.level] = suffix_id;
  for (uint32_t level = last_level + 1; level < paragraph.level; ++level) cut_off[level] = true;
  for (uint32_t level = paragraph.level; level < kListLevelCount; ++level) {
    cut_off[level] = false;
    num_ids[level] = paragraph.num_id;
  }
  last_level = paragraph.level;
}

void ListCounterTable::RestartBelow(uint32_t level) {
  for (uint32_t deeper = level + 1; deeper < kListLevelCount; ++deeper) {
    // Where nothing was counted, the running list starts afresh in Word too.
    if (std::ranges::any_of(counters[deeper], [](const auto& counter) { return counter.has_value(); })) {
      cut_off[deeper] = true;
    }
    counters[deeper] = {};
  }
}

void ListStore::ListDef::Define(const ListLevelDef& level) {
  levels[level.look.level] = level;
  if (level.look.level != 0) multilevel = true;
}

ListReference ListStore::CollectList(const ListContext& context, const ExportStyle& style, ListCounters& counters) {
  std::optional<ListLevelDef> level = MakeLevel(context);
  if (!level) return {};
  if (level->look.is_bullet()) return {CollectBullet(*level, counters.shares_style_lists), level->look.level};

  ListCounterTable& table = level->compound ? counters.compound : counters.plain;
  // Word starts a level afresh after each number above it, so such a restart needs no list of its own.
  const bool restarts_anyway = level->restart && !table.counter(level->look) && !table.cut_off[level->look.level];
  level->start = table.Count(*level);
  (level->compound ? counters.plain : counters.compound).RestartBelow(level->look.level);
  // The host shows the numbers above as their last paragraphs did, so a list that shows them otherwise is no match.
  if (level->compound) std::copy_n(table.suffix_ids.begin(), level->look.level, level->look.suffix_ids_above.begin());
  std::optional<uint32_t> style_num_id;
  if (const auto found = style_num_ids_.find(&style); counters.takes_style_lists && found != style_num_ids_.end()) {
    style_num_id = found->second;
  }
  const ListReference reference = {CollectNumber(*level, table, restarts_anyway, style_num_id), level->look.level};
  table.Record(reference, level->look.suffix_id);
  return reference;
}

ListReference ListStore::CollectStyleList(const ListContext& context) {
  std::optional<ListLevelDef> level = MakeLevel(context);
  if (!level) return {};
  // A style's list has no paragraphs above its level, so they show the preset dot after their numbers. Where the
  // style's own prefix begins with that dot, it is the one that separates the numbers, and the dot is left out.
  const uint32_t parent = level->look.level - 1;
  if (level->compound && level->look.level != 0 && texts_.Get(level->look.prefix_id).starts_with(texts_.Get(dot_id_))) {
    level->look.suffix_ids_above[parent] = 0;
  }
  if (level->look.is_bullet()) return {AddBulletList(style_bullets_, *level), level->look.level};
  const uint32_t num_id = CollectStyleNumber(*level);
  style_num_ids_.emplace(context.style, num_id);
  return {num_id, level->look.level};
}

// The host counts the numbers of one level and type on from style to style, and a document that is read in has
// written the levels of one list into several styles. So a style's level goes into the list of an earlier style that
// has it free or shows it alike.
uint32_t ListStore::CollectStyleNumber(const ListLevelDef& level) {
  const uint32_t at = level.look.level;
  // The suffixes that the numbers above show in the list, spelled out, so that a paragraph that shows them finds it.
  const auto placed_in = [&](const ListDef& list) {
    ListLevelDef placed = level;
    if (!level.compound) return placed;
    for (uint32_t above = 0; above < at; ++above) {
      std::optional<uint32_t>& suffix_id = placed.look.suffix_ids_above[above];
      if (!suffix_id) suffix_id = list.levels[above].look.suffix_id;
    }
    return placed;
  };
  for (const size_t index : style_numbers_) {
    ListDef& list = lists_[index];
    if (list.compound != level.compound) continue;
    const ListLevelDef placed = placed_in(list);
    const ListLevelDef& stored = list.levels[at];
    if (!stored.defined) list.Define(placed);
    if (placed.Matches(stored) && placed.start == stored.start) return list.first_num_id;
  }
  style_numbers_.push_back(lists_.size());
  ListDef& list = AddList(level);
  list.Define(placed_in(list));
  return list.first_num_id;
}

std::optional<ListLevelDef> ListStore::MakeLevel(const ListContext& context) {
  std::optional<ListLevelDef> level = MakeListLevel(context, texts_);
  if (!level) return std::nullopt;
  allowance_.SpendOnText(texts_.Get(level->look.prefix_id).size() + texts_.Get(level->look.suffix_id).size());
  if (level->look.is_bullet()) level->font_id = symbol_font_;
  return level;
}

// Bullets need no counting, so any list will do that has this look or still has the level free.
uint32_t ListStore::CollectBullet(const ListLevelDef& level, bool shares_style_lists) {
  const std::array all = {&style_bullets_, &body_bullets_};
  const auto candidates = std::span(all).subspan(shares_style_lists ? 0 : 1);
  for (const BulletLists* bullets : candidates) {
    if (const auto found = bullets->num_ids.find(level.look); found != bullets->num_ids.end()) return found->second;
  }
  for (BulletLists* bullets : candidates) {
    if (const auto num_id = DefineInBulletList(*bullets, level)) return *num_id;
  }
  return AddBulletList(body_bullets_, level);
}

std::optional<uint32_t> ListStore::DefineInBulletList(BulletLists& bullets, const ListLevelDef& level) {
  for (size_t& next = bullets.first_undefined[level.look.level]; next < bullets.lists.size(); ++next) {
    ListDef& list = lists_[bullets.lists[next]];
    if (list.levels[level.look.level].defined) continue;
    list.Define(level);
    bullets.num_ids.emplace(level.look, list.first_num_id);
    return list.first_num_id;
  }
  return std::nullopt;
}

uint32_t ListStore::AddBulletList(BulletLists& bullets, const ListLevelDef& level) {
  bullets.lists.push_back(lists_.size());
  const uint32_t num_id = AddList(level).first_num_id;
  bullets.num_ids.emplace(level.look, num_id);
  return num_id;
}

uint32_t ListStore::CollectNumber(const ListLevelDef& level, ListCounterTable& table, bool restarts_anyway,
                                  std::optional<uint32_t> style_num_id) {
  const uint32_t running = table.num_ids[level.look.level];
  if (running == 0) {
    // A paragraph that is later given the style then counts on with these. Nothing has counted the level yet, so the
    // list must start it where the paragraph does.
    if (style_num_id && lists_[nums_[*style_num_id - 1].list].compound == level.compound) {
      if (const auto num_id = ContinueList(*style_num_id, level, true)) return *num_id;
    }
    return AddList(level).first_num_id;
  }
  if (restarts_anyway || (!level.restart && !table.cut_off[level.look.level])) {
    if (const auto num_id = ContinueList(running, level, restarts_anyway)) return *num_id;
  }

  // The levels above go on from where the running list has left them.
  ListDef& list = AddList(level);
  const ListDef& previous = lists_[nums_[running - 1].list];
  for (uint32_t above = 0; above < level.look.level; ++above) {
    ListLevelDef& copy = list.levels[above] = previous.levels[above];
    copy.start = table.counter(copy.look).value_or(1);
  }
  return list.first_num_id;
}

// Nothing when the list counts this level in another format. Where Word restarts the level, the list must also start
// it where the paragraph does, and no override is made for it.
std::optional<uint32_t> ListStore::ContinueList(uint32_t num_id, const ListLevelDef& level, bool restarts) {
  const ListNum& num = nums_[num_id - 1];
  ListDef& list = lists_[num.list];
  const ListLevelDef& stored = list.levels[level.look.level];
  if (!stored.defined) {
    list.Define(level);
    return list.first_num_id;
  }

  const auto fits = [&](const ListLevelDef& shown) {
    return level.Matches(shown) && (!restarts || shown.start == level.start);
  };
  const auto replaced = num.overrides.find(level.look.level);
  if (fits(replaced != num.overrides.end() ? replaced->second : stored)) return num_id;
  if (fits(stored)) return list.first_num_id;
  if (restarts || level.look.type != stored.look.type) return std::nullopt;
  return FindOrAddOverride(num.list, level);
}

uint32_t ListStore::FindOrAddOverride(size_t list_index, const ListLevelDef& level) {
  ListDef& list = lists_[list_index];
  const auto [entry, is_new] = list.num_ids_by_override.try_emplace(level.look);
  if (!is_new) return entry->second;

  const uint32_t place = list.override_counts[level.look.level]++;
  if (place == list.override_num_ids.size()) list.override_num_ids.push_back(AddNum(list_index));
  entry->second = list.override_num_ids[place];
  ListLevelDef& added = nums_[entry->second - 1].overrides[level.look.level] = level;
  added.start = list.levels[level.look.level].start;
  return entry->second;
}

ListStore::ListDef& ListStore::AddList(const ListLevelDef& level) {
  const uint32_t num_id = AddNum(lists_.size());
  ListDef& list = lists_.emplace_back();
  list.first_num_id = num_id;
  list.compound = list.multilevel = level.compound;
  for (uint32_t index = 0; index < kListLevelCount; ++index) {
    list.levels[index] = ListLevelDef::Preset(index, level.look.is_bullet(), dot_id_);
  }
  list.Define(level);
  return list;
}

uint32_t ListStore::AddNum(size_t list_index) {
  nums_.emplace_back().list = list_index;
  return Narrow<uint32_t>(nums_.size());
}

std::u16string ListStore::LevelText(const ListDef& list, const ListLevelDef& level) {
  std::u16string text;
  if (list.compound) {
    for (uint32_t above = 0; above < level.look.level; ++above) {
      std::optional<uint32_t> suffix_id = level.look.suffix_ids_above[above];
      // A level that no paragraph shows reads as the preset would, which never runs two numbers together.
      if (!level.defined && !suffix_id && texts_.Get(list.levels[above].look.suffix_id).empty()) suffix_id = dot_id_;
      text += list.levels[above].BuildTextAbove(texts_, suffix_id);
    }
  }
  text += level.BuildText(texts_);
  allowance_.SpendOnText(text.size());
  return text;
}

void ListStore::WriteNumberingPart(OutputPart& part, const FontList& fonts) {
  XmlNode& root = part.xml().CreateRoot(Namespace::kWord, Element::numbering);
  size_t list_id = 0;
  for (const ListDef& list : lists_) {
    XmlNode& element = root.AddElement(Element::abstractNum).SetAttr(Attribute::abstractNumId, list_id++);
    element.AddVal(Element::multiLevelType,
                   KeywordText(list.multilevel ? MultiLevelType::multilevel : MultiLevelType::singleLevel));
    for (const ListLevelDef& level : std::span(list.levels).first(list.multilevel ? kListLevelCount : 1)) {
      WriteListLevel(element, level, LevelText(list, level), fonts);
    }
    part.SaveChildren(root);
  }
  size_t num_id = 0;
  for (const ListNum& num : nums_) {
    XmlNode& element = root.AddElement(Element::num).SetAttr(Attribute::numId, ++num_id);
    element.AddVal(Element::abstractNumId, num.list);
    for (const auto& [index, level] : num.overrides) {
      XmlNode& replaced = element.AddElement(Element::lvlOverride).SetAttr(Attribute::ilvl, index);
      WriteListLevel(replaced, level, LevelText(lists_[num.list], level), fonts);
    }
    part.SaveChildren(root);
  }
}

}  // namespace vzdocx::writer

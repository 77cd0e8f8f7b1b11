// The styles of the document. A style is referred to by its 1-based place in the table; 0 is no style.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/string_map.h"
#include "hostdoc/document_records.h"
#include "reader/formats/char_format.h"
#include "reader/formats/para_format.h"
#include "reader/formats/prop_token_list.h"
#include "reader/formats/table_conditions.h"

namespace vzdocx::reader {

// What a style, or one of its conditions, says in w:pPr, w:rPr, w:tblPr, w:trPr and w:tcPr.
struct PropLists {
  PropTokenList paragraph;
  PropTokenList run;
  PropTokenList table;
  PropTokenList row;
  PropTokenList cell;
};

struct StyleRecord {
  std::u16string id;
  std::u16string name;
  std::u16string based_on;  // an id, like the next
  std::u16string next;
  StyleType type = StyleType::paragraph;
  bool is_custom = false;
  bool is_default = false;
  bool is_exported = false;  // the host gets a record of it
  std::optional<uint16_t> builtin_number;
  uint16_t host_number = 0;  // one that is not exported borrows that of the reference paragraph style
  uint32_t base = 0;

  // Once the part is read, these include what the style inherits.
  ParaFormat para_format;
  CharFormat char_format;
  Flags<CharProperty> char_properties;
  PropLists own;

  std::vector<PropLists> conditions;  // by TblStyleOverride; empty in most styles

  // Empty lists for a condition that the style does not have.
  const PropLists& conditional(TblStyleOverride condition) const;
  void SetBasedOn(std::u16string_view base_id);
  void MergeBase(const StyleRecord& base_style);
};

class StyleTable {
 public:
  // From the start of the styles part until the host's records are built, formats describe styles and not text.
  bool style_mode = false;

  bool empty() const { return styles_.empty(); }
  const std::vector<StyleRecord>& records() const { return styles_; }
  const StyleRecord& operator[](uint32_t style) const { return styles_.at(style - 1); }

  // Of two styles with one id, the first counts.
  uint32_t FindStyleById(std::u16string_view id) const;
  uint32_t default_paragraph_style() const { return default_paragraph_style_; }
  uint32_t default_table_style() const { return default_table_style_; }
  // The built-in character style that stands for having none.
  uint32_t default_paragraph_font() const { return default_paragraph_font_; }
  // 0 for no style.
  uint16_t HostNumber(uint32_t style) const { return style == 0 ? uint16_t{0} : (*this)[style].host_number; }

  // Reading, in this order.
  void BeginStyle(StyleRecord style);
  StyleRecord& current() { return styles_.back(); }
  void BeginCondition(TblStyleOverride condition);
  PropLists& current_condition() { return current().conditions[static_cast<size_t>(current_condition_)]; }
  void EndStyle();
  void ResolveInheritance();
  // A "Normal" style that has to be added takes the document's defaults.
  void AssignHostNumbers(const ParaFormat& default_para, const CharFormat& default_run);

 private:
  enum class Resolution : uint8_t { kPending, kVisiting, kDone };

  uint32_t last_style() const { return static_cast<uint32_t>(styles_.size()); }
  void ResolveBaseChain(uint32_t style, std::vector<Resolution>& states);
  uint32_t AddNormalStyle(const ParaFormat& default_para, const CharFormat& default_run);

  std::vector<StyleRecord> styles_;
  StringMap<uint32_t> by_id_;
  TblStyleOverride current_condition_ = TblStyleOverride::wholeTable;
  uint32_t default_paragraph_style_ = 0;
  uint32_t default_table_style_ = 0;
  uint32_t normal_style_ = 0;
  uint32_t default_paragraph_font_ = 0;
};

}  // namespace vzdocx::reader

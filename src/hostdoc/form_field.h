// The properties of a form field, and the text in which the host keeps them: one NUL-terminated entry such as
// w:name w:val="Text1" for each child of w:ffData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostdoc/field_kinds.h"

namespace vzdocx {

enum class FormFieldType : int8_t { kNone = -1, kText, kCheckBox, kDropDown };
enum class TextInputType : int8_t { kNone = -1, kRegular, kNumber, kDate, kCurrentDate, kCurrentTime, kCalculated };

// The format's keywords for the types other than kNone.
std::u16string_view TextInputTypeName(TextInputType type);
std::optional<TextInputType> TextInputTypeFromName(std::u16string_view name);

struct FormFieldRecord {
  // A drop-down list has at most 25 entries, so this is no index.
  static constexpr int32_t kNoResult = 25;

  std::u16string name;
  std::u16string default_text;
  std::u16string format;
  std::u16string help_text;
  std::u16string status_text;
  std::u16string entry_macro;
  std::u16string exit_macro;
  FormFieldType type = FormFieldType::kNone;
  int32_t result = kNoResult;  // a check box's state, or the index of the selected entry
  bool enabled = true;
  bool calc_on_exit = false;
  bool literal_help_text = false;  // else the text names an AutoText entry
  bool literal_status_text = false;
  bool auto_size = true;
  TextInputType text_type = TextInputType::kRegular;
  int32_t max_length = 0;
  int32_t size = 0;
  int32_t default_value = 0;  // like `result`
  std::vector<std::u16string> list_entries;

  void Reset() { *this = {}; }
  void ResetForKind(FieldKind kind);

  // Replaces the record by what a form field's data says. Whatever cannot be understood is passed over.
  void ParseHostText(FieldKind kind, std::u16string_view field_data);

  // The entries, without the keyword before them and the extra NUL after them.
  std::u16string BuildFormFieldText(FieldKind kind) const;
};

// The character that "amp" or "#65" stands for; 0 when there is none.
char16_t DecodeCharEntity(std::u16string_view name);

}  // namespace vzdocx

// A form field's properties, and writing them as the host's text.
#include "hostdoc/form_field.h"

#include <algorithm>
#include <array>

#include "core/strings.h"

namespace vzdocx {
namespace {

constexpr std::array<std::u16string_view, 6> kTextInputTypeNames = {u"regular",     u"number",      u"date",
                                                                    u"currentDate", u"currentTime", u"calculated"};

class EntryWriter {
 public:
  void Text(std::u16string_view property, std::u16string_view value, std::u16string_view type = {}) {
    text_.append(u"w:").append(property);
    if (!type.empty()) Attribute(u"type", type);
    Attribute(u"val", value);
    text_ += u'\0';
  }
  void OptionalText(std::u16string_view property, std::u16string_view value, std::u16string_view type = {}) {
    if (!value.empty()) Text(property, value, type);
  }
  void Switch(std::u16string_view property, bool on) { Text(property, on ? u"true" : u"false"); }
  void Number(std::u16string_view property, int32_t value, int32_t unset) {
    if (value != unset) Text(property, FormatInt(value));
  }

  std::u16string Finish() { return std::move(text_); }

 private:
  void Attribute(std::u16string_view name, std::u16string_view value) {
    text_.append(u" w:").append(name).append(u"=\"");
    for (const char16_t c : value) {
      if (c == u'"') {
        text_ += u"&quot;";
      } else if (c == u'&') {
        text_ += u"&amp;";
      } else {
        text_ += c;
      }
    }
    text_ += u'"';
  }

  std::u16string text_;
};

}  // namespace

std::u16string_view TextInputTypeName(TextInputType type) {
  return type == TextInputType::kNone ? std::u16string_view() : kTextInputTypeNames.at(static_cast<size_t>(type));
}

std::optional<TextInputType> TextInputTypeFromName(std::u16string_view name) {
  const auto found = std::ranges::find(kTextInputTypeNames, name);
  if (found == kTextInputTypeNames.end()) return std::nullopt;
  return static_cast<TextInputType>(found - kTextInputTypeNames.begin());
}

void FormFieldRecord::ResetForKind(FieldKind kind) {
  Reset();
  if (kind == FieldKind::kFormText) {
    type = FormFieldType::kText;
    result = 0;
  } else if (kind == FieldKind::kFormCheckBox) {
    type = FormFieldType::kCheckBox;
  } else if (kind == FieldKind::kFormDropDown) {
    type = FormFieldType::kDropDown;
  }
}

std::u16string FormFieldRecord::BuildFormFieldText(FieldKind kind) const {
  EntryWriter out;
  out.OptionalText(u"name", name);
  out.Switch(u"enabled", enabled);
  out.Switch(u"calcOnExit", calc_on_exit);
  out.OptionalText(u"entryMacro", entry_macro);
  out.OptionalText(u"exitMacro", exit_macro);
  out.OptionalText(u"helpText", help_text, literal_help_text ? u"" : u"autotext");
  out.OptionalText(u"statusText", status_text, literal_status_text ? u"" : u"autotext");

  if (kind == FieldKind::kFormText) {
    out.OptionalText(u"default", default_text);
    out.OptionalText(u"format", format);
    out.Number(u"maxLength", max_length, 0);
    out.OptionalText(u"type", TextInputTypeName(text_type));
  } else if (kind == FieldKind::kFormCheckBox) {
    if (default_value != 0) out.Switch(u"default", true);
    if (result != kNoResult) out.Switch(u"checked", result != 0);
    out.Number(u"size", size, 0);
    out.Switch(u"sizeAuto", auto_size);
  } else if (kind == FieldKind::kFormDropDown) {
    for (const std::u16string& entry : list_entries) out.Text(u"listEntry", entry);
    out.Number(u"default", default_value, 0);
    out.Number(u"result", result, kNoResult);
  }
  return out.Finish();
}

}  // namespace vzdocx

// Reads a form field's properties from the host's text. An entry is written like an XML element, w:size w:val="20",
// or like a field switch, \size 20.
#include <algorithm>
#include <limits>

#include "core/strings.h"
#include "core/text_scanner.h"
#include "core/token_search.h"
#include "hostdoc/form_field.h"

namespace vzdocx {
namespace {

constexpr NamedValue<char16_t> kXmlEntities[] = {{u"amp", u'&'}, {u"apos", u'\''},     {u"gt", u'>'},
                                                 {u"lt", u'<'},  {u"nbsp", u'\u00A0'}, {u"quot", u'"'}};
constexpr NamedValue<bool> kSwitchValues[] = {{u"0", false},   {u"1", true},  {u"false", false},
                                              {u"off", false}, {u"on", true}, {u"true", true}};
static_assert(IsSortedTable(kXmlEntities) && IsSortedTable<NoCaseOrder>(kSwitchValues));

struct Entry {
  std::u16string_view property;
  std::optional<std::u16string> value;
  bool is_autotext = false;

  bool Is(std::u16string_view name) const { return EqualsNoCase(property, name); }
  std::u16string Text() const { return value.value_or(u""); }
  bool IsLiteralText() const { return !Text().empty() && !is_autotext; }

  // On when there is no value; `otherwise` when it is not understood.
  template <typename T>
  T Switch(T otherwise) const {
    if (!value) return true;
    const auto* found = FindTokenInRecordsNoCase(*value, kSwitchValues);
    return found != nullptr ? found->value : otherwise;
  }

  // A number that is not negative.
  std::optional<int32_t> Count() const {
    const char16_t first = value && !value->empty() ? value->front() : u'\0';
    if (first != u'+' && first != u'-' && !IsAsciiDigit(first)) return std::nullopt;
    const int32_t number = ParseInt(*value);
    return number >= 0 ? std::optional(number) : std::nullopt;
  }
};

// An ampersand that starts no known reference stands for itself.
std::u16string DecodeReferences(std::u16string_view written) {
  std::u16string value;
  for (TextScanner in(written); !in.at_end();) {
    value += in.Take(1);
    if (value.back() != u'&') continue;
    TextScanner reference = in;
    const auto name = reference.TakeWhile([](char16_t c) { return c != u';' && c != u'&'; });
    if (const char16_t decoded = reference.Accept(u';') ? DecodeCharEntity(name) : u'\0') {
      value.back() = decoded;
      in = reference;
    }
  }
  return value;
}

bool AcceptPrefix(TextScanner& in) {
  constexpr std::u16string_view kPrefix = u"w:";
  const bool found = EqualsNoCaseN(in.rest(), kPrefix, kPrefix.size());
  if (found) in.Take(kPrefix.size());
  return found;
}

void ReadAttributes(TextScanner& in, Entry& entry) {
  for (in.SkipBlanks(); AcceptPrefix(in); in.SkipBlanks()) {
    const std::u16string_view name = in.TakeWhile(IsAsciiLetter);
    in.SkipBlanks();
    if (!in.Accept(u'=')) return;
    in.SkipBlanks();
    const char16_t quote = in.Peek();
    if (!in.Accept(u'"') && !in.Accept(u'\'')) return;

    std::u16string value = DecodeReferences(in.TakeUntil(quote));
    if (EqualsNoCase(name, u"type")) {
      entry.is_autotext = EqualsNoCase(value, u"autotext");
    } else if (EqualsNoCase(name, u"val")) {
      entry.value = std::move(value);
    }
  }
}

Entry ReadEntry(std::u16string_view text) {
  TextScanner in(text);
  in.SkipBlanks();
  const bool has_attributes = AcceptPrefix(in);
  if (!has_attributes) in.Accept(u'\\');

  Entry entry;
  entry.property = in.TakeWhile(IsAsciiLetter);
  in.SkipBlanks();
  if (has_attributes) {
    ReadAttributes(in, entry);
  } else if (!in.at_end()) {
    entry.value = in.TakeUntil(in.Accept(u'"') ? u'"' : u' ');
  }
  return entry;
}

void ApplyCommonEntry(const Entry& entry, FormFieldRecord& record) {
  if (entry.Is(u"name")) record.name = entry.Text();
  if (entry.Is(u"enabled")) record.enabled = entry.Switch(record.enabled);
  if (entry.Is(u"calcOnExit")) record.calc_on_exit = entry.Switch(record.calc_on_exit);
  if (entry.Is(u"entryMacro")) record.entry_macro = entry.Text();
  if (entry.Is(u"exitMacro")) record.exit_macro = entry.Text();
  if (entry.Is(u"format")) record.format = entry.Text();
  if (entry.Is(u"helpText")) {
    record.help_text = entry.Text();
    record.literal_help_text = entry.IsLiteralText();
  }
  if (entry.Is(u"statusText")) {
    record.status_text = entry.Text();
    record.literal_status_text = entry.IsLiteralText();
  }
  if (const auto count = entry.Count(); count && entry.Is(u"size")) {
    record.size = *count;
    record.auto_size = false;
  }
}

void ApplyTextInputEntry(const Entry& entry, FormFieldRecord& record) {
  if (entry.Is(u"default")) record.default_text = entry.Text();
  if (entry.Is(u"maxLength")) record.max_length = entry.Count().value_or(record.max_length);
  if (entry.Is(u"type")) record.text_type = TextInputTypeFromName(entry.Text()).value_or(record.text_type);
}

void ApplyCheckBoxEntry(const Entry& entry, FormFieldRecord& record) {
  if (entry.Is(u"default")) record.default_value = entry.Switch(record.default_value);
  if (entry.Is(u"checked")) record.result = entry.Switch(record.result);
  if (entry.Is(u"sizeAuto")) record.auto_size = entry.Switch(record.auto_size);
}

void ApplyDropDownEntry(const Entry& entry, FormFieldRecord& record) {
  if (entry.Is(u"listEntry")) record.list_entries.push_back(entry.Text());
  const std::optional<int32_t> index = entry.Count();
  if (!index) return;
  if (entry.Is(u"default")) record.default_value = *index < FormFieldRecord::kNoResult ? *index : 0;
  if (entry.Is(u"result")) record.result = std::min(*index, FormFieldRecord::kNoResult);
}

}  // namespace

void FormFieldRecord::ParseHostText(FieldKind kind, std::u16string_view field_data) {
  ResetForKind(kind);
  TextScanner in(field_data);
  in.TakeUntil(u'\0');
  while (!in.at_end()) {
    const Entry entry = ReadEntry(in.TakeUntil(u'\0'));
    if (entry.property.empty()) return;
    ApplyCommonEntry(entry, *this);
    if (type == FormFieldType::kText) ApplyTextInputEntry(entry, *this);
    if (type == FormFieldType::kCheckBox) ApplyCheckBoxEntry(entry, *this);
    if (type == FormFieldType::kDropDown) ApplyDropDownEntry(entry, *this);
  }
}

char16_t DecodeCharEntity(std::u16string_view name) {
  if (!name.starts_with(u'#')) {
    const auto* entity = FindTokenInRecords(name, kXmlEntities);
    return entity != nullptr ? entity->value : u'\0';
  }
  const std::u16string_view digits = name.substr(1);
  if (digits.empty() || !std::ranges::all_of(digits, IsAsciiDigit)) return 0;
  const int32_t code = ParseInt(digits);
  return code >= u' ' && code <= std::numeric_limits<uint16_t>::max() ? static_cast<char16_t>(code) : u'X';
}

}  // namespace vzdocx

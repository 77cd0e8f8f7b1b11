// Reads w:ffData, the properties of the form field that is being begun.
#include <string>

#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

VZDOCX_KEYWORDS(InfoTextType, 2, autoText, text);

// A value that is not there leaves the property as it is.
template <typename Property, typename Value>
void Take(const std::optional<Value>& value, Property& property) {
  if (value) property = *value;
}

// w:helpText and w:statusText
void ReadInfoText(Dispatcher& dispatch, std::u16string& text, bool& is_literal) {
  // A w:helpText or w:statusText that gives no type counts as literal text.
  InfoTextType type = InfoTextType::text;
  std::u16string value;
  // The attributes may come in either order, so both are gathered before anything is stored.
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::type) type = KeywordOrUnknown<InfoTextType>(attribute->value);
    if (attribute->WordName() == Attribute::val) value = attribute->value;
  }
  // An unknown type or an empty value leaves both the text and its flag as they were.
  if (type == InfoTextType::kUnknown || value.empty()) return;
  // With type autoText and val "Note", the text becomes "Note" and the flag false; with type text,
  // the flag is true.
  is_literal = type == InfoTextType::text;
  text = value;
}

}  // namespace

void CFImport::OnFldCharElement() {
  if (dispatch_.WordElement() != Element::ffData) return;
  // Most elements below store only what they find, so values from an earlier w:ffData would remain
  // without this reset. A field must already be current here.
  fields_.current()->FormData().Reset();
  PushHandler(&CFImport::OnFfDataElement);
}

void CFImport::OnFfDataElement() {
  FormFieldRecord& form = fields_.current()->FormData();
  switch (dispatch_.WordElement()) {
    case Element::calcOnExit: form.calc_on_exit = dispatch_.ReadValBool(); return;
    case Element::enabled: form.enabled = dispatch_.ReadValBool(); return;
    case Element::name: return Take(dispatch_.ReadVal(), form.name);
    case Element::entryMacro: return Take(dispatch_.ReadVal(), form.entry_macro);
    case Element::exitMacro: return Take(dispatch_.ReadVal(), form.exit_macro);
    case Element::statusText: return ReadInfoText(dispatch_, form.status_text, form.literal_status_text);
    case Element::helpText: return ReadInfoText(dispatch_, form.help_text, form.literal_help_text);
    // The handlers of these three containers fetch the same record again and fill in their own
    // part of it.
    case Element::checkBox: return PushHandler(&CFImport::OnCheckBoxElement);
    case Element::ddList: return PushHandler(&CFImport::OnDdListElement);
    case Element::textInput: return PushHandler(&CFImport::OnTextInputElement);
    default: return;
  }
}

void CFImport::OnCheckBoxElement() {
  FormFieldRecord& form = fields_.current()->FormData();
  switch (dispatch_.WordElement()) {
    // A check box keeps its state as 1 or 0 in the result that a drop-down list uses for its
    // number.
    case Element::checked: form.result = dispatch_.ReadValBool() ? 1 : 0; return;
    case Element::default_: form.default_value = dispatch_.ReadValBool() ? 1 : 0; return;
    case Element::size:
      if (const auto size = dispatch_.ReadWordVal()) {
        // A size that cannot be parsed becomes 0 and still turns automatic sizing off. If
        // w:sizeAuto is there too, the later of the two elements decides auto_size.
        form.size = ParseHalfPointMeasure(*size).value_or(0);
        form.auto_size = false;
      }
      return;
    case Element::sizeAuto: form.auto_size = dispatch_.ReadValBool(); return;
    default: return;
  }
}

void CFImport::OnDdListElement() {
  FormFieldRecord& form = fields_.current()->FormData();
  switch (dispatch_.WordElement()) {
    case Element::default_: return Take(dispatch_.ReadValNumber(), form.default_value);
    case Element::result: return Take(dispatch_.ReadValNumber(), form.result);
    case Element::listEntry:
      // Entries keep the order of the markup, and repeated ones stay, so that positions in the
      // list hold. An entry without a value adds none.
      if (const auto entry = dispatch_.ReadWordVal()) form.list_entries.emplace_back(*entry);
      return;
    default: return;
  }
}

void CFImport::OnTextInputElement() {
  FormFieldRecord& form = fields_.current()->FormData();
  switch (dispatch_.WordElement()) {
    case Element::default_: return Take(dispatch_.ReadWordVal(), form.default_text);
    case Element::format: return Take(dispatch_.ReadVal(), form.format);
    case Element::maxLength: return Take(dispatch_.ReadValNumber(), form.max_length);
    case Element::type:
      // An unrecognized type name gives kRegular, where the properties above keep their value if
      // theirs is missing.
      form.text_type = TextInputTypeFromName(dispatch_.ReadVal().value_or(u"")).value_or(TextInputType::kRegular);
      return;
    default: return;
  }
}

}  // namespace vzdocx::reader

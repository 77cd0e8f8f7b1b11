// The properties of a form field, written as w:ffData.
#include "writer/story/form_field_data.h"

#include "hostdoc/bytes.h"
#include "hostdoc/form_field.h"

namespace vzdocx::writer {
namespace {

constexpr size_t kMaxNameLength = 65;

// An on/off element without w:val means on in WordprocessingML, so only off needs the attribute.
// The element itself is written either way: `on` false gives w:val="0".
void WriteSwitch(XmlNode& parent, Element name, bool on) {
  XmlNode& element = parent.AddElement(name);
  if (!on) element.SetAttr(Attribute::val, 0);
}

// w:helpText and w:statusText. A text that is not literal names an AutoText entry.
void WriteInfoText(XmlNode& parent, Element name, const std::u16string& text, bool is_literal) {
  if (text.empty()) return;
  XmlNode& element = parent.AddElement(name);
  if (!is_literal) element.SetAttr(Attribute::type, u"autoText");
  element.SetAttr(Attribute::val, text);
}

// The schema fixes the order of these children: type, default, maxLength, format. Each is left out
// when the record has nothing to say, and a missing w:type means regular text.
void WriteTextInput(XmlNode& input, const FormFieldRecord& field) {
  if (field.text_type != TextInputType::kNone && field.text_type != TextInputType::kRegular) {
    input.AddVal(Element::type, TextInputTypeName(field.text_type));
  }
  if (!field.default_text.empty()) input.AddVal(Element::default_, field.default_text);
  if (field.max_length != 0) input.AddVal(Element::maxLength, field.max_length);
  if (!field.format.empty()) input.AddVal(Element::format, field.format);
}

void WriteCheckBox(XmlNode& box, const FormFieldRecord& field) {
  // The schema wants exactly one of w:size and w:sizeAuto. An automatic size wins over a stored
  // one, and a size of 0 without auto_size gives w:sizeAuto with w:val="0".
  if (field.auto_size || field.size == 0) {
    WriteSwitch(box, Element::sizeAuto, field.auto_size);
  } else {
    box.AddVal(Element::size, field.size);
  }
  box.AddVal(Element::default_, field.default_value != 0 ? 1 : 0);
  // Left out when there is no result, so that the default decides. A result of 0 is still written,
  // since it must override a default of 1.
  if (field.result != FormFieldRecord::kNoResult) WriteSwitch(box, Element::checked, field.result != 0);
}

void WriteDropDown(XmlNode& list, const FormFieldRecord& field) {
  // The result is a zero-based index into the entries below, so 0 is a real choice and is written,
  // whereas a default of 0 is left out. The entries must keep their order, empty ones included.
  if (field.result != FormFieldRecord::kNoResult) list.AddVal(Element::result, field.result);
  if (field.default_value != 0) list.AddVal(Element::default_, field.default_value);
  for (const std::u16string& entry : field.list_entries) list.AddVal(Element::listEntry, entry);
}

}  // namespace

void WriteFormFieldData(XmlNode& begin, FieldKind kind, std::u16string_view data) {
  FormFieldRecord field;
  field.ParseHostText(kind, data);

  XmlNode& properties = begin.AddElement(Element::ffData);
  properties.AddVal(Element::name, CutText(field.name, kMaxNameLength));
  WriteSwitch(properties, Element::enabled, field.enabled);
  WriteSwitch(properties, Element::calcOnExit, field.calc_on_exit);
  if (!field.entry_macro.empty()) properties.AddVal(Element::entryMacro, field.entry_macro);
  if (!field.exit_macro.empty()) properties.AddVal(Element::exitMacro, field.exit_macro);
  WriteInfoText(properties, Element::helpText, field.help_text, field.literal_help_text);
  WriteInfoText(properties, Element::statusText, field.status_text, field.literal_status_text);
  // The parsed type picks the child element, while `kind` only guides the parsing. With kNone,
  // w:ffData holds just the common properties above.
  switch (field.type) {
    case FormFieldType::kText: return WriteTextInput(properties.AddElement(Element::textInput), field);
    case FormFieldType::kCheckBox: return WriteCheckBox(properties.AddElement(Element::checkBox), field);
    case FormFieldType::kDropDown: return WriteDropDown(properties.AddElement(Element::ddList), field);
    case FormFieldType::kNone: return;
  }
}

}  // namespace vzdocx::writer

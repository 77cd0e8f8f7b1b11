// The instruction of the Word field that stands for a host field or link.
#include "writer/story/field_instructions.h"

#include "hostdoc/field_data.h"
#include "hostdoc/number_styles.h"

namespace vzdocx::writer {
namespace {

// A bare quotation mark would end the argument, and what follows it would be read as switches.
void AppendQuoted(std::u16string& instruction, std::u16string_view argument, std::u16string_view escaped_quote) {
  instruction += u" \"";
  for (const char16_t c : argument) {
    if (c == u'"') {
      instruction += escaped_quote;
    } else {
      instruction.append(c == u'\\' ? 2 : 1, c);
    }
  }
  instruction += u'"';
}

std::u16string HyperlinkInstructionOf(std::u16string_view target, std::u16string_view location) {
  if (target.empty() && location.empty()) return {};
  std::u16string instruction(FieldName(FieldKind::kHyperlink));
  if (!target.empty()) AppendQuoted(instruction, target, u"%22");
  if (!location.empty()) AppendQuoted(instruction.append(u" \\l"), location, u"\\\"");
  return instruction;
}

std::u16string UrlInstruction(std::u16string_view url, const LinkBase& links) {
  if (url.starts_with(u'#')) return HyperlinkInstructionOf({}, url.substr(1));
  const std::u16string relative = links.MakeRelativeTarget(url);
  const std::u16string_view link = UpToNul(relative);  // a host's text ends at its first NUL
  const size_t hash = link.find(u'#');
  if (hash == std::u16string_view::npos) return HyperlinkInstructionOf(link, {});
  return HyperlinkInstructionOf(link.substr(0, hash), link.substr(hash + 1));
}

std::u16string PageInstruction(FieldKind kind, HostNumberStyle style) {
  std::u16string instruction(FieldName(kind));
  if (const std::u16string_view name = PageNumberFormatSwitch(style); !name.empty()) {
    instruction.append(u" \\* ").append(name);
  }
  return instruction + u" \\* MERGEFORMAT";
}

std::u16string DataInstruction(std::u16string_view data) {
  const FieldKind kind = FieldKindOfData(data);
  // The result of EMBED and SHAPE is an object, which is written as such.
  const bool is_object = kind == FieldKind::kEmbed || kind == FieldKind::kShape;
  if (kind == FieldKind::kUnknown || is_object || IsContentControl(kind)) return {};
  return IsFormField(kind) ? std::u16string(FieldName(kind)) : InstructionOfFieldData(data);
}

}  // namespace

std::u16string FieldInstruction(const TextProperty& record, const LinkBase& links) {
  const bool is_terminated = record.text().size() < record.data.size();
  switch (record.kind) {
    case PropertyKind::kUrlLink: return UrlInstruction(record.text(), links);
    case PropertyKind::kLocationLink: return HyperlinkInstructionOf({}, record.text());
    case PropertyKind::kPageNumber: return PageInstruction(FieldKind::kPage, record.number_style());
    case PropertyKind::kPageCount: return PageInstruction(FieldKind::kNumPages, record.number_style());
    case PropertyKind::kField: return DataInstruction(record.data);
    case PropertyKind::kInstruction: return std::u16string(is_terminated ? record.text() : u"");
    default: return {};
  }
}

}  // namespace vzdocx::writer

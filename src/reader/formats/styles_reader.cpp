// The styles part: the document's defaults and its styles.
#include <utility>

#include "core/error.h"
#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {

void CFImport::ReadStylesPart() {
  styles_.style_mode = true;
  if (ParsePart(MainPart::kStyles, Phase::kStyles, &CFImport::OnStylesRoot, styles_, formats_, fonts_)) {
    if (!styles_.empty()) BuildHostStyleRecords();
    formats_.LoadDefaults();
  }
  styles_.style_mode = false;
  if (styles_.empty()) collector_.OmitStyleNumbers();
}

void CFImport::OnStylesRoot() {
  if (dispatch_.WordElement() == Element::styles && !std::exchange(root_accepted_, true)) {
    PushHandlers(&CFImport::OnStylesElement, &CFImport::EndStyles);
  }
}

void CFImport::OnStylesElement() {
  switch (dispatch_.WordElement()) {
    case Element::docDefaults: return PushHandler(&CFImport::OnDocDefaultsElement);
    case Element::style: return BeginStyle();
    default: return;
  }
}

void CFImport::OnDocDefaultsElement() {
  const Element element = dispatch_.WordElement();
  if (element != Element::pPrDefault && element != Element::rPrDefault) return;
  formats_.para = {};
  formats_.run = formats_.default_run;
  if (element == Element::pPrDefault) return PushHandlers(&CFImport::OnPPrDefaultElement, &CFImport::EndPPrDefault);
  PushHandlers(&CFImport::OnRPrDefaultElement, &CFImport::EndRPrDefault);
}

void CFImport::OnPPrDefaultElement() {
  if (dispatch_.WordElement() == Element::pPr) PushHandler(&CFImport::OnParaPropsElement);
}

void CFImport::OnRPrDefaultElement() {
  if (dispatch_.WordElement() == Element::rPr) PushHandler(&CFImport::OnRunPropsElement);
}

// A theme font left in the defaults would hold over every face that a style or a run names.
void CFImport::EndRPrDefault() {
  for (FontReference& reference : formats_.run.fonts) reference = {.font = fonts_.EffectiveFont(reference)};
  formats_.default_run = formats_.run;
}

void CFImport::BeginStyle() {
  StyleRecord style;
  style.para_format = formats_.default_para;
  style.char_format = formats_.default_run;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    switch (attribute->WordName()) {
      case Attribute::customStyle: style.is_custom = ParseOnOff(attribute->value).value_or(true); break;
      case Attribute::default_: style.is_default = ParseOnOff(attribute->value).value_or(true); break;
      case Attribute::styleId: style.id = attribute->value; break;
      case Attribute::type: style.type = KeywordOrUnknown<StyleType>(attribute->value); break;
      default: break;
    }
  }
  styles_.BeginStyle(std::move(style));
  PushHandlers(&CFImport::OnStyleElement, &CFImport::EndStyle);
}

void CFImport::OnStyleElement() {
  StyleRecord& style = styles_.current();
  switch (dispatch_.WordElement()) {
    case Element::basedOn: return style.SetBasedOn(dispatch_.ReadWordVal().value_or(u""));
    case Element::name: style.name = dispatch_.ReadWordVal().value_or(style.name); return;
    case Element::next: style.next = dispatch_.ReadWordVal().value_or(style.next); return;
    case Element::tblStylePr:
      if (const auto type = FindKeyword<TblStyleOverride>(dispatch_.ReadWordAttribute(Attribute::type).value_or(u""))) {
        styles_.BeginCondition(*type);
        PushHandler(&CFImport::OnTblStylePrElement);
      }
      return;
    default: return BeginPropRecording(&CFImport::EndStyleProps);
  }
}

void CFImport::EndStyles() {
  styles_.ResolveInheritance();
  numbering_.FollowStyleLinks([this](std::u16string_view id) {
    const uint32_t style = styles_.FindStyleById(id);
    return style != 0 && styles_[style].type == StyleType::numbering ? styles_[style].para_format.num_id : 0;
  });
}

void CFImport::KeepRecordedProps(PropLists& lists) {
  recorder_.Compact();
  switch (dispatch_.WordElement()) {
    case Element::pPr: lists.paragraph = recorder_; return;
    case Element::rPr: lists.run = recorder_; return;
    case Element::tblPr: lists.table = recorder_; return;
    case Element::trPr: lists.row = recorder_; return;
    case Element::tcPr: lists.cell = recorder_; return;
    default: return;
  }
}

}  // namespace vzdocx::reader

// Direct formatting: the children of w:rPr and w:pPr go straight into the current formats.
#include <vector>

#include "core/xml/measure_parsers.h"
#include "reader/cf_import.h"
#include "reader/formats/attribute_readers.h"
#include "reader/formats/prop_token_list.h"

namespace vzdocx::reader {
namespace {

// Applies direct formatting to the current formats. Run properties change formats_.run as their
// elements arrive, while the children of w:pPr are held and then played with the style and the
// list first. OnParaPropsElement brings in a pending style or list before the properties that
// override it, except in style mode. Borders and the run properties of the paragraph mark need a
// second copy in formats_, which their end handlers merge or restore.
void ReadRunAttributes(Dispatcher& dispatch, CharFormat& format, FontTable& fonts) {
  const Element element = dispatch.WordElement();
  std::vector<PropToken> attributes;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (const std::optional<int32_t> value = ParseRunAttribute(element, *attribute, fonts)) {
      attributes.push_back({.attribute = attribute->name, .value = *value});
    }
  }
  format.ApplyAll(element, attributes);
}

// A length that does not parse keeps its inherited value.
void ReadParaAttributes(Dispatcher& dispatch, ParaFormat& format,
                        std::optional<int32_t> (*parse)(const XmlAttribute&, std::optional<int32_t>)) {
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (const std::optional<int32_t> value = parse(*attribute, std::nullopt)) format.Apply(attribute->name, *value);
  }
}

// Starts from a fresh frame, so a repeated w:framePr keeps nothing of the earlier one. A position
// that does not parse becomes 0.
ParaFrame ReadFramePr(Dispatcher& dispatch) {
  ParaFrame frame;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    switch (attribute->WordName()) {
      case Attribute::hAnchor: frame.anchor = KeywordOrUnknown<FrameAnchor>(attribute->value); break;
      case Attribute::x: frame.position = ParseSignedTwipsMeasure(attribute->value).value_or(0); break;
      case Attribute::xAlign: frame.alignment = KeywordOrUnknown<FrameAlignment>(attribute->value); break;
      default: break;
    }
  }
  return frame;
}

}  // namespace

void CFImport::OnRunPropsElement() {
  CharFormat& run = formats_.run;
  switch (const Element element = dispatch_.WordElement()) {
    case Element::color:
    case Element::lang:
    case Element::rFonts:
    case Element::u: return ReadRunAttributes(dispatch_, run, fonts_);
    case Element::highlight: run.highlight = ReadHighlight(dispatch_); return;
    case Element::position: run.position = ReadPosition(dispatch_); return;
    case Element::rStyle: return OnRunStyle();
    case Element::shd: run.shading = ReadShading(dispatch_); return;
    // A size that cannot be read keeps the one the run already has.
    case Element::sz: run.size = ReadFontSize(dispatch_).value_or(run.size); return;
    case Element::szCs: run.complex_script_size = ReadFontSize(dispatch_).value_or(run.complex_script_size); return;
    case Element::w: run.width_scale = ReadWidthScale(dispatch_).value_or(run.width_scale); return;
    case Element::vertAlign:
      if (const auto val = dispatch_.ReadVal()) {
        // An unknown keyword resets to the baseline, whereas a missing value leaves the inherited
        // alignment.
        run.vertical_align = FindKeyword<VerticalAlignRun>(*val).value_or(VerticalAlignRun::baseline);
      }
      return;
    default:
      if (const auto member = RunSwitchOf(element)) run.*member = dispatch_.ReadValBool();
  }
}

void CFImport::OnRunStyle() {
  const auto id = dispatch_.ReadWordVal();
  const uint32_t style = id ? styles_.FindStyleById(*id) : 0;
  // An unknown style leaves the run as it is, including the style number it had.
  if (style == 0) return;
  ReplayRunProps(formats_.run, styles_[style].own.run, ReplayMode::kToggle);
  formats_.run.style = style;
}

void CFImport::OnParagraphChild() {
  if (dispatch_.WordElement() == Element::pPr) {
    // The children are only collected here; EndHeldParaProps plays them to OnParaPropsElement.
    held_.Begin();
    return PushHandlers(&CFImport::OnParaPropsElement, &CFImport::EndHeldParaProps);
  }
  // Reached for each child other than w:pPr, also in a paragraph without one, so the properties
  // are settled before any content. EndParaProps therefore has to bear repeated calls.
  EndParaProps();
  OnParagraphContentElement();
}

// The style applies first, then the list, then what the paragraph says itself, in whatever order they are written.
void CFImport::EndHeldParaProps() {
  static constexpr Element kFirst[] = {Element::pStyle, Element::numPr};
  held_.Play(*this, kFirst);
  EndParaProps();
}

void CFImport::OnParaPropsElement() {
  const Element element = dispatch_.WordElement();
  // Comes before the pending style is applied, as this element decides which style that is.
  if (element == Element::pStyle) return OnParagraphStyle();
  if (!styles_.style_mode) {
    ApplyPendingParaStyle();
    // w:numPr is left out because its children are still to name the list; its end handler applies
    // the numbering instead.
    if (element != Element::numPr) ApplyPendingNumbering();  // as these properties override those of the list
  }

  ParaFormat& para = formats_.para;
  switch (element) {
    case Element::framePr: para.frame = ReadFramePr(dispatch_); return;
    case Element::ind: return ReadParaAttributes(dispatch_, para, ParseIndentAttribute);
    case Element::jc:
      if (const auto val = dispatch_.ReadWordVal()) para.justification = FindKeyword<Jc>(*val).value_or(Jc::left);
      return;
    case Element::numPr: return PushHandlers(&CFImport::OnNumPrElement, &CFImport::ApplyPendingNumbering);
    case Element::pBdr:  // each side is a property of its own: those it leaves out stay as the style has them
      formats_.working_borders = BorderSet(kBorderNotGiven);
      return PushHandlers(&CFImport::OnBorderSideElement, &CFImport::EndPBdr);
    case Element::rPr:
      // OnRunPropsElement writes to formats_.run, also for the paragraph mark. The run format is
      // put aside here, and EndPPrRPr brings it back.
      formats_.saved_run = formats_.run;
      return PushHandlers(&CFImport::OnRunPropsElement, &CFImport::EndPPrRPr);
    case Element::sectPr:  // the first pass has read its content
      if (story_.is_main() && sections_.HasNext()) paragraph_.has_section_break = true;
      return;
    case Element::shd: para.shading = ReadShading(dispatch_); return;
    case Element::spacing: return ReadParaAttributes(dispatch_, para, ParseSpacingAttribute);
    // The stops are added to the inherited ones, so a stop of the style stays unless a "clear"
    // names its position or the limit pushes it out.
    case Element::tabs: return PushHandler(&CFImport::OnTabElement);
    default:
      if (const auto member = ParaSwitchOf(element)) para.*member = dispatch_.ReadValBool();
  }
}

void CFImport::OnParagraphStyle() {
  const auto id = dispatch_.ReadVal();
  // Without a value the style stays pending and the next property brings it in; an unknown id
  // below applies the pending style at once.
  if (!id) return;
  const uint32_t style = styles_.FindStyleById(*id);
  if (style == 0) return ApplyPendingParaStyle();

  // Set before the style is tried, so a style that ApplyParagraphStyle refuses counts as applied
  // too.
  paragraph_.style_applied = true;
  if (tables_.IsOpen()) {
    // Inside a table the style is replayed on top of the format as it stands, and this path cannot
    // refuse it.
    formats_.ReplayStyle(styles_[style], ReplayMode::kToggle);
  } else if (!formats_.ApplyParagraphStyle(styles_[style])) {
    return;
  }
  formats_.SetStyle(style);
}

void CFImport::OnNumPrElement() {
  ParaFormat& para = formats_.para;
  switch (dispatch_.WordElement()) {
    case Element::ilvl: para.list_level = dispatch_.ReadValNumber().value_or(para.list_level); return;
    case Element::numId:
      if (const auto num_id = dispatch_.ReadValNumber()) {
        // 0 is stored like any other id, which lets a paragraph leave the list of its style.
        para.num_id = *num_id;
        // Only a paragraph's own w:numId counts as naming a list, not one met in style mode.
        paragraph_.names_list = !styles_.style_mode;
      }
      return;
    default: return;
  }
}

void CFImport::OnTabElement() {
  if (dispatch_.WordElement() == Element::tab) formats_.para.AddTabStop(ReadTabStop(dispatch_));
}

// These properties are for the paragraph's mark alone, not for its runs.
void CFImport::EndPPrRPr() {
  // The copy must come before the restore, which overwrites what was read for the mark.
  formats_.paragraph_mark = formats_.run;
  formats_.run = formats_.saved_run;
  paragraph_.has_mark_format = true;
}

void CFImport::EndPBdr() { MergeBorderSet(formats_.para.borders, formats_.working_borders); }

void CFImport::OnBorderSideElement() {
  if (const auto side = BorderSideOf(dispatch_.WordElement())) {
    formats_.working_borders[*side] = ReadBorderLine(dispatch_);
  }
}

void CFImport::OnCellMarginElement() {
  if (const auto side = CurrentMarginSide(dispatch_)) formats_.working_margins.Set(*side, ReadMarginWidth(dispatch_));
}

}  // namespace vzdocx::reader

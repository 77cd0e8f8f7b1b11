// The numbering part: abstract definitions, their instances, and the levels of both.
#include <optional>
#include <utility>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {
namespace {

// Turns the elements of the numbering part into the records of Numbering. Handlers open a record
// through a Begin method and push the handler for its children, so the nesting of the elements and
// the current record of Numbering advance together. Levels of abstract definitions and of
// overrides share OnLevelElement; their w:pPr and w:rPr pass through recorder_, from which
// EndLevelProps copies them into the level.
constexpr size_t kTemplateCodeDigits = 8;

// An id or a level; 0 if it is missing or no number.
int32_t ReadIndex(Dispatcher& dispatch, Attribute name) {
  // A w:lvl without a usable w:ilvl thus asks for level 0, and is refused if that level is already
  // defined.
  return ParseInt32(dispatch.ReadWordAttribute(name).value_or(u"")).value_or(0);
}

HostListSeparator SeparatorOf(std::u16string_view suffix) {
  switch (KeywordOrUnknown<LevelSuffix>(suffix)) {
    case LevelSuffix::tab: return HostListSeparator::kTabStop;
    case LevelSuffix::space: return HostListSeparator::kSpace;
    default: return HostListSeparator::kNothing;
  }
}

void SetLevelValue(NumLevel& level, Element element, std::u16string_view value) {
  switch (element) {
    case Element::start: level.start = ParseInt32(value).value_or(level.start); break;
    case Element::numFmt: level.format = KeywordOrUnknown<NumberFormat>(value); break;
    case Element::lvlRestart:
      // An empty optional compares as less than 0, so the test also guards the dereference. "-1"
      // leaves the field as it was, while "0" is stored and means never.
      if (const std::optional<int32_t> number = ParseInt32(value); number >= 0) level.restart_level = *number;
      break;
    case Element::isLgl: level.is_legal = ParseOnOff(value).value_or(true); break;
    case Element::suff: level.separator = SeparatorOf(value); break;
    case Element::lvlText: level.text = value; break;
    default: break;
  }
}

}  // namespace

void CFImport::ReadNumberingPart() {
  ParsePart(MainPart::kNumbering, Phase::kNumbering, &CFImport::OnNumberingRoot, numbering_, formats_, fonts_);
}

void CFImport::OnNumberingRoot() {
  // The flag is touched only for a w:numbering element, and a second such root finds it set and is
  // ignored.
  if (dispatch_.WordElement() == Element::numbering && !std::exchange(root_accepted_, true)) {
    PushHandlers(&CFImport::OnNumberingElement, &CFImport::EndNumbering);
  }
}

void CFImport::OnNumberingElement() {
  const Element element = dispatch_.WordElement();
  // A Begin that succeeds has set the current record, so the child handlers use it without a
  // check.
  if (element == Element::abstractNum && numbering_.BeginAbstractNum(ReadIndex(dispatch_, Attribute::abstractNumId))) {
    PushHandler(&CFImport::OnAbstractNumElement);
  } else if (element == Element::num && numbering_.BeginNum(ReadIndex(dispatch_, Attribute::numId))) {
    PushHandler(&CFImport::OnNumElement);
  }
}

void CFImport::OnAbstractNumElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::lvl && numbering_.BeginAbstractLevel(ReadIndex(dispatch_, Attribute::ilvl))) {
    PushHandlers(&CFImport::OnLevelElement, &CFImport::EndLevel);
  } else if (element == Element::tmpl) {
    uint32_t& code = numbering_.current_abstract().template_code;
    code = ParseHexDigits(dispatch_.ReadWordVal().value_or(u""), kTemplateCodeDigits).value_or(code);
  } else if (element == Element::numStyleLink) {
    numbering_.current_abstract().style_link = dispatch_.ReadWordVal().value_or(u"");
  }
}

void CFImport::OnNumElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::abstractNumId) {
    // Only the id is noted, so the definition itself need not be at hand here.
    if (const std::optional<int32_t> id = dispatch_.ReadValNumber()) numbering_.current_num().abstract_id = *id;
  } else if (element == Element::lvlOverride && numbering_.BeginLevelOverride(ReadIndex(dispatch_, Attribute::ilvl))) {
    PushHandler(&CFImport::OnLevelOverrideElement);
  }
}

void CFImport::OnLevelOverrideElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::lvl) {
    // The level number is the one of the enclosing w:lvlOverride; a w:ilvl on the inner w:lvl is
    // not read.
    numbering_.BeginOverrideLevel();
    PushHandlers(&CFImport::OnLevelElement, &CFImport::EndLevel);
  } else if (element == Element::startOverride) {
    // A start of 0 is kept as a given start, distinct from an empty optional.
    if (const std::optional<int32_t> start = dispatch_.ReadValNumber()) numbering_.current_override().start = start;
  }
}

void CFImport::OnLevelElement() {
  const Element element = dispatch_.WordElement();
  if (element == Element::pPr || element == Element::rPr) return BeginPropRecording(&CFImport::EndLevelProps);
  const std::optional<std::u16string_view> value = dispatch_.ReadWordVal();
  if (value) {
    SetLevelValue(numbering_.current_level(), element, *value);
  } else if (element == Element::isLgl) {
    numbering_.current_level().is_legal = true;  // an on/off element without a value is on
  }
}

void CFImport::EndLevelProps() {
  NumLevel& level = numbering_.current_level();
  // Shortened before the copy, as the level keeps this list for later replays. A second group of
  // the same kind replaces the first, since recording starts with a cleared recorder.
  recorder_.Compact();
  (dispatch_.WordElement() == Element::pPr ? level.paragraph_props : level.run_props) = recorder_;
}

}  // namespace vzdocx::reader

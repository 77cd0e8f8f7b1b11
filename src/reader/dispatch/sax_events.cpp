// Parsing a part: each SAX event goes to the running capture, if any, and to the handler whose turn it is.
#include "core/error.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {

// Runs one parse at a time, over a part, a captured fragment or the recorded first pass, and sends
// its events through a fixed chain: recorder, capture, held children, then dispatcher and handler.
// BeginParse claims the phase and resets the dispatcher and held children; EndParse or
// AbandonParse gives the phase back. Held events stop short of the dispatcher, so start and end
// tags must pass the stages in the same order.
bool CFImport::ParsePart(const Part& part, Phase phase, Handler root, PartNeed need) {
  const std::optional<ByteBuffer> content = ReadPart(part, need);
  if (!content) return false;
  BeginParse(phase, root);
  const platform::SaxResult result = sax_.Parse(*content);
  // Markup cut short or overwritten is damage as much as bytes that do not inflate.
  if (need == PartNeed::kOptional && result == platform::SaxResult::kMalformed) {
    AbandonParse();
    return false;
  }
  EndParse(result);
  return true;
}

std::optional<ByteBuffer> CFImport::ReadPart(const Part& part, PartNeed need) const {
  return need == PartNeed::kRequired ? part.GetDataOrThrow() : part.GetDataUnlessDamaged();
}

void CFImport::ParseSource(std::u16string_view captured_xml, Phase phase, Handler root) {
  BeginParse(phase, root);
  EndParse(sax_.Parse(captured_xml));
}

void CFImport::RunMainPass(Handler root) {
  BeginParse(Phase::kMainPass, root);
  first_pass_.Replay(*this);
  EndParse(platform::SaxResult::kSuccess);
}

void CFImport::BeginParse(Phase phase, Handler root) {
  // Refuses a parse started from a handler of another one, since both would share the dispatcher
  // and the held children.
  Require(phase_ == Phase::kNone, FilterErrorCode::kInternalError);
  phase_ = phase;
  root_accepted_ = false;
  body_accepted_ = false;
  dispatch_.BeginPart(root);
  held_.Clear();
  // Other phases leave the recording alone, because the main pass replays it.
  if (phase == Phase::kFirstPass) first_pass_.Clear();
}

// The parse stopped inside elements: nothing that they opened may reach the next part.
void CFImport::AbandonParse() {
  phase_ = Phase::kNone;
  capture_ = {};
  alternates_ = {};
  prefixes_ = {};
  held_.Clear();
}

void CFImport::EndParse(platform::SaxResult result) {
  // Comes before the checks, so that a failed one does not leave the phase claimed.
  phase_ = Phase::kNone;
  Require(result != platform::SaxResult::kUnavailable, FilterErrorCode::kUnusableInput);
  Require(result == platform::SaxResult::kSuccess, FilterErrorCode::kInvalidContent);
}

int32_t CFImport::NamespaceTokenOf(std::u16string_view uri) { return static_cast<int32_t>(FindNamespace(uri)); }
int32_t CFImport::ElementTokenOf(std::u16string_view name) { return static_cast<int32_t>(FindElement(name)); }
int32_t CFImport::AttributeTokenOf(std::u16string_view name) { return static_cast<int32_t>(FindAttribute(name)); }

void CFImport::StartElement(const platform::SaxName& name, const platform::SaxAttributes& attributes) {
  if (phase_ == Phase::kFirstPass) first_pass_.AddStartTag(name, attributes);
  if (capture_.running()) {
    // Capturing a content control stops short of its content: EndCapture builds the field before
    // sdtContent is dispatched, and that tag is not captured.
    if (capture_.IsContentControl() && static_cast<Element>(name.name_token) == Element::sdtContent) {
      EndCapture();
    } else {
      capture_.AddStartTag(name, attributes);
    }
  }
  if (held_.holding()) return held_.AddStartTag(name, attributes);

  const Handler handler = dispatch_.Open(name, attributes);
  if (handler == nullptr) return;
  // Must follow Open, which pushes the frame: the depth is then the element's own, the one that
  // EndElement passes to Leave before Close. Skipped elements declare nothing.
  prefixes_.Enter(dispatch_.depth(), attributes.declarations());
  if (dispatch_.element().ns == Namespace::kMarkupCompatibility) {
    OnMcElement();
  } else {
    (this->*handler)();
  }
  dispatch_.EndStartTag();
}

void CFImport::EndElement(const platform::SaxName& /*name*/) {
  if (phase_ == Phase::kFirstPass) first_pass_.AddEndTag();
  if (capture_.running() && capture_.AddEndTag()) EndCapture();
  // The holder's own end tag yields false and goes on to its end handler, with all the children
  // collected by then.
  if (held_.holding() && held_.AddEndTag()) return;

  if (dispatch_.CloseSkipped()) return;
  // Runs while the element's frame and prefixes are still in place.
  if (const Handler end = dispatch_.end_handler()) (this->*end)();
  prefixes_.Leave(dispatch_.depth());
  dispatch_.Close();
}

void CFImport::Characters(std::u16string_view text) {
  if (phase_ == Phase::kFirstPass) first_pass_.AddText(text);
  // Unlike tags, which also travel on, captured text stops here and reaches neither the held
  // children nor a text handler.
  if (capture_.running()) return capture_.AddText(text);
  if (held_.holding()) return held_.AddText(text);
  if (const TextHandler handler = dispatch_.text_handler()) (this->*handler)(text);
}

void CFImport::StartCapture() {
  // A request inside a running capture is ignored; the inner element simply becomes part of the
  // outer capture.
  if (!capture_.running()) capture_.Start(dispatch_.start_tag(), prefixes_);
}

void CFImport::EndCapture() {
  std::u16string xml = capture_.Finish();
  package_.allowance().SpendOnText(xml.size());  // every capture repeats the declarations in scope
  if (capture_.IsContentControl()) {
    BuildSdtField(xml);
  } else if (capture_.IsParagraphOrTable()) {
    KeepFramedParagraph(xml);
  } else {
    KeepTextBoxContent(std::move(xml));
  }
}

void CFImport::CollectElementText(Handler end) {
  collected_text_.clear();
  // Text in skipped descendants is collected too, since Characters does not look at the skip
  // count.
  dispatch_.SetTextHandler(&CFImport::CollectText);
  SetEndHandler(end);
}

}  // namespace vzdocx::reader

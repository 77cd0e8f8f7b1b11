// A horizontal rule and the text of WordArt as text-box content.
#include "reader/drawing/drawn_text.h"

#include <algorithm>
#include <string_view>

#include "core/color.h"
#include "core/strings.h"
#include "core/units.h"
#include "core/vocabulary/namespaces.h"
#include "core/xml/xml_escape.h"
#include "hostdoc/para_format.h"
#include "reader/dispatch/dispatcher.h"
#include "reader/formats/text_estimate.h"

namespace vzdocx::reader {
namespace {

constexpr int32_t kSmallestSize = 2;  // half-points
constexpr int32_t kLargestSize = 3276;
constexpr size_t kColorDigits = 6;

constexpr std::u16string_view kStoryEnd = u"</w:txbxContent>";

std::u16string StoryOf(std::u16string_view paragraph) {
  std::u16string story;
  AppendToTextBoxStory(story, std::u16string(u"<w:p>").append(paragraph).append(u"</w:p>"));
  return story;
}

std::u16string WordAttribute(std::u16string_view name, std::u16string_view value) {
  std::u16string text = std::u16string(u" w:").append(name).append(u"=\"");
  AppendEscapedXml(text, value, XmlContext::kAttribute);
  return text.append(u"\"");
}

// A line ends at a line feed, a carriage return, or the pair of them.
std::u16string_view TakeLine(std::u16string_view& text) {
  const size_t end = std::min(text.find_first_of(u"\r\n"), text.size());
  const std::u16string_view line = text.substr(0, end);
  const size_t next = end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1);
  text.remove_prefix(std::min(next, text.size()));
  return line;
}

// WordArt stretches its text over its shape, which a font of one size can only approach: the largest size at which its
// longest line fits the shape's width and all its lines its height.
int32_t FittedSize(const ShapeProps& shape) {
  int64_t size = INT64_MAX;
  int64_t lines = 0;
  for (std::u16string_view text = shape.word_art; !text.empty(); ++lines) {
    size = std::min(size, LargestSizeFor(TakeLine(text), shape.word_art_bold, shape.rect.width));
  }
  size = std::min(size, LargestSizeForLines(lines, shape.rect.height));
  return static_cast<int32_t>(std::clamp<int64_t>(size / kTwipsPerHalfPoint, kSmallestSize, kLargestSize));
}

}  // namespace

bool IsTextBoxContent(const Dispatcher& dispatch) {
  return dispatch.WordElement() == Element::txbxContent ||
         dispatch.ElementIn(Namespace::kWord2006) == Element::txbxContent;
}

void AppendToTextBoxStory(std::u16string& story, std::u16string_view paragraphs) {
  if (story.ends_with(kStoryEnd)) {
    story.resize(story.size() - kStoryEnd.size());
  } else {
    story = std::u16string(u"<w:txbxContent xmlns:w=\"").append(NamespaceUri(Namespace::kWord)).append(u"\">");
  }
  story.append(paragraphs).append(kStoryEnd);
}

std::u16string RuleStory(int32_t height) {
  return StoryOf(u"<w:pPr><w:spacing w:before=\"0\" w:after=\"0\"" +
                 WordAttribute(u"line", FormatInt(std::max(height, 1))) + u" w:lineRule=\"exact\"/></w:pPr>");
}

std::u16string WordArtStory(const ShapeProps& shape) {
  std::u16string run = u"<w:r><w:rPr>";
  if (!shape.word_art_font.empty()) {
    const std::u16string_view font = shape.word_art_font;
    run += u"<w:rFonts" + WordAttribute(u"ascii", font) + WordAttribute(u"hAnsi", font) +
           WordAttribute(u"eastAsia", font) + WordAttribute(u"cs", font) + u"/>";
  }
  // The host's text has no opacity: letters that let the page through look lighter.
  if (shape.filled && shape.fill_color <= kWhite) {
    const ColorRef color = WashOut(shape.fill_color, static_cast<uint32_t>(std::max(shape.opacity, 0)));
    run += u"<w:color" + WordAttribute(u"val", FormatHex(ToRrggbb(color), kColorDigits)) + u"/>";
  }
  if (shape.word_art_bold) run += u"<w:b/>";
  if (shape.word_art_italic) run += u"<w:i/>";
  run += u"<w:sz" + WordAttribute(u"val", FormatInt(FittedSize(shape))) + u"/>";
  run += u"</w:rPr>";
  for (std::u16string_view text = shape.word_art; !text.empty();) {
    run += u"<w:t xml:space=\"preserve\">";
    AppendEscapedXml(run, TakeLine(text), XmlContext::kText);
    run += text.empty() ? u"</w:t>" : u"</w:t><w:br/>";
  }
  run += u"</w:r>";
  return StoryOf(u"<w:pPr><w:spacing w:before=\"0\" w:after=\"0\"" +
                 WordAttribute(u"line", FormatInt(kWordSingleLine)) +
                 u" w:lineRule=\"auto\"/><w:jc w:val=\"center\"/></w:pPr>" + run);
}

}  // namespace vzdocx::reader

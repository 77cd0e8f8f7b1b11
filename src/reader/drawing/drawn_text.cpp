// A horizontal rule and the text of WordArt as text-box content.
#include "reader/drawing/drawn_text.h"

#include <algorithm>
#include <string_view>

#include "core/characters.h"
#include "core/color.h"
#include "core/strings.h"
#include "core/vocabulary/namespaces.h"
#include "core/xml/xml_escape.h"
#include "hostdoc/para_format.h"
#include "reader/dispatch/dispatcher.h"

namespace vzdocx::reader {
namespace {

// Letters are about this much wider, and lines this much taller, than a fifth of their size.
constexpr int32_t kFifthsPerAdvance = 3;
constexpr int32_t kFifthsPerLine = 6;
constexpr int32_t kFifths = 5;
constexpr int32_t kTwipsPerHalfPoint = 10;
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

struct TextLines {
  int32_t count = 0;
  int32_t longest = 1;  // in characters, a pair of surrogates counting as one
};

TextLines MeasureLines(std::u16string_view text) {
  TextLines lines;
  while (!text.empty()) {
    const std::u16string_view line = TakeLine(text);
    const auto length =
        static_cast<int32_t>(std::ranges::count_if(line, [](char16_t c) { return !IsLowSurrogate(c); }));
    lines.longest = std::max(lines.longest, length);
    ++lines.count;
  }
  lines.count = std::max(lines.count, 1);
  return lines;
}

// WordArt stretches its text over its shape, which a font of one size can only approach.
int32_t FittedSize(const Rect& shape, const TextLines& lines) {
  const int64_t by_width = int64_t{shape.width} * kFifths / (int64_t{kFifthsPerAdvance} * lines.longest);
  const int64_t by_height = int64_t{shape.height} * kFifths / (int64_t{kFifthsPerLine} * lines.count);
  return static_cast<int32_t>(
      std::clamp<int64_t>(std::min(by_width, by_height) / kTwipsPerHalfPoint, kSmallestSize, kLargestSize));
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
  if (shape.filled && shape.fill_color <= kWhite) {
    run += u"<w:color" + WordAttribute(u"val", FormatHex(ToRrggbb(shape.fill_color), kColorDigits)) + u"/>";
  }
  if (shape.word_art_bold) run += u"<w:b/>";
  if (shape.word_art_italic) run += u"<w:i/>";
  run += u"<w:sz" + WordAttribute(u"val", FormatInt(FittedSize(shape.rect, MeasureLines(shape.word_art)))) + u"/>";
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

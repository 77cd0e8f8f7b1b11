// Whatever is not named here is skipped with all it holds: deleted and moved-away text, notes, comments, math and
// w:altChunk.
#include "reader/story/content_grammar.h"

#include <algorithm>

namespace vzdocx::reader {
namespace {

struct ContentRule {
  ContentLevel level;
  Element element;
  ContentRole role;
};

using enum ContentLevel;
using enum ContentRole;

constexpr ContentRule kContentRules[] = {
    {kBlock, Element::customXml, kWrapper},
    {kTable, Element::customXml, kWrapper},
    {kRow, Element::customXml, kWrapper},
    // What a tracked change inserts, or moves here, is the document's text as it now reads. A bidi embedding or
    // override orders the text it holds; only a run's own w:rtl or w:cs makes the run use its complex-script
    // properties.
    {kParagraph, Element::ins, kWrapper},
    {kParagraph, Element::moveTo, kWrapper},
    {kParagraph, Element::customXml, kWrapper},
    {kParagraph, Element::smartTag, kWrapper},
    {kParagraph, Element::dir, kWrapper},
    {kParagraph, Element::bdo, kWrapper},
    {kParagraph, Element::hyperlink, kLink},
    {kParagraph, Element::fldSimple, kLink},
    {kRuby, Element::rubyBase, kWrapper},
};

}  // namespace

ContentRole ContentRoleOf(ContentLevel level, Element element) {
  // A content control may stand for a block, a row, a cell or a run.
  if (element == Element::sdt) return level == kRuby ? kNone : kControl;
  const auto found = std::ranges::find_if(
      kContentRules, [&](const ContentRule& rule) { return rule.level == level && rule.element == element; });
  return found != std::end(kContentRules) ? found->role : kNone;
}

}  // namespace vzdocx::reader

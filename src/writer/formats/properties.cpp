// The forms that paragraphs, runs, list levels, tables and sections have in common.
#include "writer/formats/properties.h"

#include <algorithm>
#include <cstdlib>

#include "core/strings.h"
#include "core/units.h"

namespace vzdocx::writer {
namespace {

// Rounds to the nearest whole point, halves upwards: 30 twips give (30 + 10) / 20 = 2. The sum and
// the limit are worked out in 64 bits, so a huge width is capped before the cast could cut it
// short.
uint32_t RoundToPoints(uint64_t twips, uint32_t limit) {
  return static_cast<uint32_t>(std::min<uint64_t>((twips + kTwipsPerPoint / 2) / kTwipsPerPoint, limit));
}

}  // namespace

std::u16string ColorToHex(uint32_t color, bool with_hash) {
  constexpr size_t kDigits = 6;
  if (!IsRealColor(color)) return u"auto";
  return (with_hash ? u"#" : u"") + FormatHex(ToRrggbb(color), kDigits);
}

void WriteShading(XmlNode& parent, uint32_t fill) {
  parent.AddVal(Element::shd, KeywordText(Shd::clear)).SetAttr(Attribute::fill, ColorToHex(fill));
}

void WriteOnOff(XmlNode& parent, Element name, bool on) {
  parent.AddVal(name, KeywordText(on ? OnOff::on : OnOff::off));
}

// The sign picks the attribute and only the size is written: -360 becomes a hanging indent of 360,
// while 0 is written as a first-line indent of 0.
void SetFirstLineIndent(XmlNode& indents, int32_t indent) {
  indents.SetAttr(indent < 0 ? Attribute::hanging : Attribute::firstLine, std::abs(indent));
}

void WriteTab(XmlNode& tabs, TabJc kind, int32_t position) {
  tabs.AddVal(Element::tab, KeywordText(kind)).SetAttr(Attribute::pos, position);
}

// The thinnest line stays visible.
uint32_t TwipsToEighthPoints(uint32_t twips) {
  // The 64-bit factor keeps the product from wrapping. One twip makes 8, which rounds to 0 and is
  // lifted to 1; 15 twips make 120 and give 6.
  constexpr uint64_t kEighths = 8;
  constexpr uint32_t kWidest = 255;
  return twips == 0 ? 0 : std::max(RoundToPoints(twips * kEighths, kWidest), 1U);
}

uint32_t TwipsToBorderSpace(uint32_t twips) {
  constexpr uint32_t kFarthest = 31;
  return RoundToPoints(twips, kFarthest);
}

}  // namespace vzdocx::writer

// Gives the host's styles ids that are unique and bases that Word can follow.
#include "writer/formats/style_list.h"

#include <algorithm>

#include "core/string_map.h"
#include "core/strings.h"
#include "core/units.h"
#include "hostdoc/builtin_styles.h"
#include "platform/code_page.h"
#include "writer/formats/default_tabs.h"

namespace vzdocx::writer {
namespace {

constexpr std::u16string_view kUnnamedStyleId = u"Style";

HostStyle DefaultStyle() {
  HostStyle style = {.record = {}, .name = std::u16string(kNormalStyleName)};
  FontEntry& font = style.record.font;
  font.height = -kDefaultFontSize * kTwipsPerHalfPoint;
  font.weight = kRegularWeight;
  font.pitch_and_family = PitchAndFamily(HostFontPitch::kVariable, HostFontFamily::kSwiss);
  font.SetFace(kDefaultFontFace);
  return style;
}

// That id is for the paragraph style that all others start from.
bool IsNamedNormal(const ExportStyle& style) { return FindBuiltinStyle(style.name) == kNormalStyle; }
bool IsNormalParagraphStyle(const ExportStyle& style) { return style.is_paragraph_style() && IsNamedNormal(style); }

// Every paragraph repeats the id of its style, and Word reads no longer one.
bool CanBeId(std::u16string_view name) {
  constexpr size_t kMaxIdLength = 253;
  return !name.empty() && name.size() <= kMaxIdLength;
}

ExportStyle MakeStyle(const HostStyle& host, uint32_t default_tab_width) {
  const HostStyleKind kind = host.record.kind;
  Require(kind == HostStyleKind::kParagraph || kind == HostStyleKind::kCharacter, FilterErrorCode::kInternalError);
  ExportStyle style = {.record = host.record, .name = host.name, .id = {}, .face = FaceOf(host.record.font)};
  HostParaFormat& format = style.record.paragraph.format;
  format.tabs = WithoutDefaultTabStops(format, {}, default_tab_width);
  return style;
}

// "1", "11", "111" and so on; then plain numbers, or the ids of many namesakes would grow without bounds.
std::u16string IdSuffix(uint32_t attempt) {
  constexpr uint32_t kLongestRepetition = 8;
  return attempt <= kLongestRepetition ? std::u16string(attempt, u'1') : FormatInt(attempt);
}

}  // namespace

std::u16string FaceOf(const FontEntry& font) {
  // The font table lists it by the same name.
  return font.face().empty() ? platform::DecodeText(platform::kDefaultCodePage, font.ansi_face())
                             : std::u16string(font.face());
}

StyleList::StyleList(std::span<const HostStyle> host_styles, uint32_t default_tab_width) {
  styles_.reserve(host_styles.size());
  for (const HostStyle& host : host_styles) styles_.push_back(MakeStyle(host, default_tab_width));
  if (styles_.empty()) styles_.push_back(MakeStyle(DefaultStyle(), default_tab_width));
  AssignIds();
  LinkBases();
  default_paragraph_style_ = FindDefaultParagraphStyle();
}

// The first style of each name keeps it as its id; the others then take what is left.
void StyleList::AssignIds() {
  StringSet taken;
  for (ExportStyle& style : styles_) {
    const bool is_reserved = IsNamedNormal(style) && !style.is_paragraph_style();
    if (!is_reserved && CanBeId(style.name) && taken.insert(style.name).second) style.id = style.name;
  }
  StringMap<uint32_t> attempts;
  for (ExportStyle& style : styles_) {
    if (!style.id.empty()) continue;
    const std::u16string stem(CanBeId(style.name) ? style.name : kUnnamedStyleId);
    uint32_t& attempt = attempts[stem];
    do {
      style.id = stem + IdSuffix(++attempt);
    } while (!taken.insert(style.id).second);
    if (style.name.empty()) style.name = style.id;
  }
}

// Follows each chain until it meets a style that has been dealt with. If that is one of the same walk, the last link
// would close a circle and is left out.
void StyleList::LinkBases() {
  std::vector<size_t> walk_of(styles_.size());
  for (size_t walk = 1; walk <= styles_.size(); ++walk) {
    for (size_t index = walk - 1; walk_of[index] == 0;) {
      walk_of[index] = walk;
      ExportStyle& style = styles_[index];
      if (IsNormalParagraphStyle(style)) break;
      index = IndexOf(style.record.based_on);
      if (walk_of[index] == walk || styles_[index].record.kind != style.record.kind) break;
      style.base = &styles_[index];
    }
  }
}

size_t StyleList::FindDefaultParagraphStyle() const {
  const auto is_paragraph_style = [](const ExportStyle& style) { return style.is_paragraph_style(); };
  auto found = std::ranges::find_if(styles_, IsNormalParagraphStyle);
  if (found == styles_.end()) found = std::ranges::find_if(styles_, is_paragraph_style);
  return found == styles_.end() ? 0 : static_cast<size_t>(found - styles_.begin());
}

}  // namespace vzdocx::writer

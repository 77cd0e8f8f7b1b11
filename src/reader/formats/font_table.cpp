// Finding fonts by their face names, and adding the ones that are new.
#include "reader/formats/font_table.h"

#include <algorithm>

#include "core/error.h"
#include "core/strings.h"
#include "core/units.h"
#include "reader/formats/font_names.h"

namespace vzdocx::reader {

// Stores the font records and finds them again by face name. Add is the one place that appends: it
// normalizes the entry, looks for a signature if there is none, and files the index under the
// lower-case name. The FindOrAdd methods search that index first and differ in how they treat the
// character set. Indexes stay valid because no record is removed or moved to another place.
FontRecord::FontRecord(std::u16string_view face_name) {
  font.height = -CharFormat::kDefaultSize * kTwipsPerHalfPoint;
  font.weight = kRegularWeight;
  font.quality = kProofQuality;
  font.SetFace(face_name);
}

// Both halves must differ from an empty signature. One with code pages but no Unicode ranges
// counts as none, and Add then asks for the installed font's.
bool FontRecord::HasSignature() const {
  const platform::FontSignature none;
  return signature.unicode_ranges != none.unicode_ranges && signature.code_pages != none.code_pages;
}

void FontRecord::Realize() {
  if (font.face().empty()) return;
  const platform::FontRequest request = {.face_name = font.face(),
                                         .height = font.height,
                                         .weight = font.weight,
                                         .italic = font.italic != 0,
                                         .charset = static_cast<uint8_t>(font.charset),
                                         .quality = font.quality,
                                         .pitch_and_family = font.pitch_and_family};
  signature = platform::InstalledFontSignature(request).value_or(signature);
}

uint32_t FontTable::FindOrAddFont(std::u16string_view face_name, Charset charset) {
  // A known face is returned whatever its character set, so the argument matters only for a new
  // one.
  if (const Face* face = FindFace(face_name)) return face->first_of_each_charset.front();
  if (const auto known = renamed_.find(face_name); known != renamed_.end()) return known->second;
  FontRecord record(face_name);
  record.font.charset = charset;
  const uint32_t index = Add(record);
  // Add normalizes its own copy, so the stored name has to be read back. If it changed, a later
  // search for the original name would miss and add the font again without this note.
  if (!EqualsNoCase(fonts_[index].font.face(), face_name)) renamed_.emplace(face_name, index);
  return index;
}

uint32_t FontTable::FindOrAddSymbolFont(std::u16string_view face_name) {
  FontRecord wanted(face_name);
  // The search must use the name and character set that Add would store.
  NormalizeFontEntry(wanted.font);
  const Face* face = FindFace(wanted.font.face());
  if (face == nullptr) return Add(FontRecord(face_name));
  for (const uint32_t index : face->first_of_each_charset) {
    const Charset charset = fonts_[index].font.charset;
    if (charset == Charset::kSymbol || charset == wanted.font.charset) return index;
  }
  // Add files at least one index for each face it creates, so the list has a first element.
  return face->last_ansi.value_or(face->first_of_each_charset.front());
}

uint32_t FontTable::FindOrAddWorkingFont() {
  if (const Face* face = FindFace(working_font_.font.face())) {
    for (const uint32_t index : face->first_of_each_charset) {
      FontEntry& font = fonts_[index].font;
      if (font.charset != working_font_.font.charset) continue;
      // An entry that came without pitch and family takes them from the working font, but values
      // already set stay.
      if (font.pitch_and_family == 0) font.pitch_and_family = working_font_.font.pitch_and_family;
      return index;
    }
  }
  return Add(working_font_);
}

void FontTable::AddDefaultFont() {
  working_font_ = FontRecord(kDefaultFaceName);
  working_font_.font.pitch_and_family = PitchAndFamily(HostFontPitch::kVariable, HostFontFamily::kRoman);
  default_font_ = FindOrAddWorkingFont();
  // This replaces all theme fonts, so those of the theme must be set afterwards.
  theme_fonts_.fill(default_font_);
}

void FontTable::AddScriptFace(bool major, std::u16string_view script, std::u16string_view face) {
  script_faces_.push_back({major, std::u16string(script), std::u16string(face)});
}

// The first matching entry wins, and no match gives an empty view. The view points into the stored
// entry, so it must not be kept across a later AddScriptFace.
std::u16string_view FontTable::ScriptFace(bool major, std::u16string_view script) const {
  const auto found = std::ranges::find_if(
      script_faces_, [&](const ScriptFaceEntry& entry) { return entry.major == major && entry.script == script; });
  return found != script_faces_.end() ? std::u16string_view(found->face) : std::u16string_view();
}

uint32_t FontTable::Add(FontRecord record) {
  // Normalizing comes first, because the signature request and the index below both use the final
  // name and character set.
  NormalizeFontEntry(record.font);
  if (!record.HasSignature()) record.Realize();
  const auto index = Narrow<uint32_t>(fonts_.size());
  fonts_.push_back(record);

  folded_name_ = record.font.face();
  ToLowerAscii(folded_name_);
  Face& face = faces_[folded_name_];
  const auto has_same_charset = [&](uint32_t other) { return fonts_[other].font.charset == record.font.charset; };
  // If a face is added as ANSI at 3, Greek at 5 and ANSI at 8, this list holds 3 and 5, and
  // last_ansi is 8.
  if (std::ranges::none_of(face.first_of_each_charset, has_same_charset)) face.first_of_each_charset.push_back(index);
  if (record.font.charset == Charset::kAnsi) face.last_ansi = index;
  return index;
}

// Callers use the pointer only before the next Add, which may insert into the map.
const FontTable::Face* FontTable::FindFace(std::u16string_view face_name) {
  folded_name_ = face_name;
  ToLowerAscii(folded_name_);
  const auto found = faces_.find(folded_name_);
  return found != faces_.end() ? &found->second : nullptr;
}

}  // namespace vzdocx::reader

// The font table part: what the document knows about the fonts that it names.
#include <utility>

#include "core/xml/number_parsers.h"
#include "reader/cf_import.h"
#include "reader/formats/font_names.h"

namespace vzdocx::reader {
namespace {

// Fills the font table from its document part and then makes sure that a default font exists.
// ReadFontTable starts the parse, and each handler pushes the next one down: the root, a font
// element, then that element's children. The children write into the table's single working font,
// which OnFontElement replaces at the start of each named font. A value that is missing or not
// understood leaves the field as it was.
void ReadCharset(Dispatcher& dispatch, FontEntry& font) {
  constexpr size_t kDigits = 2;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (attribute->WordName() == Attribute::characterSet) {
      font.charset = CharsetFromName(attribute->value).value_or(font.charset);
    } else if (attribute->WordName() == Attribute::val && !attribute->strict && !dispatch.IsStrict()) {
      if (const auto number = ParseHexDigits(attribute->value, kDigits)) {
        // The number wins over a characterSet name in either order: a name read earlier is
        // overwritten here, and the return leaves a later one unread.
        font.charset = static_cast<Charset>(*number);
        return;
      }
    }
  }
}

void ReadFamily(Dispatcher& dispatch, FontEntry& font) {
  switch (KeywordOrUnknown<FontFamily>(dispatch.ReadWordVal().value_or(u""))) {
    case FontFamily::decorative: return font.set_family(HostFontFamily::kDecorative);
    case FontFamily::modern: return font.set_family(HostFontFamily::kModern);
    case FontFamily::roman: return font.set_family(HostFontFamily::kRoman);
    case FontFamily::script: return font.set_family(HostFontFamily::kScript);
    case FontFamily::swiss: return font.set_family(HostFontFamily::kSwiss);
    default: return;
  }
}

// An explicit default is written to the entry, while a keyword without a case changes nothing.
void ReadPitch(Dispatcher& dispatch, FontEntry& font) {
  switch (KeywordOrUnknown<Pitch>(dispatch.ReadWordVal().value_or(u""))) {
    case Pitch::default_: return font.set_pitch(HostFontPitch::kDefault);
    case Pitch::fixed: return font.set_pitch(HostFontPitch::kFixed);
    case Pitch::variable: return font.set_pitch(HostFontPitch::kVariable);
    default: return;
  }
}

// Null tells ReadSignature to skip the attribute. Otherwise the pointer leads into the caller's
// own signature.
uint32_t* SignatureWord(platform::FontSignature& signature, Attribute name) {
  switch (name) {
    case Attribute::usb0: return &signature.unicode_ranges[0];
    case Attribute::usb1: return &signature.unicode_ranges[1];
    case Attribute::usb2: return &signature.unicode_ranges[2];
    case Attribute::usb3: return &signature.unicode_ranges[3];
    case Attribute::csb0: return &signature.code_pages[0];
    case Attribute::csb1: return &signature.code_pages[1];
    default: return nullptr;
  }
}

// Each word is set on its own, so a signature may end up partly filled. FontRecord::HasSignature
// then decides whether it counts.
void ReadSignature(Dispatcher& dispatch, platform::FontSignature& signature) {
  constexpr size_t kDigits = 8;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    if (uint32_t* word = SignatureWord(signature, attribute->WordName())) {
      *word = ParseHexDigits(attribute->value, kDigits).value_or(*word);
    }
  }
}

}  // namespace

void CFImport::ReadFontTable() {
  ParsePart(MainPart::kFontTable, Phase::kFontTable, &CFImport::OnFontsRoot, fonts_);
  // This has to follow the parse, because it overwrites the working font and reuses a matching
  // entry that the document brought along.
  fonts_.AddDefaultFont();
  formats_.default_run.SetAllFonts(fonts_.default_font());
}

void CFImport::OnFontsRoot() {
  // The test of the name comes first, so a root of another name does not use up the one
  // acceptance.
  if (dispatch_.WordElement() == Element::fonts && !std::exchange(root_accepted_, true)) {
    PushHandler(&CFImport::OnFontElement);
  }
}

void CFImport::OnFontElement() {
  if (dispatch_.WordElement() != Element::font) return;
  const std::u16string_view name = dispatch_.ReadWordAttribute(Attribute::name).value_or(u"");
  if (name.empty()) return;
  // A whole new record keeps the character set, pitch or signature of the preceding font from
  // carrying over.
  fonts_.working_font() = FontRecord(name);
  PushHandlers(&CFImport::OnFontChild, &CFImport::EndFont);
}

void CFImport::OnFontChild() {
  FontRecord& record = fonts_.working_font();
  switch (dispatch_.WordElement()) {
    case Element::charset: return ReadCharset(dispatch_, record.font);
    case Element::family: return ReadFamily(dispatch_, record.font);
    case Element::pitch: return ReadPitch(dispatch_, record.font);
    case Element::sig: return ReadSignature(dispatch_, record.signature);
    default: return;
  }
}

}  // namespace vzdocx::reader

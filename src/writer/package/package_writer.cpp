// The package being exported: its parts and relationships, which become a ZIP archive at the end.
#include "writer/package/package_writer.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/error.h"
#include "hostdoc/image_formats.h"

namespace vzdocx::writer {
namespace {

// One row for each type that CreatePart accepts: it tells which relationship leads to the part and
// whether the package or the main part holds that relationship.
struct StandardPart {
  ContentType type;
  RelationshipType relationship;
  bool of_package;  // else it belongs to the main part
};

constexpr StandardPart kStandardParts[] = {
    {ContentType::kMainDocument, RelationshipType::kOfficeDocument, true},
    {ContentType::kCoreProperties, RelationshipType::kCoreProperties, true},
    {ContentType::kExtendedProperties, RelationshipType::kExtendedProperties, true},
    {ContentType::kFontTable, RelationshipType::kFontTable, false},
    {ContentType::kFooter, RelationshipType::kFooter, false},
    {ContentType::kHeader, RelationshipType::kHeader, false},
    {ContentType::kNumbering, RelationshipType::kNumbering, false},
    {ContentType::kSettings, RelationshipType::kSettings, false},
    {ContentType::kStyles, RelationshipType::kStyles, false},
};

struct DefaultType {
  std::u16string_view extension;
  ContentType type;
};

// These extensions, with those of kImageFormats, cover the parts that get no override: binary
// ones, and the relationship parts, which never enter parts_.
constexpr DefaultType kDefaultTypes[] = {
    {u"rels", ContentType::kRelationships},
    {u"xml", ContentType::kApplicationXml},
    {u"bin", ContentType::kOleObject},
};

// The extension of such a part tells its type.
bool IsBinary(ContentType type) { return type == ContentType::kOleObject || KeywordText(type).starts_with(u"image/"); }

}  // namespace

// The bytes move into the member first and data_ is set from there, as the parameter can't be
// relied on after the move. Once data_ holds something, TakeEntry writes it in place of the XML.
void OutputPart::SetDataFromBuffer(ByteBuffer buffer) {
  buffer_ = std::move(buffer);
  data_ = buffer_;
}

// Sends finished XML to entry_ ahead of time. TakeEntry later adds the rest to the same builder,
// so the pieces end up in document order.
void OutputPart::SaveChildren(XmlNode& parent) {
  xml_.SaveChildren(parent, std::bind_front(&PartBuilder::Add, &entry_));
}

XmlNode& OutputPart::SaveChildrenKeepingLastOpen(XmlNode& parent, size_t levels) {
  return xml_.SaveChildrenKeepingLastOpen(parent, std::bind_front(&PartBuilder::Add, &entry_), levels);
}

// An entry is named like its part, less the leading '/'.
Part OutputPart::TakeEntry() {
  Part entry;
  // The check for the slash comes first, so substr(1) never meets an empty name:
  // "/word/document.xml" is stored as "word/document.xml".
  Require(name_.starts_with(u'/') && entry.SetName(name_.substr(1)), FilterErrorCode::kInternalError);
  // An empty buffer counts as no data, and the part is then written from its XML.
  if (data_.empty()) {
    xml_.SaveToStream(std::bind_front(&PartBuilder::Add, &entry_));
  } else {
    entry_.Add(data_);
  }
  entry_.Finish(entry);
  return entry;
}

// The main part has to come first, since CreatePart adds the relationships of styles, settings and
// the like to it.
PackageWriter::PackageWriter() { CreatePart(u"/word/document.xml", ContentType::kMainDocument); }

// Makes no relationship, unlike CreatePart; whoever adds a part this way has to link it.
OutputPart& PackageWriter::AddPart(std::u16string_view name, ContentType type) {
  return parts_.emplace_back(name, type);
}

PackageWriter::RelatedPart PackageWriter::CreatePart(std::u16string_view name, ContentType type) {
  const StandardPart* standard = std::ranges::find(kStandardParts, type, &StandardPart::type);
  // A type without a row, such as kOleObject, ends in kInternalError; such parts go through
  // AddPart.
  Require(standard != std::end(kStandardParts), FilterErrorCode::kInternalError);
  RelationshipList& source = standard->of_package ? relationships_ : main_part().relationships();
  return {AddPart(name, type), source.AddRelationship(PackageUri::OfPart(name), standard->relationship)};
}

// Parts and relationships must be complete by now, because the content types and the relationship
// parts are built from them before the parts themselves are stored. TakeEntry finishes each part's
// builder, so this runs once.
void PackageWriter::Finish() {
  WriteContentTypes();
  WriteRelationshipParts();
  for (OutputPart& part : parts_) AddEntry(part);
}

void PackageWriter::WriteContentTypes() {
  OutputPart part(u"/[Content_Types].xml", ContentType::kApplicationXml);
  XmlNode& types = part.xml().CreateRoot(Namespace::kContentTypes, Element::Types);
  const auto add_default = [&](std::u16string_view extension, ContentType type) {
    types.AddElement(Element::Default)
        .SetAttr(Attribute::Extension, extension)
        .SetAttr(Attribute::ContentType, KeywordText(type));
  };
  for (const DefaultType& entry : kDefaultTypes) add_default(entry.extension, entry.type);
  for (const ImageFormat& format : kImageFormats) add_default(format.tag, format.content_type);
  WriteOverrides(types);
  AddEntry(part);
}

void PackageWriter::WriteOverrides(XmlNode& types) const {
  for (const OutputPart& part : parts_) {
    // A binary part is typed by its extension alone, so its name must end in one that
    // WriteContentTypes lists.
    if (IsBinary(part.type())) continue;
    types.AddElement(Element::Override)
        .SetAttr(Attribute::PartName, part.name())
        .SetAttr(Attribute::ContentType, KeywordText(part.type()));
  }
}

void PackageWriter::WriteRelationshipParts() {
  // The package's own list is written even when empty, that of a part only when it has entries.
  WriteRelationshipPart(u"/", relationships_);
  for (const OutputPart& part : parts_) {
    if (!part.relationships().empty()) WriteRelationshipPart(part.name(), part.relationships());
  }
}

void PackageWriter::WriteRelationshipPart(std::u16string_view source, const RelationshipList& relationships) {
  // The directory keeps its closing slash: "/word/document.xml" gives "/word/" and the name
  // "/word/_rels/document.xml.rels". The source "/" stands for the package and gives
  // "/_rels/.rels".
  const std::u16string_view directory = source.substr(0, source.rfind(u'/') + 1);
  std::u16string name(source);
  name.insert(directory.size(), u"_rels/").append(u".rels");
  OutputPart part(name, ContentType::kRelationships);
  relationships.Write(part.xml(), directory);
  AddEntry(part);
}

void PackageWriter::AddEntry(OutputPart& part) {
  Require(zip_.AddPart(part.TakeEntry()), FilterErrorCode::kInternalError);
}

}  // namespace vzdocx::writer

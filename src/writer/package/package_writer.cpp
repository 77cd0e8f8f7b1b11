// The package being exported: its parts and relationships, which become a ZIP archive at the end.
#include "writer/package/package_writer.h"

#include <algorithm>
#include <utility>

#include "core/error.h"

namespace vzdocx::writer {
namespace {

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

constexpr DefaultType kDefaultTypes[] = {
    {u"rels", ContentType::kRelationships},
    {u"xml", ContentType::kApplicationXml},
    {u"jpeg", ContentType::kJpeg},
    {u"jpg", ContentType::kJpeg},
    {u"bmp", ContentType::kXBmp},
    {u"gif", ContentType::kGif},
    {u"png", ContentType::kPng},
    {u"tiff", ContentType::kTiff},
    {u"tif", ContentType::kTiff},
    {u"wmf", ContentType::kWmf},
    {u"emf", ContentType::kEmf},
    {u"bin", ContentType::kOleObject},
};

// The extension of such a part tells its type.
bool IsBinary(ContentType type) { return type == ContentType::kOleObject || KeywordText(type).starts_with(u"image/"); }

}  // namespace

void OutputPart::SetDataFromBuffer(ByteBuffer buffer) {
  buffer_ = std::move(buffer);
  data_ = buffer_;
}

PackageWriter::PackageWriter() { CreatePart(u"/word/document.xml", ContentType::kMainDocument); }

OutputPart& PackageWriter::AddPart(std::u16string_view name, ContentType type) {
  return parts_.emplace_back(name, type);
}

PackageWriter::RelatedPart PackageWriter::CreatePart(std::u16string_view name, ContentType type) {
  const StandardPart* standard = std::ranges::find(kStandardParts, type, &StandardPart::type);
  Require(standard != std::end(kStandardParts), FilterErrorCode::kInternalError);
  RelationshipList& source = standard->of_package ? relationships_ : main_part().relationships();
  return {AddPart(name, type), source.AddRelationship(PackageUri::OfPart(name), standard->relationship)};
}

void PackageWriter::Finish() {
  WriteContentTypes();
  WriteRelationshipParts();
  for (const OutputPart& part : parts_) {
    if (part.xml().root() != nullptr) {
      AddEntry(part.name(), part.xml());
      continue;
    }
    Require(!part.data().empty(), FilterErrorCode::kInternalError);
    Part entry;
    entry.SetData(part.data());
    AddEntry(part.name(), std::move(entry));
  }
}

void PackageWriter::WriteContentTypes() {
  XmlWriter xml;
  XmlNode& types = xml.CreateRoot(Namespace::kContentTypes, Element::Types);
  for (const DefaultType& entry : kDefaultTypes) {
    types.AddElement(Element::Default)
        .SetAttr(Attribute::Extension, entry.extension)
        .SetAttr(Attribute::ContentType, KeywordText(entry.type));
  }
  WriteOverrides(types);
  AddEntry(u"/[Content_Types].xml", xml);
}

void PackageWriter::WriteOverrides(XmlNode& types) const {
  for (const OutputPart& part : parts_) {
    if (IsBinary(part.type())) continue;
    types.AddElement(Element::Override)
        .SetAttr(Attribute::PartName, part.name())
        .SetAttr(Attribute::ContentType, KeywordText(part.type()));
  }
}

void PackageWriter::WriteRelationshipParts() {
  WriteRelationshipPart(u"/", relationships_);
  for (const OutputPart& part : parts_) {
    if (!part.relationships().empty()) WriteRelationshipPart(part.name(), part.relationships());
  }
}

void PackageWriter::WriteRelationshipPart(std::u16string_view source, const RelationshipList& relationships) {
  const std::u16string_view directory = source.substr(0, source.rfind(u'/') + 1);
  std::u16string name(source);
  name.insert(directory.size(), u"_rels/").append(u".rels");
  XmlWriter xml;
  relationships.Write(xml, directory);
  AddEntry(name, xml);
}

void PackageWriter::AddEntry(std::u16string_view name, const XmlWriter& xml) {
  Part entry;
  entry.SetDataFrom([&](const ByteSink& sink) { xml.SaveToStream(sink); });
  AddEntry(name, std::move(entry));
}

// An entry is named like its part, less the leading '/'.
void PackageWriter::AddEntry(std::u16string_view name, Part entry) {
  Require(name.starts_with(u'/') && entry.SetName(name.substr(1)), FilterErrorCode::kInternalError);
  Require(zip_.AddPart(std::move(entry)), FilterErrorCode::kInternalError);
}

}  // namespace vzdocx::writer

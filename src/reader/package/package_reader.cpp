// Reads the content types and the relationships into the package index.
#include "core/error.h"
#include "reader/cf_import.h"

namespace vzdocx::reader {

// Reads "[Content_Types].xml" and the relationship parts, and adds each usable entry to the
// package index. Every root handler checks the root element before it pushes the handler for the
// entries, so a part with another root adds nothing. One handler serves the relationships of the
// package and those of a part, and phase_ decides which list it fills. The index is filled in a
// fixed order: content types, package relationships, main document, the relationships of that
// document, then the other main parts.
void CFImport::ReadContentTypes() {
  const Part* part = package_.GetPart(u"[Content_Types].xml");
  Require(part != nullptr, FilterErrorCode::kUnusableInput);
  ParsePart(*part, Phase::kContentTypes, &CFImport::OnTypesRoot, PartNeed::kRequired);
}

void CFImport::OnTypesRoot() {
  if (dispatch_.ElementIn(Namespace::kContentTypes) == Element::Types) PushHandler(&CFImport::OnContentTypeEntry);
}

void CFImport::OnContentTypeEntry() {
  const Element element = dispatch_.ElementIn(Namespace::kContentTypes);
  if (element != Element::Default && element != Element::Override) return;

  const Attribute name_attribute = element == Element::Default ? Attribute::Extension : Attribute::PartName;
  std::u16string_view name;
  std::optional<ContentType> type;
  // Attributes come in any order, so name and type are both gathered before the entry is judged.
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    const Attribute which = attribute->NameIn(Namespace::kContentTypes);
    if (which == name_attribute && name.empty()) name = attribute->value;
    if (which == Attribute::ContentType && !type) type = FindContentType(attribute->value);
  }
  if (!type || name.empty()) return;

  if (element == Element::Default) {
    package_.content_types().AddDefault(name, *type);
  } else {
    package_.content_types().AddOverride(name, *type);
  }
}

void CFImport::ReadPackageRelationships() {
  // A package without this part is passed over here without an error.
  if (const Part* part = package_.FindPackageRelationshipsPart()) {
    ParsePart(*part, Phase::kPackageRelationships, &CFImport::OnRelationshipsRoot, PartNeed::kRequired);
  }
}

void CFImport::ReadPartRelationships(std::u16string_view part_name, PartNeed need) {
  const Part* part = package_.EnterPart(part_name);
  // A parse that fails may already have added entries. They are dropped, so that nothing is looked
  // up in half a list.
  if (part != nullptr && !ParsePart(*part, Phase::kPartRelationships, &CFImport::OnRelationshipsRoot, need)) {
    package_.part_relationships() = {};
  }
}

void CFImport::OnRelationshipsRoot() {
  if (dispatch_.ElementIn(Namespace::kPackageRelationships) == Element::Relationships) {
    PushHandler(&CFImport::OnRelationshipElement);
  }
}

void CFImport::OnRelationshipElement() {
  if (dispatch_.ElementIn(Namespace::kPackageRelationships) != Element::Relationship) return;

  std::u16string_view id;
  RelationshipEntry entry;
  while (const XmlAttribute* attribute = dispatch_.NextAttribute()) {
    switch (attribute->NameIn(Namespace::kPackageRelationships)) {
      case Attribute::Id: id = attribute->value; break;
      case Attribute::Target: entry.SetTarget(attribute->value); break;
      case Attribute::TargetMode: entry.mode = KeywordOrUnknown<TargetMode>(attribute->value); break;
      case Attribute::Type: entry.type = FindRelationshipType(attribute->value); break;
      default: break;
    }
  }
  // The target is not checked: an entry with an id and a known type is added even if its target is
  // empty.
  if (id.empty() || entry.type == RelationshipType::kUnknown) return;

  const bool of_package = phase_ == Phase::kPackageRelationships;
  (of_package ? package_.package_relationships() : package_.part_relationships()).Add(id, std::move(entry));
}

void CFImport::FindMainParts() {
  // Must come first, because the next step takes the document's name from the index.
  package_.FindMainDocument();
  // Without its relationships the body still shows its text: links lose their targets and pictures their bytes.
  ReadPartRelationships(package_.name(MainPart::kDocument), PartNeed::kOptional);
  package_.FindOtherMainParts();
}

}  // namespace vzdocx::reader

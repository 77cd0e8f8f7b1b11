// Finding parts by name, by content type and through relationships.
#include "reader/package/package_index.h"

#include <algorithm>

#include "core/error.h"
#include "core/strings.h"
#include "core/uri.h"
#include "hostdoc/image_formats.h"

namespace vzdocx::reader {
namespace {

// How to find a part: by the first relationship of either type, else by its content type.
struct PartRoute {
  // Also the index in main_parts_ under which the name that is found is kept.
  MainPart part;
  ContentType content_type;
  RelationshipType transitional;
  RelationshipType strict;
};

using Type = RelationshipType;

// Kept apart from the tables below, because FindMainDocument tries the content type first and the
// relationship second.
constexpr PartRoute kDocumentRoute = {MainPart::kDocument, ContentType::kMainDocument, Type::kOfficeDocument,
                                      Type::kStrictOfficeDocument};
// These go by the main document's relationships, whose targets are relative to its directory.
constexpr PartRoute kRoutesFromDocument[] = {
    {MainPart::kStyles, ContentType::kStyles, Type::kStyles, Type::kStrictStyles},
    {MainPart::kTheme, ContentType::kTheme, Type::kTheme, Type::kStrictTheme},
    {MainPart::kSettings, ContentType::kSettings, Type::kSettings, Type::kStrictSettings},
    {MainPart::kFontTable, ContentType::kFontTable, Type::kFontTable, Type::kStrictFontTable},
    {MainPart::kNumbering, ContentType::kNumbering, Type::kNumbering, Type::kStrictNumbering},
};
// Core properties have a single relationship type, so it fills both places and the second search
// merely repeats the first.
constexpr PartRoute kRoutesFromPackage[] = {
    {MainPart::kCoreProperties, ContentType::kCoreProperties, Type::kCoreProperties, Type::kCoreProperties},
    {MainPart::kExtendedProperties, ContentType::kExtendedProperties, Type::kExtendedProperties,
     Type::kStrictExtendedProperties},
};

// Empty if no relationship leads to the part.
std::u16string_view TargetOf(const PartRoute& route, const RelationshipList& relationships) {
  // FindByType gives the first relationship of a type. If that one is external or has no target, a
  // later one of the same type is not tried, but the other type still is.
  for (const RelationshipType type : {route.transitional, route.strict}) {
    const RelationshipEntry* entry = relationships.FindByType(type);
    if (entry != nullptr && entry->IsInternal() && !entry->target.empty()) return entry->target;
  }
  return {};
}

}  // namespace

void RelationshipEntry::SetTarget(std::u16string_view value) {
  // Some producers write this where a link has lost its target.
  target = value == u"NULL" || value == u"null" ? std::u16string_view() : value;
}

void RelationshipList::Add(std::u16string_view id, RelationshipEntry entry) {
  // The index is taken before the entry is appended, so it is that of the new entry. With a
  // repeated id the first entry keeps the id, while the later one can still be found by its type.
  by_id_.try_emplace(std::u16string(id), entries_.size());
  entries_.push_back(std::move(entry));
}

const RelationshipEntry* RelationshipList::FindById(std::u16string_view id) const {
  const auto found = by_id_.find(id);
  return found == by_id_.end() ? nullptr : &entries_[found->second];
}

const RelationshipEntry* RelationshipList::FindByType(RelationshipType type) const {
  const auto found = std::ranges::find(entries_, type, &RelationshipEntry::type);
  return found == entries_.end() ? nullptr : &*found;
}

// Part names, and so extensions, compare without case.
void ContentTypeList::Entries::Add(std::u16string_view name, ContentType type) {
  in_order.push_back({std::u16string(name), type});
  // A repeated name keeps its first type here, whereas in_order holds every entry in the order of
  // the package, as FirstName needs.
  by_name.try_emplace(LowerAscii(name), type);
}

std::optional<ContentType> ContentTypeList::Entries::TypeOf(std::u16string_view name) const {
  const auto found = by_name.find(LowerAscii(name));
  return found == by_name.end() ? std::nullopt : std::optional(found->second);
}

std::u16string_view ContentTypeList::Entries::FirstName(ContentType type) const {
  const auto found = std::ranges::find(in_order, type, &ContentTypeEntry::type);
  return found == in_order.end() ? std::u16string_view() : found->name;
}

std::optional<ContentType> ContentTypeList::FindDefault(std::u16string_view part_name) const {
  // A dot counts only if no separator follows it. In "/a.b/c" the last match is the slash, so the
  // part has no extension; "/a/b.xml" gives "xml".
  const size_t dot = part_name.find_last_of(u"./:\\");
  if (dot == std::u16string_view::npos || part_name[dot] != u'.') return std::nullopt;
  return defaults_.TypeOf(part_name.substr(dot + 1));
}

void PackageIndex::Open(std::span<const uint8_t> archive) {
  // A compound file is another kind of container and is turned away before the archive is opened.
  Require(!IsCompoundFile(archive) && zip_.Open(archive), FilterErrorCode::kUnusableInput);
  // Also as much as the archive could hold without repeating anything, but no more than a block can.
  allowance_ = Allowance(std::min<uint64_t>(Allowance::kUsual + archive.size() * Part::kBestDeflateRatio, UINT32_MAX));
}

const Part* PackageIndex::GetPart(std::u16string_view name) const {
  // A part that was not found has an empty name, which comes out here as null without a search.
  return name.empty() ? nullptr : zip_.GetPart(name);
}

std::optional<ContentType> PackageIndex::GetPartContentType(std::u16string_view part_name) const {
  // An entry for the part itself outranks the one for its extension.
  std::optional<ContentType> type = content_types_.FindOverride(part_name);
  if (!type) type = content_types_.FindDefault(part_name);
  return type ? std::optional(ContentTypeAsRead(*type)) : std::nullopt;
}

const RelationshipEntry* PackageIndex::FindRelationshipById(std::u16string_view id) {
  const RelationshipEntry* entry = part_relationships_.FindById(id);
  // Every successful lookup spends, even for an id that was looked up before. The amount is about
  // the length of the name that ResolvePartName can build, so many uses of one long target add up.
  if (entry != nullptr) allowance_.SpendOnText(part_directory_.size() + entry->target.size());
  return entry;
}

// Makes a part name from a target of the part entered last. With the directory "word/" the target
// "media/image1.png" becomes "/word/media/image1.png". An empty or absolute target comes back as
// it is, so an empty one can still be recognised as missing.
std::u16string PackageIndex::ResolvePartName(std::u16string_view target) const {
  if (target.empty() || target.starts_with(u'/')) return std::u16string(target);
  std::u16string name = part_directory_.starts_with(u'/') ? u"" : u"/";
  name.append(part_directory_).append(target);
  NormalizePartName(name);
  return name;
}

const Part* PackageIndex::FindPackageRelationshipsPart() {
  // The package as a whole has no file name, so its relationships part is named by the suffix
  // alone.
  if (const Part* usual = GetPart(u"_rels/" + relationships_suffix_)) return usual;

  const std::u16string_view extension = content_types_.FirstExtensionOfType(ContentType::kRelationships);
  if (extension.empty()) return nullptr;
  const std::u16string suffix = u"." + std::u16string(extension);
  const Part* part = GetPart(u"_rels/" + suffix);
  // The suffix changes only once a part is found under it. EnterPart builds its names with it from
  // then on, so this search has to come before the first part is entered.
  if (part != nullptr) relationships_suffix_ = suffix;
  return part;
}

void PackageIndex::FindMainDocument() {
  // Here alone the content type counts for more than the relationship.
  std::u16string_view found;
  for (const ContentType type :
       {kDocumentRoute.content_type, ContentType::kTemplate, ContentType::kMacroEnabledTemplate}) {
    // The order of the types decides, not that of the parts: a template is taken only if the
    // package has no ordinary main document.
    if (found.empty()) found = content_types_.FirstPartOfType(type);
  }
  if (found.empty()) found = TargetOf(kDocumentRoute, package_relationships_);
  Require(!found.empty(), FilterErrorCode::kUnusableInput);
  main_parts_[static_cast<size_t>(kDocumentRoute.part)] = found;
}

const Part* PackageIndex::EnterPart(std::u16string_view part_name) {
  // The relationships of the previous part go even if this one has none, as its ids would
  // otherwise lead to the wrong targets. Pointers to the old entries must not be used after this.
  part_relationships_ = {};
  // The directory keeps its final slash. Without any slash, rfind gives npos, which wraps to 0
  // when 1 is added, so the directory is empty. With the suffix ".rels", "/word/document.xml"
  // leads to "/word/_rels/document.xml.rels".
  part_directory_ = part_name.substr(0, part_name.rfind(u'/') + 1);
  const std::u16string file_name(part_name.substr(part_directory_.size()));
  return GetPart(part_directory_ + u"_rels/" + file_name + relationships_suffix_);
}

// Has to run while the main document is the part entered last and its relationships are loaded,
// because the first loop depends on both. Targets from the package's own relationships are kept as
// they are written.
void PackageIndex::FindOtherMainParts() {
  const auto keep = [this](const PartRoute& route, std::u16string_view related) {
    main_parts_[static_cast<size_t>(route.part)] =
        related.empty() ? content_types_.FirstPartOfType(route.content_type) : related;
  };
  for (const PartRoute& route : kRoutesFromDocument) keep(route, ResolvePartName(TargetOf(route, part_relationships_)));
  for (const PartRoute& route : kRoutesFromPackage) keep(route, TargetOf(route, package_relationships_));
}

}  // namespace vzdocx::reader

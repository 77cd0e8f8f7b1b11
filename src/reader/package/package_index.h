// The package being imported: its archive, content types and relationships, and the parts that the reader looks for.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/allowance.h"
#include "core/string_map.h"
#include "core/vocabulary/content_types.h"
#include "core/vocabulary/keywords.h"
#include "core/vocabulary/relationship_types.h"
#include "core/zip/zip_package.h"

namespace vzdocx::reader {

struct RelationshipEntry {
  RelationshipType type = RelationshipType::kUnknown;
  std::u16string target;
  TargetMode mode = TargetMode::Internal;

  bool IsInternal() const { return mode == TargetMode::Internal; }
  bool IsExternal() const { return mode == TargetMode::External; }
  void SetTarget(std::u16string_view value);
};

// The relationships of one part, or of the package. Of two with one id or one type, the first counts.
class RelationshipList {
 public:
  void Add(std::u16string_view id, RelationshipEntry entry);
  const RelationshipEntry* FindById(std::u16string_view id) const;
  const RelationshipEntry* FindByType(RelationshipType type) const;

 private:
  std::vector<RelationshipEntry> entries_;
  StringMap<size_t> by_id_;
};

// What "[Content_Types].xml" says. Of two entries for one name, the first counts.
class ContentTypeList {
 public:
  void AddDefault(std::u16string_view extension, ContentType type) { defaults_.Add(extension, type); }
  void AddOverride(std::u16string_view part_name, ContentType type) { overrides_.Add(part_name, type); }

  std::optional<ContentType> FindOverride(std::u16string_view part_name) const { return overrides_.TypeOf(part_name); }
  std::optional<ContentType> FindDefault(std::u16string_view part_name) const;
  // Empty if there is none.
  std::u16string_view FirstPartOfType(ContentType type) const { return overrides_.FirstName(type); }
  std::u16string_view FirstExtensionOfType(ContentType type) const { return defaults_.FirstName(type); }

 private:
  struct ContentTypeEntry {
    std::u16string name;
    ContentType type = ContentType::kUnknown;
  };

  struct Entries {
    void Add(std::u16string_view name, ContentType type);
    std::optional<ContentType> TypeOf(std::u16string_view name) const;
    std::u16string_view FirstName(ContentType type) const;

    std::vector<ContentTypeEntry> in_order;
    StringMap<ContentType> by_name;
  };

  Entries defaults_;
  Entries overrides_;
};

enum class MainPart : uint8_t {
  kDocument,
  kStyles,
  kTheme,
  kSettings,
  kFontTable,
  kCoreProperties,
  kExtendedProperties,
  kNumbering,
  kCount,
};

class PackageIndex {
 public:
  // The bytes must outlive the index.
  void Open(std::span<const uint8_t> archive);

  const ZipPackage& zip() const { return zip_; }
  // For all that the import repeats: pictures, link targets, namespace declarations and the like.
  Allowance& allowance() { return allowance_; }
  // Null if the name is empty or the archive has no such entry.
  const Part* GetPart(std::u16string_view name) const;
  const Part* GetPart(MainPart part) const { return GetPart(name(part)); }
  const std::u16string& name(MainPart part) const { return main_parts_[static_cast<size_t>(part)]; }
  std::optional<ContentType> GetPartContentType(std::u16string_view part_name) const;

  // These two speak of the part being read.
  const RelationshipEntry* FindRelationshipById(std::u16string_view id);
  std::u16string ResolvePartName(std::u16string_view target) const;

  // The steps that fill the index, in their order.
  ContentTypeList& content_types() { return content_types_; }
  const Part* FindPackageRelationshipsPart();
  RelationshipList& package_relationships() { return package_relationships_; }
  void FindMainDocument();
  // Makes the part the one being read, and returns the part that holds its relationships, if any.
  const Part* EnterPart(std::u16string_view part_name);
  RelationshipList& part_relationships() { return part_relationships_; }
  void FindOtherMainParts();

 private:
  ZipPackage zip_;
  Allowance allowance_;
  ContentTypeList content_types_;
  std::u16string relationships_suffix_ = u".rels";
  RelationshipList package_relationships_;
  RelationshipList part_relationships_;
  std::u16string part_directory_;
  std::array<std::u16string, static_cast<size_t>(MainPart::kCount)> main_parts_;
};

}  // namespace vzdocx::reader

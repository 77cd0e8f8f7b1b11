// The relationships of one output part or of the package, their ids and their targets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/vocabulary/relationship_types.h"
#include "core/xml/xml_writer.h"

namespace vzdocx::writer {

// The number of a new relationship; never 0. One sequence serves all exports of the process.
uint32_t NextSequenceNumber();

// "rId" and the number in at least five digits.
std::u16string MakeRelationshipId(uint32_t number);

// What a relationship points to.
struct PackageUri {
  static PackageUri OfPart(std::u16string_view name) { return {std::u16string(name), false}; }
  // A drive or UNC path becomes a file URI, a relative path a relative reference; what a URI cannot hold is escaped.
  static PackageUri External(std::u16string_view target);

  std::u16string text;
  bool is_external = false;
};

class RelationshipList {
 public:
  // Returns the id. Nothing is added when the list has that id already.
  uint32_t AddRelationship(PackageUri target, RelationshipType type, uint32_t id = NextSequenceNumber());

  bool empty() const { return relationships_.empty(); }

  // `directory` is that of the source, with its final '/'.
  void Write(XmlWriter& xml, std::u16string_view directory) const;

 private:
  struct Relationship {
    uint32_t id = 0;
    RelationshipType type = RelationshipType::kUnknown;
    PackageUri target;
  };

  std::vector<Relationship> relationships_;
  std::unordered_set<uint32_t> ids_;
};

}  // namespace vzdocx::writer

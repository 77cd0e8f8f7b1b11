// The pictures, text frames and OLE objects of an export, collected before any story is written.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/vocabulary/vml.h"
#include "hostdoc/document_records.h"
#include "hostdoc/text_block_cursor.h"
#include "writer/package/relationships.h"

namespace vzdocx::writer {

// A file that an object needs. The relationship is made by whichever part comes to show the object.
struct ObjectFile {
  PackageUri target;
  RelationshipType type = RelationshipType::kUnknown;
  uint32_t relationship_id = NextSequenceNumber();

  // Returns the id as an attribute holds it.
  std::u16string RelateFrom(RelationshipList& relationships) const {
    return MakeRelationshipId(relationships.AddRelationship(target, type, relationship_id));
  }
};

// What makes a picture a barcode or a chart.
struct PictureExtension {
  std::u16string_view kind;
  uint32_t version = 0;
  ObjectFile custom_xml;
};

struct PictureObject {
  ObjectFile image;
  std::u16string link_path;  // empty for an embedded picture
  std::optional<PictureExtension> extension;

  bool is_linked() const { return !link_path.empty(); }
  std::u16string LinkFileName() const { return link_path.substr(link_path.rfind(u'\\') + 1); }
};

struct OleObject {
  ObjectFile preview;
  ObjectFile embedding;
  std::u16string prog_id;
  bool is_icon = false;  // the preview is an icon that stands for the object
};

// An OLE record that holds no storage. A notice takes its place.
struct BrokenOleObject {};

struct ExportObject;

struct StoryObjects {
  std::vector<ExportObject> in_text;   // in text order
  std::vector<ExportObject> anchored;  // in the order of their anchors
};

struct FrameObject {
  HostDocHeader header;
  std::vector<DecodedTextBlock> blocks;
  StoryObjects children;
};

struct ExportObject {
  ObjectPlacement placement;
  size_t block = 0;  // the index of its text block in its story
  bool anchored = false;
  bool page_relative = false;  // only the page frame is
  uint32_t name_id = 0;
  std::u16string name;
  int32_t stacking_height = 0;

  // An object that cannot be written has no content, but still answers for its character in the text.
  std::variant<std::monostate, PictureObject, FrameObject, OleObject, BrokenOleObject> content;

  int32_t ScaledWidth() const;
  int32_t ScaledHeight() const;
  // Where the object itself begins, inside its distance from the text.
  int32_t left() const;
  int32_t top() const;
};

// Without explicit z-orders, objects are stacked in the order in which they are written.
struct ObjectStacking {
  bool is_explicit = false;
  int32_t next_drawing_id = 1000000;
  int32_t next_shape_number = 1;
};

// A shape may name only a shape type that its own part declares, so each part declares a type once, where it
// first needs it.
class ShapeTypeDeclarations {
 public:
  // True the first time that the part needs the type: the caller then writes the declaration.
  bool IsFirstInPart(const std::u16string& part, ShapeType type) { return declared_.emplace(part, type).second; }

 private:
  std::set<std::pair<std::u16string, ShapeType>> declared_;  // by part name
};

struct DocumentObjects {
  StoryObjects body;
  std::vector<PerHeaderFooter<StoryObjects>> sections;
  std::optional<ExportObject> page_frame;  // until it has been written
  ObjectStacking stacking;
  ShapeTypeDeclarations shape_types;
};

}  // namespace vzdocx::writer

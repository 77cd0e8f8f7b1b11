// The package being exported: its parts and relationships, which become a ZIP archive at the end.
#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_buffer.h"
#include "core/memory.h"
#include "core/vocabulary/content_types.h"
#include "core/xml/xml_writer.h"
#include "core/zip/zip_package.h"
#include "writer/package/relationships.h"

namespace vzdocx::writer {

// One part. Its content is either a tree of XML or bytes that were handed over.
class OutputPart {
 public:
  OutputPart(std::u16string_view name, ContentType type) : name_(name), type_(type) {}

  const std::u16string& name() const { return name_; }
  ContentType type() const { return type_; }
  XmlWriter& xml() { return xml_; }
  RelationshipList& relationships() { return relationships_; }
  const RelationshipList& relationships() const { return relationships_; }

  // The bytes must live until the package is finished.
  void SetData(std::span<const uint8_t> data) { data_ = data; }
  void SetDataFromBuffer(ByteBuffer buffer);

  // Compresses the finished children of an element ahead of the rest; see XmlWriter::SaveChildren.
  void SaveChildren(XmlNode& parent);
  // The same, leaving the last child open; see XmlWriter::SaveChildrenKeepingLastOpen.
  XmlNode& SaveChildrenKeepingLastOpen(XmlNode& parent, size_t levels = 1);
  // Called once. A part without content gives kInternalError.
  Part TakeEntry();

 private:
  std::u16string name_;
  ContentType type_;
  RelationshipList relationships_;
  XmlWriter xml_;
  std::span<const uint8_t> data_;
  ByteBuffer buffer_;
  PartBuilder entry_;
};

class PackageWriter {
 public:
  struct RelatedPart {
    OutputPart& part;
    uint32_t relationship_id;
  };

  // Starts with the main document part.
  PackageWriter();

  OutputPart& main_part() { return parts_.front(); }

  // A part that nothing refers to yet. It stays in place as long as the package does.
  OutputPart& AddPart(std::u16string_view name, ContentType type);
  // One of the standard XML parts, related from the package or the main part as its type demands.
  RelatedPart CreatePart(std::u16string_view name, ContentType type);

  // Called once, in this order. A part without content, or two of one name, give kInternalError.
  void Finish();
  GlobalBlock Save() const { return zip_.Save(); }

 private:
  void WriteContentTypes();
  void WriteOverrides(XmlNode& types) const;
  void WriteRelationshipParts();
  void WriteRelationshipPart(std::u16string_view source, const RelationshipList& relationships);
  void AddEntry(OutputPart& part);

  RelationshipList relationships_;
  std::deque<OutputPart> parts_;
  ZipPackage zip_;
};

}  // namespace vzdocx::writer

// Builds a small DOCX package in memory. Markup is UTF-8, and the root of every part declares the usual prefixes:
// w r mc m a pic wp wps wpg v o w10 w14 w15 vz19, and x for a namespace that the filter does not know.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_buffer.h"

namespace vzdocx::test {

// Package(Paragraph("Hello")).Styles("<w:style .../>").Header("h1", Paragraph("Top")).Build()
class Package {
 public:
  // The children of w:body.
  explicit Package(std::string_view body = "");

  // Strict namespaces and relationship types throughout.
  Package& Strict();

  // Each takes the children of the part's root, and adds the part with its content type and relationship.
  Package& Document(std::string_view children);  // in place of the w:body given before
  Package& Styles(std::string_view children);
  Package& Numbering(std::string_view children);
  Package& Settings(std::string_view children);
  Package& Fonts(std::string_view children);
  Package& Theme(std::string_view children);           // those of a:themeElements
  Package& CoreProperties(std::string_view children);  // with the prefixes cp, dc and dcterms
  Package& AppProperties(std::string_view children);
  // The part is word/<id>.xml, and `id` is its r:id.
  Package& Header(std::string_view id, std::string_view children);
  Package& Footer(std::string_view id, std::string_view children);

  // `owner` is "document", the id of a header or footer, or empty for the package itself.
  // `type` is the last segment of the relationship type ("image"), or a whole URI.
  Package& Relationship(std::string_view id, std::string_view type, std::string_view target,
                        std::string_view owner = "document");
  Package& ExternalRelationship(std::string_view id, std::string_view type, std::string_view target,
                                std::string_view owner = "document");
  Package& Hyperlink(std::string_view id, std::string_view target, std::string_view owner = "document");
  // The part word/<target> with an image relationship; png, jpeg, jpg, gif, bmp, tiff, wmf and emf have content types.
  Package& Image(std::string_view id, std::string_view target, std::span<const uint8_t> bytes,
                 std::string_view owner = "document");
  // The same with an oleObject relationship; bin has its content type.
  Package& Embedding(std::string_view id, std::string_view target, std::span<const uint8_t> bytes,
                     std::string_view owner = "document");

  // Any entry, exactly as given and named without a leading '/'. It replaces a generated one of that name.
  Package& Entry(std::string_view name, std::string_view content, std::string_view content_type = "");
  Package& Without(std::string_view name);

  ByteBuffer Build() const;

 private:
  struct XmlPart {
    std::string root;
    std::string children;
  };
  struct Link {
    std::string id;
    std::string type;
    std::string target;
    bool external = false;
  };

  Package& WordPart(std::string_view name, std::string_view type, std::string_view root, std::string_view children);
  std::string Markup(const XmlPart& part) const;
  std::string RelationshipsMarkup(const std::vector<Link>& links) const;
  std::string ContentTypesMarkup() const;

  bool strict_ = false;
  std::map<std::string, XmlPart> xml_parts_;
  std::map<std::string, std::string> entries_;
  std::map<std::string, std::string> content_types_;
  std::map<std::string, std::vector<Link>> links_;  // by owner
  std::set<std::string> left_out_;
};

// <w:r> with the text, and the children of its w:rPr.
std::string TextRun(std::string_view text, std::string_view properties = "");
// <w:p> with one run of the text, and the children of its w:pPr.
std::string Paragraph(std::string_view text, std::string_view properties = "");
std::string Repeat(std::string_view markup, size_t count);

}  // namespace vzdocx::test

// Opens a package that the filter wrote, and queries its XML by path. All text is UTF-8.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/xml_view.h"

namespace vzdocx::test {

// An entry that does not inflate, or a part that is asked for and is missing or malformed, fails the test.
class WrittenPackage {
 public:
  explicit WrittenPackage(std::span<const uint8_t> archive);

  // Entries are named without a leading '/'.
  std::vector<std::string> names() const;
  bool Has(std::string_view name) const { return entries_.contains(name); }
  std::string Content(std::string_view name) const;

  // The root element of a part.
  XmlView Xml(std::string_view name) const { return XmlView::Parse(Content(name)); }
  XmlView document() const { return Xml("word/document.xml"); }
  XmlView body() const { return document().Find("w:body"); }
  XmlView styles() const { return Xml("word/styles.xml"); }
  XmlView numbering() const { return Xml("word/numbering.xml"); }
  XmlView settings() const { return Xml("word/settings.xml"); }
  XmlView fonts() const { return Xml("word/fontTable.xml"); }

  // The Relationship element of that id among the relationships of the part `owner`.
  XmlView Relationship(std::string_view id, std::string_view owner = "word/document.xml") const;
  // The name of the entry that an internal relationship points to.
  std::string Target(std::string_view id, std::string_view owner = "word/document.xml") const;

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace vzdocx::test

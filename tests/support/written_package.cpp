// The entries and relationships of a written package.
#include "support/written_package.h"

#include <gtest/gtest.h>

#include "core/zip/zip_package.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

// Keeps the slash: "word/document.xml" gives "word/". A name without a slash gives an empty
// string, as npos + 1 wraps to 0.
std::string DirectoryOf(std::string_view name) { return std::string(name.substr(0, name.rfind('/') + 1)); }

}  // namespace

// Inflates every part at once and keeps copies, so `archive` is not needed after the constructor.
WrittenPackage::WrittenPackage(std::span<const uint8_t> archive) {
  ZipPackage zip;
  EXPECT_TRUE(zip.Open(archive)) << "not a ZIP archive";
  for (const auto& [name, part] : zip.parts()) {
    ByteBuffer content;
    EXPECT_EQ(part.GetData(content), PartResult::kSuccess) << name;
    entries_[name] = AsString(content);
  }
}

std::vector<std::string> WrittenPackage::names() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) names.push_back(entry.first);
  return names;
}

std::string WrittenPackage::Content(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found != entries_.end()) return found->second;
  ADD_FAILURE() << "the package has no " << name;
  return {};
}

// For "word/document.xml" this reads "word/_rels/document.xml.rels"; an empty owner gives
// "_rels/.rels", the relationships of the package itself.
XmlView WrittenPackage::Relationship(std::string_view id, std::string_view owner) const {
  const std::string directory = DirectoryOf(owner);
  return Xml(directory + "_rels/" + std::string(owner.substr(directory.size())) + ".rels")
      .Find("Relationship[@Id='" + std::string(id) + "']");
}

// From word/document.xml, "/word/a.xml" gives "word/a.xml", "../a.xml" gives "a.xml" and
// "media/dot.png" gives "word/media/dot.png". Dropping "../" leads to the root, which fits an
// owner one directory deep.
std::string WrittenPackage::Target(std::string_view id, std::string_view owner) const {
  const std::string target = Relationship(id, owner).Text("@Target");
  if (target.starts_with('/')) return target.substr(1);
  return target.starts_with("../") ? target.substr(3) : DirectoryOf(owner) + target;
}

}  // namespace vzdocx::test

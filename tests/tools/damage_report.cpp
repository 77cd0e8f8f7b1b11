// Damages each part of the packages named on the command line in turn, imports each copy and reports, by kind of
// part, how many still import, keep the text of their main story, and give what the package without the part gives.
//   damage_report FILE...
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/block_view.h"
#include "support/damaged_parts.h"
#include "support/written_package.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

struct Tally {
  int parts = 0;
  int imported = 0;
  int text_kept = 0;
  int as_if_missing = 0;  // the same block as the package without the part
};

std::string Extension(const std::string& name) {
  const size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  std::ranges::transform(extension, extension.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// The value of the attribute in the element around `position`.
std::string AttributeAround(const std::string& xml, size_t position, const std::string& attribute) {
  const size_t start = xml.rfind('<', position);
  const std::string element = xml.substr(start, xml.find('>', position) - start);
  for (const char quote : {'"', '\''}) {
    const size_t value = element.find(attribute + "=" + quote);
    if (value == std::string::npos) continue;
    const size_t first = value + attribute.size() + 2;
    std::string text = element.substr(first, element.find(quote, first) - first);
    if (text.starts_with('/')) text.erase(0, 1);
    return text;
  }
  return {};
}

// The main document is the first part of its content type, else the target of the package's relationship.
std::string MainDocumentOf(const WrittenPackage& package) {
  const std::string types = package.Content("[Content_Types].xml");
  if (const size_t main = types.find("main+xml"); main != std::string::npos) {
    std::string name = AttributeAround(types, main, "PartName");
    if (!name.empty()) return name;  // else a Default gave the type
  }
  if (!package.Has("_rels/.rels")) return {};
  const std::string relationships = package.Content("_rels/.rels");
  const size_t type = relationships.find("/officeDocument");
  return type == std::string::npos ? std::string() : AttributeAround(relationships, type, "Target");
}

std::string KindOf(const std::string& name, const std::string& main_document) {
  const std::string main_relationships = main_document.substr(0, main_document.rfind('/') + 1) + "_rels/" +
                                         main_document.substr(main_document.rfind('/') + 1) + ".rels";
  if (name == "[Content_Types].xml" || name == "_rels/.rels") return "package: " + name;
  if (name == main_document) return "main document";
  if (name == main_relationships) return "main document relationships";
  if (name.ends_with(".rels")) return "relationships of another part";
  for (const char* kind : {"styles", "settings", "fontTable", "theme", "numbering", "header", "footer", "comments",
                           "footnotes", "endnotes", "docProps/", "customXml/", "embeddings/"}) {
    if (name.find(kind) != std::string::npos) return kind;
  }
  const std::string extension = Extension(name);
  for (const char* picture : {"png", "jpeg", "jpg", "gif", "emf", "wmf", "bmp", "tif", "tiff"}) {
    if (extension == picture) return "picture " + extension;
  }
  return "other ." + extension;
}

bool IsEssential(const std::string& kind) { return kind.starts_with("package: ") || kind == "main document"; }

// The package as it would be without the part.
ByteBuffer Without(const WrittenPackage& package, const std::string& part) {
  std::vector<ZipEntry> entries;
  for (const std::string& name : package.names()) {
    if (name != part) entries.push_back({.name = name, .content = package.Content(name)});
  }
  return BuildZip(entries);
}

// Damages each part of one package that imports, and counts what each costs. Names what costs more than the part.
void TallyParts(const char* file, std::span<const uint8_t> content, std::map<std::string, Tally>& tallies) {
  const std::u16string text = BlockView(CallImport(content).bytes).story_text();
  const WrittenPackage intact(content);
  const std::string main_document = MainDocumentOf(intact);
  for (const auto& [part, bytes] : DamageEachPart(content)) {
    const std::string kind = KindOf(part, main_document);
    Tally& tally = tallies[kind];
    ++tally.parts;
    const CallResult result = CallImport(bytes);
    if (result.code != VZ_SUCCESS) {
      if (!IsEssential(kind)) std::printf("%s: %s gives %d\n", file, part.c_str(), result.code);
      continue;
    }
    ++tally.imported;
    if (BlockView(result.bytes).story_text() == text) {
      ++tally.text_kept;
    } else {
      std::printf("%s: %s changes the text of the main story\n", file, part.c_str());
    }
    if (result.bytes == CallImport(Without(intact, part)).bytes) {
      ++tally.as_if_missing;
    } else {
      std::printf("%s: %s gives another block than its absence\n", file, part.c_str());
    }
  }
}

}  // namespace
}  // namespace vzdocx::test

int main(int argc, char** argv) {
  using namespace vzdocx::test;
  std::map<std::string, Tally> tallies;
  int packages = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (const uint16_t code = CallImport(AsBytes(content)).code; code != VZ_SUCCESS) {
      std::fprintf(stderr, "%s: does not import (%d)\n", argv[i], code);
      continue;
    }
    ++packages;
    TallyParts(argv[i], AsBytes(content), tallies);
  }
  Tally all;
  std::printf("%d packages\n%-34s %8s %8s %10s %14s\n", packages, "damaged part", "parts", "imported", "text kept",
              "as if missing");
  for (const auto& [kind, tally] : tallies) {
    std::printf("%-34s %8d %8d %10d %14d\n", kind.c_str(), tally.parts, tally.imported, tally.text_kept,
                tally.as_if_missing);
    all.parts += tally.parts;
    all.imported += tally.imported;
    all.text_kept += tally.text_kept;
    all.as_if_missing += tally.as_if_missing;
  }
  std::printf("%-34s %8d %8d %10d %14d\n", "all", all.parts, all.imported, all.text_kept, all.as_if_missing);
  return 0;
}

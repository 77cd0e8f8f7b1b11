// The parts of a test package. The URIs are spelled out, so that they check the filter's own tables.
#include "support/package_builder.h"

#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

using std::string;

// A null `strict` means that the namespace has a single URI, which UriOf then gives in both modes.
struct Declaration {
  const char* attribute;
  const char* transitional;
  const char* strict = nullptr;
};

// Kept apart from the table because RelationshipsMarkup also forms relationship types from it:
// "image" becomes this URI, a slash and "image".
constexpr Declaration kRelationships = {"xmlns:r",
                                        "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                                        "http://purl.oclc.org/ooxml/officeDocument/relationships"};

// Markup declares all of these on the root of a part other than the core and app properties, so
// children may use any prefix here without declaring it. No other attribute goes on the root, so a
// part that needs mc:Ignorable there has to come from Entry.
constexpr Declaration kDeclarations[] = {
    {"xmlns:w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
     "http://purl.oclc.org/ooxml/wordprocessingml/main"},
    kRelationships,
    {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math",
     "http://purl.oclc.org/ooxml/officeDocument/math"},
    {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main", "http://purl.oclc.org/ooxml/drawingml/main"},
    {"xmlns:pic", "http://schemas.openxmlformats.org/drawingml/2006/picture",
     "http://purl.oclc.org/ooxml/drawingml/picture"},
    {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
     "http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing"},
    {"xmlns:mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {"xmlns:wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    {"xmlns:wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
    {"xmlns:wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
    {"xmlns:lc", "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas",
     "http://purl.oclc.org/ooxml/drawingml/lockedCanvas"},
    {"xmlns:wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
    {"xmlns:w14", "http://schemas.microsoft.com/office/word/2010/wordml"},
    {"xmlns:w15", "http://schemas.microsoft.com/office/word/2012/wordml"},
    {"xmlns:v", "urn:schemas-microsoft-com:vml"},
    {"xmlns:o", "urn:schemas-microsoft-com:office:office"},
    {"xmlns:w10", "urn:schemas-microsoft-com:office:word"},
    {"xmlns:vz19", "http://schemas.vzdocx.example/wordml/2019/main"},
    {"xmlns:x", "urn:example:unknown"},
};

// None of these has a strict form, so Strict leaves the namespaces of the core properties as they
// are.
constexpr Declaration kCoreDeclarations[] = {
    {"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
    {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    {"xmlns:dcterms", "http://purl.org/dc/terms/"},
};

// The default namespace, so the children of Properties are written without a prefix.
constexpr Declaration kAppDeclarations[] = {
    {"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties",
     "http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
};

// Types by file extension, for entries that have no override of their own. An entry with another
// extension needs its type passed to Entry.
constexpr std::pair<const char*, const char*> kDefaultContentTypes[] = {
    {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
    {"xml", "application/xml"},
    {"png", "image/png"},
    {"jpeg", "image/jpeg"},
    {"jpg", "image/jpeg"},
    {"gif", "image/gif"},
    {"bmp", "image/bmp"},
    {"tiff", "image/tiff"},
    {"wmf", "image/x-wmf"},
    {"emf", "image/x-emf"},
    {"bin", "application/vnd.openxmlformats-officedocument.oleObject"},
};

constexpr const char* kOfficeType = "application/vnd.openxmlformats-officedocument.";
constexpr const char* kXmlDeclaration = "<?xml version='1.0' encoding='UTF-8' standalone='yes'?>\n";

const char* UriOf(const Declaration& declaration, bool strict) {
  return strict && declaration.strict != nullptr ? declaration.strict : declaration.transitional;
}

// The attribute values stand between single quotes, so an apostrophe must be escaped along with
// the ampersand and the less-than sign, while a double quote may stay.
string Escaped(std::string_view text) {
  string escaped;
  for (const char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '\'' ? "&apos;" : string(1, c);
  return escaped;
}

// Empty children give no element at all, rather than an empty one, so a run or paragraph without
// properties carries no w:rPr or w:pPr.
string Tagged(const string& name, std::string_view children) {
  return children.empty() ? "" : "<" + name + ">" + string(children) + "</" + name + ">";
}

}  // namespace

// The content type and the package's relationship to the main part are set here and not in
// Document, which can therefore replace the markup later without adding a second relationship.
Package::Package(std::string_view body) {
  Document("<w:body>" + string(body) + "</w:body>");
  content_types_["word/document.xml"] = string(kOfficeType) + "wordprocessingml.document.main+xml";
  Relationship("document", "officeDocument", "word/document.xml", "");
}

// The flag is read only while Build writes the markup, so this may come anywhere in the chain and
// also covers parts added before it.
Package& Package::Strict() {
  strict_ = true;
  return *this;
}

// Replaces everything inside w:document, so the children must bring their own w:body.
Package& Package::Document(std::string_view children) {
  xml_parts_["word/document.xml"] = {"w:document", string(children)};
  return *this;
}

Package& Package::Styles(std::string_view children) { return WordPart("styles", "styles", "w:styles", children); }

Package& Package::Numbering(std::string_view children) {
  return WordPart("numbering", "numbering", "w:numbering", children);
}

Package& Package::Settings(std::string_view children) {
  return WordPart("settings", "settings", "w:settings", children);
}

Package& Package::Fonts(std::string_view children) { return WordPart("fontTable", "fontTable", "w:fonts", children); }

// The id serves as file name, relationship id and owner: after Header("h1", ...), links with the
// owner "h1" go to word/_rels/h1.xml.rels. A second call with the same id replaces the part but
// adds another relationship.
Package& Package::Header(std::string_view id, std::string_view children) {
  return WordPart(id, "header", "w:hdr", children);
}

Package& Package::Footer(std::string_view id, std::string_view children) {
  return WordPart(id, "footer", "w:ftr", children);
}

// The target is relative to the folder of word/document.xml, hence "theme/theme1.xml" for the part
// word/theme/theme1.xml.
Package& Package::Theme(std::string_view children) {
  xml_parts_["word/theme/theme1.xml"] = {"a:theme", Tagged("a:themeElements", children)};
  content_types_["word/theme/theme1.xml"] = string(kOfficeType) + "theme+xml";
  return Relationship("theme", "theme", "theme/theme1.xml");
}

// The relationship type is given as a whole URI because it does not begin with the one in
// kRelationships. The empty owner makes the target relative to the package root.
Package& Package::CoreProperties(std::string_view children) {
  xml_parts_["docProps/core.xml"] = {"cp:coreProperties", string(children)};
  content_types_["docProps/core.xml"] = "application/vnd.openxmlformats-package.core-properties+xml";
  return Relationship("core", "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                      "docProps/core.xml", "");
}

Package& Package::AppProperties(std::string_view children) {
  xml_parts_["docProps/app.xml"] = {"Properties", string(children)};
  content_types_["docProps/app.xml"] = string(kOfficeType) + "extended-properties+xml";
  return Relationship("app", "extended-properties", "docProps/app.xml", "");
}

// For example, the name "h1" with the type "header" gives the part word/h1.xml, a content type
// ending in "wordprocessingml.header+xml", and a relationship "h1" from the main document to
// "h1.xml".
Package& Package::WordPart(std::string_view name, std::string_view type, std::string_view root,
                           std::string_view children) {
  const string file = string(name) + ".xml";
  xml_parts_["word/" + file] = {string(root), string(children)};
  content_types_["word/" + file] = string(kOfficeType) + "wordprocessingml." + string(type) + "+xml";
  return Relationship(name, type, file);
}

// Links are appended unchecked, so duplicate ids and targets without a part reach the package just
// as a test gives them.
Package& Package::Relationship(std::string_view id, std::string_view type, std::string_view target,
                               std::string_view owner) {
  links_[string(owner)].push_back({string(id), string(type), string(target)});
  return *this;
}

Package& Package::ExternalRelationship(std::string_view id, std::string_view type, std::string_view target,
                                       std::string_view owner) {
  links_[string(owner)].push_back({string(id), string(type), string(target), /*external=*/true});
  return *this;
}

Package& Package::Hyperlink(std::string_view id, std::string_view target, std::string_view owner) {
  return ExternalRelationship(id, "hyperlink", target, owner);
}

// No content type is passed on, so the extension of the target decides it. Headers and footers
// also lie in word/, so the same relative target works for them as owners.
Package& Package::Image(std::string_view id, std::string_view target, std::span<const uint8_t> bytes,
                        std::string_view owner) {
  return Entry("word/" + string(target), AsString(bytes)).Relationship(id, "image", target, owner);
}

Package& Package::Embedding(std::string_view id, std::string_view target, std::span<const uint8_t> bytes,
                            std::string_view owner) {
  return Entry("word/" + string(target), AsString(bytes)).Relationship(id, "oleObject", target, owner);
}

// An empty content type leaves one set earlier in place: replacing word/document.xml by name keeps
// its override.
Package& Package::Entry(std::string_view name, std::string_view content, std::string_view content_type) {
  entries_[string(name)] = content;
  if (!content_type.empty()) content_types_[string(name)] = content_type;
  return *this;
}

// Applied at the very end of Build, to given and generated entries alike. Overrides and
// relationships that name the entry stay, so the package then points at something that is absent.
Package& Package::Without(std::string_view name) {
  left_out_.emplace(name);
  return *this;
}

// The given entries go in first, and emplace does not overwrite, so they win over generated ones
// of the same name. Nothing in the object changes, and a package can be built repeatedly or
// extended between builds.
ByteBuffer Package::Build() const {
  std::map<string, string> contents = entries_;
  contents.emplace("[Content_Types].xml", ContentTypesMarkup());
  for (const auto& [name, part] : xml_parts_) contents.emplace(name, Markup(part));
  for (const auto& [owner, links] : links_) {
    // The empty owner gives _rels/.rels, and "document" gives word/_rels/document.xml.rels.
    contents.emplace(owner.empty() ? "_rels/.rels" : "word/_rels/" + owner + ".xml.rels", RelationshipsMarkup(links));
  }
  std::vector<ZipEntry> entries;
  // The map hands out the names in byte order, which puts "[Content_Types].xml" and "_rels/.rels"
  // ahead of names that begin with a small letter.
  for (const auto& [name, content] : contents) {
    if (!left_out_.contains(name)) entries.push_back({.name = name, .content = content});
  }
  return BuildZip(entries);
}

string Package::Markup(const XmlPart& part) const {
  std::span<const Declaration> declarations = kDeclarations;
  if (part.root == "cp:coreProperties") declarations = kCoreDeclarations;
  if (part.root == "Properties") declarations = kAppDeclarations;
  // The parentheses make a string first; without them two character pointers would be added, which
  // does not compile.
  string markup = kXmlDeclaration + ("<" + part.root);
  for (const Declaration& declaration : declarations) {
    markup += string(" ") + declaration.attribute + "='" + UriOf(declaration, strict_) + "'";
  }
  return markup + ">" + part.children + "</" + part.root + ">";
}

string Package::RelationshipsMarkup(const std::vector<Link>& links) const {
  string markup = kXmlDeclaration;
  markup += "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>";
  for (const Link& link : links) {
    // This type is spelled differently in the two modes, so a change of the base URI alone would
    // not do.
    string type = strict_ && link.type == "extended-properties" ? "extendedProperties" : link.type;
    // A colon marks a whole URI, which is written as it is. Anything else is taken as the last
    // segment of a type.
    if (type.find(':') == string::npos) type = UriOf(kRelationships, strict_) + ("/" + type);
    markup += "<Relationship Id='" + link.id + "' Type='" + type + "' Target='" + Escaped(link.target) + "'" +
              (link.external ? " TargetMode='External'/>" : "/>");
  }
  return markup + "</Relationships>";
}

// An override names one part and takes precedence over the default for its extension. The leading
// slash that part names need is added here, which is why entries are named without one.
string Package::ContentTypesMarkup() const {
  string markup = kXmlDeclaration;
  markup += "<Types xmlns='http://schemas.openxmlformats.org/package/2006/content-types'>";
  for (const auto& [extension, type] : kDefaultContentTypes) {
    markup += string("<Default Extension='") + extension + "' ContentType='" + type + "'/>";
  }
  for (const auto& [name, type] : content_types_) {
    markup += "<Override PartName='/" + name + "' ContentType='" + type + "'/>";
  }
  return markup + "</Types>";
}

// The text goes in unescaped, so callers write character references and entities themselves.
// Without xml:space, spaces at the ends of the text could be dropped.
string TextRun(std::string_view text, std::string_view properties) {
  return "<w:r>" + Tagged("w:rPr", properties) + "<w:t xml:space='preserve'>" + string(text) + "</w:t></w:r>";
}

// Empty text gives a paragraph with no run at all, not one with an empty run. The properties apply
// to the paragraph, and the run gets none.
string Paragraph(std::string_view text, std::string_view properties) {
  return "<w:p>" + Tagged("w:pPr", properties) + (text.empty() ? "" : TextRun(text)) + "</w:p>";
}

string Repeat(std::string_view markup, size_t count) {
  string repeated;
  while (count-- > 0) repeated += markup;
  return repeated;
}

}  // namespace vzdocx::test

// The relationships of one output part or of the package, their ids and their targets.
#include "writer/package/relationships.h"

#include <atomic>
#include <utility>

#include "core/strings.h"
#include "core/uri.h"
#include "core/vocabulary/keywords.h"

namespace vzdocx::writer {
namespace {

constexpr size_t kMinIdDigits = 5;

std::u16string TargetText(const PackageUri& target, std::u16string_view directory) {
  std::u16string_view text = target.text;
  if (!target.is_external && text.starts_with(directory)) text.remove_prefix(directory.size());
  std::u16string escaped;
  for (const char16_t c : text) {
    if (c == u' ') {
      escaped += u"%20";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

uint32_t NextSequenceNumber() {
  static std::atomic<uint32_t> last = 0;
  uint32_t number = ++last;
  while (number == 0) number = ++last;  // 0 stands for "no relationship"
  return number;
}

std::u16string MakeRelationshipId(uint32_t number) { return u"rId" + FormatPadded(number, kMinIdDigits); }

PackageUri PackageUri::External(std::u16string_view target) {
  std::u16string text(target);
  const UriKind kind = ParseUri(text).kind;  // which gives a drive its root, and slashes up to any '#'
  std::u16string uri;
  if (kind == UriKind::kDrivePath) uri = u"file:///";
  if (kind == UriKind::kUncPath) uri = u"file:";  // the server becomes the authority
  // The host writes a path with backslashes throughout; in the fragment of a URI one stands for itself.
  if (kind != UriKind::kUri && kind != UriKind::kNone) ReplaceChar(text, u'\\', u'/');
  uri += text;
  PercentEncode(uri);
  return {std::move(uri), true};
}

uint32_t RelationshipList::AddRelationship(PackageUri target, RelationshipType type, uint32_t id) {
  if (ids_.insert(id).second) relationships_.push_back({id, type, std::move(target)});
  return id;
}

void RelationshipList::Write(XmlWriter& xml, std::u16string_view directory) const {
  XmlNode& root = xml.CreateRoot(Namespace::kPackageRelationships, Element::Relationships);
  for (const Relationship& relationship : relationships_) {
    XmlNode& element = root.AddElement(Element::Relationship)
                           .SetAttr(Attribute::Id, MakeRelationshipId(relationship.id))
                           .SetAttr(Attribute::Type, KeywordText(relationship.type))
                           .SetAttr(Attribute::Target, TargetText(relationship.target, directory));
    if (relationship.target.is_external) element.SetAttr(Attribute::TargetMode, KeywordText(TargetMode::External));
  }
}

}  // namespace vzdocx::writer

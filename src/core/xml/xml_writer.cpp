// Building the tree of an output part.
#include "core/xml/xml_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "core/error.h"
#include "core/xml/xml_escape.h"
#include "core/xml/xml_serializer.h"

namespace vzdocx {
namespace {

// Builds the element tree in arena memory and saves it whole or piece by piece. Attributes and
// text become finished UTF-8 as soon as they are set, so the serializer only copies them. Children
// form a list in which the first child's previous_ is the last child. Partial saves write through
// one lasting serializer, then unlink the written children and rewind children_arena_, so the
// unlinking must come before the rewind.
constexpr size_t kMaxNumberSize = 20;
constexpr size_t kAttributePunctuation = std::string_view(R"( :="")").size();

bool QualifiesAttributes(Namespace space) {
  return space == Namespace::kWord || space == Namespace::kWord2010 || space == Namespace::kWord2012 ||
         space == Namespace::kStrictWord;
}

}  // namespace

XmlNode& XmlNode::AddElement(Namespace space, Element name) { return NewChild(space, name, nullptr); }

XmlNode& XmlNode::InsertElement(Element name, XmlNode* next) { return NewChild(namespace_, name, next); }

// With children A and B, appending C finds B through A's previous_, links B to C and makes C the
// new previous_ of A. Inserting in front of A changes first_child_ instead, and C takes over the
// link to the last child. `next` must be a child of this element, or null.
XmlNode& XmlNode::NewChild(Namespace space, Element name, XmlNode* next) {
  XmlNode* child = Create(*arena_, this, space, name);
  child->next_ = next;
  if (first_child_ == nullptr) {
    first_child_ = child->previous_ = child;
    return *child;
  }
  // A reference, not a copy: it is read for the neighbour in front and overwritten only after that
  // neighbour is linked.
  XmlNode*& back_link = (next != nullptr ? next : first_child_)->previous_;
  child->previous_ = back_link;
  (next == first_child_ ? first_child_ : back_link->next_) = child;
  back_link = child;
  return *child;
}

XmlNode* XmlNode::Create(XmlArena& arena, XmlNode* parent, Namespace space, Element name) {
  Require(!ElementName(name).empty(), FilterErrorCode::kInternalError);
  return ::new (arena.Allocate(sizeof(XmlNode))) XmlNode(arena, parent, space, name);
}

XmlNode* XmlNode::DiscardIfEmpty() {
  if (first_child_ != nullptr || parent_ == nullptr) return this;
  // Removing the last child hands its previous_ to the first one, which keeps last_child() right.
  // An only child points to itself, and the parent's first_child_ then becomes null.
  XmlNode*& first = parent_->first_child_;
  (next_ != nullptr ? next_ : first)->previous_ = previous_;
  (this == first ? first : previous_->next_) = next_;
  arena_->Shrink(this, sizeof(XmlNode), 0);
  return nullptr;
}

XmlNode* XmlNode::FindChild(Element name) const {
  XmlNode* child = first_child_;
  while (child != nullptr && child->name_ != name) child = child->next_;
  return child;
}

XmlNode& XmlNode::SetAttr(Attribute name, XmlValue value) {
  return SetAttr(QualifiesAttributes(namespace_) ? namespace_ : Namespace::kNone, name, value);
}

XmlNode& XmlNode::SetAttr(Namespace space, Attribute name, XmlValue value) {
  const std::u16string_view prefix = NamespacePrefix(space);
  const std::u16string_view local_name = AttributeName(name);
  Require(!local_name.empty(), FilterErrorCode::kInternalError);
  Item& item = SetItem(prefix, local_name, value);
  // The element's own namespace is declared along with the element, and the xml prefix is bound in
  // every document by definition.
  if (!prefix.empty() && space != namespace_ && space != Namespace::kXml) item.to_declare = space;
  return *this;
}

XmlNode& XmlNode::SetNamedAttr(std::u16string_view qualified_name, XmlValue value) {
  SetItem(u"", qualified_name, value);
  return *this;
}

XmlNode& XmlNode::SetOpacity(uint32_t transparency) {
  constexpr uint32_t kInvisible = 255;
  if (transparency == 0) return *this;
  // Clamping first keeps the unsigned subtraction from wrapping. A transparency of 51 gives 204 /
  // 255, written as 0.8; 255 and above give 0.
  const float opacity = static_cast<float>(kInvisible - std::min(transparency, kInvisible)) / kInvisible;
  std::array<char, kMaxNumberSize> digits{};
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), opacity, std::chars_format::fixed).ptr;
  return SetAttr(Attribute::opacity, std::u16string(digits.data(), end));
}

XmlNode& XmlNode::SetText(XmlValue text) {
  SetItem(u"", u"", text);
  return *this;
}

XmlNode::Item& XmlNode::SetItem(std::u16string_view prefix, std::u16string_view name, const XmlValue& value) {
  // The worst case: each number takes at most 20 characters, as the lowest int64_t does with its
  // sign, and each code unit at most kMaxEscapedXmlSize bytes. The surplus goes back once the real
  // size is known.
  const size_t room = sizeof(Item) + prefix.size() + name.size() + kAttributePunctuation +
                      (value.is_number_ ? kMaxNumberSize : value.text_.size() * kMaxEscapedXmlSize);
  Item* item = std::construct_at(static_cast<Item*>(arena_->Allocate(room)));
  char* const begin = reinterpret_cast<char*>(item + 1);
  char* out = begin;
  const bool is_attribute = !name.empty();
  if (is_attribute) {
    *out++ = ' ';
    out = WriteQualifiedName(out, prefix, name);
    *out++ = '=';
    *out++ = '"';
    // The key runs through the opening quote, so comparing keys compares whole names: for `
    // w:val="12"` it is 8 of the 11 bytes. Text keeps a key size of 0 and so replaces only earlier
    // text.
    item->key_size = Narrow<uint16_t>(out - begin);
  }
  out = value.is_number_ ? std::to_chars(out, out + kMaxNumberSize, value.number_).ptr
                         : WriteEscapedXml(out, value.text_, is_attribute ? XmlContext::kAttribute : XmlContext::kText);
  if (is_attribute) *out++ = '"';
  item->size = Narrow<uint32_t>(out - begin);
  arena_->Shrink(item, room, sizeof(Item) + item->size);

  Item** link = &items_;
  while (*link != nullptr && (*link)->key() != item->key()) link = &(*link)->next;
  // A replacement takes the old item's place in the list, so setting an attribute again does not
  // change the order.
  if (*link != nullptr) item->next = (*link)->next;
  *link = item;
  return *item;
}

// The constructor and destructor are defined here because the header only declares XmlSerializer,
// which unique_ptr needs complete to delete.
XmlWriter::XmlWriter() = default;

XmlWriter::~XmlWriter() = default;

XmlNode& XmlWriter::CreateRoot(Namespace space, Element name, std::span<const Namespace> declared,
                               std::u16string_view ignorable) {
  root_ = XmlNode::Create(arena_, nullptr, space, name);
  // Copied, because the serializer keeps only a span of them and reads it at the first save.
  declared_.assign(declared.begin(), declared.end());
  if (!ignorable.empty()) root_->SetAttr(Namespace::kMarkupCompatibility, Attribute::Ignorable, ignorable);
  return *root_;
}

void XmlWriter::SaveToStream(const ByteSink& sink) {
  serializer().WriteUpTo(nullptr, sink);
  // The next save would start a new document, XML declaration included.
  serializer_.reset();
}

void XmlWriter::SaveChildren(XmlNode& parent, const ByteSink& sink) {
  // WriteUpTo cannot stop inside an element without children, as it never leaves one open.
  if (parent.first_child_ == nullptr) return;
  serializer().WriteUpTo(&parent, sink);
  parent.first_child_ = nullptr;
  parent.arena_ = &children_arena_;  // an element's children take its arena
  children_arena_.Rewind();
}

// Follows last children down `levels` steps, at least one, and saves up to the innermost. If these
// are the elements kept last time, they are simply emptied; otherwise bare copies in arena_
// replace them.
XmlNode& XmlWriter::SaveChildrenKeepingLastOpen(XmlNode& parent, const ByteSink& sink, size_t levels) {
  std::vector<XmlNode*> open;
  for (XmlNode* holder = &parent; open.size() < levels; holder = open.back()) {
    open.push_back(holder->last_child());
    Require(open.back() != nullptr && open.back()->first_child_ != nullptr, FilterErrorCode::kInternalError);
  }
  serializer().WriteUpTo(open.back(), sink);
  if (open != kept_open_) {
    // The elements lie in memory that is about to be reused: ones that stay in place take over their end tags.
    kept_open_.clear();
    for (XmlNode* holder = &parent; const XmlNode* element : open) {
      // Only the namespace and name are needed, since the start tag with its attributes is already
      // written.
      holder = kept_open_.emplace_back(XmlNode::Create(arena_, holder, element->namespace_, element->name_));
      holder->arena_ = &children_arena_;
    }
    serializer_->ReplaceOpen(*kept_open_.back());
    open = kept_open_;
  }
  // Each kept element becomes the only child of its holder and loses its saved children. This has
  // to precede the rewind, which gives up the memory those children lie in.
  for (XmlNode* holder = &parent; XmlNode * element : open) {
    element->first_child_ = element->next_ = nullptr;
    element->previous_ = element;
    holder->first_child_ = element;
    holder->arena_ = &children_arena_;
    holder = element;
  }
  children_arena_.Rewind();
  return *open.front();
}

XmlSerializer& XmlWriter::serializer() {
  Require(root_ != nullptr, FilterErrorCode::kInternalError);
  if (serializer_ == nullptr) serializer_ = std::make_unique<XmlSerializer>(*root_, declared_);
  return *serializer_;
}

}  // namespace vzdocx

// A document tree built from SAX events, and the paths into it.
#include "support/xml_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/strings.h"
#include "platform/call_scope.h"
#include "platform/sax_reader.h"
#include "support/zip_builder.h"

namespace vzdocx::test {

// An element, or an attribute, whose name begins with '@'.
struct XmlView::Node {
  std::string name{};
  std::string text{};
  // Attributes are nodes too, so that a path can end in one and a view can point to it like to an
  // element.
  std::vector<Node> attributes{};
  std::vector<Node> children{};
};

namespace {

using Node = XmlView::Node;
using Nodes = std::vector<const Node*>;

// Keeps the open elements as a stack, outermost first. StartElement pushes a node, Characters adds
// to the top one, and EndElement moves the finished node into its parent's children.
class TreeBuilder final : public platform::SaxHandler {
 public:
  // Valid once, after a successful parse, as it moves the root out of the builder.
  Node TakeRoot() { return std::move(open_.front().children.at(0)); }

  // The tree goes by qualified names, so all tokens can be the same.
  int32_t NamespaceTokenOf(std::u16string_view /*uri*/) override { return 0; }
  int32_t ElementTokenOf(std::u16string_view /*name*/) override { return 0; }
  int32_t AttributeTokenOf(std::u16string_view /*name*/) override { return 0; }

  void StartElement(const platform::SaxName& name, const platform::SaxAttributes& attributes) override {
    Node& node = open_.emplace_back(Node{ToUtf8(name.qualified)});
    // Declarations become attributes named "@xmlns" or "@xmlns:w", a form by which MarkupOf
    // recognizes and omits them.
    for (const platform::SaxDeclaration& declaration : attributes.declarations()) {
      const std::string prefix = ToUtf8(declaration.prefix);
      node.attributes.push_back({prefix.empty() ? "@xmlns" : "@xmlns:" + prefix, ToUtf8(declaration.uri)});
    }
    for (size_t i = 0; i < attributes.size(); ++i) {
      node.attributes.push_back({"@" + ToUtf8(attributes.name(i).qualified), ToUtf8(attributes.value(i))});
    }
  }

  void EndElement(const platform::SaxName& /*name*/) override {
    Node node = std::move(open_.back());
    open_.pop_back();
    // Done at the end tag, when it is known whether there are children. Text directly beside child
    // elements is lost with the indentation: <a>x<b/></a> keeps no "x".
    if (!node.children.empty()) node.text.clear();  // only indentation
    open_.back().children.push_back(std::move(node));
  }

  // Appends, because a SAX reader may deliver one text in several pieces.
  void Characters(std::u16string_view text) override { open_.back().text += ToUtf8(text); }

 private:
  // Starts with one nameless node, which receives the root as its child, so EndElement needs no
  // special case for the root.
  std::vector<Node> open_{1};
};

// The views point into the path that was parsed, which must outlive the step.
struct Step {
  bool any_depth = false;
  std::string_view name;
  std::string_view predicate;
};

// Takes one step off the front of the path. "//w:style[@w:styleId='Title']/w:name" yields any
// depth, the name w:style and the predicate @w:styleId='Title', and leaves "/w:name".
Step TakeStep(std::string_view& path) {
  Step step;
  step.any_depth = path.starts_with("//");
  path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
  step.name = path.substr(0, path.find_first_of("/["));
  path.remove_prefix(step.name.size());
  if (path.starts_with('[')) {
    // An attribute predicate ends at "']", so its value may contain a slash or a bracket. In
    // [@a='b'] that is found at 6, and six characters from 1 on include the closing quote. In [2]
    // the bracket is at 2, which leaves one character.
    step.predicate = path.substr(1, path.starts_with("[@") ? path.find("']") : path.find(']') - 1);
    path.remove_prefix(step.predicate.size() + 2);
  }
  return step;
}

// An attribute predicate is compared as a whole string, so it must be written with single quotes
// and without spaces.
bool Satisfies(const Node& node, size_t position, std::string_view predicate) {
  if (predicate.empty() || predicate == std::to_string(position)) return true;
  return std::any_of(node.attributes.begin(), node.attributes.end(),
                     [&](const Node& attribute) { return predicate == attribute.name + "='" + attribute.text + "'"; });
}

// Appends matches in document order, an element before its descendants. Attribute names carry
// their '@', so they do not mix with elements, and "*" does not select them. FindAll calls this
// for each node of the previous step, so with "//w:p//w:t" a text in a paragraph nested in another
// is listed twice.
void Collect(const Node& from, const Step& step, Nodes& matches) {
  for (const Node& attribute : from.attributes) {
    if (attribute.name == step.name) matches.push_back(&attribute);
  }
  size_t position = 0;
  for (const Node& child : from.children) {
    const bool named = step.name == "*" || step.name == child.name;
    // The position advances only for children that fit the name and starts again in each parent:
    // "//w:p[1]" gives the first paragraph of every parent, not of the whole document.
    if (named && Satisfies(child, ++position, step.predicate)) matches.push_back(&child);
    if (step.any_depth) Collect(child, step, matches);
  }
}

std::string TextOf(const Node& node) {
  std::string text = node.text;
  for (const Node& child : node.children) text += TextOf(child);
  return text;
}

// Declared ahead because it and InnerMarkupOf call each other.
std::string MarkupOf(const Node& node);

std::string InnerMarkupOf(const Node& node) {
  std::string markup = node.text;
  for (const Node& child : node.children) markup += MarkupOf(child);
  return markup;
}

std::string MarkupOf(const Node& node) {
  std::string tag = "<" + node.name;
  for (const Node& attribute : node.attributes) {
    if (!attribute.name.starts_with("@xmlns")) tag += " " + attribute.name.substr(1) + "='" + attribute.text + "'";
  }
  const std::string inner = InnerMarkupOf(node);
  return inner.empty() ? tag + "/>" : tag + ">" + inner + "</" + node.name + ">";
}

}  // namespace

XmlView XmlView::Parse(std::string_view markup) {
  const platform::CallScope scope;
  TreeBuilder builder;
  XmlView view;
  if (platform::SaxReader(builder).Parse(AsBytes(markup)) == platform::SaxResult::kSuccess) {
    view.node_ = std::make_shared<Node>(builder.TakeRoot());
  } else {
    // The view stays empty after the failure, so later queries give kMissing or no matches instead
    // of a crash.
    ADD_FAILURE() << "malformed XML: " << markup.substr(0, 2000);
  }
  return view;
}

std::string XmlView::name() const { return node_ != nullptr ? node_->name : kMissing; }

std::vector<XmlView> XmlView::FindAll(std::string_view path) const {
  if (node_ == nullptr) return {};
  // Each step replaces the set of nodes by its matches. An empty path takes no step and leaves
  // this element.
  Nodes nodes = {node_.get()};
  while (!path.empty()) {
    const Step step = TakeStep(path);
    Nodes matches;
    for (const Node* node : nodes) Collect(*node, step, matches);
    nodes = std::move(matches);
  }
  std::vector<XmlView> views(nodes.size());
  // This shared_ptr points to the inner node but shares ownership of the root, so a view remains
  // valid after the view it was found from is gone.
  for (size_t i = 0; i < nodes.size(); ++i) views[i].node_ = std::shared_ptr<const Node>(node_, nodes[i]);
  return views;
}

XmlView XmlView::Find(std::string_view path) const {
  const std::vector<XmlView> matches = FindAll(path);
  return matches.empty() ? XmlView() : matches.front();
}

std::string XmlView::Text(std::string_view path) const {
  const XmlView match = Find(path);
  return match ? TextOf(*match.node_) : kMissing;
}

std::vector<std::string> XmlView::Texts(std::string_view path) const {
  std::vector<std::string> texts;
  for (const XmlView& match : FindAll(path)) texts.push_back(match.Text());
  return texts;
}

std::string XmlView::Children(std::string_view path) const {
  const XmlView match = Find(path);
  if (!match) return kMissing;
  std::string names;
  for (const Node& child : match.node_->children) names += (names.empty() ? "" : " ") + child.name;
  return names;
}

std::string XmlView::Markup(std::string_view path) const {
  const XmlView match = Find(path);
  return match ? MarkupOf(*match.node_) : kMissing;
}

std::string XmlView::InnerMarkup(std::string_view path) const {
  const XmlView match = Find(path);
  return match ? InnerMarkupOf(*match.node_) : kMissing;
}

}  // namespace vzdocx::test

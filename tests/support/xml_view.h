// An element of a parsed document, queried by path. All text is UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vzdocx::test {

// A path leads down from this element, by the names as they are written; the empty path is the element itself.
//   w:body/w:p[2]/w:pPr            positions count from 1, among the siblings of that name
//   w:style[@w:styleId='Title']    by an attribute's value
//   w:p/*[1]   //w:t   w:p//w:t    any name; any depth
//   w:pPr/w:jc/@w:val              an attribute, as the last step
class XmlView {
 public:
  // What a query for one value gives when nothing matches.
  static constexpr const char* kMissing = "(missing)";

  // The root element. Malformed markup fails the test.
  static XmlView Parse(std::string_view markup);

  // False for the result of a Find that matched nothing. Querying that matches nothing in turn.
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;

  XmlView Find(std::string_view path) const;
  std::vector<XmlView> FindAll(std::string_view path) const;
  size_t Count(std::string_view path) const { return FindAll(path).size(); }
  bool Has(std::string_view path) const { return Count(path) > 0; }

  // Of the first match: an attribute's value, or all the text inside an element, without the indentation.
  std::string Text(std::string_view path = "") const;
  // The same of every match.
  std::vector<std::string> Texts(std::string_view path) const;
  // The names of the first match's children, in order: "w:pPr w:r w:r".
  std::string Children(std::string_view path = "") const;
  // The first match on one line, unescaped and without declarations: "<w:rPr><w:sz w:val='20'/></w:rPr>".
  std::string Markup(std::string_view path = "") const;
  // The same without the match's own tags: "<w:sz w:val='20'/>".
  std::string InnerMarkup(std::string_view path = "") const;

  struct Node;

 private:
  std::shared_ptr<const Node> node_;  // keeps the whole document alive
};

}  // namespace vzdocx::test

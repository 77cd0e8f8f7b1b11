// Records one element as XML text that can stand alone: the content of a text box, to be read once its story's turn
// has come, or a content control up to its content, for the host to keep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary/elements.h"
#include "platform/sax_reader.h"
#include "reader/dispatch/prefix_scope.h"

namespace vzdocx::reader {

class XmlCapture {
 public:
  bool running() const { return running_; }
  bool IsContentControl() const { return root_ == Element::sdt; }
  bool IsParagraphOrTable() const { return root_ == Element::p || root_ == Element::tbl; }

  // The root gets a declaration for every prefix in scope, and none of its own attributes.
  void Start(const platform::SaxName& root, const PrefixScope& prefixes);
  void AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes);
  void AddText(std::u16string_view text);
  // Returns whether that was the root's.
  bool AddEndTag();
  // Closes what is still open.
  std::u16string Finish();

 private:
  void OpenTag(std::u16string_view name);
  void CompleteTag();
  void AddDeclaration(std::u16string_view prefix, std::u16string_view uri);
  void AddValue(std::u16string_view value);

  bool running_ = false;
  Element root_ = Element::kUnknown;
  std::u16string xml_;
  std::vector<std::u16string_view> open_elements_;
  bool tag_incomplete_ = false;  // it still lacks its ">", and may yet turn out to be empty
};

}  // namespace vzdocx::reader

// Reads XML of the plainest form straight into a SAX handler, for the many small documents that the import stores,
// such as the properties of each content control: starting a full parser costs more for one of them than writing out
// all the rest of the control does.
#pragma once

#include <memory>
#include <string_view>

#include "platform/sax_reader.h"

namespace vzdocx {

// The plain form: one root element, which alone declares namespaces; no text but spaces, tabs and line feeds between
// tags inside the root; no comment, processing instruction or reference; every attribute written as ` name="value"`
// with no character below U+0020 and no surrogate in its value; names of ASCII letters, digits, "_", "-" and "." with
// at most one prefix; every prefix declared, each once, with a URI that is not empty; no two attributes of a tag with
// the same local name.
//
// Such a document is well-formed, and the handler gets the events that a SaxReader would give it, but for the list of
// declarations, which stays empty. For any other text
// the answer is kNotPlain, whether it is well-formed or not, and the handler may already have had the events of its
// beginning: the caller starts afresh with a SaxReader.
enum class PlainXml { kRead, kNotPlain };

// Reads any number of documents, one after the other. It asks the handler for the token of a URI once in its life,
// and for those of names at every tag.
class PlainXmlReader {
 public:
  explicit PlainXmlReader(platform::SaxHandler& handler);
  ~PlainXmlReader();
  PlainXmlReader(const PlainXmlReader&) = delete;
  PlainXmlReader& operator=(const PlainXmlReader&) = delete;

  PlainXml Read(std::u16string_view xml);

 private:
  class Scanner;
  std::unique_ptr<Scanner> scanner_;
};

}  // namespace vzdocx

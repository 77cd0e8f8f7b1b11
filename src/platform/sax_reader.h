// A namespace-aware SAX reader with one contract on every system: UTF-16, white space delivered, no DOCTYPE.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace vzdocx::platform {

// The name of an element or attribute. The views live as long as the reader.
struct SaxName {
  int32_t namespace_token = 0;  // what the handler answered for `uri`
  int32_t name_token = 0;       // what the handler answered for `local`
  std::u16string_view uri;      // empty for no namespace, as on every attribute without a prefix
  std::u16string_view local;
  std::u16string_view qualified;  // as written: "w:p"

  std::u16string_view prefix() const {
    return qualified.substr(0, qualified.size() == local.size() ? 0 : qualified.size() - local.size() - 1);
  }
};

// xmlns:prefix="uri"; the prefix is empty for the default namespace. The views live as long as the reader.
struct SaxDeclaration {
  std::u16string_view prefix;
  std::u16string_view uri;
  int32_t namespace_token = 0;
};

// The attributes of one start tag, in document order, valid until StartElement returns.
class SaxAttributes {
 public:
  // Namespace declarations are not among these.
  size_t size() const { return names_.size(); }
  const SaxName& name(size_t index) const { return names_[index]; }
  // Fetched on demand. Every view that it returns stays valid until StartElement returns.
  virtual std::u16string_view value(size_t index) const = 0;

  std::span<const SaxDeclaration> declarations() const { return declarations_; }

 protected:
  ~SaxAttributes() = default;

  std::span<const SaxName> names_;
  std::span<const SaxDeclaration> declarations_;
};

// An exception thrown by any of these stops the parse and is thrown again by SaxReader::Parse.
class SaxHandler {
 public:
  // The reader asks when it first meets a URI (the empty one too) or a name, and remembers the answer for its life.
  virtual int32_t NamespaceTokenOf(std::u16string_view uri) = 0;
  virtual int32_t ElementTokenOf(std::u16string_view local_name) = 0;
  virtual int32_t AttributeTokenOf(std::u16string_view local_name) = 0;

  virtual void StartElement(const SaxName& name, const SaxAttributes& attributes) = 0;
  virtual void EndElement(const SaxName& name) = 0;
  // Never empty. Text may arrive in several pieces, but a surrogate pair is never split.
  virtual void Characters(std::u16string_view text) = 0;

 protected:
  ~SaxHandler() = default;
};

enum class SaxResult {
  kSuccess,
  kMalformed,    // not well-formed, or it has a DOCTYPE
  kUnavailable,  // the system has no XML parser
};

// Reads any number of documents, one after the other; a parse from inside a callback needs a reader of its own.
// The handler is not called before the first parse. Running out of memory throws std::bad_alloc.
class SaxReader {
 public:
  explicit SaxReader(SaxHandler& handler);
  ~SaxReader();
  SaxReader(const SaxReader&) = delete;
  SaxReader& operator=(const SaxReader&) = delete;

  // Bytes in the encoding that the document itself declares.
  [[nodiscard]] SaxResult Parse(std::span<const uint8_t> bytes);
  // Text, whatever encoding it declares.
  [[nodiscard]] SaxResult Parse(std::u16string_view text);

 private:
  class Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace vzdocx::platform

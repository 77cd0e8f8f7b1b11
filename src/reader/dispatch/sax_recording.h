// The events of one parse, kept so that a story's main pass need not parse it a second time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sax_reader.h"

namespace vzdocx::reader {

// It keeps the reader's views of names, and so must not outlive the reader.
class SaxRecording {
 public:
  void AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes);
  void AddEndTag();
  void AddText(std::u16string_view text);

  // Sends the events to the handler and forgets them: their memory is free again for what the handler builds.
  void Replay(platform::SaxHandler& handler);
  void Clear();

 private:
  // Each entry is a number that joins its kind and its operand. Declarations and attributes precede their start tag.
  enum class Entry : uint8_t {
    kDeclarations,  // the operand is their count
    kAttribute,     // the index of its name; the value follows as a kText
    kStartTag,      // the index of its name
    kEndTag,
    kText,  // the number of characters, which follow
    kCount,
  };
  class Player;

  // A reader stores each name and each URI once, so their addresses tell them apart.
  using NameKey = std::pair<const char16_t*, const char16_t*>;
  struct NameKeyHash {
    size_t operator()(const NameKey& key) const noexcept;
  };

  size_t IndexOf(const platform::SaxName& name);
  // Returns a chunk with room for two entries and that much text.
  std::u16string& ChunkFor(size_t text_size);
  static void Append(std::u16string& chunk, Entry kind, size_t operand);

  std::vector<std::u16string> chunks_;
  std::vector<platform::SaxDeclaration> declarations_;
  std::vector<platform::SaxName> names_;
  std::unordered_map<NameKey, size_t, NameKeyHash> name_indices_;
};

}  // namespace vzdocx::reader

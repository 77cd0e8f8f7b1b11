// Writing SAX events down compactly, and reading them back.
#include "reader/dispatch/sax_recording.h"

#include <algorithm>

namespace vzdocx::reader {
namespace {

// A number takes as many code units as it needs, the low bits first. Nearly all need one.
constexpr int kBitsPerUnit = 15;
// The top bit of a unit marks that another unit follows; the 15 bits below it carry the number.
constexpr char16_t kMoreFollows = 1 << kBitsPerUnit;
// Comes to 5 units, whose 75 bits hold any 64-bit number. ChunkFor reserves by it.
constexpr size_t kLongestNumber = 64 / kBitsPerUnit + 1;

// Undoes Append and leaves `next` just past the number. There is no end check, so `next` must
// stand where Append began a number. A start tag with name index 10000 is 10000 * 5 + 2 = 50002,
// stored as the units 50002 and 1: 50002 % 32768 = 17234, plus 1 << 15, gives 50002 again.
uint64_t TakeNumber(const char16_t*& next) {
  uint64_t number = 0;
  for (int shift = 0;; shift += kBitsPerUnit) {
    const char16_t unit = *next++;
    number |= static_cast<uint64_t>(unit % kMoreFollows) << shift;
    if (unit < kMoreFollows) return number;
  }
}

}  // namespace

// Is also the attributes of the start tag that it is putting together.
class SaxRecording::Player final : private platform::SaxAttributes {
 public:
  Player(const SaxRecording& recording, platform::SaxHandler& handler)
      : handler_(handler), known_names_(recording.names_), later_declarations_(recording.declarations_) {}

  void Play(std::u16string_view chunk) {
    for (const char16_t *next = chunk.data(), *end = next + chunk.size(); next != end;) {
      const uint64_t entry = TakeNumber(next);
      const size_t operand = entry / kKinds;
      switch (static_cast<Entry>(entry % kKinds)) {
        case Entry::kDeclarations:
          // Declarations lie in a list of their own, in the order of their tags, so a count is
          // enough to cut the next tag's share off the front.
          declarations_ = later_declarations_.first(operand);
          later_declarations_ = later_declarations_.subspan(operand);
          break;
        case Entry::kAttribute:
          attribute_names_.push_back(known_names_[operand]);
          // The value's own number is a kText entry, so dividing it by kKinds leaves the length.
          // TakeText gets `next` by reference and so starts after that number. The view points
          // into the chunk, which must live until the start tag is sent.
          values_.push_back(TakeText(next, TakeNumber(next) / kKinds));
          break;
        case Entry::kStartTag: StartElement(known_names_[operand]); break;
        case Entry::kEndTag: EndElement(); break;
        default: handler_.Characters(TakeText(next, operand));
      }
    }
  }

  // Whether the values of a start tag that is yet to come lie in the chunks played so far.
  bool holds_values() const { return !values_.empty(); }

 private:
  static constexpr auto kKinds = static_cast<uint64_t>(Entry::kCount);

  static std::u16string_view TakeText(const char16_t*& next, size_t size) {
    return {std::exchange(next, next + size), size};
  }

  std::u16string_view value(size_t index) const override { return values_[index]; }

  void StartElement(const platform::SaxName& name) {
    // An end tag is recorded without a name, so the name is remembered here. The pointer leads
    // into the recording's names_, which must not grow during a replay.
    open_.push_back(&name);
    names_ = attribute_names_;
    handler_.StartElement(name, *this);
    // Emptied after each tag, or the next one would inherit these declarations and attributes.
    declarations_ = {};
    attribute_names_.clear();
    values_.clear();
  }

  void EndElement() {
    handler_.EndElement(*open_.back());
    open_.pop_back();
  }

  platform::SaxHandler& handler_;
  std::span<const platform::SaxName> known_names_;
  std::span<const platform::SaxDeclaration> later_declarations_;
  std::vector<platform::SaxName> attribute_names_;
  std::vector<std::u16string_view> values_;
  std::vector<const platform::SaxName*> open_;
};

void SaxRecording::AddStartTag(const platform::SaxName& name, const platform::SaxAttributes& attributes) {
  if (const auto declared = attributes.declarations(); !declared.empty()) {
    declarations_.insert(declarations_.end(), declared.begin(), declared.end());
    Append(ChunkFor(0), Entry::kDeclarations, declared.size());
  }
  for (size_t i = 0; i < attributes.size(); ++i) {
    const std::u16string_view value = attributes.value(i);
    // An attribute's two numbers and its value must share a chunk, because Player reads them as
    // one run of units. The next attribute may go to another chunk, so the chunk is asked for anew
    // each time.
    std::u16string& chunk = ChunkFor(value.size());
    Append(chunk, Entry::kAttribute, IndexOf(attributes.name(i)));
    Append(chunk, Entry::kText, value.size());
    chunk += value;
  }
  Append(ChunkFor(0), Entry::kStartTag, IndexOf(name));
}

void SaxRecording::AddEndTag() { Append(ChunkFor(0), Entry::kEndTag, 0); }

void SaxRecording::AddText(std::u16string_view text) {
  std::u16string& chunk = ChunkFor(text.size());
  Append(chunk, Entry::kText, text.size());
  chunk += text;
}

void SaxRecording::Replay(platform::SaxHandler& handler) {
  Player player(*this, handler);
  for (std::u16string& chunk : chunks_) {
    player.Play(chunk);
    // A chunk is freed as soon as it is played, unless values of an unfinished start tag still
    // point into it or an earlier one; such a chunk stays until Clear. The swap gives the memory
    // back, where clear() could keep the capacity.
    if (!player.holds_values()) std::u16string().swap(chunk);
  }
  Clear();
}

// The names stay, since the next story uses much the same.
void SaxRecording::Clear() {
  chunks_.clear();
  declarations_.clear();
}

size_t SaxRecording::NameKeyHash::operator()(const NameKey& key) const noexcept {
  constexpr size_t kStep = 31;
  const std::hash<const char16_t*> hash;
  return hash(key.first) * kStep + hash(key.second);
}

size_t SaxRecording::IndexOf(const platform::SaxName& name) {
  // The index offered is the place that the name takes if it is new, so the map and names_ must
  // grow together and neither may be cleared alone.
  const auto [entry, is_new] = name_indices_.try_emplace({name.qualified.data(), name.uri.data()}, names_.size());
  if (is_new) names_.push_back(name);
  return entry->second;
}

std::u16string& SaxRecording::ChunkFor(size_t text_size) {
  constexpr size_t kChunkSize = 16384;
  const size_t needed = 2 * kLongestNumber + text_size;
  // Appending within the capacity never moves the text. A value of 20000 units needs 20010 and
  // gets a chunk of that size, while short entries share chunks of 16384.
  if (chunks_.empty() || chunks_.back().capacity() - chunks_.back().size() < needed) [[unlikely]] {
    chunks_.emplace_back().reserve(std::max(needed, kChunkSize));
  }
  return chunks_.back();
}

void SaxRecording::Append(std::u16string& chunk, Entry kind, size_t operand) {
  uint64_t number = uint64_t{operand} * static_cast<uint64_t>(Entry::kCount) + static_cast<uint64_t>(kind);
  // The cast keeps the low 16 bits. Setting the top one loses nothing, since the shift by 15
  // leaves that bit of the number for the next unit.
  for (; number >= kMoreFollows; number >>= kBitsPerUnit) chunk += static_cast<char16_t>(number | kMoreFollows);
  chunk += static_cast<char16_t>(number);
}

}  // namespace vzdocx::reader

// Mutations that keep XML well-formed. Nearly all of libFuzzer's own would get no further than the parser.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Supplied by libFuzzer. It changes the data in place, may let it grow up to max_size, and returns
// the new size.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace {

using Random = std::minstd_rand;
constexpr size_t kNone = std::string_view::npos;

// The views point into the input that was scanned, so they hold only while that buffer is
// unchanged. Replace also relies on this to find a piece's position.
struct Element {
  std::string_view name;
  std::string_view parent;
  std::string_view markup;  // from the start tag to the end tag
};

// All but the root, for markup that is roughly well-formed.
std::vector<Element> ElementsOf(std::string_view xml) {
  // The elements whose end has not been reached, outermost first. Until then an element's markup
  // is just its start tag.
  std::vector<Element> open;
  std::vector<Element> closed;
  for (size_t first = xml.find('<'), last = 0; (last = xml.find('>', first)) != kNone; first = xml.find('<', last)) {
    const std::string_view tag = xml.substr(first, last + 1 - first);
    // Declarations, processing instructions and comments open no element.
    if (tag[1] == '?' || tag[1] == '!') continue;
    if (tag[1] != '/') {
      open.push_back({tag.substr(1, tag.find_first_of(" />") - 1), open.empty() ? "" : open.back().name, tag});
    }
    // The root stays on the stack, so it is not offered for mutation and surplus end tags cannot
    // empty the stack. An element that closes itself is pushed above and popped here at once. End
    // tags are matched by position and not by name. With c inside b inside the root a, the result
    // is c with parent b, then b with parent a.
    if (open.size() > 1 && (tag[1] == '/' || tag.ends_with("/>"))) {
      closed.push_back({open.back().name, open.back().parent, {open.back().markup.begin(), tag.end()}});
      open.pop_back();
    }
  }
  return closed;
}

// An attribute's value, or else the text that follows the start tag.
std::string_view ValueIn(const Element& element, Random& random) {
  const std::string_view markup = element.markup;
  const size_t tag_end = markup.find('>');
  // Starting at a random place lets any of the attributes be chosen. Take a start tag w:sz with
  // w:val='24', whose equals sign is at 11 and whose end is at 16. A start up to 11 finds the
  // sign, and the value runs from 13 to 15. A later start finds none within the tag, and the text
  // from 17 on is taken. That text may be empty.
  const size_t equals = markup.find('=', random() % tag_end);
  const size_t first = equals < tag_end - 1 ? equals + 2 : tag_end + 1;
  return markup.substr(first, markup.find_first_of("'\"<", first) - first);
}

std::string MutateValue(std::string_view old_value, Random& random) {
  constexpr std::array kLimits = {"",      "0",      "1",     "-1",    "2",          "9",           "255",
                                  "32767", "-32768", "65535", "65536", "2147483647", "-2147483648", "4294967295"};
  if (random() % 2 == 0) return kLimits[random() % kLimits.size()];
  constexpr size_t kMaxGrowth = 32;
  std::string value(old_value);
  // Gives libFuzzer room to lengthen the value, even an empty one. The next line cuts the string
  // to the size that came back.
  value.resize(old_value.size() + kMaxGrowth);
  value.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(value.data()), old_value.size(), value.size()));
  // Drops what could end the value or start markup. As the character is signed, bytes from 128 up
  // are negative and go too, so no broken UTF-8 is left.
  std::erase_if(value, [](signed char c) { return c < ' ' || std::string_view("'\"<&").find(c) != kNone; });
  return value;
}

// The piece must be a view into xml itself, as its offset comes from the difference of the
// pointers. An empty piece makes this an insertion.
std::string Replace(std::string_view xml, std::string_view piece, std::string_view replacement) {
  return std::string(xml).replace(piece.data() - xml.data(), piece.size(), replacement);
}

// Mostly beside an element that has the same kind of parent, where the guest means something.
std::string Insert(std::string_view xml, std::vector<Element> places, const Element& guest, Random& random) {
  const auto fits = [&](const Element& place) { return place.parent == guest.parent; };
  // Moves the fitting places to the front, hence the list is taken by value. Three draws in four
  // choose among them, and the fourth, or a list with none that fits, chooses among all.
  const size_t fitting = std::partition(places.begin(), places.end(), fits) - places.begin();
  const std::string_view place =
      places[random() % (fitting != 0 && random() % 4 != 0 ? fitting : places.size())].markup;
  // An empty view at the start or the end of the place puts the guest before or after it.
  return Replace(xml, place.substr(random() % 2 == 0 ? 0 : place.size(), 0), guest.markup);
}

std::string Mutate(std::string_view xml, const std::vector<Element>& elements, Random& random) {
  const Element& element = elements[random() % elements.size()];
  const Element& other = elements[random() % elements.size()];
  // Of eight equal chances, one removes an element, one overwrites it with another, two insert a
  // copy, one carries a value over and three mutate a value.
  switch (random() % 8) {
    case 0: return Replace(xml, element.markup, "");
    case 1: return Replace(xml, element.markup, other.markup);
    case 2:
    case 3: return Insert(xml, elements, element, random);
    // A value stops at either kind of quote and at the start of a tag, so it can move between
    // attributes and text.
    case 4: return Replace(xml, ValueIn(element, random), ValueIn(other, random));
    default: {
      const std::string_view value = ValueIn(element, random);
      return Replace(xml, value, MutateValue(value, random));
    }
  }
}

std::string_view TextOf(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Zero tells libFuzzer to try something else.
size_t Deliver(std::string_view xml, uint8_t* data, size_t max_size) {
  return xml.size() <= max_size ? xml.copy(reinterpret_cast<char*>(data), max_size) : 0;
}

}  // namespace

#pragma GCC visibility push(default)

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned seed) {
  Random random(seed);
  const std::string_view xml = TextOf(data, size);
  const std::vector<Element> elements = ElementsOf(xml);
  // The only way on for input without an element below its root, and taken one time in eight for
  // the rest.
  if (elements.empty() || random() % 8 == 0) return LLVMFuzzerMutate(data, size, max_size);
  // The result is a string of its own before it is copied over data, into which the views of the
  // elements point. What precedes the root stays, including a leading byte such as PackageWithPart
  // expects.
  return Deliver(Mutate(xml, elements, random), data, max_size);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* other, size_t other_size,
                                            uint8_t* out, size_t max_size, unsigned seed) {
  Random random(seed);
  const std::string_view xml = TextOf(data, size);
  const std::vector<Element> places = ElementsOf(xml);
  const std::vector<Element> guests = ElementsOf(TextOf(other, other_size));
  if (places.empty() || guests.empty()) return 0;
  // The first input is kept whole and gains one element of the other.
  return Deliver(Insert(xml, places, guests[random() % guests.size()], random), out, max_size);
}

#pragma GCC visibility pop

// MSXML's events in the terms of a SaxHandler.
#include "platform/win32/sax_events.h"

#include <stdexcept>
#include <utility>

namespace vzdocx::platform {
namespace {

// Turns the callbacks of MSXML's SAX reader into calls of a SaxHandler, with names resolved to
// tokens. Declarations gather in declared_ until the startElement that follows them, and open_
// keeps each open element's name for its endElement. The callbacks that reach the handler run
// inside Deliver, which stores an exception in failure_ and stops the parse with E_FAIL. The owner
// calls BeginDocument before a parse and RethrowFailure after it.
std::u16string_view View(const WCHAR* text, int size) {
  return size > 0 ? std::u16string_view(reinterpret_cast<const char16_t*>(text), size) : std::u16string_view();
}

bool IsDeclaration(std::u16string_view qualified) { return qualified == u"xmlns" || qualified.starts_with(u"xmlns:"); }

bool HasUnboundPrefix(const SaxName& name) { return name.uri.empty() && !name.prefix().empty(); }

}  // namespace

// Drops what an aborted parse left behind. The interned names stay, so later parses reuse their
// tokens.
void SaxEvents::BeginDocument() {
  declared_.clear();
  open_.clear();
  held_surrogate_ = 0;
}

void SaxEvents::RethrowFailure() {
  // The exchange clears failure_ before throwing; while it is set, Deliver refuses every event.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

HRESULT SaxEvents::QueryInterface(REFIID id, void** object) {
  const bool known = id == IID_IUnknown || id == kContentHandlerInterface;
  *object = known ? static_cast<ISAXContentHandler*>(this) : nullptr;
  return known ? S_OK : E_NOINTERFACE;
}

// No exception may unwind through MSXML. An event returns false for markup that is not well-formed.
template <typename Event>
HRESULT SaxEvents::Deliver(Event event) {
  try {
    return !failure_ && event() ? S_OK : E_FAIL;
  } catch (...) {
    failure_ = std::current_exception();
    return E_FAIL;
  }
}

HRESULT SaxEvents::startPrefixMapping(const WCHAR* prefix, int prefix_size, const WCHAR* uri, int uri_size) {
  return Deliver([&] {
    const Tokens::Entry& space = InternUri(View(uri, uri_size));
    // The declaration takes its text from the interners' entries, not from the callback's
    // arguments. A prefix needs no token, hence the 0.
    declared_.push_back({prefixes_.Get(View(prefix, prefix_size), [] { return 0; }).first, space.first, space.second});
    return true;
  });
}

HRESULT SaxEvents::startElement(const WCHAR* uri, int uri_size, const WCHAR* /*local*/, int /*local_size*/,
                                const WCHAR* qualified, int qualified_size, ISAXAttributes* attributes) {
  return Deliver([&] {
    open_.push_back(Resolve(View(uri, uri_size), View(qualified, qualified_size), /*is_attribute=*/false));
    source_ = attributes;
    if (HasUnboundPrefix(open_.back()) || !ReadAttributes()) return false;
    declarations_ = declared_;
    handler_.StartElement(open_.back(), *this);
    // Cleared only after the handler has seen them, so that the next element does not inherit
    // these declarations.
    declared_.clear();
    return true;
  });
}

HRESULT SaxEvents::endElement(const WCHAR* /*uri*/, int /*uri_size*/, const WCHAR* /*local*/, int /*local_size*/,
                              const WCHAR* /*qualified*/, int /*qualified_size*/) {
  return Deliver([&] {
    if (open_.empty()) return false;
    handler_.EndElement(open_.back());
    open_.pop_back();
    return true;
  });
}

HRESULT SaxEvents::characters(const WCHAR* text, int size) {
  return Deliver([&] {
    std::u16string_view rest = View(text, size);
    // MSXML may split a surrogate pair between two events. If one ends in D83D and the next begins
    // with DE00, the first unit is held back and both go out together as U+1F600.
    if (held_surrogate_ != 0 && !rest.empty()) {
      const char16_t pair[] = {std::exchange(held_surrogate_, u'\0'), rest.front()};
      rest.remove_prefix(1);
      handler_.Characters({pair, std::size(pair)});
    }
    if (!rest.empty() && IS_HIGH_SURROGATE(rest.back())) {
      held_surrogate_ = rest.back();
      rest.remove_suffix(1);
    }
    if (!rest.empty()) handler_.Characters(rest);
    return true;
  });
}

// Reads the value only on demand, and only while source_ is valid. The indices differ because
// declarations are skipped: with xmlns:w first and w:val second, index 0 here is 1 in the source.
std::u16string_view SaxEvents::value(size_t index) const {
  const WCHAR* text = nullptr;
  int size = 0;
  if (!Succeeded(source_->getValue(source_indices_[index], &text, &size))) throw std::out_of_range("attribute");
  return View(text, size);
}

const SaxEvents::Tokens::Entry& SaxEvents::InternUri(std::u16string_view uri) {
  return uris_.Get(uri, [&] { return handler_.NamespaceTokenOf(uri); });
}

SaxName SaxEvents::Resolve(std::u16string_view uri, std::u16string_view qualified, bool is_attribute) {
  // Without a colon, find gives npos and adding 1 wraps to 0, so the whole name is local. For
  // "w:p" the local part starts at 2.
  const size_t local_start = qualified.find(u':') + 1;
  const std::u16string_view local = qualified.substr(local_start);
  const Tokens::Entry& space = InternUri(uri);
  // Elements and attributes have separate interners, as the handler may give the same name a
  // different token in each role.
  const Tokens::Entry& name = is_attribute
                                  ? attribute_names_.Get(qualified, [&] { return handler_.AttributeTokenOf(local); })
                                  : element_names_.Get(qualified, [&] { return handler_.ElementTokenOf(local); });
  return {space.second, name.second, space.first, std::u16string_view(name.first).substr(local_start), name.first};
}

bool SaxEvents::ReadAttributes() {
  resolved_.clear();
  source_indices_.clear();
  int count = 0;
  if (source_ != nullptr && !Succeeded(source_->getLength(&count))) return false;
  for (int i = 0; i < count; ++i) {
    const WCHAR* uri = nullptr;
    const WCHAR* qualified = nullptr;
    int uri_size = 0;
    int qualified_size = 0;
    if (!Succeeded(source_->getQName(i, &qualified, &qualified_size))) return false;
    if (IsDeclaration(View(qualified, qualified_size))) continue;
    if (!Succeeded(source_->getURI(i, &uri, &uri_size))) return false;
    resolved_.push_back(Resolve(View(uri, uri_size), View(qualified, qualified_size), /*is_attribute=*/true));
    source_indices_.push_back(i);
    if (HasUnboundPrefix(resolved_.back())) return false;
  }
  // Set only now that resolved_ has stopped growing.
  names_ = resolved_;
  return true;
}

}  // namespace vzdocx::platform

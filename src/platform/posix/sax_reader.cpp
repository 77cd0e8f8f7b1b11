// The SAX reader on Expat.
#include "platform/sax_reader.h"

#include <expat.h>
#include <strings.h>
#include <unistd.h>

#include <charconv>
#include <exception>
#include <new>
#include <optional>
#include <utility>

#include "platform/code_page.h"
#include "platform/posix/namespace_resolver.h"

namespace vzdocx::platform {
namespace {

// Expat by itself reads Unicode and Latin-1; this adds the single-byte "windows-" encodings.
int DescribeEncoding(const char* name, XML_Encoding& encoding) {
  constexpr std::string_view kFamily = "windows-";
  constexpr CodePage kFirst = 1250;
  constexpr CodePage kLast = 1258;
  if (strncasecmp(name, kFamily.data(), kFamily.size()) != 0) return XML_STATUS_ERROR;
  const std::string_view number = name + kFamily.size();
  CodePage code_page = 0;
  if (std::from_chars(number.begin(), number.end(), code_page).ptr != number.end()) return XML_STATUS_ERROR;
  if (code_page < kFirst || code_page > kLast) return XML_STATUS_ERROR;

  std::string bytes(std::size(encoding.map), '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
  const std::u16string characters = DecodeText(code_page, bytes);
  if (characters.size() != bytes.size()) return XML_STATUS_ERROR;
  std::copy(characters.begin(), characters.end(), encoding.map);
  return XML_STATUS_OK;
}

struct ExpatDeleter {
  void operator()(XML_Parser expat) const { XML_ParserFree(expat); }
};
using ExpatPtr = std::unique_ptr<XML_ParserStruct, ExpatDeleter>;

using HashSalt = unsigned long;  // NOLINT(google-runtime-int): Expat's type

std::optional<HashSalt> DrawHashSalt() {
  HashSalt salt = 0;
  return getentropy(&salt, sizeof(salt)) == 0 ? std::optional(salt) : std::nullopt;
}

}  // namespace

class SaxReader::Parser {
 public:
  explicit Parser(SaxHandler& handler) : handler_(handler), resolver_(handler) {}

  // A null encoding leaves the choice to the document.
  SaxResult Parse(std::span<const std::byte> source, const char* encoding) {
    ExpatPtr expat = TakeParser(encoding);
    expat_ = expat.get();
    stopped_ = false;
    resolver_.BeginDocument();
    XML_SetUserData(expat_, this);
    XML_SetElementHandler(expat_, OnStartElement, OnEndElement);
    XML_SetCharacterDataHandler(expat_, OnCharacters);
    XML_SetStartDoctypeDeclHandler(expat_, OnDoctype);
    XML_SetUnknownEncodingHandler(expat_, OnUnknownEncoding, this);

    const bool parsed = Feed(source);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    if (XML_GetErrorCode(expat_) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
    if (!parsed || stopped_) return SaxResult::kMalformed;
    if (source.size() <= kSmallSource) spare_ = std::move(expat);
    return SaxResult::kSuccess;
  }

 private:
  // For a content control or a text box, making a parser costs about as much as the parse, so the parser is kept. One
  // that has read a large part is not, as it holds on to a copy of it.
  static constexpr size_t kSmallSource = 65536;

  ExpatPtr TakeParser(const char* encoding) {
    ExpatPtr expat = std::move(spare_);
    if (expat == nullptr || XML_ParserReset(expat.get(), nullptr) == XML_FALSE) expat.reset(XML_ParserCreate(nullptr));
    if (expat == nullptr || XML_SetEncoding(expat.get(), encoding) != XML_STATUS_OK) throw std::bad_alloc();
    if (salt_) XML_SetHashSalt(expat.get(), *salt_);
    return expat;
  }

  // In as few pieces as Expat can take: it scans each piece but the last a second time, to count lines, and it reads a
  // token that is cut off again from its start.
  bool Feed(std::span<const std::byte> source) {
    constexpr size_t kLargestPiece = size_t{1} << 29;
    do {
      const auto piece = source.first(std::min(source.size(), kLargestPiece));
      source = source.subspan(piece.size());
      if (XML_Parse(expat_, reinterpret_cast<const char*>(piece.data()), static_cast<int>(piece.size()),
                    source.empty() ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
        return false;
      }
    } while (!source.empty());
    return true;
  }

  void Stop() {
    stopped_ = true;
    XML_StopParser(expat_, /*resumable=*/XML_FALSE);
  }

  // No exception may unwind through Expat, which can also call once more after it was stopped.
  template <typename Event>
  static void Deliver(void* user_data, Event event) {
    Parser& parser = *static_cast<Parser*>(user_data);
    if (parser.stopped_) return;
    try {
      event(parser);
    } catch (...) {
      parser.failure_ = std::current_exception();
      parser.Stop();
    }
  }

  static void OnStartElement(void* user_data, const char* name, const char** attributes) {
    Deliver(user_data, [&](Parser& parser) {
      if (!parser.resolver_.Open(name, attributes)) return parser.Stop();
      parser.handler_.StartElement(parser.resolver_.Current(), parser.resolver_);
    });
  }

  static void OnEndElement(void* user_data, const char* /*name*/) {
    Deliver(user_data, [](Parser& parser) {
      parser.handler_.EndElement(parser.resolver_.Current());
      parser.resolver_.Close();
    });
  }

  static void OnCharacters(void* user_data, const char* text, int size) {
    Deliver(user_data, [&](Parser& parser) {
      if (size > 0) parser.handler_.Characters(Widen({text, static_cast<size_t>(size)}, parser.text_));
    });
  }

  static void OnDoctype(void* user_data, const char* /*name*/, const char* /*system_id*/, const char* /*public_id*/,
                        int /*has_internal_subset*/) {
    Deliver(user_data, [](Parser& parser) { parser.Stop(); });
  }

  static int OnUnknownEncoding(void* user_data, const char* name, XML_Encoding* encoding) {
    int status = XML_STATUS_ERROR;
    Deliver(user_data, [&](Parser& /*parser*/) { status = DescribeEncoding(name, *encoding); });
    return status;
  }

  SaxHandler& handler_;
  NamespaceResolver resolver_;
  std::u16string text_;
  const std::optional<HashSalt> salt_ = DrawHashSalt();  // without it, Expat asks the system for one at every parse
  ExpatPtr spare_;
  XML_Parser expat_ = nullptr;  // only during a parse
  bool stopped_ = false;
  std::exception_ptr failure_;
};

SaxReader::SaxReader(SaxHandler& handler) : parser_(std::make_unique<Parser>(handler)) {}

SaxReader::~SaxReader() = default;

SaxResult SaxReader::Parse(std::span<const uint8_t> bytes) { return parser_->Parse(std::as_bytes(bytes), nullptr); }

SaxResult SaxReader::Parse(std::u16string_view text) {
  return parser_->Parse(std::as_bytes(std::span(text)), "UTF-16LE");
}

}  // namespace vzdocx::platform

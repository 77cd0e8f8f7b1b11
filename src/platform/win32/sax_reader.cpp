// The SAX reader on the newest MSXML that the system has.
#include "platform/sax_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/sax_events.h"

namespace vzdocx::platform {
namespace {

// Null when no version can be had. One that cannot be told to refuse DTDs does not count.
ComPtr<ISAXXMLReader> CreateReader() {
  for (const wchar_t* version : {L"Msxml2.SAXXMLReader.6.0", L"Msxml2.SAXXMLReader.4.0", L"Msxml2.SAXXMLReader.3.0"}) {
    CLSID class_id{};
    void* object = nullptr;
    if (!Succeeded(CLSIDFromProgID(version, &class_id)) ||
        !Succeeded(CoCreateInstance(class_id, nullptr, CLSCTX_INPROC_SERVER, kReaderInterface, &object))) {
      continue;
    }
    ComPtr<ISAXXMLReader> reader(static_cast<ISAXXMLReader*>(object));
    if (!Succeeded(reader->putFeature(L"prohibit-dtd", VARIANT_TRUE))) continue;

    // Version 6.0 stops at 256 levels, which nested tables reach. The others may not know the property.
    Variant unlimited;
    unlimited.vt = VT_I4;
    reader->putProperty(L"max-element-depth", unlimited);
    return reader;
  }
  return nullptr;
}

// Finds a DOCTYPE in the prolog of a document in UTF-8, UTF-16 or any encoding that has ASCII in its place.
class PrologScanner {
 public:
  explicit PrologScanner(std::span<const uint8_t> bytes) : bytes_(bytes) {
    const size_t first_tag = std::find(bytes.begin(), bytes.end(), '<') - bytes.begin();
    if (first_tag + 1 < bytes.size() && bytes[first_tag + 1] == 0) unit_ = sizeof(char16_t);
    bytes_ = bytes.subspan(first_tag);
  }

  bool FindsDoctype() {
    while (SkipPast("<")) {
      if (Take("?")) {
        SkipPast("?>");
      } else if (Take("!--")) {
        SkipPast("-->");
      } else {
        return Take("!DOCTYPE");
      }
    }
    return false;
  }

 private:
  bool Take(std::string_view ascii) {
    if (bytes_.size() < ascii.size() * unit_) return false;
    for (size_t i = 0; i < ascii.size() * unit_; ++i) {
      if (bytes_[i] != (i % unit_ == 0 ? ascii[i / unit_] : 0)) return false;
    }
    bytes_ = bytes_.subspan(ascii.size() * unit_);
    return true;
  }

  bool SkipPast(std::string_view ascii) {
    for (; bytes_.size() >= unit_; bytes_ = bytes_.subspan(unit_)) {
      if (Take(ascii)) return true;
    }
    return false;
  }

  std::span<const uint8_t> bytes_;
  size_t unit_ = 1;
};

ComPtr<IStream> StreamOf(std::span<const uint8_t> bytes) {
  IStream* created = nullptr;
  if (!std::in_range<LONG>(bytes.size()) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) {
    throw std::bad_alloc();
  }
  ComPtr<IStream> stream(created);
  if (FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr)) ||
      FAILED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
    throw std::bad_alloc();
  }
  return stream;
}

// MSXML would hold the text to the encoding that its declaration names.
std::u16string_view WithoutDeclaration(std::u16string_view text) {
  constexpr std::u16string_view kEnd = u"?>";
  const size_t end = text.starts_with(u"<?xml") ? text.find(kEnd) : text.npos;
  return end == text.npos ? text : text.substr(end + kEnd.size());
}

}  // namespace

class SaxReader::Parser {
 public:
  explicit Parser(SaxHandler& handler) : events_(handler) {}

  SaxResult Parse(std::span<const uint8_t> bytes) {
    if (reader_ == nullptr) reader_ = CreateReader();
    if (reader_ == nullptr || !Succeeded(reader_->putContentHandler(&events_))) return SaxResult::kUnavailable;
    // Wine's MSXML accepts "prohibit-dtd" and then ignores it.
    if (bytes.empty() || PrologScanner(bytes).FindsDoctype()) return SaxResult::kMalformed;

    // Wine's MSXML loses the last byte of an array, and reads a string only to a depth of 256.
    Variant source;
    source.punkVal = StreamOf(bytes).release();
    source.vt = VT_UNKNOWN;
    events_.BeginDocument();
    const HRESULT result = reader_->parse(source);
    events_.RethrowFailure();
    return Succeeded(result) ? SaxResult::kSuccess : SaxResult::kMalformed;
  }

 private:
  SaxEvents events_;
  ComPtr<ISAXXMLReader> reader_;  // chosen at the first parse
};

SaxReader::SaxReader(SaxHandler& handler) : parser_(std::make_unique<Parser>(handler)) {}

SaxReader::~SaxReader() = default;

SaxResult SaxReader::Parse(std::span<const uint8_t> bytes) { return parser_->Parse(bytes); }

SaxResult SaxReader::Parse(std::u16string_view text) {
  constexpr char16_t kByteOrderMark = u'\uFEFF';
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(1);
  std::u16string marked(1, kByteOrderMark);
  marked += WithoutDeclaration(text);
  return parser_->Parse({reinterpret_cast<const uint8_t*>(marked.data()), marked.size() * sizeof(char16_t)});
}

}  // namespace vzdocx::platform

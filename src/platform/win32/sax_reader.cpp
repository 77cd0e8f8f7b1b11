// The SAX reader on the newest MSXML that the system has.
#include "platform/sax_reader.h"

#include <algorithm>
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

}  // namespace

class SaxReader::Parser {
 public:
  explicit Parser(SaxHandler& handler) : events_(handler) {}

  // `bytes` is the content of `source`.
  SaxResult Parse(const VARIANT& source, std::span<const uint8_t> bytes) {
    if (reader_ == nullptr) reader_ = CreateReader();
    if (reader_ == nullptr || !Succeeded(reader_->putContentHandler(&events_))) return SaxResult::kUnavailable;
    // Wine's MSXML accepts "prohibit-dtd" and then ignores it.
    if (bytes.empty() || PrologScanner(bytes).FindsDoctype()) return SaxResult::kMalformed;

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

SaxResult SaxReader::Parse(std::span<const uint8_t> bytes) {
  SAFEARRAY* array =
      std::in_range<LONG>(bytes.size()) ? SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size())) : nullptr;
  if (array == nullptr) throw std::bad_alloc();
  Variant source;
  source.vt = VT_ARRAY | VT_UI1;
  source.parray = array;
  std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(array->pvData));
  return parser_->Parse(source, bytes);
}

SaxResult SaxReader::Parse(std::u16string_view text) {
  const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t));
  Variant source;
  source.vt = VT_BSTR;
  if (std::in_range<LONG>(bytes.size())) {
    source.bstrVal = SysAllocStringLen(AsWide(text.data()), static_cast<UINT>(text.size()));
  }
  if (source.bstrVal == nullptr) throw std::bad_alloc();
  return parser_->Parse(source, bytes);
}

}  // namespace vzdocx::platform

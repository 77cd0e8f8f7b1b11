// Receives the events of MSXML's SAX reader and passes them on to a SaxHandler.
#pragma once

#include <exception>
#include <vector>

#include "platform/interner.h"
#include "platform/sax_reader.h"
#include "platform/win32/com.h"

// It needs the Windows headers before it.
#include <msxml2.h>

namespace vzdocx::platform {

// The ids of ISAXXMLReader and ISAXContentHandler, which MinGW's libraries lack.
inline constexpr IID kReaderInterface = {0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
inline constexpr IID kContentHandlerInterface = {
    0x1545CDFA, 0x9E4E, 0x4497, {0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44}};

// Its owner keeps it alive for longer than the reader, so references to it are not counted.
class SaxEvents final : public ISAXContentHandler, private SaxAttributes {
 public:
  explicit SaxEvents(SaxHandler& handler) : handler_(handler) {}

  void BeginDocument();
  // Throws what stopped the latest parse, if the handler did.
  void RethrowFailure();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE startPrefixMapping(const WCHAR* prefix, int prefix_size, const WCHAR* uri,
                                               int uri_size) override;
  HRESULT STDMETHODCALLTYPE startElement(const WCHAR* uri, int uri_size, const WCHAR* local, int local_size,
                                         const WCHAR* qualified, int qualified_size,
                                         ISAXAttributes* attributes) override;
  HRESULT STDMETHODCALLTYPE endElement(const WCHAR* uri, int uri_size, const WCHAR* local, int local_size,
                                       const WCHAR* qualified, int qualified_size) override;
  HRESULT STDMETHODCALLTYPE characters(const WCHAR* text, int size) override;
  HRESULT STDMETHODCALLTYPE ignorableWhitespace(const WCHAR* text, int size) override { return characters(text, size); }

  HRESULT STDMETHODCALLTYPE putDocumentLocator(ISAXLocator*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE startDocument() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE endDocument() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE endPrefixMapping(const WCHAR*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE processingInstruction(const WCHAR*, int, const WCHAR*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE skippedEntity(const WCHAR*, int) override { return S_OK; }

 private:
  using Tokens = Interner<char16_t, int32_t>;

  std::u16string_view value(size_t index) const override;

  template <typename Event>
  HRESULT Deliver(Event event);
  const Tokens::Entry& InternUri(std::u16string_view uri);
  SaxName Resolve(std::u16string_view uri, std::u16string_view qualified, bool is_attribute);
  bool ReadAttributes();

  SaxHandler& handler_;
  Tokens uris_;
  Tokens prefixes_;
  Tokens element_names_;
  Tokens attribute_names_;

  ISAXAttributes* source_ = nullptr;  // only during startElement
  std::vector<int> source_indices_;
  std::vector<SaxName> resolved_;
  std::vector<SaxDeclaration> declared_;
  std::vector<SaxName> open_;
  char16_t held_surrogate_ = 0;
  std::exception_ptr failure_;
};

}  // namespace vzdocx::platform

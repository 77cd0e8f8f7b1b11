// The import driver: the order in which the parts of a package are read.
#include "reader/cf_import.h"

#include <cstring>

#include "core/error.h"

namespace vzdocx::reader {
namespace {

// The host's slot need not be aligned.
uint64_t ExchangeSlot(void* slot, uint64_t value) {
  uint64_t previous = 0;
  std::memcpy(&previous, slot, sizeof(previous));
  std::memcpy(slot, &value, sizeof(value));
  return previous;
}

}  // namespace

CFImport::CFImport(ImportSource source) : source_(std::move(source)) {}

void CFImport::ImportDocument(void* slot, HostFilterParams* params) {
  BeginImport(slot, params);
  ReadContentTypes();
  ReadPackageRelationships();
  FindMainParts();

  ReadDocumentProperties();
  doc_info_.SetPath(uris_.ResolveDocumentNames(host_, settings_.hyperlink_base));
  ReadFontTable();
  ReadThemePart();
  ReadSettingsPart();  // rearranges the theme's colours
  ResolveThemeScriptFonts();

  ReadMainDocument();
  ReadHeadersAndFooters();

  GlobalBlock result = WriteResultBlock();
  if (host_.params != nullptr) WriteBackHostParams(doc_info_, *host_.params);
  ExchangeSlot(slot, reinterpret_cast<uintptr_t>(result.Release()));
}

void CFImport::BeginImport(void* slot, HostFilterParams* params) {
  Require(!IsBadWriteRange(slot, sizeof(uint64_t)), FilterErrorCode::kInternalError);
  host_ = ReadHostParams(static_cast<uint16_t>(ExchangeSlot(slot, 0)), params);
  package_.Open(source_.Open());
}

void CFImport::ReadMainDocument() {
  const Part* part = package_.GetPart(MainPart::kDocument);
  Require(part != nullptr, FilterErrorCode::kInternalError);
  ParsePart(*part, Phase::kFirstPass, &CFImport::OnDocumentRoot);
  Require(root_accepted_ && body_accepted_, FilterErrorCode::kUnusableInput);
  // The host's style records depend on the page width, which the first pass has found.
  ReadNumberingPart();
  ReadStylesPart();
  BeginMainStory();
  RunMainPass(&CFImport::OnDocumentRoot);
  Require(root_accepted_ && body_accepted_, FilterErrorCode::kUnusableInput);
  EndMainStory();
}

}  // namespace vzdocx::reader

// What the filter takes from the host's parameter record and gives back through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/flags.h"
#include "hostdoc/host_doc_block.h"
#include "hostdoc/host_doc_info.h"
#include "vzdocx/filter.h"

namespace vzdocx {

enum class HostOption : uint32_t {
  kTitleBlock = VZ_OPTION_TITLE_BLOCK,
  kLinks = VZ_OPTION_LINKS,
  kNoOleObjects = VZ_OPTION_NO_OLE_OBJECTS,
  kFields = VZ_OPTION_FIELDS,
};

inline Flags<HostOption> OptionsOf(const HostFilterParams& params) {
  return Flags<HostOption>::FromBits(params.options);
}

// A NUL-terminated string of the host's, as far as its memory can be read; empty for null.
std::u16string ReadHostString(const char16_t* text);

// Strings that follow each other up to an empty one.
std::vector<std::u16string> ReadHostStringList(const char16_t* list);

// The end of an import: the page values and, when the host asks for it, a new title block in place of the old one.
void WriteBackHostParams(const HostDocInfo& info, HostFilterParams& params);

// What an export knows about the document. A value of the parameter record holds over that of the document record,
// but for the path, and the defaults fill the rest.
struct DocumentInfo {
  uint32_t page_width = 0;
  uint32_t page_height = 0;
  Sides<int16_t> margins = Sides<int16_t>::All(kNotGiven);
  uint32_t page_color = kNoPageColor;  // a real colour or kNoPageColor
  Flags<HostOption> options;
  std::u16string title;
  std::u16string path;  // the base of the links: the document record's, else the parameter record's
  std::vector<HostStyle> styles;
  std::vector<std::u16string> strings;
  std::vector<HostSectionInfo> sections;
};

// `params` may be null.
DocumentInfo ReadDocumentInfo(const HostDocBlock& block, const HostFilterParams* params);

}  // namespace vzdocx

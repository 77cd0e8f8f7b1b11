// What the filter takes from the host's parameter record and gives back through it.
#include "hostdoc/host_params.h"

#include <algorithm>
#include <new>

#include "core/memory.h"
#include "core/uri.h"

namespace vzdocx {
namespace {

// Keeps the three low bytes of a colour.
constexpr uint32_t kRgbMask = 0x00FFFFFF;

// Reads the host's memory a unit at a time, and takes the end of what can be read for a NUL.
class HostTextReader {
 public:
  explicit HostTextReader(const char16_t* text) : next_(reinterpret_cast<const uint8_t*>(text)) {}

  // Each call goes on behind the NUL of the last one, which is how ReadHostStringList walks its
  // list. Once the memory cannot be read, the position stays put and further calls find the same
  // end.
  std::u16string NextString() {
    std::u16string text;
    while (const char16_t unit = NextUnit()) text += unit;
    return text;
  }

 private:
  char16_t NextUnit() {
    char16_t unit = 0;
    if (next_ == nullptr) return unit;
    // The readable rest of the region is remembered and counted down, so memory is checked once
    // for a region and not for each character.
    if (readable_ < sizeof(unit)) {
      if (IsBadReadRange(next_, sizeof(unit))) return unit;
      // If one byte is left in this region and the other lies in the next, ReadableBytesAt may
      // give 1. Raising it to 2 keeps the subtraction below from wrapping, and the next character
      // is checked anew.
      readable_ = std::max(ReadableBytesAt(next_), sizeof(unit));  // the unit may lie in two regions
    }
    // Copied bytewise, because the host's pointer need not be aligned for char16_t.
    std::memcpy(&unit, next_, sizeof(unit));
    next_ += sizeof(unit);
    readable_ -= sizeof(unit);
    return unit;
  }

  const uint8_t* next_;
  size_t readable_ = 0;
};

// The title is not worth failing a conversion for, in either direction.
platform::GlobalHandle WriteTitleBlock(std::u16string_view title) {
  if (title.empty()) return nullptr;
  try {
    GlobalBlock block;
    block.Alloc(TerminatedSize(title));
    std::memcpy(block.Lock().data(), title.data(), title.size() * sizeof(char16_t));
    return block.Release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::u16string ReadTitleBlock(platform::GlobalHandle handle) {
  try {
    GlobalBlock block = GlobalBlock::Borrow(handle);
    // A block of two bytes or less has room for a NUL at most, so it is not even locked.
    return block.size() > sizeof(char16_t) ? TextUpToNul(block.Lock()) : std::u16string();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void TakeParams(const HostFilterParams& params, DocumentInfo& info) {
  info.page_width = params.page_width;
  info.page_height = params.page_height;
  info.margins = {params.left_margin, params.top_margin, params.right_margin, params.bottom_margin};
  info.page_color = params.page_color;
  info.options = OptionsOf(params);
  if (info.options.Has(HostOption::kTitleBlock)) info.title = ReadTitleBlock(params.title_block);
  info.path = ReadHostString(params.document_path);
}

// Fills only what is still missing, so the order of the calls sets the precedence:
// ReadDocumentInfo passes the record's header first and the default header last.
void FillPageValues(const HostDocHeader& header, DocumentInfo& info) {
  if (info.page_width == 0) info.page_width = header.page_width;
  if (info.page_height == 0) info.page_height = header.page_height;
  for (const Side side : kSides) {
    // A negative margin means not given, while 0 is a real value and stays.
    if (info.margins[side] < 0) info.margins.Set(side, header.margins[side]);
  }
  if (info.page_color == kNoPageColor) info.page_color = header.page_color;
}

// A document's own base for its links holds over the place where the host keeps the document.
bool IsUsableBase(std::u16string path) { return ParseUri(path, UriMode::kBaseDirectory).kind != UriKind::kNone; }

}  // namespace

std::u16string ReadHostString(const char16_t* text) { return HostTextReader(text).NextString(); }

std::vector<std::u16string> ReadHostStringList(const char16_t* list) {
  HostTextReader reader(list);
  std::vector<std::u16string> strings;
  // The empty string that ends the list is not part of it. A null list gives an empty one at once.
  for (auto text = reader.NextString(); !text.empty(); text = reader.NextString()) strings.push_back(text);
  return strings;
}

void WriteBackHostParams(const HostDocInfo& info, HostFilterParams& params) {
  const HostDocHeader& header = info.header();
  params.page_width = header.page_width;
  params.page_height = header.page_height;
  params.left_margin = header.margins.left;
  params.top_margin = header.margins.top;
  params.right_margin = header.margins.right;
  params.bottom_margin = header.margins.bottom;
  params.page_color = header.page_color;
  params.cleared_by_import = 0;

  // Without the option the host's title_block is left as it is, neither freed nor replaced.
  if (!OptionsOf(params).Has(HostOption::kTitleBlock)) return;
  if (params.title_block != nullptr && platform::IsValidGlobal(params.title_block)) {
    platform::FreeGlobal(params.title_block);
  }
  // This is assigned even when it is null, for an empty title or for lack of memory, so that the
  // freed handle does not stay in the record.
  params.title_block = WriteTitleBlock(info.title());
}

DocumentInfo ReadDocumentInfo(const HostDocBlock& block, const HostFilterParams* params) {
  DocumentInfo info;
  // Without parameters the members keep their initial values, which count as missing, so the
  // document record can fill them.
  if (params != nullptr) TakeParams(*params, info);
  if (std::optional<DocumentRecord> record = block.ReadDocumentRecord()) {
    FillPageValues(record->header, info);
    if (info.title.empty()) info.title = std::move(record->title);
    // The test works on its own copy of the path, which is why the original can still be moved
    // afterwards. If it fails, the parameter record's path stays.
    if (IsUsableBase(record->path)) info.path = std::move(record->path);
    info.styles = std::move(record->styles);
    info.strings = std::move(record->strings);
    info.sections = block.ReadSections();
  }
  // Closes the gaps that remain, and is the only source of page values when there is neither a
  // parameter nor a document record.
  FillPageValues(HostDocHeader(), info);

  Sides<int16_t>& margins = info.margins;
  // Margins that leave no room for text are dropped in pairs: a width of 2000 with 1000 on each
  // side gives 0 for both. This has to wait until all values are filled in, as page size and
  // margins may come from different sources. The 64-bit type keeps the comparison signed.
  if (int64_t{info.page_width} <= margins.left + margins.right) margins.left = margins.right = 0;
  if (int64_t{info.page_height} <= margins.top + margins.bottom) margins.top = margins.bottom = 0;
  // Whatever is not a real colour becomes the single value kNoPageColor, so later code has one
  // value to test for.
  info.page_color = IsRealColor(info.page_color) ? info.page_color & kRgbMask : kNoPageColor;
  return info;
}

}  // namespace vzdocx

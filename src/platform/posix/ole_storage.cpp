// The streams in which an OLE object keeps its presentations and its ProgID.
#include "platform/ole_storage.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/ole_streams.h"
#include "platform/posix/compound_file.h"

namespace vzdocx::platform {
namespace {

// Moves an object's ProgID, embedded package and preview pictures between plain structures and the
// named streams of a compound file. ReadOleStorage walks the root's streams and lets
// ReadPresentation sort each picture into a content or an icon summary. StoreOlePreview reads a
// storage, swaps one presentation and writes everything back, while StorePackage builds a new
// storage. Both writers take their presentation from PresentationOf, which fills the same head
// that ReadPresentation checks.
constexpr std::string_view kPresentationPrefix = "\2OlePres";
constexpr std::string_view kFirstPresentation = "\2OlePres000";

constexpr uint32_t kMetafileFormat = 3;
constexpr uint32_t kBitmapFormat = 8;

constexpr uint32_t kNoTargetDevice = sizeof(uint32_t);  // the size of the device counts itself
constexpr uint32_t kContentAspect = 1;
constexpr uint32_t kIconAspect = 4;

// Copied byte for byte to and from the stream, so the order and width of the fields are the
// format. The defaults describe a metafile of the content; PresentationOf overrides only what
// varies.
struct PresentationHead {
  uint32_t marker = kStandardFormat;
  uint32_t format = kMetafileFormat;
  uint32_t device_size = kNoTargetDevice;
  uint32_t aspect = kContentAspect;
  int32_t index = -1;
  uint32_t advise_flags = 0x10;  // drawn without the object's server
  uint32_t reserved = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t data_size = 0;
};
// Ten fields of four bytes, with no padding: the picture's data starts right after them, at offset
// 40.
static_assert(sizeof(PresentationHead) == 40);

// The presentations of the content, else those of the icon.
void ReadPresentation(std::span<const uint8_t> rest, OleStorageSummary& content, OleStorageSummary& icon) {
  PresentationHead head;
  const auto head_bytes = TakeBytes(rest, sizeof(head));
  if (head_bytes.empty()) return;
  // The bytes may lie at any alignment, hence a copy and not a cast of the pointer. The member
  // defaults make the struct non-trivial, and the cast to void* keeps compilers from warning about
  // that.
  std::memcpy(static_cast<void*>(&head), head_bytes.data(), sizeof(head));
  // A larger device size means that a device description sits between it and the aspect, so the
  // fields after it would be read from the wrong place.
  if (head.marker != kStandardFormat || head.device_size != kNoTargetDevice) return;
  if (head.aspect != kContentAspect && head.aspect != kIconAspect) return;
  if (head.format != kMetafileFormat && head.format != kBitmapFormat) return;

  OleStorageSummary& summary = head.aspect == kIconAspect ? icon : content;
  std::vector<uint8_t>& target = head.format == kMetafileFormat ? summary.metafile : summary.bitmap;
  const auto data = TakeBytes(rest, head.data_size);
  // The first picture with data wins its slot, and later ones of the same aspect and format are
  // ignored. A stream without data leaves the slot open for the next.
  if (target.empty()) target.assign(data.begin(), data.end());
}

// The head, then the metafile: 1000 bytes of metafile give a stream of 1040 with a data_size of
// 1000.
std::vector<uint8_t> PresentationOf(const OlePreview& preview) {
  const PresentationHead head = {.aspect = preview.is_icon ? kIconAspect : kContentAspect,
                                 .width = preview.width,
                                 .height = preview.height,
                                 .data_size = static_cast<uint32_t>(preview.metafile.size())};
  std::vector<uint8_t> bytes(sizeof(head) + preview.metafile.size());
  std::memcpy(bytes.data(), &head, sizeof(head));
  std::ranges::copy(preview.metafile, bytes.begin() + sizeof(head));
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> StoreOlePreview(std::span<const uint8_t> storage, const OlePreview& preview) {
  std::optional<CompoundStorage> root = ReadCompoundFile(storage);
  // The result is written only from what was read, so a partly read storage is refused rather than
  // written back with losses.
  if (!root || !root->complete) return std::nullopt;
  // Removing the old stream first keeps the name unique. Presentations under other numbers stay as
  // they are.
  std::erase_if(root->streams, [](const CompoundStream& stream) { return stream.name == kFirstPresentation; });
  root->streams.push_back({std::string(kFirstPresentation), PresentationOf(preview)});
  return WriteCompoundFile(*root);
}

std::optional<OleStorageSummary> ReadOleStorage(std::span<const uint8_t> storage) {
  std::optional<CompoundStorage> root = ReadCompoundFile(storage);
  if (!root) return std::nullopt;
  // ReadPresentation keeps the first picture that it meets, so sorting makes "\2OlePres000" win
  // over "\2OlePres001" whatever their order in the file.
  std::ranges::sort(root->streams, {}, &CompoundStream::name);
  OleStorageSummary summary;
  OleStorageSummary icon;
  for (CompoundStream& stream : root->streams) {
    if (stream.name == kClassStream) summary.prog_id = ProgIdOf(stream.bytes);
    if (stream.name == kPackageStream) summary.package = std::move(stream.bytes);
    if (stream.name.starts_with(kPresentationPrefix)) ReadPresentation(stream.bytes, summary, icon);
  }
  // A content picture in either format is enough to keep the icon out; the two aspects are never
  // mixed in one summary.
  if (summary.metafile.empty() && summary.bitmap.empty()) {
    summary.metafile = std::move(icon.metafile);
    summary.bitmap = std::move(icon.bitmap);
    summary.is_icon = true;
  }
  return summary;
}

std::optional<std::vector<uint8_t>> StorePackage(std::span<const uint8_t> file, std::u16string_view prog_id,
                                                 const OlePreview& preview) {
  CompoundStorage root;
  // The file's bytes come first in the storage, ahead of the small streams.
  root.streams.push_back({std::string(kPackageStream), {file.begin(), file.end()}});
  root.streams.push_back({std::string(kClassStream), ClassStreamOf(prog_id)});
  root.streams.push_back({std::string(kFirstPresentation), PresentationOf(preview)});
  return WriteCompoundFile(root);
}

}  // namespace vzdocx::platform

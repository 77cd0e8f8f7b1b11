// The streams in which an OLE object keeps its presentations and its ProgID.
#include "platform/ole_storage.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/code_page.h"
#include "platform/posix/compound_file.h"

namespace vzdocx::platform {
namespace {

constexpr std::string_view kClassStream = "\1CompObj";
constexpr std::string_view kPresentationPrefix = "\2OlePres";
constexpr std::string_view kFirstPresentation = "\2OlePres000";

// A clipboard format is one of these markers and a number, or else the length of a name and the name.
constexpr uint32_t kStandardFormat = 0xFFFFFFFF;
constexpr uint32_t kMacintoshFormat = 0xFFFFFFFE;
constexpr uint32_t kMetafileFormat = 3;
constexpr uint32_t kBitmapFormat = 8;

constexpr uint32_t kNoTargetDevice = sizeof(uint32_t);  // the size of the device counts itself
constexpr uint32_t kContentAspect = 1;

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
static_assert(sizeof(PresentationHead) == 40);

// Both take from the front of `rest`. Running past its end gives nothing and uses it up.
std::span<const uint8_t> TakeBytes(std::span<const uint8_t>& rest, size_t count) {
  const auto taken = rest.first(count <= rest.size() ? count : 0);
  rest = rest.subspan(std::min(count, rest.size()));
  return taken;
}

uint32_t TakeNumber(std::span<const uint8_t>& rest) {
  uint32_t number = 0;
  const auto bytes = TakeBytes(rest, sizeof(number));
  if (!bytes.empty()) std::memcpy(&number, bytes.data(), sizeof(number));
  return number;
}

std::u16string ReadProgId(std::span<const uint8_t> rest) {
  constexpr size_t kHeaderSize = 28;
  constexpr size_t kMaxLength = 40;
  TakeBytes(rest, kHeaderSize);
  TakeBytes(rest, TakeNumber(rest));  // the name shown to the user
  const uint32_t format = TakeNumber(rest);
  TakeBytes(rest, format == kStandardFormat || format == kMacintoshFormat ? sizeof(uint32_t) : format);
  const auto text = TakeBytes(rest, TakeNumber(rest));
  if (text.size() > kMaxLength) return {};
  return DecodeText(kDefaultCodePage, std::string(text.begin(), std::ranges::find(text, 0)));
}

void ReadPresentation(std::span<const uint8_t> rest, OleStorageSummary& summary) {
  PresentationHead head;
  const auto head_bytes = TakeBytes(rest, sizeof(head));
  if (head_bytes.empty()) return;
  std::memcpy(static_cast<void*>(&head), head_bytes.data(), sizeof(head));
  if (head.marker != kStandardFormat || head.device_size != kNoTargetDevice || head.aspect != kContentAspect) return;
  if (head.format != kMetafileFormat && head.format != kBitmapFormat) return;

  std::vector<uint8_t>& target = head.format == kMetafileFormat ? summary.metafile : summary.bitmap;
  const auto data = TakeBytes(rest, head.data_size);
  if (target.empty()) target.assign(data.begin(), data.end());
}

std::vector<uint8_t> PresentationOf(const OlePreview& preview) {
  const PresentationHead head = {
      .width = preview.width, .height = preview.height, .data_size = static_cast<uint32_t>(preview.metafile.size())};
  std::vector<uint8_t> bytes(sizeof(head) + preview.metafile.size());
  std::memcpy(bytes.data(), &head, sizeof(head));
  std::ranges::copy(preview.metafile, bytes.begin() + sizeof(head));
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> StoreOlePreview(std::span<const uint8_t> storage, const OlePreview& preview) {
  std::optional<CompoundStorage> root = ReadCompoundFile(storage);
  if (!root || !root->complete) return std::nullopt;
  std::erase_if(root->streams, [](const CompoundStream& stream) { return stream.name == kFirstPresentation; });
  root->streams.push_back({std::string(kFirstPresentation), PresentationOf(preview)});
  return WriteCompoundFile(*root);
}

std::optional<OleStorageSummary> ReadOleStorage(std::span<const uint8_t> storage) {
  std::optional<CompoundStorage> root = ReadCompoundFile(storage);
  if (!root) return std::nullopt;
  std::ranges::sort(root->streams, {}, &CompoundStream::name);
  OleStorageSummary summary;
  for (const CompoundStream& stream : root->streams) {
    if (stream.name == kClassStream) summary.prog_id = ReadProgId(stream.bytes);
    if (stream.name.starts_with(kPresentationPrefix)) ReadPresentation(stream.bytes, summary);
  }
  return summary;
}

}  // namespace vzdocx::platform

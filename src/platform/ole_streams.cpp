// The class stream: a head, the name shown to the user, the clipboard format and the ProgID.
#include "platform/ole_streams.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/code_page.h"

namespace vzdocx::platform {
namespace {

// A clipboard format is one of these markers and a number, or else the length of a name and the name.
constexpr uint32_t kMacintoshFormat = 0xFFFFFFFE;
constexpr uint32_t kNoFormat = 0;

struct ClassStreamHead {
  uint32_t byte_order = 0xFFFE0001;
  uint32_t version = 0x00000A03;
  uint32_t marker = kStandardFormat;
  ClassId class_id{};
};
static_assert(sizeof(ClassStreamHead) == 28);

constexpr size_t kMaxProgIdSize = 40;  // with its NUL

void AppendNumber(std::vector<uint8_t>& bytes, uint32_t number) {
  const auto* first = reinterpret_cast<const uint8_t*>(&number);
  bytes.insert(bytes.end(), first, first + sizeof(number));
}

}  // namespace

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

std::vector<uint8_t> ClassStreamOf(std::u16string_view prog_id, const ClassId& class_id) {
  const ClassStreamHead head{.class_id = class_id};
  const auto* first = reinterpret_cast<const uint8_t*>(&head);
  std::vector<uint8_t> bytes(first, first + sizeof(head));
  AppendNumber(bytes, 0);  // no name for the user
  AppendNumber(bytes, kNoFormat);
  std::string text = EncodeText(kDefaultCodePage, prog_id.substr(0, kMaxProgIdSize - 1));
  text.push_back('\0');
  AppendNumber(bytes, static_cast<uint32_t>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::u16string ProgIdOf(std::span<const uint8_t> class_stream) {
  std::span<const uint8_t> rest = class_stream;
  TakeBytes(rest, sizeof(ClassStreamHead));
  TakeBytes(rest, TakeNumber(rest));  // the name shown to the user
  const uint32_t format = TakeNumber(rest);
  TakeBytes(rest, format == kStandardFormat || format == kMacintoshFormat ? sizeof(uint32_t) : format);
  const auto text = TakeBytes(rest, TakeNumber(rest));
  if (text.size() > kMaxProgIdSize) return {};
  return DecodeText(kDefaultCodePage, std::string(text.begin(), std::ranges::find(text, 0)));
}

}  // namespace vzdocx::platform
